#include "framework/uTxqProcesoClient.h"
#include "framework/ufrmTxqProgreso.h"
#include "platform/ui/Prompts.h"

void TxqProcesoClient::UsarBarraInterna()
{
    if (!FxqfrmProgreso)
        FxqfrmProgreso = new TfrmTxqProgreso(this);
    const TfrmTxqProgreso& forma = *FxqfrmProgreso;
    setBarraProgreso(forma.GgePorProc, FInCantReg, forma.LblNomEmpl, forma.LblEllapsed, forma.LblItemActual,
                     forma.lblSubProceso);
    FEsBarraProgresoInterna = true;
}

void TxqProcesoClient::ActualizarEstado()
{
    TEstTimer* estado = EstTimer();
    if (!estado)
        return;
    // The timer ticks exactly while there is work to follow: after a failed poll too, since the watchdog
    // depends on it, and never once the run is over.
    const auto reanudar = qScopeGuard([this, estado] {
        if (FFase == Fase::Trabajando)
            estado->FTimer.Start();
        else
            estado->FinalizarEstado();
    });
    estado->ActualizarEstado(&xqDCOM.Conexion(), Empresa(), InSessionID, FDtHorInic);
}

void TxqProcesoClient::ShowBarraDeProgreso(QWidget* pParent, bool pShow)
{
    if (!FEsBarraProgresoInterna || !FxqfrmProgreso || FxqfrmProgreso->isVisible() == pShow)
        return;
    if (!pShow)
        FxqfrmProgreso->close();
    else if (pParent)
        FxqfrmProgreso->Acoplar(*pParent);
    else
        ShowModal(*FxqfrmProgreso);
}
