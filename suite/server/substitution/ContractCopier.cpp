/*
 * Copies an employee and a contract with its detail rows to another company by means of INSERT ...
 * SELECT statements prepared once, in the constructor. Each statement takes a table's columns as
 * they are, save those replaced by a parameter or an expression. The caller's bindings supply the
 * parameters, except the level codes, which are looked up in the destination's tree just before
 * each contract is copied.
 */
#include "suite/server/substitution/ContractCopier.h"

#include "suite/server/substitution/ContractKey.h"

#include <QMap>

namespace {

constexpr int TreeLevels = 7;

/// The SQL for the columns that are not copied as they are.
using Changes = QMap<QString, QString>;

QString LevelColumn(int level)
{
    return QString("COD_NIV%1").arg(level);
}

Changes ContractChanges(RowSource source)
{
    Changes changes{{"IND_ACTI", "'A'"}, {"FEC_INGR", ":START"}, {"COD_ESCA", ":STATE"}, {"SUS_PATR", "'S'"}};
    // The parameter bears the column's own name, COD_NIV1 to COD_NIV7, which is how LevelCodes
    // names its bindings.
    for (int level = 1; level <= TreeLevels; ++level)
        changes[LevelColumn(level)] = ':' + LevelColumn(level);

    // What a template is given when it is loaded. A term in days would count again from the new start.
    if (source == RowSource::Stored)
        changes.insert({{"FEC_VENC", ":TERM_END"},
                        {"FEC_DEJA", ":START"},
                        {"FEC_NOVE", ":START"},
                        {"DIA_CONF", "iif(TIP_CONT = 'F', 0, DIA_CONF)"}});
    return changes;
}

SqliteStatement PrepareCopy(SqliteConnection& data, RowSource source, const ContractTable& table,
                            const QString& condition, Changes changes = {})
{
    // CAS_CONT names a workflow case of the origin company.
    changes.insert({{"COD_EMPR", ":DESTINATION"},
                    {"ACT_USUA", ":USER"},
                    {"ACT_HORA", ":NOW"},
                    {"ACT_ESTA", "'A'"},
                    {"CAS_CONT", "NULL"}});
    QStringList values;
    // The INSERT names no columns, so the values must follow the table's own column order. Columns
    // without a change are selected by name from the source.
    for (const QString& column : data.ColumnNames(table.Name))
        values << changes.value(column, QuotedName(column));
    if (values.isEmpty())
        throw Exception(QString("La tabla %1 no existe.").arg(table.Name));

    return {data, QString("INSERT INTO %1 SELECT %2 FROM %3 WHERE %4")
                      .arg(table.Name, values.join(", "), SourceTable(source, table.Name), condition)};
}

// Looks for the employee in the real table even when the rows come from the templates, so that a
// second contract of the same employee doesn't insert the person again.
constexpr const char* OfEmployeeNewToDestination =
    "COD_EMPR = :ORIGIN AND COD_EMPL = :EMPLOYEE"
    " AND NOT EXISTS (SELECT 1 FROM BI_EMPLE WHERE COD_EMPR = :DESTINATION AND COD_EMPL = :EMPLOYEE)";

/// The level and code of the contract's node in the destination's tree, and of each node above it.
QString AncestorsSql(RowSource source)
{
    // Starts at the node whose RMT_ANIV is the contract's RMT_NIVE and climbs through RMT_ANTE.
    // Demanding a lower level at each step also ends the recursion if the nodes point at each
    // other in a circle.
    return QString("WITH RECURSIVE CHAIN (LEVEL, CODE, PARENT) AS ("
                   " SELECT NUM_NIVE, COD_NIVE, RMT_ANTE FROM GN_ANIVE"
                   " WHERE COD_EMPR = :DESTINATION AND RMT_ANIV = (SELECT RMT_NIVE FROM %1 WHERE %2)"
                   " UNION ALL SELECT NUM_NIVE, COD_NIVE, RMT_ANTE FROM CHAIN, GN_ANIVE"
                   " WHERE COD_EMPR = :DESTINATION AND RMT_ANIV = PARENT AND NUM_NIVE < LEVEL)"
                   " SELECT LEVEL, CODE FROM CHAIN WHERE LEVEL BETWEEN 1 AND %3")
        .arg(SourceTable(source, ContractsTable.Name), OfOriginContract)
        .arg(TreeLevels);
}

} // namespace

ContractCopier::ContractCopier(SqliteConnection& data, RowSource source)
    : Check(data, source),
      employee_(PrepareCopy(data, source, EmployeeTable, OfEmployeeNewToDestination, {{"SUS_PATR", "'S'"}})),
      ancestors_(data, AncestorsSql(source)),
      contract_(PrepareCopy(data, source, ContractsTable, OfOriginContract, ContractChanges(source)))
{
    for (const ContractTable& table : DetailTables)
        details_.push_back(PrepareCopy(data, source, table, OfOriginContract));
}

void ContractCopier::CopyEmployee(const Bindings& move)
{
    employee_.Execute(move);
}

void ContractCopier::CopyContract(const Bindings& move)
{
    contract_.Execute(move + LevelCodes(move));
    for (SqliteStatement& detail : details_)
        detail.Execute(move);
}

Bindings ContractCopier::LevelCodes(const Bindings& move)
{
    Bindings codes;
    // Levels without a node in the chain keep the code 0.
    for (int level = 1; level <= TreeLevels; ++level)
        codes << Binding{LevelColumn(level), 0};
    // The node of level 3 fills index 2. The query's limit of 1 to 7 keeps the index within the
    // list.
    for (const VariantArray& node : ancestors_.Rows(move))
        codes[node[0].AsInteger() - 1].Value = node[1];
    return codes;
}
