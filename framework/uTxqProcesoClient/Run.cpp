/*
 * Takes a run from start to end on the calling thread. Procesar prepares it, starts the workers,
 * waits for them while events are handled, merges their results and reports through OnTerminate.
 * FFase guards against a second run and tells the progress timer whether to go on. Once Preparar
 * has succeeded, failed steps wrapped in Intentar are collected as errors, so that later steps
 * still run.
 */
#include "framework/TxqThread.h"
#include "framework/uTxqProcesoClient.h"
#include "general/UGnLibre.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Prompts.h"

#include <algorithm>

void TxqProcesoClient::Procesar(const QString& pGeneric)
{
    // Checked before the assignment too, so that a refused call can't change the function of the
    // run in progress.
    ExigirInactivo();
    GenericProcesar = pGeneric;
    Procesar();
}

void TxqProcesoClient::Procesar()
{
    ExigirInactivo();
    // Returns to Inactivo on every exit, even when Preparar throws. Being declared before
    // limpieza, it is undone after it, so no new run can begin during the cleanup.
    const QScopedValueRollback fase(FFase, Fase::Trabajando);
    Preparar();

    const auto limpieza = qScopeGuard([this] { Limpiar(); });
    // When starting fails halfway, the workers already running are still waited for below.
    Intentar([this] { Arrancar(); });
    EsperarHilos();
    Concluir();
    if (OnTerminate)
        OnTerminate(this, InResultado != 0, FProcesoCancelado);
    ProcessMessages();
}

void TxqProcesoClient::ExigirInactivo() const
{
    if (EnEjecucion())
        throw Exception("Ya hay un proceso en ejecución. Espere a que termine.");
}

void TxqProcesoClient::Preparar()
{
    CheckDebugRequest(true);
    if (EsMultiHilo() && !FQuery.Active())
        throw Exception("No ha definido una consulta para la ejecución del proceso Multi-Tarea");
    AjustarHilos();
    if (!FControles.Barra)
        UsarBarraInterna();
    // An empty bag leaves DataIn as the caller set it.
    if (xqParams.Count() > 0)
        xqParams.AssignToVarArray(DataIn);

    PrepararInforme();
    // The server's clock is used for the start and, if it can be reached, for the end, so that a
    // difference between the machines doesn't distort the elapsed time.
    FDtHorInic = xqDCOM.Conexion().AppServer().BuscarFechaServidor();
    InicializarEstTimer(FControles, FInCantReg, false);
    LimpiarResultado();
    FBoForzarFinHilos = false;
}

void TxqProcesoClient::Arrancar()
{
    if (OnBeforeProceso)
        OnBeforeProceso(this);
    ProcessMessages();
    LanzarHilos();
    ProcessMessages();
    if (ShowWarningMessage)
        ShowMessage(WarningMessage, "Información", Prompt::Information);
    Tolerar([this] { ActualizarEstado(); });
}

void TxqProcesoClient::EsperarHilos()
{
    int controlesSinAvance = 0;
    Timer vigia;
    vigia.Interval = TEstTimer::Periodo;
    vigia.OnTimer = [&] {
        // Only checks in a row count. With a limit of 3, full, full, not full goes back to 0, and
        // three more full checks are needed.
        controlesSinAvance = EstTimer()->BarraLlena() ? controlesSinAvance + 1 : 0;
        // The workers may have ended by themselves while a poll or a message box keeps this loop waiting.
        if (controlesSinAvance >= IntervaloControlHilos && HayHilosEnEjecucion()) {
            FBoForzarFinHilos = true;
            EndThreadInProcess();
        }
    };
    EstTimer()->FTimer.Start();
    vigia.Start();
    WaitUntil([this] { return !HayHilosEnEjecucion(); });

    // Joining comes before any result is read, so no worker can still be writing it.
    for (const auto& hilo : FlstThreads)
        hilo->Unir();
}

void TxqProcesoClient::Concluir()
{
    // Set before the timer is finished: a late ActualizarEstado would otherwise start it again.
    FFase = Fase::Terminando;
    FinalizarEstTimer();
    MedirTiempo();

    if (FBoForzarFinHilos)
        InformarFinForzado();
    else
        Intentar([this] { UnirResultados(); });
    xqDCOM.setDataIn(VariantArray{InSessionID}).ExecRemoteFunction("&CerrarProceso");
    if (!FBoForzarFinHilos)
        Intentar([this] { ArmarSalida(); });
}

void TxqProcesoClient::MedirTiempo()
{
    // The local time stands in when the server can't be asked.
    DateTime fin = Now();
    Tolerar([&] { fin = xqDCOM.Conexion().AppServer().BuscarFechaServidor(); });
    FTimeEllapsed = TDtmGnLibre::TimeEllapsed(FDtHorInic, fin);
    ProcessMessages();
    xqLog()
        .Add("Resumen Tiempos:")
        .Add("   Inicio       : " + DateTimeToStr(FDtHorInic))
        .Add("   Fin          : " + DateTimeToStr(fin))
        .Add("   TimeEllapsed : " + FTimeEllapsed);
}

void TxqProcesoClient::Limpiar()
{
    FlstThreads.clear();
    FinalizarEstTimer();
    // This runs from a scope guard's destructor, where an escaping exception would end the
    // program.
    Tolerar([this] {
        TDtmGnLibre::LimpiarRegistroProc(xqDCOM.Conexion(), Empresa(), InSessionID, StCodiUsua, StNombProg);
    });
}

void TxqProcesoClient::Intentar(const std::function<void()>& pPaso)
{
    try {
        pPaso();
    } catch (const std::exception& falla) {
        InResultado = 1;
        StError += QString(falla.what()) + "\r\n";
        GrabarError(falla.what());
    }
}

void TxqProcesoClient::Tolerar(const std::function<void()>& pPaso)
{
    try {
        pPaso();
    } catch (const std::exception& falla) {
        xqLog().Add(falla.what());
    }
}

bool TxqProcesoClient::HayHilosEnEjecucion() const
{
    // True of an empty list as well, so a run that started no worker ends its wait at once.
    return !std::ranges::all_of(FlstThreads, &TxqThread::Terminado);
}

void TxqProcesoClient::EndThreadInProcess()
{
    // All connections are cut before the first wait, so the workers wind down together and not one
    // after another.
    for (const auto& hilo : FlstThreads)
        hilo->Abortar();
    for (const auto& hilo : FlstThreads)
        hilo->Unir();
}

void TxqProcesoClient::SolicitarCancelacion()
{
    xqLog().Add(Format("Solicita Cancelación: %d", InSessionID));
    xqDCOM.xqParams.Clear().SetParam("gInSesionID", InSessionID);
    // The workers aren't touched here; a cancelled one says so in its result, which UnirResultados
    // reads. A failed request reaches only the developer log.
    if (xqDCOM.ExecRemoteFunction("&SolicitarCancelacion") != 0)
        xqLog().Add(xqDCOM.StError);
}
