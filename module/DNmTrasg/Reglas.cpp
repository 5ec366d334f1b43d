/*
 * Small helpers that the field rules share: lookups that tolerate Null, tests on a field's text,
 * and a write that skips validation.
 */
#include "module/DNmTrasg/Reglas.h"

#include "general/UGnLibre.h"

SClientDataSet& Consultar(SClientDataSet& consulta, VariantArray valores, bool siempre)
{
    // With a text and a numeric parameter, {Null, 12} becomes {"", 12}; a Null for the numeric one
    // would become 0.
    for (qsizetype i = 0; i < valores.size(); ++i)
        if (valores[i].IsNull())
            valores[i] = consulta.Params.value(i).Type == DataType::Text ? Variant("") : Variant(0);
    TDtmGnLibre::ReConsultar(consulta, valores, siempre);
    return consulta;
}

bool EnBlanco(const Field& campo)
{
    return IsBlank(campo.AsString());
}

bool EmpiezaPor(const Field& campo, const QString& letras)
{
    return letras.contains(LeerCaracter(campo));
}

QStringList Codigos(const QList<Choice>& opciones)
{
    QStringList codigos;
    for (const Choice& opcion : opciones)
        codigos << opcion.Code;
    return codigos;
}

void AsignarSinValidar(Field& campo, const Variant& valor)
{
    // Must stay a named local: validation is off only while it lives.
    const auto sinValidar = campo.WithoutValidation();
    campo.Set(valor);
}
