/*
 * Helpers around datasets and their SQL. Both ReConsultar overloads share Reabrir, which runs a
 * query again only when its parameters change, the query is closed or the caller insists. Other
 * methods take the WHERE clause out of a statement, replace its ORDER BY, or find a dataset or a
 * grid column by name.
 */
#include "general/UGnLibre.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/TVorelaDBgrid.h"

namespace {

// Fewer values than parameters are compared with the leading ones only. An empty list or a value
// that is not set never counts as equal, so both lead to a reopening.
bool ParametrosIguales(const QList<Param>& params, const VariantArray& valores)
{
    if (valores.isEmpty() || valores.size() > params.size())
        return false;
    return std::equal(
        valores.begin(), valores.end(), params.begin(),
        [](const Variant& valor, const Param& param) { return valor.HasValue() && param.Value == valor; });
}

// Brings a value to the declared type of its parameter; a Date parameter, for instance, loses the
// time of day.
Variant ComoParametro(const Variant& valor, DataType tipo)
{
    switch (tipo) {
    case DataType::Date: return valor.AsDateTime().DatePart();
    case DataType::DateTime: return valor.AsDateTime();
    case DataType::Text: return valor.AsString();
    case DataType::SmallInt: return qint16(valor.AsInteger());
    case DataType::Integer: return valor.AsInteger();
    case DataType::Float:
    case DataType::Currency: return valor.AsFloat();
    default: return valor.Type() == Variant::Kind::Int64 ? Variant(valor.AsInteger()) : valor;
    }
}

// A value that is not set leaves its parameter as it was, so a list of one unset value and 7
// changes only the second. Afterwards each parameter must hold something, or the query is not
// opened.
void AsignarParametros(QList<Param>& params, const VariantArray& valores, const QString& consulta)
{
    for (qsizetype i = 0; i < valores.size(); ++i) {
        if (!valores[i].HasValue())
            continue;
        // Checked after the skip above, so surplus entries do no harm as long as they are unset.
        if (i >= params.size())
            throw Exception(
                Format("Índice fuera de rango: la consulta %s no tiene un parámetro %d", consulta, i + 1));
        params[i].Value = ComoParametro(valores[i], params[i].Type);
    }
    for (qsizetype i = 0; i < params.size(); ++i)
        if (!params[i].Value.HasValue())
            throw Exception(Format("No se ha asignado el parámetro %d de la consulta %s", i + 1, consulta));
}

// Called again with the same values, an open query keeps its rows and only returns to the first
// one. Its data can therefore be older than the database unless siempre is true.
void Reabrir(DataSet& consulta, QList<Param>& params, const VariantArray& valores, bool siempre)
{
    if (siempre || !consulta.Active() || !ParametrosIguales(params, valores)) {
        consulta.Close();
        AsignarParametros(params, valores, consulta.Name());
        consulta.Open();
    }
    if (!consulta.IsEmpty())
        consulta.First();
}

} // namespace

void TDtmGnLibre::ReConsultar(SClientDataSet& pQry, const VariantArray& pValores, bool pBoSiempre)
{
    Reabrir(pQry, pQry.Params, pValores, pBoSiempre);
}

void TDtmGnLibre::ReConsultar(SQuery& pQry, const VariantArray& pValores, bool pBoSiempre)
{
    Reabrir(pQry, pQry.Params, pValores, pBoSiempre);
}

QString TDtmGnLibre::SentenciaWhere(const SClientDataSet& pQry)
{
    const QString sql = pQry.CommandText();
    const QString mayusculas = UpperCase(sql);
    const qsizetype inicio = mayusculas.indexOf("WHERE");
    qsizetype fin = sql.size();
    for (const char* clausula : {"GROUP BY", "ORDER BY"})
        if (mayusculas.contains(clausula))
            fin = mayusculas.indexOf(clausula);
    // Without a WHERE, or with the closing clause ahead of it, there is nothing to cut out and the
    // result is empty.
    if (inicio < 0 || fin < inicio)
        return {};
    if (sql[fin - 1].isSpace())
        --fin;
    return sql.sliced(inicio, fin - inicio);
}

// Cuts the statement at its first ORDER BY, dropping whatever follows, so repeated calls replace
// the order instead of piling up clauses. A blank filter leaves the query unordered.
void TDtmGnLibre::VerOrden(SQuery& pQuery, const QString& pStFiltro)
{
    pQuery.Close();
    if (const qsizetype orden = UpperCase(pQuery.SQL()).indexOf("ORDER BY"); orden >= 0)
        pQuery.SetSQL(pQuery.SQL().first(orden));
    if (!IsBlank(pStFiltro))
        pQuery.AddSQL(" ORDER BY " + pStFiltro);
    pQuery.Open();
}

TArrayPalabras TDtmGnLibre::SepararPalabras(const QString& pStFrase)
{
    TArrayPalabras palabras = pStFrase.split(u' ');
    // Consecutive spaces make split produce empty pieces, which are not words.
    palabras.removeIf(IsBlank);
    return palabras;
}

// When the owner's name contains an underscore, looks directly under the application for a module
// of that same name and in it for a dataset of the same name. Each miss falls back to pDataset, so
// the reference returned is always usable.
DataSet& TDtmGnLibre::BuscarDataset(DataSet& pDataset)
{
    const QObject* owner = pDataset.parent();
    if (!owner || !owner->objectName().contains(u'_'))
        return pDataset;
    const auto* modulo = Application().findChild<QObject*>(owner->objectName(), Qt::FindDirectChildrenOnly);
    auto* hallado =
        modulo ? modulo->findChild<DataSet*>(pDataset.Name(), Qt::FindDirectChildrenOnly) : nullptr;
    return hallado ? *hallado : pDataset;
}

qint32 TDtmGnLibre::NumeroColumna(const TVorelaDBgrid& Grilla, const QString& NomCampo)
{
    const qsizetype columna = Grilla.FieldNames().indexOf(NomCampo);
    // Throws rather than hand back -1, which a caller might use as a column index.
    if (columna < 0)
        throw Exception(Format("Índice fuera de rango: la grilla no tiene la columna %s", NomCampo));
    return qint32(columna);
}
