// The first page, and what its mode shows of the others.

#include "forms/Choices.h"
#include "framework/Utils.h"
#include "module/UNmTrasg/Controles.h"
#include "platform/runtime/Events.h"

void TFrmNmTrasg::ConfigurarParametros()
{
    ui->DBRdgPrcSust->SetChoices(Choices::ModosSustitucion());
    Connect(ui->DBChkIndIceo, &BoundCheckBox::ValueShown, this, [this] { DBChkIndIceoClick(); });
    Connect(ui->DBChkIndCced, &BoundCheckBox::ValueShown, this,
            [this] { HabilitarIndCced(ui->DBChkIndCced->isChecked()); });
    for (BoundEdit* codigo : {ui->DBECodDeja, ui->DBEdtCodEsca})
        codigo->OnKeyPress = [this] { FDatos.ExigirPoblacion(); };
}

void TFrmNmTrasg::SetUIProc(bool MostrarTabs)
{
    MostrarTablas();
    ui->lblCodEmde->setVisible(MostrarTabs);
    ui->DBCcdCodEmde->setVisible(MostrarTabs);
    MostrarConfLocal(MostrarTabs);
    for (QWidget* pagina : {ui->tbsBiEmple, ui->tbsNmContr, ui->tbsNmHocof, ui->tbsNmCuent})
        PageControl::SetPageVisible(*pagina, MostrarTabs);
    for (QWidget* pagina : {ui->tbsContrDisCont, ui->tbsNmDisev})
        PageControl::SetPageVisible(*pagina, MostrarTabs && FDatos.gBoDistri);
    if (!MostrarTabs)
        FDatos.InicCdsProc(false, false);
    MostrarSiguientePaso();

    ConsultarEmpresa(FDatos.QryNmEparc);
    ui->DBRGTpReg->setVisible(FDatos.QryNmEparc["VAL_CAAX"].AsString() == "S");
}

void TFrmNmTrasg::HabilitarIndIceo(bool habilitar)
{
    PropagateEnable(ui->gbxIndIceo, habilitar);
}

void TFrmNmTrasg::HabilitarIndCced(bool habilitar)
{
    PropagateEnable(ui->gbxIndCced, habilitar);
}

void TFrmNmTrasg::DBChkIndIceoClick()
{
    const bool inactivar = ui->DBChkIndIceo->isChecked();
    HabilitarIndIceo(inactivar);
    HabilitarEstadoCargo(inactivar && PlantaConEstados());
}

bool TFrmNmTrasg::PlantaConEstados()
{
    ConsultarEmpresa(FDatos.QryNmParam);
    return QString("FGS").contains(LeerCaracter(FDatos.QryNmParam["TIP_PLAN"]));
}

void TFrmNmTrasg::HabilitarEstadoCargo(bool habilitar)
{
    Habilitar({ui->Label4, ui->DBEdtCodEsc2, ui->DBEdtNomEsc2, ui->VPFldcod_esc2}, habilitar);
}
