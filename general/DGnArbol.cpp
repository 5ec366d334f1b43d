#include "general/DGnArbol.h"

#include "general/Hojas.h"
#include "general/UGnLibre.h"
#include "platform/runtime/Events.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Application.h"

QPointer<TDtmGnArbol> DtmGnArbol;

namespace {

constexpr const char* SqlArboles =
    " SELECT COD_EMPR, COD_ARBO,  IDE_ARBO, NOM_ARBO, CAN_NIVE,  CAP_FIJA  FROM GN_ARBOL  WHERE (UPPER (IDE_ARBO) = UPPER (:PST_IDE_ARBO)) ";

constexpr const char* SqlNodos =
    " SELECT DISTINCT AN.RMT_ANIV, AN.RMT_ANTE, AN.NUM_NIVE, AN.COD_NIVE,  AN.IDE_NIVE, NV.NOM_NIVE "
    " FROM GN_ANIVE AN, GN_NIVEL NV "
    " WHERE (AN.COD_EMPR = NV.COD_EMPR) AND "
    "       (AN.COD_ARBO = NV.COD_ARBO) AND "
    "       (AN.IDE_ARBO = NV.IDE_ARBO) AND "
    "       (AN.NUM_NIVE = NV.NUM_NIVE) AND "
    "       (AN.COD_NIVE = NV.COD_NIVE) AND "
    "       (AN.IDE_NIVE = NV.IDE_NIVE) AND "
    "       (AN.COD_ARBO = :PSM_COD_ARBO) AND "
    "       (AN.IDE_ARBO = :PST_IDE_ARBO) ";

constexpr const char* SqlUnNodo = R"(
SELECT DISTINCT AN.RMT_ANIV, AN.RMT_ANTE, AN.NUM_NIVE, AN.COD_NIVE, AN.IDE_NIVE, NV.NOM_NIVE
  FROM GN_ANIVE AN, GN_NIVEL NV
 WHERE AN.COD_EMPR = NV.COD_EMPR AND AN.COD_ARBO = NV.COD_ARBO AND AN.IDE_ARBO = NV.IDE_ARBO
   AND AN.NUM_NIVE = NV.NUM_NIVE AND AN.COD_NIVE = NV.COD_NIVE AND AN.IDE_NIVE = NV.IDE_NIVE
   AND AN.COD_EMPR = :PSM_COD_EMPR AND AN.RMT_ANIV = :PIN_RMT_ANIV
 ORDER BY AN.NUM_NIVE, AN.COD_NIVE)";

/// The normal and the selected image of a level.
std::pair<qint16, qint16> ImagenesDelNivel(int nivel)
{
    switch (nivel) {
    case 1: return {0, 1};
    case 2: return {2, 3};
    case 3: return {4, 4};
    case 4:
    case 5:
    case 6: return {5, 5};
    default: return {0, 0};
    }
}

TregNodoArbol LeerNodo(const TQryNodosArbol& fila)
{
    const auto [normal, seleccionada] = ImagenesDelNivel(fila.NUM_NIVE.AsInteger());
    return {.RMT_ANIV = fila.RMT_ANIV.AsInteger(),
            .RMT_ANTE = fila.RMT_ANTE.AsInteger(),
            .NUM_NIVE = qint16(fila.NUM_NIVE.AsInteger()),
            .COD_NIVE = qint16(fila.COD_NIVE.AsInteger()),
            .IDE_NIVE = fila.IDE_NIVE.AsInteger(),
            .Texto = "[" + fila.COD_NIVE.AsString() + "-" + fila.RMT_ANIV.AsString() + "] " +
                     fila.NOM_NIVE.AsString(),
            .ImageIndex = normal,
            .SelectedIndex = seleccionada};
}

void Anotar(TNiveles& cadena, int nivel, const TregNodoArbol& nodo)
{
    cadena.RMT_ANTE[nivel] = nodo.RMT_ANTE;
    cadena.COD_NIVE[nivel] = nodo.COD_NIVE;
    cadena.NOM_NIVE[nivel] = Trim(nodo.Texto.section(']', 1));
}

