#include "framework/DataSetUtils.h"
#include "framework/TxqThread.h"
#include "framework/uTxqProcesoClient.h"
#include "framework/ufrmTxqProgreso.h"
#include "general/UGnLibre.h"
#include "platform/host/Session.h"
#include "platform/host/TFrmFormaProcesos.h"
#include "platform/runtime/Format.h"

#include <QMenu>

namespace {

constexpr int MaximoDeHilos = 20;
constexpr int MinimoDeRegistrosPorHilo = 10;
constexpr int ControlesPorDefecto = 9;

} // namespace

TxqProcesoClient::TxqProcesoClient(QObject* AOwner, SDCOMConnection& pDcomCnctionBASE)
    : TxqProceso(AOwner), xqDCOM(pDcomCnctionBASE), ParamCNX{.StAliasCnx = gStAliasCnx,
                                                             .StPassUsua = gStPassUsua,
                                                             .StTipoUsuario = gStTipoUsuario,
                                                             .StDirIP = gStDirIP,
                                                             .StParSrv = gStParSrv,
                                                             .StProtocolo = gStProtocolo},
      FormaBase(qobject_cast<TFrmFormaProcesos*>(AOwner))
{
    SetInCodiEmpr(StrToInt(gStCodiEmpr));
    StCodiUsua = gStCodiUsua;
    StNombProg = gStNombProg;
    InSessionID = gInSessionID;
    WarningMessage = "Podrá consultar el estado del proceso en la pestaña \"Estadísticas del Proceso\".\r"
                     "Una vez terminado el proceso se indicará la finalización del mismo.";
    Inicializar();
    if (FormaBase)
        FormaBase->XqAsignarRptPreview({&gDtmLibre()});
    FxqfrmProgreso = new TfrmTxqProgreso(this);
}

TxqProcesoClient::~TxqProcesoClient()
{
    Tolerar([this] { LimpiarLogErrores(); });
    // No unique_ptr: once docked, the form may go first, with its parent.
    delete FxqfrmProgreso;
}

int TxqProcesoClient::GetInCodiEmpr() const
{
    return TryStrToInt(gStCodiEmpr).value_or(-1);
}

Variant TxqProcesoClient::getDataIn(int pIndex, const Variant& pDefault) const
{
    return TxqDCOM::getData(DataIn, pIndex, pDefault);
}

Variant TxqProcesoClient::getDataOut(int pIndex, const Variant& pDefault) const
{
    return TxqDCOM::getData(DataOut, pIndex, pDefault);
}

void TxqProcesoClient::Inicializar()
{
    xqParams.Clear();
    DataIn = VariantArray();
    MinRegistrosHilo = MinimoDeRegistrosPorHilo;
    IntervaloControlHilos = ControlesPorDefecto;
    FDtHorInic = {};
    FTimeEllapsed.clear();
    RegistrosAvance = 0;
    LimpiarResultado();
}

void TxqProcesoClient::LimpiarResultado()
{
    DataOut = VariantArray();
    StError.clear();
    InResultado = 0;
    FProcesoCancelado = false;
    TotalRegistros = 0;
}

TxqProcesoClient& TxqProcesoClient::Init()
{
    Inicializar();
    return *this;
}

TxqProcesoClient& TxqProcesoClient::SetVarDataIn(Variant pDataIn)
{
    Inicializar();
    DataIn = std::move(pDataIn);
    return *this;
}

TxqProcesoClient& TxqProcesoClient::setConsulta(const DataSet& pQuery, const QString& pLlaveHilos)
{
    FLlaveHilos = pLlaveHilos;
    xqLog().Add("Llave=" + FLlaveHilos);
    FQuery.Close();
    FQuery.SetIndex({});
    FOrdenConsulta.clear();
    FInCantReg = pQuery.RecordCount();

    const auto* consulta = qobject_cast<const ClientDataSet*>(&pQuery);
    StConsulta = consulta ? consulta->CommandText() : QString();
    if (!consulta || !consulta->Active())
        return *this;
    // The rows are shared, and come in the order of the source's own index.
    FQuery.Load(consulta->ToTable());
    FOrdenConsulta = consulta->ActiveIndex().FieldNames;
    if (FLlaveHilos.isEmpty() || FQuery.IsEmpty())
        return *this;

    if (const QString faltantes = CamposFaltantes(FQuery, FLlaveHilos); !faltantes.isEmpty())
        throw Exception("Error [TxqProcesoClient] en definición de llave.\rNo existen los campos: " +
                        faltantes);
    if (FOrdenConsulta.isEmpty()) {
        FQuery.SetIndex({.FieldNames = FLlaveHilos});
        FOrdenConsulta = FLlaveHilos;
    }
    return *this;
}

TxqProcesoClient& TxqProcesoClient::setBarraProgreso(TGauge* pBarra, int pInCantReg, QLabel* pLblInformacion,
                                                     QLabel* pLblTiempo, QLabel* pLblItemActual,
                                                     QLabel* plblSubProceso)
{
    FControles = {pBarra, pLblInformacion, pLblTiempo, pLblItemActual, plblSubProceso};
    FEsBarraProgresoInterna = false;
    return setCanRegistros(pInCantReg);
}

TxqProcesoClient& TxqProcesoClient::setCanRegistros(int pInCantReg)
{
    FInCantReg = pInCantReg;
    return *this;
}

TxqProcesoClient& TxqProcesoClient::setNumHilos(int pNumHilos)
{
    const int limite = FormaBase ? std::min<int>(MaximoDeHilos, FormaBase->MaxThreads) : MaximoDeHilos;
    FNumeroHilos = std::max(1, std::min(pNumHilos, limite));
    return *this;
}

TxqProcesoClient& TxqProcesoClient::setMinRegistrosHilo(int pInMinReg)
{
    MinRegistrosHilo = std::max(pInMinReg, MinimoDeRegistrosPorHilo);
    xqLog().Add(Format("Minimo Regs por Hilo =%d", MinRegistrosHilo));
    return *this;
}

TxqProcesoClient& TxqProcesoClient::setEnviaData(bool pEnviar)
{
    EnviaXMLData = pEnviar;
    return *this;
}

TxqProcesoClient& TxqProcesoClient::setManejaTrnx(bool Value)
{
    ManejaTrx = Value;
    return *this;
}

TxqProcesoClient& TxqProcesoClient::setManejaLogCache(bool Value)
{
    ManejaLogCache = Value;
    return *this;
}

TxqProcesoClient& TxqProcesoClient::SetProgressBuffer(int Value)
{
    ProgressBuffer = Value;
    return *this;
}
