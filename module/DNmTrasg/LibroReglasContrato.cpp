// The rule book's section on the contract. A rule that raises ends the pass, and what was found before it is
// dropped.

#include "module/DNmTrasg/Reglas.h"

namespace {

/// Its contracts carry no withholding procedure, form of payment or kind of pension contribution.
constexpr int PaisSinDatosDePago = 5;
/// The contributor types above it are those of pensioners.
constexpr int UltimoTipoDeCotizante = 100;

// Equal dates are in order, and an unset second date is never out of order, so open-ended
// contracts pass.
bool EnDesorden(const Field& primera, const Field& segunda)
{
    return segunda.AsDateTime().IsSet() && primera.AsDateTime() > segunda.AsDateTime();
}

// The message names the second date as the inconsistent one, since that is the one measured
// against the first.
void RevisarOrden(TMensajes& mensajes, const Field& primera, const Field& segunda)
{
    if (EnDesorden(primera, segunda))
        mensajes.Agregar(Format("%s inconsistente con %s.", QuotedStr(segunda.DisplayLabel),
                                QuotedStr(primera.DisplayLabel)));
}

} // namespace

void TDtmNmTrasg::RevisarContrato(TMensajes& mensajes)
{
    const TCdsNmContr& contrato = CdsNmContr;
    // Taken from the origin company's country and kept, because two separate groups of rules below
    // depend on it.
    const bool conDatosDePago =
        Consultar(QryGnEmpre, {EmpresaOrigen()})["PAI_EMPR"].AsInteger() != PaisSinDatosDePago;

    // The last argument adds initials that are accepted although the form does not offer them as
    // choices.
    mensajes.RequeridoEntre(contrato.TIP_CNFJ, Choices::TiposContratoFijo(), "N");
    mensajes.RequeridoEntre(contrato.TIP_CONT, Choices::TiposContrato(), "FO");
    // The limit itself is refused: 100 fails and 101 is the first that passes.
    if (EmpiezaPor(contrato.IND_ACTI, "BJP") && contrato.PEN_TIPO.AsInteger() <= UltimoTipoDeCotizante)
        throw Exception("Debe seleccionar Tipo de Cotizante/Pensión con código mayor a 100.");
    mensajes.RequeridoEntre(contrato.TIP_SALA, Choices::TiposSalario());
    if (EnDesorden(contrato.FEC_CONT, contrato.FEC_INGR))
        mensajes.Agregar("¡Fecha de Contrato Mayor que Fecha de Ingreso!");
    if (EmpiezaPor(contrato.IND_ACTI, "IR") && EnDesorden(contrato.FEC_POSE, contrato.FEC_DEJA))
        mensajes.Agregar("¡Fecha de Dejación Es Inconsistente con Fecha de Posesión del Cargo!");
    RevisarCupo(mensajes);
    RevisarCentroDeCosto(mensajes);
    RevisarOrden(mensajes, contrato.FEC_CONT, contrato.FEC_VENC);
    RevisarOrden(mensajes, contrato.FEC_INGR, contrato.FEC_VENC);
    if (conDatosDePago) {
        mensajes.RequeridoEntre(contrato.TIP_RETE, Choices::TiposRetencion());
        mensajes.RequeridoEntre(contrato.FOR_PAGO, Choices::FormasPago());
    }
    RevisarOrden(mensajes, contrato.FEC_NOMB, contrato.FEC_POSE);
    // Kept apart from the other payment rules so that its finding follows that of the dates.
    if (conDatosDePago)
        mensajes.RequeridoEntre(contrato.TIP_PENS, Choices::TiposPension());
    mensajes.RequeridoEntre(contrato.REG_CESA, Choices::RegimenesCesantias());
    // This rule and the next take no list: they can only raise. The level and the codes are
    // therefore checked only when both have passed.
    ExigirSueldoDelCargo();
    ExigirPlanta();
    if (contrato.RMT_NIVE.AsInteger() == 0)
        mensajes.Requerido(contrato.RMT_NIVE);
    RevisarCodigosDelContrato(mensajes);
}

// The result is the shared QryBiCargo itself, not a copy, so it should be read before that query
// is asked for another position.
const DataSet& TDtmNmTrasg::CargoDelContrato()
{
    return Consultar(QryBiCargo, {CdsNmContr.COD_EMPR.Value(), CdsNmContr.COD_CARG.Value()});
}