/// A level's code as it stands in the combined code.
QString AjustarLongitud(int nivel, qint32 codigo)
{
    const int ancho = nivel == 3 || nivel >= 6 ? 3 : 2;
    return TDtmGnLibre::CorregirLongitud(ancho, QString::number(codigo), 'D', '0', 'D');
}

Field* CampoDelNivel(const DataSet& registro, const QString& prefijo, int nivel)
{
    return registro.FindField(prefijo + QString::number(nivel));
}

void AsignarSiExiste(Field* campo, const Variant& valor)
{
    if (campo)
        campo->Set(valor);
}

/// While it lives the wait cursor shows, and the control isn't painted.
class TEsperaArbol {
public:
    explicit TEsperaArbol(TreeControl& arbol) : FArbol(arbol) { FArbol.setUpdatesEnabled(false); }
    ~TEsperaArbol() { FArbol.setUpdatesEnabled(true); }

private:
    const WaitCursor FCursor;
    TreeControl& FArbol;
};

} // namespace

struct TDtmGnArbol::TNodo : TreeNode, TregNodoArbol {
    TNodo(TDtmGnArbol& modulo, const TregNodoArbol& datos) : TregNodoArbol(datos), Modulo(&modulo)
    {
        Modulo->gDcNodosNivel[NUM_NIVE].insert(RMT_ANIV, this);
    }
    ~TNodo() override
    {
        if (Modulo && Modulo->gDcNodosNivel[NUM_NIVE].value(RMT_ANIV) == this)
            Modulo->gDcNodosNivel[NUM_NIVE].remove(RMT_ANIV);
    }

    const QPointer<TDtmGnArbol> Modulo;
};

TDtmGnArbol::TDtmGnArbol(QObject* owner)
    : QObject(owner), QryNiveles(this, "QryNiveles", SqlUnNodo, {DataType::SmallInt, DataType::Integer})
{
    setObjectName("DtmGnArbol");
    DataModuleCreate();
}

TDtmGnArbol::~TDtmGnArbol()
{
    if (gVsArbol)
        gVsArbol->Events.OnDblClick = nullptr;
}

void TDtmGnArbol::DataModuleCreate()
{
    gImagenArbol = Hojas();
}

void TDtmGnArbol::AsignarServidor(SDCOMConnection& pServidor)
{
    for (SClientDataSet* consulta : findChildren<SClientDataSet*>())
        consulta->RemoteServer = &pServidor;
}

void TDtmGnArbol::AbrirArbol(SDCOMConnection& pServidor, qint16 pSmCodEmpr, const QString& pStIdeArbo)
{
    if (QryGnArbol.Active() && pSmCodEmpr == gSmCodEmprLista && pStIdeArbo == gStIdeArboLista)
        return;

    if (pSmCodEmpr != gSmCodEmprLista)
        gDcNiveles.clear();
    gSmCodEmprLista = pSmCodEmpr;
    gStIdeArboLista = pStIdeArbo;
    AsignarServidor(pServidor);

    QryGnArbol.SetSQL(QString(SqlArboles) + (pSmCodEmpr != 0 ? " AND (COD_EMPR = :PSM_COD_EMPR)" : ""));
    QryGnArbol.ParamByName("PST_IDE_ARBO").Value = pStIdeArbo;
    if (pSmCodEmpr != 0)
        QryGnArbol.ParamByName("PSM_COD_EMPR").Value = pSmCodEmpr;
    QryGnArbol.Open();
}

// Filling the control

bool TDtmGnArbol::EsArbolCargado(qint16 pSmCodEmpr, qint16 pSmCodArbo, const QString& pStIdeArbo) const
{
    return pSmCodEmpr == gSmCodEmpr && pSmCodArbo == gSmCodArbo && Trim(pStIdeArbo) == gStIdeArbo;
}

