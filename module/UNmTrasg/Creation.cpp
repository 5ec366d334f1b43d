// The form's life: its creation, its activation and its close.

#include "framework/Utils.h"
#include "framework/uTxqProcesoClient.h"
#include "general/UGnLibre.h"
#include "module/UNmTrasg/Controles.h"
#include "platform/host/Session.h"
#include "platform/runtime/Events.h"

QPointer<TFrmNmTrasg> FrmNmTrasg;

// DtmNmTrasg must exist by now, as it is dereferenced at once. CrearControles goes first because
// the later steps work on the controls it makes, and CrearConceptosFijos copies captions from
// them. The data module receives the form last, when there is something to act on.
TFrmNmTrasg::TFrmNmTrasg() : FDatos(*DtmNmTrasg), ui(std::make_unique<Controles>())
{
    setObjectName("FrmNmTrasg");
    setWindowTitle("Sustitución patronal");
    CrearControles();
    ConfigurarPaginas();
    ConfigurarParametros();
    ConfigurarPoblacion();
    ConfigurarDetalles();
    CrearConceptosFijos();
    ConfigurarConfLocal();
    ConfigurarProcesos();
    ConfigurarControles();
    ConfigurarBusquedas();
    BindControls(*this, {&DtsFrm, &dtsParams, &DtsBiEmple, &DtsNmContr, &DtsNmDecon, &DtsNmHocof, &DtsNmDisev,
                         &DtsNmCuent});
    FDatos.AsignarForma(this);
}

TFrmNmTrasg::~TFrmNmTrasg()
{
    // Detached first, so that the data module cannot call a form that is being taken apart.
    FDatos.AsignarForma(nullptr);
    // The pages' handlers use this object's members, so the pages go first.
    gProcTrasg.reset();
    // Left to the base class, the pages would be deleted only after this class's members were
    // gone.
    delete ui->splPaginas;
}

void TFrmNmTrasg::CrearControles()
{
    // Principal creates the tabs that the other six calls fill, so it must come first.
    ui->Principal::setupUi(PnlCliente);
    ui->Parametros::setupUi(ui->tbsParams);
    ui->Empleado::setupUi(ui->tbsBiEmple);
    ui->Contrato::setupUi(ui->tbsNmContr);
    ui->Conceptos::setupUi(ui->tbsNmHocof);
    ui->Distribucion::setupUi(ui->tbsNmDisev);
    ui->Cuentas::setupUi(ui->tbsNmCuent);

    dtsParams.SetDataSet(&FDatos.cdsParams);
    DtsBiEmple.SetDataSet(&FDatos.CdsBiEmple);
    DtsNmContr.SetDataSet(&FDatos.CdsNmContr);
    DtsNmDecon.SetDataSet(&FDatos.CdsNmDecon);
    DtsNmHocof.SetDataSet(&FDatos.CdsNmHocof);
    DtsNmDisev.SetDataSet(&FDatos.CdsNmDisev);
    DtsNmCuent.SetDataSet(&FDatos.CdsNmCuent);
}

void TFrmNmTrasg::FormCreate()
{
    gStNombProg = "VNmTrasg";
    // The connection is handed over before DetectarContabilidad opens the data module's queries
    // through it.
    FDatos.AsignarRemoto(&DCOMCnction);
    TFrmFormaProcesos::FormCreate();

    gProcTrasg = std::make_unique<TxqProcesoClient>(this, DCOMCnction);
    gProcTrasg->OnBeforeProceso = [this](QObject*) { gProcTrasgBeforeProceso(); };
    DetectarContabilidad();
    SetUIProc(FDatos.PorContrato());
    XqAsignarRptPreview({DtmGnLibre});
}

// Sets gBoDistri from the module's installed mark, 'S' for yes. PrepararEmpresa reads the flag at
// each company switch to decide whether to reopen QryIcArbol.
void TFrmNmTrasg::DetectarContabilidad()
{
    FDatos.QryGnModul.Open();
    FDatos.gBoDistri = LeerCaracter(FDatos.QryGnModul["INS_MODU"]) == u'S';
    if (FDatos.gBoDistri)
        ConsultarEmpresa(FDatos.QryIcArbol);
}

void TFrmNmTrasg::GnProceFormCreate()
{
    // Lowered before the base class does its part, so the rules ask for no population until
    // FormActivate raises it.
    FFrmActive = false;
    TFrmFormaProcesos::GnProceFormCreate();
}

void TFrmNmTrasg::FormActivate()
{
    FFrmActive = true;
}

void TFrmNmTrasg::FormClose()
{
    // A lost server must not keep the user from saving and leaving.
    if (gProcTrasg)
        Guarded([this] { LimpiarLogSesion(); });

    // When the save fails the form stays open, and still needs its process client.
    OfrecerGuardarPlantillas();
    // Released only once the save offer has returned without throwing; FormCreate is what makes a
    // new one.
    gProcTrasg.reset();
    TFrmFormaProcesos::FormClose();
}
