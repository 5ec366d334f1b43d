// The contract's salary, fixed concepts and flexible compensation. While loading, the origin's own dates and
// previous values follow each amount in field order, and so replace what these rules write.

#include "module/DNmTrasg/Reglas.h"

void TDtmNmTrasg::EnlazarSueldo()
{
    const auto enlazar = [this](Field& valor, Field& fecha, Field& anterior) {
        valor.OnValidate = [this, &valor, &fecha, &anterior] { RegistrarCambio(valor, fecha, anterior); };
    };
    enlazar(CdsNmContr.SUE_BASI, CdsNmContr.FEC_SUEL, CdsNmContr.SUE_ANTE);
    enlazar(CdsNmContr.CON_FIJ1, CdsNmContr.FEC_FIJ1, CdsNmContr.ANT_FIJ1);
    enlazar(CdsNmContr.CON_FIJ2, CdsNmContr.FEC_FIJ2, CdsNmContr.ANT_FIJ2);
    enlazar(CdsNmContr.CON_FIJ3, CdsNmContr.FEC_FIJ3, CdsNmContr.ANT_FIJ3);

    CdsNmContr.FEC_SUEL.OnValidate = [this] { CdsNmContrfec_suelValidate(); };
    CdsNmContr.COM_FLEX.OnChange = [this] {
        if (CdsNmContr.COM_FLEX.AsString() != "S")
            CdsNmContr.VAL_COMP.Clear();
    };
}

void TDtmNmTrasg::RegistrarCambio(const Field& valor, Field& fecha, Field& anterior)
{
    fecha.Set(DiaDeInicio());
    // With templates read from files, the contract that was last loaded may be somebody else's.
    if (!QryNmContr.IsEmpty() && EsElContratoDeLaPlantilla(QryNmContr, 0))
        anterior.Set(QryNmContr[valor.Name].AsFloat());
}

void TDtmNmTrasg::CdsNmContrfec_suelValidate()
{
    const DateTime fecha = CdsNmContr.FEC_SUEL.AsDateTime();
    if (FLlenarCDS || !fecha.IsSet() || CdsNmContr.COD_EMPL.AsFloat() <= 0)
        return;
    if (EnBlanco(CdsNmContr.NRO_CONT))
        throw Exception("Asigne contrato a este empleado antes de modificar fechas de contrato!!!");

    const QString sql = " select max(fec_nove) from nm_hsuel "
                        " where cod_empr = :COD_EMPR "
                        "  and\tcod_empl = :COD_EMPL "
                        "  and\tnro_cont = :NRO_CONT ";
    const QList<Param> contrato{{"COD_EMPR", DataType::SmallInt, CdsNmContr.COD_EMPR.Value()},
                                {"COD_EMPL", DataType::Float, CdsNmContr.COD_EMPL.Value()},
                                {"NRO_CONT", DataType::Text, CdsNmContr.NRO_CONT.Value()}};
    if (ConsultarValor(sql, contrato).AsDateTime().DatePart() > fecha)
        throw Exception("Fecha de variación salarial inconsistente con historico de sueldos!!!");
}