// Reads one of the switches of the contract's company, given by column name.
bool TDtmNmTrasg::EmpresaControla(const char* control)
{
    return EmpiezaPor(Consultar(QryNmEparc, {CdsNmContr.COD_EMPR.Value()})[control], "S");
}

void TDtmNmTrasg::RevisarCupo(TMensajes& mensajes)
{
    const DataSet& cargo = CargoDelContrato();
    // A null quota means that the position has no limit. Leaving here also spares the remote
    // count.
    if (!EmpresaControla("CTR_CCAO") || cargo["num_carg"].IsNull())
        return;
    const qint32 ocupadas = ContarPlazasOcupadas(
        CdsNmContr.COD_EMPR.AsInteger(), CdsNmContr.COD_EMPL.AsFloat(), CdsNmContr.COD_CARG.AsString());
    if (ocupadas > cargo["num_carg"].AsInteger())
        mensajes.Agregar(Format("Número de plazas ocupadas para el cargo (%s) sobrepasa el cupo.",
                                QuotedStr(cargo["nom_carg"].Trimmed())));
}

void TDtmNmTrasg::RevisarCentroDeCosto(TMensajes& mensajes)
{
    if (CdsNmContr.COD_CCOS.IsNull())
        return;
    // Asked of the destination directly, because a centre may be active in one company and not in
    // the other.
    const DataSet& centro = Consultar(QryGnCcost, {EmpresaDestino(), CdsNmContr.COD_CCOS.Value()});
    if (!EmpiezaPor(centro["IND_ACTI"], "A"))
        mensajes.Agregar(Format("El centro de costo %s se encuentra inactivo en la empresa de destino",
                                QuotedStr(centro["nom_ccos"].Trimmed())));
}

void TDtmNmTrasg::ExigirSueldoDelCargo()
{
    if (CdsNmContr.COD_CARG.IsNull())
        return;
    const DataSet& cargo = CargoDelContrato();
    const double sueldo = CdsNmContr.SUE_BASI.AsFloat();
    const double maximo = cargo["sue_maxi"].AsFloat();
    const double minimo = cargo["sue_basi"].AsFloat();
    // A maximum of 0 means none. The ceiling holds in every company, the floor only where CTR_VSCA
    // is on. With 1000 and 2000 as limits, 2500 always raises, and 900 raises only under that
    // control.
    if (maximo > 0 && sueldo > maximo)
        throw Exception("¡Sueldo básico excede el sueldo máximo asignado a este cargo!");
    if (EmpresaControla("CTR_VSCA") && minimo > 0 && sueldo < minimo)
        throw Exception("Sueldo Básico Es Menor al Sueldo Básico asignado a este Cargo!!!");
}

void TDtmNmTrasg::ExigirPlanta()
{
    if (!EmpiezaPor(Consultar(QryNmParam, {EmpresaOrigen()})["TIP_PLAN"], "FGS") ||
        CdsNmContr.RMT_PLAN.IsNull())
        return;
    // The key must match the parameters CambSQLGruEmpr declared: the plant alone inside a group,
    // plant and company outside it.
    VariantArray clave{CdsNmContr.RMT_PLAN.Value()};
    if (!GrupoEmpresasarial())
        clave << CdsNmContr.COD_EMPR.Value();
    // While loading, an unknown plant is let through, so one bad contract does not break off the
    // load.
    if (Consultar(QryIdPlant, clave).IsEmpty() && !FLlenarCDS)
        throw Exception(ValorRequerido(CdsNmContr.RMT_PLAN));
}

void TDtmNmTrasg::RevisarCodigosDelContrato(TMensajes& mensajes)
{
    // The answer is not used. The call is made to leave QryBiEmple on the employee in COD_FREP
    // before the next check.
    BuscarEmpleado(CdsNmContr.COD_FREP.AsFloat());
    mensajes.Agregar(ValidarJefeEnDestino(false));
    // Only the code is passed as key, since RevisarCodigo puts the company in front.
    for (const TCatalogo& catalogo : CatalogosDelContrato())
        mensajes.Agregar(RevisarCodigo(catalogo.Codigo, catalogo.Consulta, {catalogo.Codigo.Value()}));
}