void TDtmGnArbol::CargarArbol(qint16 pSmTipCarga, SDCOMConnection& pServidor, TreeControl& pArbol,
                              qint16 pSmCodEmpr, qint16 pSmCodArbo, const TNotifyEvent& pNeDblClick,
                              const QString& pStIdeArbo)
{
    const bool completa = pSmTipCarga == CargaCompleta && EsArbolCargado(pSmCodEmpr, pSmCodArbo, pStIdeArbo);
    if (completa && pStIdeArbo == gStIdeArbo)
        return;

    ProcessPaintMessages();
    if (!completa)
        gDcNiveles.clear();
    LimpiarArbol(pArbol);
    gSmCodEmpr = pSmCodEmpr;
    gSmCodArbo = pSmCodArbo;
    gStIdeArbo = Trim(pStIdeArbo);
    gDobleClick = pNeDblClick;
    AsignarServidor(pServidor);

    // A tree that failed to load must not pass for loaded.
    auto deshacer = qScopeGuard([&] { LimpiarArbol(pArbol); });
    LlenarArbol(completa ? CargaCompleta : CargaRaices);
    deshacer.dismiss();
}

void TDtmGnArbol::LimpiarArbol(TreeControl& pArbol)
{
    Enlazar(pArbol);
    pArbol.clear();
    gDcNodosNivel = {};
    gSmCodArbo = 0;
}

void TDtmGnArbol::Enlazar(TreeControl& pArbol)
{
    if (gVsArbol)
        gVsArbol->Events.OnDblClick = nullptr;
    gVsArbol = &pArbol;
    pArbol.Events = {.OnDblClick = [this] { VirtualStringTreeDblClick(); },
                     .OnGetText = VirtualStringTreeGetText,
                     .OnGetImageIndex = VirtualStringTreeGetImageIndex,
                     .OnPaintText = VirtualStringTreePaintText,
                     .Images = gImagenArbol};
}

void TDtmGnArbol::ArmarSqlNiveles(qint16 pSmTipCarga)
{
    QString sql = SqlNodos;
    sql += pSmTipCarga == CargaRaices ? " AND        (AN.RMT_ANTE = :PIN_RMT_ANTE) "
                                      : " AND        (AN.NUM_NIVE = :PSM_NUM_NIVE) ";
    if (gSmCodEmpr != 0)
        sql += " AND (AN.COD_EMPR = :PSM_COD_EMPR)";
    QryGnAnive.SetSQL(sql + " ORDER BY AN.NUM_NIVE, AN.RMT_ANTE, AN.RMT_ANIV, AN.COD_NIVE ");
}

/// The key is the parent's id for CargaRaices, and the level for CargaCompleta.
void TDtmGnArbol::ConsultarNodos(qint16 pSmTipCarga, qint32 pInClave)
{
    ArmarSqlNiveles(pSmTipCarga);
    QryGnAnive.ParamByName("PSM_COD_ARBO").Value = gSmCodArbo;
    QryGnAnive.ParamByName("PST_IDE_ARBO").Value = gStIdeArbo;
    QryGnAnive.ParamByName(pSmTipCarga == CargaRaices ? "PIN_RMT_ANTE" : "PSM_NUM_NIVE").Value = pInClave;
    if (gSmCodEmpr != 0)
        QryGnAnive.ParamByName("PSM_COD_EMPR").Value = gSmCodEmpr;
    QryGnAnive.Open();
}

void TDtmGnArbol::LlenarArbol(qint16 pSmTipCarga)
{
    const TEsperaArbol espera(*gVsArbol);
    if (pSmTipCarga == CargaRaices) {
        ConsultarNodos(CargaRaices, 0);
        AgregarFilas();
        return;
    }
    for (int nivel = 1; nivel <= MaxNivelesArbol; ++nivel) {
        ConsultarNodos(CargaCompleta, nivel);
        AgregarFilas();
    }
}

void TDtmGnArbol::AgregarNodos()
{
    if (const TregNodoArbol* nodo = gVsArbol ? NodoEnfocado(*gVsArbol) : nullptr)
        AgregarHijos(nodo->RMT_ANIV);
}

void TDtmGnArbol::AgregarHijos(qint32 pInRmtAnte)
{
    const TEsperaArbol espera(*gVsArbol);
    ConsultarNodos(CargaRaices, pInRmtAnte);
    AgregarFilas();
}

