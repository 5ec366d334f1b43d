// The switch of the origin company.

#include "forms/Choices.h"
#include "general/DGnArbol.h"
#include "module/UNmTrasg/Controles.h"
#include "platform/ui/Application.h"

namespace {

/// The country whose contracts have ranks, and neither social security nor severance pay.
constexpr int PaisConRangos = 2;

// The origin is excluded by parameter, so a company is never offered as its own destination.
const char* const SqlEmpresasDestino = " SELECT\r\n"
                                       "   GN_EMPRE.COD_EMPR, GN_EMPRE.NOM_EMPR\r\n"
                                       " FROM GN_EMPRE\r\n"
                                       " WHERE GN_EMPRE.COD_EMPR <> 0\r\n"
                                       "   AND GN_EMPRE.COD_EMPR <> :COD_EMPR\r\n"
                                       " ORDER BY GN_EMPRE.COD_EMPR\r\n";

/// The column as x and the row as y.
QPoint CeldaDe(const QGridLayout& rejilla, const QWidget* control)
{
    // Qt returns row, column and both spans through pointers; the spans share one variable because
    // they are not used.
    QPoint celda;
    int extension = 0;
    rejilla.getItemPosition(rejilla.indexOf(control), &celda.ry(), &celda.rx(), &extension, &extension);
    return celda;
}

} // namespace

// Switches the form to another origin company. Both flags go down before the new data is read and
// come up only after PrepararEmpresa returns, so a throw on the way leaves the form marked as not
// prepared and its population closed.
void TFrmNmTrasg::cmbEmpresaChange()
{
    // First of all, so that no failure below leaves the former company's population ready to run.
    FEmpresaPreparada = false;
    FDatos.QryNmSuspg.Close();

    TFrmFormaProcesos::cmbEmpresaChange();
    // While this is false the rules ask for no population, although the preparation below changes
    // the parameters they watch.
    FFrmActive = false;
    MostrarInforme();
    for (PageControl* paginas : findChildren<PageControl*>())
        paginas->ShowFirstPage();
    PrepararEmpresa();
    FFrmActive = true;
    FEmpresaPreparada = true;
}

void TFrmNmTrasg::PrepararEmpresa()
{
    // These queries come first because later steps read them: MostrarNacionalidad takes its
    // caption from QryGnPapai, and ConfigurarConceptosFijos its concept codes from QryNmParco.
    ConsultarEmpresa(FDatos.QryNmParam);
    ConsultarEmpresa(FDatos.QryGnPapai);
    ConsultarEmpresa(FDatos.QryNmParco);
    EnlazarProgramas();
    FDatos.CambSQLGruEmpr();
    CargarEmpresasDestino();
    AdaptarAlPais();

    FDatos.InicCdsProc(true, false);
    FDatos.cdsParams.Append();

    MostrarNacionalidad();
    ConfigurarConceptosFijos();
    AplicarPermisosUsuario();
    LlenarConceptosHocof();
    if (FDatos.gBoDistri)
        ConsultarEmpresa(FDatos.QryIcArbol);
    ConsultarEmpresa(FDatos.QryNmVaria);
    ConsultarEmpresa(FDatos.QryBiAcarg);
    DtmGnArbol->AbrirArbol(DCOMCnction, qint16(Application().Tag), "BI");
    ConsultarEmpresa(FDatos.QryNmEparc);
    ui->DBCcdPenTipo->SetChoices(Choices::TiposCotizante(Flag == 1));
    ui->DBRGRegPens->setVisible(Flag == 1);
}

void TFrmNmTrasg::CargarEmpresasDestino()
{
    // CdsTemporal is shared with the data module, so its SQL is removed on every way out, also
    // when the query fails.
    const auto devolver = qScopeGuard([this] { CdsTemporal.SetSQL({}); });
    CdsTemporal.SetSQL(SqlEmpresasDestino);
    CdsTemporal.DeclareParam("COD_EMPR", DataType::SmallInt);
    ConsultarEmpresa(CdsTemporal);

    QList<Choice> empresas;
    for (; !CdsTemporal.Eof(); CdsTemporal.Next())
        empresas.append({CdsTemporal["COD_EMPR"].AsString(), CdsTemporal["NOM_EMPR"].Trimmed()});
    if (!empresas.isEmpty())
        ui->DBCcdCodEmde->SetChoices(empresas);
}

void TFrmNmTrasg::AdaptarAlPais()
{
    ConsultarEmpresa(FDatos.QryGnEmpre);
    // Read again at each switch, since both the visible pages and the layout of the dates depend
    // on the company's country.
    const bool conRangos = FDatos.QryGnEmpre["PAI_EMPR"].AsInteger() == PaisConRangos;
    ui->LblCodCarg->setText(conRangos ? "Cargo / Rango" : "Cargo");
    PageControl::SetPageVisible(*ui->tbsContrIBSegSoci, !conRangos);
    PageControl::SetPageVisible(*ui->tbsContrIBSubCoti, !conRangos);
    ui->lblFecCesa->setVisible(!conRangos);

    // The holiday date's label moves in line with the severance date's edit, and takes its own edit along.
    QGridLayout& fechas = *ui->grdAntiguedad;
    // The row is the label's own and the column comes from the severance controls, which stay put,
    // so repeated switches don't drift. If those sit in columns 0 and 1, the holiday label and
    // edit go to 1 and 2 with ranks, and to 0 and 1 without. Adding a widget again takes it out of
    // its former cell.
    const int fila = CeldaDe(fechas, ui->lblFecVaca).y();
    const int columna = (conRangos ? CeldaDe(fechas, ui->DBEfec_cesa) : CeldaDe(fechas, ui->lblFecCesa)).x();
    fechas.addWidget(ui->lblFecVaca, fila, columna);
    fechas.addWidget(ui->DBEfec_vaca, fila, columna + 1);
}

void TFrmNmTrasg::MostrarNacionalidad()
{
    // A blank name in the company's country row falls back to the first standard nationality, so
    // the button keeps a caption.
    const QString propia = FDatos.QryGnPapai["NAC_IONA"].Trimmed();
    ui->DBRGnac_iona->SetCaption(0, propia.isEmpty() ? Choices::Nacionalidades().first().Caption : propia);
}
