// Whether a coded value exists in the destination company.

#include "module/DNmTrasg/Reglas.h"

#include <QRegularExpression>

namespace {

/// Beyond the last parameter when none is named after the company.
qsizetype LugarDeLaEmpresa(const QList<Param>& parametros)
{
    // Matches COD_EMPR as well as a prefixed name such as PSMCOD_EMPR, in either case. The first
    // match wins.
    const QRegularExpression empresa(R"(COD\S*EMPR)", QRegularExpression::CaseInsensitiveOption);
    const auto esLaEmpresa = [&](const Param& parametro) { return parametro.Name.contains(empresa); };
    return std::ranges::find_if(parametros, esLaEmpresa) - parametros.begin();
}

// Builds the key for the destination: the caller's values or, without them, those the query last
// ran with, and then the company swapped. Parameters COD_EMPR = 1 and COD_CCOS = 20 with
// destination 7 give {7, 20}.
VariantArray ValoresParaDestino(const QList<Param>& parametros, const TOpcionesDestino& opciones, int destino)
{
    VariantArray valores = opciones.Valores;
    if (valores.isEmpty())
        for (const Param& parametro : parametros)
            valores << parametro.Value;

    // An index outside the values is ignored, and the company's place is then looked up by
    // parameter name.
    const bool conIndice = opciones.IndiceEmpresa >= 0 && opciones.IndiceEmpresa < valores.size();
    const qsizetype lugar = conIndice ? opciones.IndiceEmpresa : LugarDeLaEmpresa(parametros);
    // Without a company parameter the place found equals the number of parameters, so a list of
    // that length is left as it is.
    if (!opciones.ConservarEmpresa && lugar < valores.size())
        valores[lugar] = destino;
    return valores;
}

} // namespace

// Runs the origin's query again with the destination as its company; no rows there means that the
// value is missing. The work is done on a copy, so the origin's query keeps its rows, cursor and
// parameters. Returns an empty text when there is nothing to report.
QString TDtmNmTrasg::ValidarValorEnDestino(const TValorDeCampo& Campo, const SClientDataSet& Consulta,
                                           const TOpcionesDestino& opciones)
{
    // A missing destination raises even when the caller asked for texts only, since no answer
    // would mean anything without it.
    if (EmpresaDestino() == 0)
        throw Exception(SinEmpresaDestino);
    // A null value, or one that the origin's own query does not find, is not a finding of this
    // check.
    if (Campo.Valor.IsNull() || Consulta.IsEmpty())
        return {};

    SClientDataSet temporal(nullptr, Consulta.Name());
    // A caller that needs the destination's rows afterwards passes its own dataset; otherwise they
    // go away with the local one.
    SClientDataSet& destino = opciones.ConsultaDestino ? *opciones.ConsultaDestino : temporal;
    destino.RemoteServer = Consulta.RemoteServer;
    destino.ProviderName = Consulta.ProviderName;
    destino.SetSQL(Consulta.SQL());
    destino.Params = Consulta.Params;
    Consultar(destino, ValoresParaDestino(Consulta.Params, opciones, EmpresaDestino()));
    return destino.IsEmpty() ? NoHallado(Campo, opciones.Lanzar) : QString();
}

// For queries that list many values, where having rows proves nothing about this one: the value is
// also searched for among the destination's rows, ignoring case.
QString TDtmNmTrasg::ValidarValorEnDestinoLocate(const TValorDeCampo& Campo, const SClientDataSet& Consulta,
                                                 const QString& CamposClave, const Variant& ValoresClave,
                                                 TOpcionesDestino opciones)
{
    SClientDataSet destino(nullptr, Consulta.Name());
    opciones.ConsultaDestino = &destino;
    // Raising is held back from the inner call, because the search below decides whether the value
    // is missing.
    const bool lanzar = std::exchange(opciones.Lanzar, false);
    ValidarValorEnDestino(Campo, Consulta, opciones);
    if (destino.IsEmpty() || destino.Locate(CamposClave, ValoresClave, DataSet::CaseInsensitive))
        return {};
    return NoHallado(Campo, lanzar);
}

QString TDtmNmTrasg::NoHallado(const TValorDeCampo& valor, bool lanzar) const
{
    const QString mensaje = Format("El valor (%s) de %s no fue hallado en la empresa de destino.",
                                   Trim(valor.Valor.AsString()), QuotedStr(Trim(valor.Campo.DisplayLabel)));
    // While the templates are being loaded nothing is raised, even on request; the text goes back
    // to the caller instead.
    if (lanzar && !FLlenarCDS)
        throw Exception(mensaje);
    return mensaje;
}

void TDtmNmTrasg::ValidarCodigo(const TCatalogo& catalogo, const VariantArray& clave)
{
    // Cleared before any check, so a code that is unknown or refused does not keep the name of the
    // previous one.
    catalogo.Nombre.Clear();
    if (Consultar(catalogo.Consulta, clave).IsEmpty())
        return;
    const Field& nombre = catalogo.Consulta[catalogo.ColumnaNombre];
    // The two treatments differ on a name made of blanks: the obligatory one stops there, while
    // the other stops only on null.
    if ((catalogo.Tratamiento == TCatalogo::RecortadoYObligatorio && EnBlanco(nombre)) ||
        (catalogo.Tratamiento == TCatalogo::RecortadoSiNoEsNulo && nombre.IsNull()))
        return;
    // Must come before the name is set: when the destination lacks the code this raises, and the
    // name stays empty.
    ValidarValorEnDestino(catalogo.Codigo, catalogo.Consulta, {.Lanzar = true});
    catalogo.Nombre.Set(catalogo.Tratamiento == TCatalogo::TalCual ? nombre.AsString() : nombre.Trimmed());
}

// Counts the active contracts that others hold in the position. The employee's own are left out,
// so the contract under review does not count against itself.
qint32 TDtmNmTrasg::ContarPlazasOcupadas(int CodEmpr, double CodEmpl, const QString& CodCarg)
{
    const QString sql = " SELECT COUNT(COD_CARG)"
                        " FROM NM_CONTR"
                        " WHERE COD_EMPR =  :COD_EMPR"
                        "  AND COD_EMPL <> :COD_EMPL"
                        "  AND COD_CARG =  :COD_CARG"
                        "  AND IND_ACTI =  :IND_ACTI";
    const QList<Param> parametros{{"COD_EMPR", DataType::Integer, CodEmpr},
                                  {"COD_EMPL", DataType::Float, CodEmpl},
                                  {"COD_CARG", DataType::Text, CodCarg},
                                  {"IND_ACTI", DataType::Text, "A"}};
    return ConsultarValor(sql, parametros).AsInteger();
}
