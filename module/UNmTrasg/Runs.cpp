// The two runs: the substitution, and the validation of the tables that take part in it.

#include "framework/uTxqProcesoClient.h"
#include "general/UGnLibre.h"
#include "module/UNmTrasg/Controles.h"
#include "platform/runtime/Events.h"
#include "platform/ui/Application.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/TVSDBQbe.h"

#include <QMenuBar>

namespace {

/// Ten-second periods that a substitution may go on with its gauge full.
constexpr int EsperaSustitucion = 18;

bool ConfirmarSustitucion()
{
    return Confirm({.Text = "Se va a iniciar el proceso de sustitución patronal en grupo.\r\n\r\n"
                            "ATENCIÓN : Las empresas de origen y destino deben tener\r\n"
                            "parametrizaciones iguales para evitar fallos en el proceso.\r\n\r\n"
                            "¿Desea continuar?",
                    .Caption = "Sustitución patronal",
                    .Icon = Prompt::Warning,
                    .OnTop = true});
}

} // namespace

// Runs once while the form is set up, and ends with the report button in the state that
// MostrarInforme works out. The handlers look the process up through Proceso at each click instead
// of keeping a reference to it.
void TFrmNmTrasg::ConfigurarProcesos()
{
    BitBtnAcepta->setText("Iniciar &sustitución");
    ui->BitBtnErrores = new QPushButton("&Informe");
    ui->BitBtnErrores->setObjectName("BitBtnErrores");
    AddButton(ui->BitBtnErrores);
    MostrarInforme();

    Connect(BitBtnAcepta, &QPushButton::clicked, this, [this] { BitBtnAceptaClick(); });
    Connect(ui->btnProcInfvt, &QPushButton::clicked, this, [this] { btnProcInfvtClick(); });
    Connect(ui->btnActualizar, &QPushButton::clicked, this, [this] { Proceso().ActualizarEstado(); });
    Connect(ui->BitBtnErrores, &QPushButton::clicked, this,
            [this] { Proceso().GenerarReporteErrores(QryEmpresa); });
}

// A click that comes after the process object is gone ends here in a message instead of a null
// dereference, so the methods of this form ask for it anew and don't store it.
TxqProcesoClient& TFrmNmTrasg::Proceso() const
{
    if (!gProcTrasg)
        throw Exception("El proceso ya fue cerrado. Abra de nuevo el programa.");
    return *gProcTrasg;
}

// The checks and the question come before ValidarSustitucion, which already edits the parameters.
// An answer of no therefore leaves without that edit, and a check that raises keeps the process
// from starting.
void TFrmNmTrasg::BitBtnAceptaClick()
{
    ExigirReposo();
    if (FDatos.QryNmSuspg.IsEmpty())
        throw Exception("No se han seleccionado datos para este proceso.");
    FDatos.ValidarCarga();
    if (!ConfirmarSustitucion())
        return;
    ValidarSustitucion();

    TxqProcesoClient& proceso = PrepararProceso(FDatos.QryNmSuspg, "Empleado");
    // Both runs share one process object, so each must set its own ending before Procesar. A
    // cancelled run counts as a failed one.
    proceso.OnTerminate = [this](QObject*, bool error, bool cancelado) {
        gProcTrasgTerminate(error || cancelado);
    };
    // 18 periods of ten seconds make three minutes.
    proceso.IntervaloControlHilos = EsperaSustitucion;
    // XMLData packs the posted rows and leaves out the edit buffer, so these lines must stay after
    // ValidarSustitucion, which calls GrabarPendientes.
    proceso.xqParams.SetParam("CDSPARAMS", FDatos.cdsParams.XMLData())
        .SetParam("CDSBIEMPLE", FDatos.CdsBiEmple.XMLData())
        .SetParam("CDSNMCONTR", FDatos.CdsNmContr.XMLData())
        .SetParam("CDSNMDECON", FDatos.CdsNmDecon.XMLData())
        .SetParam("CDSNMHOCOF", FDatos.CdsNmHocof.XMLData())
        .SetParam("CDSNMCUENT", FDatos.CdsNmCuent.XMLData())
        .SetParam("CDSNMDISEV", FDatos.CdsNmDisev.XMLData());
    proceso.Procesar("Procesar");
}

