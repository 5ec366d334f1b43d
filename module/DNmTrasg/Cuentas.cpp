// The rules of the accounts template.

#include "module/DNmTrasg/Reglas.h"

// Keeps the accounts of a contract to one for each kind of entity, and checks their codes and
// numbers. The kind has to be set first: its rule empties the fields that depend on it, and the
// entity and branch are looked up by keys that include it. A number is refused when
// CuentaEsDeOtroEmpleado finds it with another employee.
void TDtmNmTrasg::EnlazarCuentas()
{
    TCdsNmCuent& c = CdsNmCuent;
    c.SetIndex({"CdsNmCuentKey", "COD_EMPR;COD_EMPL;NRO_CONT;TIP_ENTI", true});
    c.OnNewRecord = [this] { CdsNmCuentNewRecord(); };
    // A move to another row switches the class off; the rule of tip_enti switches it on again for
    // BAN and COR.
    c.AfterScroll = [this] { Forma().HabilitarClaseCuenta(false); };
    // Only a breach of the unique index above gets a text of its own.
    c.OnPostError = [](const Exception& error) {
        if (error.Message().contains("KEY VIOLATION", Qt::CaseInsensitive))
            throw Exception("No puede agregar mas de un registro con el mismo tipo de entidad.");
    };

    c.tip_enti.OnValidate = [this] { CdsNmCuenttip_entiValidate(); };
    c.cod_enti.OnValidate = [this, &c] {
        ValidarCodigo({c.cod_enti, c.NOM_ENTI, QryNmEntid, "nom_enti"},
                      {c.cod_empr.Value(), c.cod_enti.Value(), c.tip_enti.Value()});
    };
    c.cod_sucu.OnValidate = [this, &c] {
        ValidarCodigo({c.cod_sucu, c.NOM_SUCU, QryNmSucur, "nom_enti"},
                      {c.cod_empr.Value(), c.cod_enti.Value(), c.tip_enti.Value(), c.cod_sucu.Value()});
    };
    c.nro_cuen.OnValidate = [this] { CdsNmCuentnro_cuenValidate(); };
}

void TDtmNmTrasg::CdsNmCuentNewRecord()
{
    Forma().HabilitarClaseCuenta(false);
    SellarDetalle(CdsNmCuent, EmpresaOrigen());
    CdsNmCuent.fec_inic.Set(DiaDeInicio());
}

void TDtmNmTrasg::CdsNmCuenttip_entiValidate()
{
    const TCdsNmCuent& c = CdsNmCuent;
    for (Field* dependiente : {&c.cod_enti, &c.cod_sucu, &c.nro_cuen, &c.cla_cuen, &c.nro_pars})
        dependiente->Clear();

    const QString tipo = UpperCase(c.tip_enti.Trimmed());
    const bool conClase = tipo == "BAN" || tipo == "COR";
    // After the clearing above, which would wipe this default.
    if (conClase)
        c.cla_cuen.Set("AHORROS");
    Forma().HabilitarClaseCuenta(conClase);
}

void TDtmNmTrasg::CdsNmCuentnro_cuenValidate()
{
    // A blank number passes, so it can be cleared when the kind changes. Contracts whose TIP_CONT
    // starts with B are not checked.
    if (!EmpiezaPor(CdsNmContr.TIP_CONT, "B") && !EnBlanco(CdsNmCuent.nro_cuen) && CuentaEsDeOtroEmpleado())
        throw Exception("El Numero de Cuenta ya esta asociado con otra Identificación de Empleado");
}

// For a bank the class is part of the question and one row is enough; for other kinds the query
// returns a count, which must be above 0.
bool TDtmNmTrasg::CuentaEsDeOtroEmpleado()
{
    const Variant empresa = CdsNmContr.COD_EMPR.Value();
    const Variant empleado = CdsNmCuent.cod_empl.Value();
    const Variant tipo = CdsNmCuent.tip_enti.Value();
    const Variant numero = CdsNmCuent.nro_cuen.Value();
    // Both are asked anew: the other employee's account may just have been corrected.
    if (tipo != "BAN")
        return Consultar(QryNroCuenEx, {empresa, empleado, tipo, numero}, true)["CNT_CUEN"].AsInteger() > 0;

    // The loader copies the class after the number, so the row still holds the default one.
    const Field& clase = FLlenarCDS ? QryNmCuent["cla_cuen"] : CdsNmCuent.cla_cuen;
    return !Consultar(QryBancos, {empresa, empleado, numero, clase.Value()}, true).IsEmpty();
}
