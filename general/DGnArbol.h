#pragma once

#include "platform/data/SDataSource.h"
#include "platform/remote/SClientDataSet.h"
#include "platform/ui/TreeControl.h"

#include <QHash>
#include <QPointer>

#include <array>

inline constexpr int MaxNivelesArbol = 7;

/// One value for each level of an organisation tree. A level outside 1 to 7 raises.
template <typename T>
class TPorNivel {
public:
    T& operator[](int nivel) { return FValores[Indice(nivel)]; }
    const T& operator[](int nivel) const { return FValores[Indice(nivel)]; }
    auto begin() const { return FValores.begin(); }
    auto end() const { return FValores.end(); }

private:
    static size_t Indice(int nivel)
    {
        if (nivel < 1 || nivel > MaxNivelesArbol)
            throw Exception(QString("El nivel %1 del árbol no está entre 1 y 7.").arg(nivel));
        return size_t(nivel - 1);
    }

    std::array<T, MaxNivelesArbol> FValores{};
};

/// The ancestor chain of a node: for each level down to its own, that ancestor's parent id, code and name.
struct TNiveles {
    qint32 RMT_ANIV = 0;
    qint16 NUM_NIVE = 0;
    TPorNivel<qint32> RMT_ANTE;
    TPorNivel<qint32> COD_NIVE;
    TPorNivel<QString> NOM_NIVE;
};

struct TregNodoArbol {
    qint32 RMT_ANIV = 0;
    qint32 RMT_ANTE = 0;
    qint16 NUM_NIVE = 0;
    qint16 COD_NIVE = 0;
    qint32 IDE_NIVE = 0;
    QString Texto;
    qint32 Auxiliar = -1;
    qint16 ImageIndex = 0;
    qint16 SelectedIndex = 0;
};

struct TQryGnArbol : SClientDataSet {
    using SClientDataSet::SClientDataSet;
    Field& COD_EMPR = Add("COD_EMPR", SmallInt, {}, Required);
    Field& COD_ARBO = Add("COD_ARBO", SmallInt, {}, Required);
    Field& IDE_ARBO = Add("IDE_ARBO", FixedText(2), {}, Required);
    Field& NOM_ARBO = Add("NOM_ARBO", FixedText(40), {}, Required);
    Field& CAN_NIVE = Add("CAN_NIVE", SmallInt, {}, Required);
    Field& CAP_FIJA = Add("CAP_FIJA", FixedText(1), {}, Required);
};

struct TQryNodosArbol : SClientDataSet {
    using SClientDataSet::SClientDataSet;
    Field& RMT_ANIV = Add("RMT_ANIV", Integer);
    Field& RMT_ANTE = Add("RMT_ANTE", Integer);
    Field& NUM_NIVE = Add("NUM_NIVE", SmallInt);
    Field& COD_NIVE = Add("COD_NIVE", SmallInt);
    Field& IDE_NIVE = Add("IDE_NIVE", Integer);
    Field& NOM_NIVE = Add("NOM_NIVE", FixedText(90));
};

/// Reads a company's organisation trees, and shows one of them in a control that the caller owns.
class TDtmGnArbol : public QObject {
public:
    using TNotifyEvent = std::function<void()>;
    /// The load modes: the roots, with their children on demand, or every level.
    static constexpr qint16 CargaRaices = 0;
    static constexpr qint16 CargaCompleta = 1;

    explicit TDtmGnArbol(QObject* owner = nullptr);
    ~TDtmGnArbol() override;

    /// The list of trees.
    TQryGnArbol QryGnArbol{this, "QryGnArbol"};
    SDataSource DtsGnArbol{this, "DtsGnArbol", &QryGnArbol};

    /// Lists the trees of a kind; company 0 stands for all companies.
    void AbrirArbol(SDCOMConnection& pServidor, qint16 pSmCodEmpr, const QString& pStIdeArbo);
    void CargarArbol(qint16 pSmTipCarga, SDCOMConnection& pServidor, TreeControl& pArbol, qint16 pSmCodEmpr,
                     qint16 pSmCodArbo, const TNotifyEvent& pNeDblClick, const QString& pStIdeArbo);
    /// Loads the tree unless it is the one on show, and selects the node. False when it has no such node.
    bool UbicarNodo(SDCOMConnection& pServidor, TreeControl& pArbol, qint16 pSmCodEmpr, qint16 pSmCodArbo,
                    const TNotifyEvent& pNeDblClick, qint32 pInRmtNive, const QString& pStIdeArbo);
    bool UbicarNodo(qint32 pInRmtNive);
    void LimpiarArbol(TreeControl& pArbol);
    /// Loads the children of the focused node.
    void AgregarNodos();

    /// Makes the node's ancestor chain, unless it is known. Nothing for a node that doesn't exist.
    std::optional<TNiveles> InicDicNiveles(SDCOMConnection& pServidor, qint16 pSmCodEmpr, qint32 pInRmtNive);
    /// Fills the record's DtfNmbNiv1 to DtfNmbNiv7 and DtfCodNiveles, while the first of them is null.
    void CalcNomNiveles(SDCOMConnection& pServidor, DataSet& pDataSet, qint16 pSmCodEmpr, qint32 pInRmtNive);
    /// Fills COD_NIV1 to COD_NIV7 of a record in edit from its RMT_NIVE.
    void AsignarCodNive(DataSet& pDataSet);

    /// The data of the focused node of a control filled here; null without one.
    static const TregNodoArbol* NodoEnfocado(const TreeControl& pArbol);

private:
    struct TNodo;

    void DataModuleCreate();
    void AsignarServidor(SDCOMConnection& pServidor);
    void Enlazar(TreeControl& pArbol);
    bool EsArbolCargado(qint16 pSmCodEmpr, qint16 pSmCodArbo, const QString& pStIdeArbo) const;

    void ArmarSqlNiveles(qint16 pSmTipCarga);
    void ConsultarNodos(qint16 pSmTipCarga, qint32 pInClave);
    void LlenarArbol(qint16 pSmTipCarga);
    void AgregarHijos(qint32 pInRmtAnte);
    void AgregarFilas();
    TNodo* BuscarNodo(qint32 pInRmtNive) const;

    TNiveles NivelesDelControl(const TNodo& pNodo) const;
    std::optional<TNiveles> NivelesDelServidor(SDCOMConnection& pServidor, qint16 pSmCodEmpr,
                                               qint32 pInRmtNive);

    void VirtualStringTreeDblClick();
    static QString VirtualStringTreeGetText(const TreeNode& pNodo);
    static int VirtualStringTreeGetImageIndex(const TreeNode& pNodo, bool pBoSeleccionado);
    static void VirtualStringTreePaintText(QFont& pFuente);

    TQryNodosArbol QryGnAnive{this, "QryGnAnive"};
    TQryNodosArbol QryNiveles;

    // What QryGnArbol lists, which need not be the company of the tree on show.
    qint16 gSmCodEmprLista = 0;
    QString gStIdeArboLista;

    // The tree on show.
    qint16 gSmCodEmpr = 0;
    qint16 gSmCodArbo = 0;
    QString gStIdeArbo;
    QPointer<TreeControl> gVsArbol;
    QList<QIcon> gImagenArbol;
    TNotifyEvent gDobleClick;
    /// By company and node id.
    QHash<std::pair<qint16, qint32>, TNiveles> gDcNiveles;
    /// By node id. A node takes itself out when it is destroyed.
    TPorNivel<QHash<qint32, TNodo*>> gDcNodosNivel;
};

extern QPointer<TDtmGnArbol> DtmGnArbol;