/// Each row of the node query that isn't there yet goes under its parent, or among the roots without one.
void TDtmGnArbol::AgregarFilas()
{
    // The nodes enter the control together: it would lay itself out again at every pause between them.
    std::vector<std::unique_ptr<TNodo>> nuevos;
    for (; !QryGnAnive.Eof(); QryGnAnive.Next()) {
        const TregNodoArbol datos = LeerNodo(QryGnAnive);
        if (!gDcNodosNivel[datos.NUM_NIVE].contains(datos.RMT_ANIV))
            nuevos.push_back(std::make_unique<TNodo>(*this, datos));
        ProcessPaintMessages();
    }
    for (std::unique_ptr<TNodo>& nodo : nuevos) {
        QTreeWidgetItem* padre = nodo->RMT_ANTE != 0 ? BuscarNodo(nodo->RMT_ANTE) : nullptr;
        const bool enElControl = padre && padre->treeWidget();
        (enElControl ? padre : gVsArbol->invisibleRootItem())->addChild(nodo.release());
    }
}

TDtmGnArbol::TNodo* TDtmGnArbol::BuscarNodo(qint32 pInRmtNive) const
{
    for (const auto& nodos : gDcNodosNivel)
        if (TNodo* nodo = nodos.value(pInRmtNive))
            return nodo;
    return nullptr;
}

// Locating a node

bool TDtmGnArbol::UbicarNodo(SDCOMConnection& pServidor, TreeControl& pArbol, qint16 pSmCodEmpr,
                             qint16 pSmCodArbo, const TNotifyEvent& pNeDblClick, qint32 pInRmtNive,
                             const QString& pStIdeArbo)
{
    if (gVsArbol != &pArbol || !EsArbolCargado(pSmCodEmpr, pSmCodArbo, pStIdeArbo))
        CargarArbol(CargaRaices, pServidor, pArbol, pSmCodEmpr, pSmCodArbo, pNeDblClick, pStIdeArbo);
    AsignarServidor(pServidor);
    return UbicarNodo(pInRmtNive);
}

bool TDtmGnArbol::UbicarNodo(qint32 pInRmtNive)
{
    if (!gVsArbol)
        return false;

    const WaitCursor espera;
    gVsArbol->collapseAll();
    gVsArbol->ClearFocusedNode();
    if (pInRmtNive <= 0 || !QryGnArbol.RemoteServer)
        return false;
    const std::optional<TNiveles> cadena = InicDicNiveles(*QryGnArbol.RemoteServer, gSmCodEmpr, pInRmtNive);
    if (!cadena)
        return false;

    for (int nivel = 2; nivel <= cadena->NUM_NIVE; ++nivel) {
        const TNodo* ancestro = gDcNodosNivel[nivel - 1].value(cadena->RMT_ANTE[nivel]);
        if (ancestro && ancestro->childCount() == 0)
            AgregarHijos(ancestro->RMT_ANIV);
    }
    TNodo* nodo = gDcNodosNivel[cadena->NUM_NIVE].value(pInRmtNive);
    if (nodo)
        gVsArbol->Reveal(*nodo);
    return nodo != nullptr;
}

const TregNodoArbol* TDtmGnArbol::NodoEnfocado(const TreeControl& pArbol)
{
    return dynamic_cast<const TNodo*>(pArbol.FocusedNode());
}

// Ancestor chains

std::optional<TNiveles> TDtmGnArbol::InicDicNiveles(SDCOMConnection& pServidor, qint16 pSmCodEmpr,
                                                    qint32 pInRmtNive)
{
    const std::pair clave(pSmCodEmpr, pInRmtNive);
    if (gDcNiveles.contains(clave))
        return gDcNiveles.value(clave);

    const TNodo* nodo = pSmCodEmpr == gSmCodEmpr ? BuscarNodo(pInRmtNive) : nullptr;
    const std::optional<TNiveles> cadena =
        nodo ? NivelesDelControl(*nodo) : NivelesDelServidor(pServidor, pSmCodEmpr, pInRmtNive);
    if (cadena)
        gDcNiveles.insert(clave, *cadena);
    return cadena;
}

