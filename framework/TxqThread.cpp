#include "framework/TxqThread.h"

#include "framework/uTxqDCOM.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Format.h"

#include <system_error>

namespace {

constexpr const char* ProtocoloDCOM = "DCOM";

} // namespace

TxqThread::TxqThread(int pThreadId, const SDCOMConnection& pBase, TSesionHilo pSesion, Variant pDataIn)
    : ThreadId(pThreadId), FSesion(std::move(pSesion)), ThDataIn(std::move(pDataIn))
{
    ThDcomCnction.ServerGUID = pBase.ServerGUID;
    ThDcomCnction.ServerName = pBase.ServerName;
    if (FSesion.Protocolo == ProtocoloDCOM)
        ThDcomCnction.ComputerName = pBase.ComputerName;
    else
        ThDcomCnction.Address = pBase.Address;
    // A package takes as long as it takes; the client's watchdog decides when to give up.
    ThDcomCnction.Timeout = std::chrono::milliseconds(-1);

    // A standard thread rather than a QThread: its end is a join that ThreadSanitizer can follow. Under
    // Linux's default scheduling a priority above normal would change nothing.
    try {
        FHilo = std::thread([this] { run(); });
    } catch (const std::system_error&) {
        throw Exception(Format("No se pudo iniciar el hilo #%d.", ThreadId));
    }
}

TxqThread::~TxqThread()
{
    Abortar();
    Unir();
}

void TxqThread::Unir()
{
    if (FHilo.joinable())
        FHilo.join();
}

void TxqThread::run()
{
    try {
        Execute();
    } catch (const std::exception& falla) {
        const QString prefijo = "Error en la ejecución del hilo. ";
        ThInResult = 1;
        ThStError = prefijo + Format("(#%d)", ThreadId) + falla.what();
        ThLineaError = prefijo + falla.what();
    }
    ThDcomCnction.Close();
    FTerminado = true;
    WakeMainThread();
}

void TxqThread::Execute()
{
    IniciarSesion();
    if (FSesion.Funcion.isEmpty())
        ThInResult = ThDcomCnction.AppServer().Procesar(ThDataIn, ThDataOut, ThStError);
    else
        LlamarFuncion();

    if (ThInResult != 0)
        ThLineaError = ThStError;
    Cancelado = !TxqDCOM::ExtraerParametro("<%CANCELADO%>", ThDataOut).isEmpty();
    TotalRegistros = TryStrToInt(TxqDCOM::ExtraerParametro("<%REGPROC%>", ThDataOut)).value_or(0);
}

void TxqThread::IniciarSesion()
{
    ThDcomCnction.Open();
    if (FSesion.Protocolo != ProtocoloDCOM)
        ThDcomCnction.AppServer().Set_Appserver(FSesion.Protocolo, FSesion.ParSrv);
    Variant salida;
    QString error;
    if (ThDcomCnction.AppServer().ProgramLogin(FSesion.Login, salida, error) != 0)
        throw Exception("Error al iniciar sesión: " + error);
}

void TxqThread::LlamarFuncion()
{
    TxqDCOMClient sobre(ThDcomCnction);
    sobre.xqLog.DebugMode = FSesion.DebugMode;
    ThInResult = sobre.setDataIn(ThDataIn).ExecRemoteFunction(FSesion.Funcion);
    ThStError = sobre.StError;
    ThDataOut = sobre.vDataOut;
    ThLog = sobre.xqLog.GetLog();
    thXMLErrors = sobre.xqLog.GetXMLErrors();
}
