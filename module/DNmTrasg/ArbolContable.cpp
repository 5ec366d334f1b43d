// The references of the contract and of its cost distribution to the accounting tree: a branch, a project and
// an area, each held both by its consecutive number and by its code.

#include "module/DNmTrasg/Reglas.h"

// Keeps the two halves of each accounting-tree reference, its number and its code, in step and
// gives the reference its name. EnlazarArbolContable gives every half a rule, one for the contract
// and another for the cost distribution. Either rule lets EmparejarReferencia fill the other half
// from the destination's tree, then has NombrarReferencia look up the complete key. The lookups
// share QryIcArbol, which is asked for one company at a time, and none takes place while gBoDistri
// is off.
struct TDtmNmTrasg::TReferencia {
    enum TTipo { Area = 1, Sucursal = 2, Proyecto = 4 };

    template <typename TPlantilla>
    static std::array<TReferencia, 3> De(const TPlantilla& p)
    {
        return {{{Sucursal, p.ARB_SUCU, p.ARB_CSUC, p.NOM_SUCU},
                 {Proyecto, p.ARB_PROY, p.ARB_CPRO, p.NOM_PROY},
                 {Area, p.ARB_AREA, p.ARB_CARE, p.NOM_ARSE}}};
    }

    /// The other half of the pair.
    Field& Pareja(const Field& mitad) const { return &mitad == &Consecutivo ? Codigo : Consecutivo; }
    // The half is recognised by its address, so callers must pass the very field of the pair.
    QString Columna(const Field& mitad) const { return &mitad == &Consecutivo ? "ARB_CONT" : "ARB_CODI"; }
    bool Tiene(const Field& mitad) const
    {
        return &mitad == &Consecutivo ? mitad.AsInteger() > 0 : !EnBlanco(mitad);
    }

    int Tipo;
    Field& Consecutivo;
    Field& Codigo;
    Field& Nombre;
};

void TDtmNmTrasg::EnlazarArbolContable()
{
    const auto enlazar = [this](const auto& plantilla, auto regla) {
        // Each rule captures its own copy of the reference, because the array lasts only as long
        // as the loop; the fields it refers to belong to the dataset.
        for (const TReferencia& referencia : TReferencia::De(plantilla))
            for (Field* mitad : {&referencia.Consecutivo, &referencia.Codigo})
                mitad->OnValidate = [this, regla, referencia, mitad] { (this->*regla)(referencia, *mitad); };
    };
    enlazar(CdsNmContr, &TDtmNmTrasg::ValidarReferenciaDelContrato);
    enlazar(CdsNmDisev, &TDtmNmTrasg::CdsNmDisevARB_SEVEValidate);
}

void TDtmNmTrasg::ValidarReferenciaDelContrato(const TReferencia& referencia, const Field& Sender)
{
    // Without the accounting module the name stays as it is, whereas the distribution's rule
    // clears it first.
    if (!gBoDistri)
        return;
    referencia.Nombre.Clear();
    EmparejarReferencia(referencia, Sender);
    // A code without its number is checked too, and so refused.
    if (referencia.Tiene(referencia.Codigo))
        NombrarReferencia(referencia);
}

void TDtmNmTrasg::CdsNmDisevARB_SEVEValidate(const TReferencia& referencia, const Field& Sender)
{
    referencia.Nombre.Clear();
    if (!gBoDistri)
        return;
    EmparejarReferencia(referencia, Sender);
    // A code that stands alone is left without a name here, not refused as in the contract.
    if (referencia.Tiene(referencia.Consecutivo) && referencia.Tiene(referencia.Codigo))
        NombrarReferencia(referencia);
}

void TDtmNmTrasg::EmparejarReferencia(const TReferencia& referencia, const Field& Sender)
{
    if (FLlenarCDS || !referencia.Tiene(Sender))
        return;
    Consultar(QryIcArbol, {EmpresaDestino()});
    Field& pareja = referencia.Pareja(Sender);
    if (!QryIcArbol.Locate("TAR_CODI;" + referencia.Columna(Sender),
                           VariantArray{referencia.Tipo, Sender.Value()})) {
        // A code that the tree lacks empties the number, so the contract's rule goes on to look
        // for number 0 with that code. A number that the tree lacks empties the code, and both
        // rules then stop without a name.
        pareja.Clear();
        return;
    }
    // Its own rule would only find the pair consistent.
    AsignarSinValidar(pareja, QryIcArbol[referencia.Columna(pareja)].Value());
}

void TDtmNmTrasg::NombrarReferencia(const TReferencia& referencia)
{
    const DataSet& plantilla = referencia.Codigo.Owner();
    // While loading, the name is read from the row's own company; the check below is still made
    // against the destination.
    Consultar(QryIcArbol, {FLlenarCDS ? plantilla["COD_EMPR"].AsInteger() : EmpresaDestino()});

    const QString campos = "TAR_CODI;ARB_CONT;ARB_CODI";
    const int consecutivo = referencia.Consecutivo.AsInteger();
    // Both halves must be on one row: branch 12 with code 0101 is looked for as {2, 12, 0101}.
    const VariantArray clave{referencia.Tipo, consecutivo, referencia.Codigo.Value()};
    if (QryIcArbol.Locate(campos, clave))
        referencia.Nombre.Set(QryIcArbol["ARB_NOMB"].Trimmed());
    ValidarValorEnDestinoLocate({referencia.Consecutivo, consecutivo}, QryIcArbol, campos, clave,
                                {.Lanzar = true});
}
