/*
 * Turns developer diagnostics on and off and offers the log, the thread count and a server ping.
 * SetDebugMode passes the process's flag to the log through AplicarModoDebug; a request found by
 * the log goes the other way, in CheckDebugRequest.
 */
#include "framework/DebugMenu.h"
#include "framework/uTxqProcesoClient.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Format.h"
#include "platform/ui/Prompts.h"

void TxqProcesoClient::AplicarModoDebug()
{
    xqLog().DebugMode = DebugMode();
}

TxqProcesoClient& TxqProcesoClient::xqParamsToLog()
{
    xqLog().Add("Parámetros:").AttachLog(xqParams.ToString());
    return *this;
}

TxqProcesoClient& TxqProcesoClient::CheckDebugRequest(bool pDefineRuta)
{
    if (DebugMode())
        return *this;
    // The path comes first, since the log looks for the marker file beside it.
    if (pDefineRuta)
        xqLog().setRutaArchivo(StNombProg);
    // The log has switched itself on by now; this brings the process's own flag, which is sent
    // with each package, into line.
    if (xqLog().CheckDebugRequest().DebugMode)
        SetDebugMode(true);
    return *this;
}

void TxqProcesoClient::ConfigurarMenuDebug(QMenuBar& pMainMenu, bool pMenuHilos)
{
    const auto abrirLog = [this] {
        if (!xqLog().AbrirLog(StNombProg))
            ShowMessage(MensajeSinArchivoLog);
    };
    const auto pedirHilos = [this] {
        const QString respuesta = InputBox("Threads", "Num.Threads", QString::number(FNumeroHilos));
        // An answer that is no number keeps the current count.
        setNumHilos(TryStrToInt(respuesta).value_or(FNumeroHilos));
    };
    FMenuDebug = CrearMenuDebug(
        pMainMenu, [this](bool marcado) { SetDebugMode(marcado); }, abrirLog);
    if (pMenuHilos)
        Connect(FMenuDebug->addAction("Num.Threads"), &QAction::triggered, this, pedirHilos);
}

TxqProcesoClient& TxqProcesoClient::Ping()
{
    xqDCOM.Init().ExecRemoteFunction("&Ping");
    ShowMessage(xqDCOM.StError);
    return *this;
}
