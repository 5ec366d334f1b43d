/*
 * Folds the workers' results into those of the run, once all of them have been joined.
 * UnirResultados gathers status, counts and errors, and ArmarSalida then deals with the output
 * data. After a forced end InformarFinForzado takes the place of both.
 */
#include "framework/TxqThread.h"
#include "framework/uTxqProcesoClient.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

namespace {

void AgregarSiEsNuevo(QStringList& pTextos, const QString& pTexto)
{
    // Several workers often fail for the same reason; the text is then reported once, whatever its
    // letter case.
    if (!pTextos.contains(pTexto, Qt::CaseInsensitive))
        pTextos << pTexto;
}

} // namespace

void TxqProcesoClient::UnirResultados()
{
    QStringList errores;
    QStringList lineasDelInforme;
    for (const auto& hilo : FlstThreads) {
        if (hilo->ThInResult != 0)
            InResultado = 1;
        // One cancelled worker is enough to mark the whole run as cancelled.
        FProcesoCancelado |= hilo->Cancelado;
        TotalRegistros += hilo->TotalRegistros;
        AgregarSiEsNuevo(errores, hilo->ThStError);
        if (!IsBlank(hilo->ThLineaError))
            AgregarSiEsNuevo(lineasDelInforme, hilo->ThLineaError);

        if (!hilo->ThLog.isEmpty())
            xqLog().AttachLog(Format("Thread#%d (Session=%d)\r", hilo->ThreadId, InSessionID) + hilo->ThLog);
        xqLog().AppendErrors(hilo->thXMLErrors);
    }
    StError += JoinLines(errores);

    if (FProcesoCancelado)
        AgregarSiEsNuevo(lineasDelInforme, "El proceso fue cancelado.");
    for (const QString& linea : std::as_const(lineasDelInforme))
        GrabarError(linea);
}

void TxqProcesoClient::ArmarSalida()
{
    // A single worker's output is the run's output. With several there is no general way to merge
    // them, so DataOut stays as it was and OnConsolidate has to do it.
    if (FlstThreads.size() == 1) {
        DataOut = FlstThreads.front()->ThDataOut;
        if (TxqDCOM::ContieneParams(DataOut))
            xqParams.AssignFromVarArray(DataOut);
    }
    if (OnConsolidate)
        for (const auto& hilo : FlstThreads)
            Consolidar(*hilo);
}

void TxqProcesoClient::Consolidar(TxqThread& pHilo)
{
    TxqParametros parametros;
    // No parameters means that the output isn't a parameter array, or is an empty one, so the
    // handler gets the raw data.
    if (parametros.AssignFromVarArray(pHilo.ThDataOut).Count() == 0) {
        OnConsolidate(this, pHilo.ThreadId, pHilo.ThDataOut, parametros);
        return;
    }
    Variant sinSalida = VariantArray();
    OnConsolidate(this, pHilo.ThreadId, sinSalida, parametros);
    // Whatever the handler changed in the bag is written back to the worker's output.
    parametros.AssignToVarArray(pHilo.ThDataOut);
}

void TxqProcesoClient::InformarFinForzado()
{
    // Whatever the run log holds, the server never confirmed that the work was saved.
    InResultado = 1;
    // This replaces earlier error texts, where UnirResultados would append to them.
    StError = "El proceso terminó con errores. Por favor verifique el Log";
    GrabarError("El servidor no respondió y se dejó de esperar el fin del proceso. Verifique su resultado.");
}
