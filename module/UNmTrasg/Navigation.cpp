// Moving between the pages.

#include "module/UNmTrasg/Controles.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

void TFrmNmTrasg::ConfigurarPaginas()
{
    ui->pgcMain->OnChanging = [this] {
        GrabarPendientes();
        return true;
    };
    ui->pgcMain->OnChange = [this] { pgcMainChange(); };
    ui->pgcNmContr->OnChange = [this] { pgcNmContrChange(); };
    ui->pgcProceso->ShowOnly(*ui->tabRegistros);
}

QWidget* TFrmNmTrasg::PaginaDe(Plantilla plantilla) const
{
    switch (plantilla) {
    case Plantilla::BiEmple: return ui->tbsBiEmple;
    case Plantilla::NmContr: return ui->tbsNmContr;
    case Plantilla::NmDecon: return ui->tbsContrNmDecon;
    case Plantilla::NmHocof: return ui->tbsNmHocof;
    case Plantilla::NmDisev: return ui->tbsNmDisev;
    case Plantilla::NmCuent: return ui->tbsNmCuent;
    }
    Q_UNREACHABLE();
}

QString TFrmNmTrasg::TituloPestana(Plantilla plantilla) const
{
    return PageControl::PageCaption(*PaginaDe(plantilla));
}

void TFrmNmTrasg::MostrarDistribucion()
{
    ui->pgcMain->setCurrentWidget(ui->tbsNmDisev);
}

void TFrmNmTrasg::GrabarPendientes()
{
    try {
        FDatos.FinaCdsProc(true, false);
    } catch (const Exception&) {
        MostrarRegistroRechazado();
        throw;
    }
}

/// No page can be left until the refused record is corrected, so its own page must be the one in front.
void TFrmNmTrasg::MostrarRegistroRechazado()
{
    const std::pair<const DataSet&, QWidget*> enOrdenDeGrabacion[] = {
        {FDatos.cdsParams, ui->tbsParams},   {FDatos.CdsBiEmple, ui->tbsBiEmple},
        {FDatos.CdsNmContr, ui->tbsNmContr}, {FDatos.CdsNmDecon, ui->tbsNmContr},
        {FDatos.CdsNmHocof, ui->tbsNmHocof}, {FDatos.CdsNmCuent, ui->tbsNmCuent},
        {FDatos.CdsNmDisev, ui->tbsNmDisev},
    };
    for (const auto& [datos, pagina] : enOrdenDeGrabacion) {
        if (datos.IsEditing()) {
            ui->pgcMain->setCurrentWidget(pagina);
            return;
        }
    }
}

void TFrmNmTrasg::pgcMainChange()
{
    QWidget* const incompleta = PrimeraPaginaIncompleta();
    if (incompleta && ui->pgcMain->currentIndex() > ui->pgcMain->indexOf(incompleta)) {
        ui->pgcMain->setCurrentWidget(incompleta);
        throw Exception(
            Format("Debe diligenciar la pestaña %s.", QuotedStr(PageControl::PageCaption(*incompleta))));
    }
    if (ui->pgcMain->currentWidget() == ui->tbsNmContr)
        pgcNmContrChange();
}

QWidget* TFrmNmTrasg::PrimeraPaginaIncompleta() const
{
    const TCdsBiEmple& empleado = FDatos.CdsBiEmple;
    const TCdsNmContr& contrato = FDatos.CdsNmContr;
    if (FDatos.EmpresaDestino() == 0)
        return ui->tbsParams;
    if (empleado.COD_EMPR.IsNull() || empleado.COD_EMPL.IsNull())
        return ui->tbsBiEmple;
    if (contrato.COD_EMPR.IsNull() || contrato.COD_EMPL.IsNull() || contrato.NRO_CONT.IsNull())
        return ui->tbsNmContr;
    return nullptr;
}

void TFrmNmTrasg::pgcNmContrChange()
{
    if (ui->pgcNmContr->currentWidget() == ui->tbsContrClaNive)
        UbicarNodoContrato();
}