void TFrmNmTrasg::ValidarSustitucion()
{
    FDatos.ValNmDisev();
    TCdsParams& parametros = FDatos.cdsParams;
    // With IND_ICEO off, the parameters take COD_MDEJ from the contract template, without its
    // outer blanks. Edit leaves the parameters in an open edit, so this has to come before
    // GrabarPendientes.
    if (!parametros.IND_ICEO.AsBoolean()) {
        parametros.Edit();
        parametros.COD_MDEJ.Set(FDatos.CdsNmContr.COD_MDEJ.Trimmed());
    }
    GrabarPendientes();
    if (FDatos.PorContrato())
        FDatos.ValidCdsProc(nullptr, true);
}

// Goes through the tables of QryGnVTabl, and asks for neither a selection of contracts nor a
// confirmation.
void TFrmNmTrasg::btnProcInfvtClick()
{
    ExigirReposo();
    TxqProcesoClient& proceso = PrepararProceso(FDatos.QryGnVTabl, "Tabla");
    proceso.OnTerminate = [this](QObject*, bool error, bool cancelado) {
        gProcInfvtTerminate(error || cancelado);
    };
    proceso.Procesar("ProcInfvt");
}

// poblacion is a reference, and for the validation it is the same QryGnVTabl that is queried again
// here. Its RecordCount must be read after that query, or the bar would be sized by the former
// rows.
TxqProcesoClient& TFrmNmTrasg::PrepararProceso(const DataSet& poblacion, const QString& unidad)
{
    LimpiarLogSesion();
    TDtmGnLibre::ReConsultar(FDatos.QryGnVTabl, {});
    ui->LblLblNomEmpl->setText(unidad);
    return Proceso()
        .Init()
        .setNumHilos(1)
        .setManejaTrnx(true)
        .setManejaLogCache(true)
        .setConsulta(poblacion)
        // The bar counts what the run goes through: for a substitution the contracts, not the tables.
        .setBarraProgreso(ui->GgePorProc, poblacion.RecordCount(), ui->LblNomEmpl, ui->LblEllapsed,
                          ui->LblItemActual, ui->lblSubproceso);
}

// Locks the controls and shows the progress page; TerminarProceso undoes both at the end of either
// run.
void TFrmNmTrasg::gProcTrasgBeforeProceso()
{
    ui->pgcMain->ShowFirstPage();
    MostrarEnProceso(true);
    Proceso().ActualizarEstado();
}

void TFrmNmTrasg::gProcTrasgTerminate(bool pBoError)
{
    // The controls come back before the population is emptied and before the message, so neither
    // of them can leave the form locked.
    TerminarProceso(pBoError);
    // The outcome must be told even when the server is gone.
    Guarded([this] { VaciarPoblacion(); });
    if (pBoError)
        ShowMessage(
            "El proceso ha finalizado con adveretencias y/o errores. \r\nPor favor, revise el informe.",
            Title(), Prompt::Warning);
    else
        ShowMessage("El proceso ha finalizado satisfactoriamente.", Title(), Prompt::Information);
}

// Unlike the ending of a substitution, this one leaves the population as it is.
void TFrmNmTrasg::gProcInfvtTerminate(bool pBoError)
{
    TerminarProceso(pBoError);
    if (pBoError)
        ShowMessage("La validación ha generado adveretencias. \r\nPor favor, revise el informe.", Title(),
                    Prompt::Warning);
    else
        ShowMessage("La validación no ha generado advertencias.", Title(), Prompt::Information);
}

void TFrmNmTrasg::MostrarEnProceso(bool enProceso)
{
    ui->pgcProceso->ShowOnly(enProceso ? *ui->tabProgreso : *ui->tabRegistros);
    Habilitar({PnlOkCancel, ui->pgcMain, cmbEmpresa, MainMenu}, !enProceso);
}

void TFrmNmTrasg::TerminarProceso(bool conErrores)
{
    MostrarEnProceso(false);
    HabilitarInicio(false);
    // Application().Tag is read when the run ends. A run with errors in company 3 stores 3, and
    // the report is then offered in 3 but not in 5; a run without errors clears whatever an
    // earlier one stored.
    FEmpresaInforme = conErrores ? std::optional(Application().Tag) : std::nullopt;
    MostrarInforme();
}

/// The current company heads the report, so it is offered only in the company of its run.
void TFrmNmTrasg::MostrarInforme()
{
    // An empty optional equals no number, so without a stored company the button is disabled.
    ui->BitBtnErrores->setEnabled(FEmpresaInforme == Application().Tag);
}
