#include "forms/Choices.h"
#include "framework/Utils.h"
#include "module/DNmTrasg/TiposContrato.h"
#include "module/UNmTrasg/Controles.h"
#include "platform/runtime/Events.h"
#include "platform/ui/Application.h"

namespace {

/// Runs the handler now and whenever the control shows another value, whether chosen or loaded.
template <typename Control, typename Handler>
void Seguir(Control* control, Handler handler)
{
    Connect(control, &Control::ValueShown, control, handler);
    handler();
}

/// The null character without a selection.
QChar Inicial(const BoundRadioGroup& grupo)
{
    return grupo.Code().isEmpty() ? QChar() : grupo.Code().front();
}

} // namespace

void TFrmNmTrasg::ConfigurarControles()
{
    LlenarOpciones();
    ConfigurarArbol();

    Seguir(ui->DBRGnac_iona, [this] { DBRGnac_ionaClick(); });
    Seguir(ui->DBRdgComFlex, [this] { DBRdgComFlexClick(); });
    // Templates opened from files run no rule, so these two can't be left to the rules alone.
    Seguir(ui->DBCmbEjeCont, [this] { MostrarModalidad(ui->DBCmbEjeCont->Code() == "T"); });
    Seguir(ui->DBRdgTipCont,
           [this] { SetUITipCont(Inicial(*ui->DBRdgTipCont), Inicial(*ui->DBRdgTipCnfj)); });

    Connect(ui->DBRdgTipCont, &BoundRadioGroup::Chosen, this, [this] { DBRdgTipContClick(); });
    Connect(ui->DBRdgTipCnfj, &BoundRadioGroup::Chosen, this, [this] { DBRdgTipCnfjClick(); });
    Connect(ui->DBRGtip_enti, &BoundRadioGroup::Chosen, this, [this] { DBRGtip_entiClick(); });
}

void TFrmNmTrasg::LlenarOpciones()
{
    ui->DBRdgSexEmpl->SetChoices(Choices::Sexos());
    ui->DBRGnac_iona->SetChoices(Choices::Nacionalidades());
    ui->DBRdgEstCivi->SetChoices(Choices::EstadosCiviles());

    ui->DBCmbIndActi->SetChoices(Choices::IndicadoresActividad());
    ui->DBCmbEjeCont->SetChoices(Choices::EjecucionesContrato());
    ui->DBCmbModAlid->SetChoices(Choices::ModalidadesTeletrabajo());
    ui->DBRdgTipCont->SetChoices(Choices::TiposContrato());
    ui->DBRdgTipCnfj->SetChoices(Choices::TiposContratoFijo());
    ui->DBRGRegPens->SetChoices(Choices::RegimenesPension());
    ui->DBRdgComFlex->SetChoices(Choices::SiNo());
    ui->DBCmbTipSala->SetChoices(Choices::TiposSalario());
    ui->DBCbxTipRete->SetChoices(Choices::TiposRetencion());
    ui->DBRGTpReg->SetChoices(Choices::RegimenesSalariales());
    ui->DBRdgForPago->SetChoices(Choices::FormasPago());
    ui->DBRdgTipPens->SetChoices(Choices::TiposPension());
    ui->DBRdgRegCesa->SetChoices(Choices::RegimenesCesantias());

    ui->DBRGtip_enti->SetChoices(Choices::TiposEntidad());
    ui->DBCcbClaCuen->SetChoices(Choices::ClasesCuenta());
}

/// Each row of the fixed-concept history carries the salary too.
void TFrmNmTrasg::ProtegerSueldo(bool visible, bool editable)
{
    ui->lblSueBasiHocof->setVisible(visible);
    ui->DBEdtSueBasiHocof->setVisible(visible);
    ui->DBEdtSueBasiHocof->setEnabled(editable);
    FDatos.CdsNmHocof.SUE_BASI.Visible = visible;
    ui->DBGrdHocof->LayOutColumns();
}

void TFrmNmTrasg::DBRGnac_ionaClick()
{
    const QChar nacionalidad = Inicial(*ui->DBRGnac_iona);
    Habilitar({ui->DBEpai_extr, ui->DBEdtNomPaex, ui->VPFldPaiExtr, ui->dbchkExnNocp},
              nacionalidad == u'D' || nacionalidad == u'E');
}

void TFrmNmTrasg::DBRdgComFlexClick()
{
    Habilitar({ui->lblValComp, ui->DBEval_comp}, ui->DBRdgComFlex->Code() == "S");
}

// Each of the two groups writes its own field and shows the other's, which sets off no handler that writes.

void TFrmNmTrasg::DBRdgTipContClick()
{
    EscribirCaracter(FDatos.CdsNmContr.TIP_CNFJ,
                     TipoFijoAdmitido(Inicial(*ui->DBRdgTipCont), Inicial(*ui->DBRdgTipCnfj)));
}

void TFrmNmTrasg::DBRdgTipCnfjClick()
{
    EscribirCaracter(FDatos.CdsNmContr.TIP_CONT, TipoContratoDe(Inicial(*ui->DBRdgTipCnfj)));
}

void TFrmNmTrasg::DBRGtip_entiClick()
{
    if (!CanFocus(*ui->DBEcod_enti))
        return;
    // Also for the type that it holds already: only that type's rule unlocks the class of a bank account.
    FDatos.CdsNmCuent.tip_enti.Set(ui->DBRGtip_enti->Code());
    ui->DBEcod_enti->setFocus();
}
