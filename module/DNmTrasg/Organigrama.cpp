// The contract's place in the organisation tree: read in the origin company while loading, and in the
// destination from then on.

#include "general/DGnArbol.h"
#include "general/UGnLibre.h"
#include "module/DNmTrasg/Reglas.h"

namespace {

/// The levels from the second on, each fitted to its width; null when the tree has none of them.
Variant CodigoCombinado(const QList<Field*>& codigos, int niveles)
{
    constexpr int anchos[] = {0, 2, 3, 2, 2, 3, 3};
    QString combinado;
    for (int i = 1; i < niveles && i < codigos.size(); ++i)
        combinado += TDtmGnLibre::CorregirLongitud(anchos[i], codigos[i]->AsString(), u'D', u'0', u'D');
    return combinado.isEmpty() ? Null : Variant(combinado);
}

} // namespace

void TDtmNmTrasg::EnlazarOrganigrama()
{
    CdsNmContr.COD_ARBO.OnValidate = [this] { CdsNmContrCOD_ARBOValidate(); };
    CdsNmContr.RMT_NIVE.OnValidate = [this] { CdsNmContrRMT_NIVEValidate(); };
}

TQryGnArbol& TDtmNmTrasg::AbrirArboles(int empresa)
{
    DtmGnArbol->AbrirArbol(Forma().Conexion(), qint16(empresa), "BI");
    return DtmGnArbol->QryGnArbol;
}

QList<Field*> TDtmNmTrasg::CodigosDeNivel() const
{
    const TCdsNmContr& c = CdsNmContr;
    return {&c.COD_NIV1, &c.COD_NIV2, &c.COD_NIV3, &c.COD_NIV4, &c.COD_NIV5, &c.COD_NIV6, &c.COD_NIV7};
}

void TDtmNmTrasg::CdsNmContrCOD_ARBOValidate()
{
    CdsNmContr.IDE_ARBO.Clear();
    if (FLlenarCDS)
        return;
    TQryGnArbol& arboles = AbrirArboles(EmpresaDestino());
    if (!arboles.Locate("COD_ARBO", CdsNmContr.COD_ARBO.Value()))
        throw Exception(ValorRequerido(CdsNmContr.COD_ARBO));
    CdsNmContr.IDE_ARBO.Set(arboles.IDE_ARBO.Value());
    Forma().MostrarArbol();
}

void TDtmNmTrasg::CdsNmContrRMT_NIVEValidate()
{
    if (!FLlenarCDS) {
        DerivarNiveles(EmpresaDestino());
        return;
    }
    try {
        DerivarNiveles(EmpresaOrigen());
    } catch (const Exception&) {
        // A node without level codes is taken off by the loader, and the rule book then asks for one.
    }
}

void TDtmNmTrasg::DerivarNiveles(int empresa)
{
    const QList<Field*> codigos = CodigosDeNivel();
    for (Field* codigo : codigos)
        codigo->Set(0);
    const int niveles = ContarNiveles(empresa);
    if (!Consultar(QryGnAnive, {empresa, CdsNmContr.COD_ARBO.Value()}).IsEmpty())
        RecorrerAncestros(codigos);
    CdsNmContr.COD_NIVE.Set(CodigoCombinado(codigos, niveles));
    Forma().MostrarNodo();
}

int TDtmNmTrasg::ContarNiveles(int empresa)
{
    TQryGnArbol& arboles = AbrirArboles(empresa);
    const VariantArray arbol{empresa, CdsNmContr.COD_ARBO.Value(), CdsNmContr.IDE_ARBO.Value()};
    const int niveles =
        arboles.Locate("COD_EMPR;COD_ARBO;IDE_ARBO", arbol) ? arboles.CAN_NIVE.AsInteger() : 0;
    // The form offers whatever trees are listed, and those must be the destination's.
    AbrirArboles(EmpresaDestino());
    return niveles;
}

void TDtmNmTrasg::RecorrerAncestros(const QList<Field*>& codigos)
{
    if (!QryGnAnive.Locate("RMT_ANIV", CdsNmContr.RMT_NIVE.AsInteger()))
        throw Exception("¡No existe el identificador de nivel asociado!");
    for (int nivel = QryGnAnive["NUM_NIVE"].AsInteger(); nivel >= 1; --nivel) {
        if (Field* codigo = codigos.value(nivel - 1))
            codigo->Set(QryGnAnive["COD_NIVE"].AsInteger());
        if (!QryGnAnive.Locate("RMT_ANIV", QryGnAnive["RMT_ANTE"].Value()))
            break;
    }
}