TNiveles TDtmGnArbol::NivelesDelControl(const TNodo& pNodo) const
{
    TNiveles cadena{pNodo.RMT_ANIV, pNodo.NUM_NIVE};
    const TNodo* actual = &pNodo;
    for (int nivel = cadena.NUM_NIVE; nivel >= 1; --nivel) {
        Anotar(cadena, nivel, *actual);
        if (const TNodo* padre = BuscarNodo(actual->RMT_ANTE))
            actual = padre;
    }
    return cadena;
}

std::optional<TNiveles> TDtmGnArbol::NivelesDelServidor(SDCOMConnection& pServidor, qint16 pSmCodEmpr,
                                                        qint32 pInRmtNive)
{
    const auto consultar = [&](qint32 id) {
        QryNiveles.Close();
        QryNiveles.RemoteServer = &pServidor;
        QryNiveles.ParamByName("PSM_COD_EMPR").Value = pSmCodEmpr;
        QryNiveles.ParamByName("PIN_RMT_ANIV").Value = id;
        QryNiveles.Open();
        return LeerNodo(QryNiveles);
    };

    TregNodoArbol actual = consultar(pInRmtNive);
    if (QryNiveles.IsEmpty())
        return std::nullopt;

    TNiveles cadena{actual.RMT_ANIV, actual.NUM_NIVE};
    Anotar(cadena, cadena.NUM_NIVE, actual);
    for (int nivel = cadena.NUM_NIVE - 1; nivel >= 1; --nivel) {
        actual = consultar(actual.RMT_ANTE);
        Anotar(cadena, nivel, actual);
    }
    return cadena;
}

// The levels of a record

void TDtmGnArbol::CalcNomNiveles(SDCOMConnection& pServidor, DataSet& pDataSet, qint16 pSmCodEmpr,
                                 qint32 pInRmtNive)
{
    if (!pDataSet["DtfNmbNiv1"].IsNull())
        return;

    const TNiveles cadena = InicDicNiveles(pServidor, pSmCodEmpr, pInRmtNive).value_or(TNiveles());
    QString codigos;
    for (int nivel = 1; nivel <= MaxNivelesArbol; ++nivel) {
        const Field* codigo = CampoDelNivel(pDataSet, "COD_NIV", nivel);
        const bool coincide = codigo && codigo->AsInteger() == cadena.COD_NIVE[nivel];
        AsignarSiExiste(CampoDelNivel(pDataSet, "DtfNmbNiv", nivel),
                        coincide ? cadena.NOM_NIVE[nivel] : QString());
        if (nivel > 1)
            codigos += AjustarLongitud(nivel, cadena.COD_NIVE[nivel]);
    }
    AsignarSiExiste(pDataSet.FindField("DtfCodNiveles"), codigos);
}

void TDtmGnArbol::AsignarCodNive(DataSet& pDataSet)
{
    const Field* id = pDataSet.FindField("RMT_NIVE");
    if (!id || !pDataSet.IsEditing())
        return;

    TPorNivel<qint32> codigos;
    for (auto* nodo = BuscarNodo(id->AsInteger()); nodo; nodo = static_cast<TNodo*>(nodo->Parent()))
        codigos[nodo->NUM_NIVE] = nodo->COD_NIVE;
    for (int nivel = 1; nivel <= MaxNivelesArbol; ++nivel)
        AsignarSiExiste(CampoDelNivel(pDataSet, "COD_NIV", nivel), codigos[nivel]);
}

// The control's events

void TDtmGnArbol::VirtualStringTreeDblClick()
{
    AgregarNodos();
    // A copy: the callback may load another tree, and with it another callback.
    if (const TNotifyEvent aviso = gDobleClick)
        aviso();
}

QString TDtmGnArbol::VirtualStringTreeGetText(const TreeNode& pNodo)
{
    return Trim(static_cast<const TNodo&>(pNodo).Texto);
}

int TDtmGnArbol::VirtualStringTreeGetImageIndex(const TreeNode& pNodo, bool pBoSeleccionado)
{
    const auto& nodo = static_cast<const TNodo&>(pNodo);
    return pBoSeleccionado ? nodo.SelectedIndex : nodo.ImageIndex;
}

void TDtmGnArbol::VirtualStringTreePaintText(QFont& pFuente)
{
    pFuente.setFamily("Arial");
    pFuente.setPointSize(8);
}
