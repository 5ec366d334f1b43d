/*
 * Finds the coded values of a contract and its detail rows that the destination company lacks. A
 * list of references per table is turned into one query per table, in which a column is null when
 * its value is found or blank and otherwise carries the value itself. The column's name is the
 * label shown to the user, so reading the results needs no second list. The origin's rows and the
 * reviewed templates go through the same queries.
 */
#include "suite/server/substitution/DestinationCheck.h"

#include "suite/server/substitution/ContractKey.h"

namespace {

/// A coded value of the row R. Null, blank and 0 all mean that it has none.
struct Reference {
    // Becomes the name of the result column, and from there the text in the message.
    QString Label;
    // An SQL expression and not a value: a column of R, or a parameter.
    QString Value;
    /// The SQL condition that the destination has it.
    QString Found;
};

Reference InCatalogue(const QString& label, const QString& column, const QString& catalogue,
                      const QString& match)
{
    // Inside the match, a bare column belongs to the catalogue and one with the prefix R to the
    // row being checked.
    return {label, "R." + column,
            QString("EXISTS (SELECT 1 FROM %1 WHERE COD_EMPR = :DESTINATION AND %2)").arg(catalogue, match)};
}

Reference Code(const QString& label, const QString& column, const QString& catalogue)
{
    // For COD_CARG this gives "COD_CARG = R.COD_CARG".
    return InCatalogue(label, column, catalogue, QString("%1 = R.%1").arg(column));
}

/// A destination that keeps no accounting tree at all takes any entry.
Reference AccountingEntry(const QString& label, int kind, const QString& consecutive, const QString& code)
{
    // When the row has no code, coalesce compares ARB_CODI with itself, so the consecutive alone
    // decides.
    return {label, "R." + consecutive,
            QString("EXISTS (SELECT 1 FROM IC_ARBOL WHERE EMP_CODI = :DESTINATION AND TAR_CODI = %1"
                    " AND ARB_CONT = R.%2 AND ARB_CODI = coalesce(R.%3, ARB_CODI))"
                    " OR NOT EXISTS (SELECT 1 FROM IC_ARBOL WHERE EMP_CODI = :DESTINATION)")
                .arg(kind)
                .arg(consecutive, code)};
}

QList<std::pair<QString, QList<Reference>>> ReferencesByTable()
{
    const QList<Reference> accounting{
        AccountingEntry("Sucursal", 2, "ARB_SUCU", "ARB_CSUC"),
        AccountingEntry("Proyecto", 4, "ARB_PROY", "ARB_CPRO"),
        AccountingEntry("Área", 1, "ARB_AREA", "ARB_CARE"),
    };
    // The state is checked from :STATE and not from the row, because that is what the new contract
    // will be given.
    const QList<Reference> contract{
        Code("Cargo", "COD_CARG", "BI_CARGO"),
        Code("Centro de costo", "COD_CCOS", "GN_CCOST"),
        Code("Centro de trabajo", "COD_CENP", "NM_CENTP"),
        Code("Área de riesgo", "COD_AREA", "SO_AREAS"),
        Code("Grupo de prototipos", "COD_GPRO", "NM_GPROT"),
        Code("Clase de nómina", "COD_TNOM", "NM_TNOMI"),
        Code("Último movimiento", "COD_MDEJ", "NM_MDEJA"),
        InCatalogue("Identificador de árbol", "RMT_NIVE", "GN_ANIVE",
                    "RMT_ANIV = R.RMT_NIVE AND COD_ARBO = R.COD_ARBO AND IDE_ARBO = R.IDE_ARBO"),
        {"Estado de funcionario", ":STATE",
         "EXISTS (SELECT 1 FROM NM_ESCAR WHERE COD_EMPR = :DESTINATION AND COD_ESCA = :STATE)"},
    };
    // Used twice: with 0 it looks for the entity itself, with R.COD_SUCU for the branch that the
    // row names. A missing branch is thus reported apart from a missing entity.
    const QString entity = "TIP_ENTI = R.TIP_ENTI AND COD_ENTI = R.COD_ENTI AND COD_SUCU = ";
    return {
        {"NM_CONTR", contract + accounting},
        {"NM_HOCOF", {Code("Cargo", "COD_CARG", "BI_CARGO")}},
        {"NM_CUENT",
         {InCatalogue("Entidad", "COD_ENTI", "NM_ENTID", entity + "0"),
          InCatalogue("Sucursal de la entidad", "COD_SUCU", "NM_ENTID", entity + "R.COD_SUCU")}},
        {"NM_DISEV", QList<Reference>{Code("Centro de costo", "COD_CCOS", "GN_CCOST")} + accounting},
    };
}

} // namespace

DestinationCheck::DestinationCheck(SqliteConnection& data, RowSource source)
{
    for (const auto& [table, references] : ReferencesByTable()) {
        QStringList columns;
        // The condition may itself be an OR, which joins the outer one without parentheses.
        for (const Reference& reference : references)
            columns << QString("iif(%1 OR trim(%2) IN ('', '0'), NULL, %2) AS %3")
                           .arg(reference.Found, reference.Value, QuotedName(reference.Label));
        queries_.emplace_back(data,
                              QString("SELECT %1 FROM %2 R WHERE %3")
                                  .arg(columns.join(", "), SourceTable(source, table), OfOriginContract));
    }
}

QStringList DestinationCheck::Problems(const Bindings& move)
{
    QStringList problems;
    // A COD_CARG of 15 that BI_CARGO lacks comes back as 15 in the column 'Cargo', and both go
    // into the message.
    for (SqliteStatement& query : queries_)
        for (const VariantArray& missing : query.Rows(move))
            for (qsizetype index = 0; index < missing.size(); ++index)
                if (missing[index].HasValue())
                    problems << QString("El valor (%1) de '%2' no fue hallado en la empresa de destino.")
                                    .arg(Trim(missing[index].AsString()), query.Columns()[index].Name);
    // The same post may be missing for the contract and for several of its concepts; it is told
    // once.
    problems.removeDuplicates();
    return problems;
}
