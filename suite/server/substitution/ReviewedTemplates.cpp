/*
 * Copies the templates of an input package into temporary tables with the columns of the real
 * ones. StageTemplates reads the contract template first, because the key of its single row is
 * what the rows of all templates are checked against. Each template then takes the same path
 * through Stage: its keys are checked, its new rows numbered, its table created and its rows
 * inserted.
 */
#include "suite/server/substitution/ReviewedTemplates.h"

#include "platform/data/XmlPacket.h"
#include "suite/server/run/ReceivedPackage.h"
#include "suite/server/substitution/ContractTables.h"

namespace {

Table ReadTemplate(const Variant& input, const ContractTable& table)
{
    return PacketParameter(input, table.Parameter);
}

Table ReadSingleRow(const Variant& input, const ContractTable& table)
{
    Table rows = ReadTemplate(input, table);
    // No row and several rows both raise, so the caller can read row 0 without looking.
    if (rows.Rows.size() != 1)
        throw Exception("Los parámetros por contrato no corresponden a ningún contrato de la población.");
    return rows;
}

/// The company doesn't count: the distribution's rows carry the destination.
void RequireSameContract(const Table& rows, const ContractKey& contract)
{
    // A template without this column is matched by employee alone.
    const bool numbered = rows.IndexOf(u"NRO_CONT") >= 0;
    for (qsizetype row = 0; row < rows.Rows.size(); ++row) {
        const ContractKey key = ContractKey::Of(NamedRow(rows, row));
        if (key.Employee != contract.Employee || (numbered && key.Number != contract.Number))
            throw Exception("Los parámetros por contrato mezclan datos de distintos contratos.");
    }
}

/// The rows that the user added have no number yet.
void NumberNewRows(Table& rows, const QString& consecutive)
{
    const qsizetype column = rows.IndexOf(consecutive);
    if (column < 0)
        return;

    // Numbering goes on from the highest number present, wherever it stands: 3, null, 5, null
    // becomes 3, 6, 5, 7. Finding it takes a pass of its own, since a later row may hold a higher
    // number than the first gap.
    qint64 last = 0;
    for (const VariantArray& row : std::as_const(rows.Rows))
        last = std::max<qint64>(last, row[column].AsInteger());
    for (VariantArray& row : rows.Rows)
        if (row[column].IsNull())
            row[column] = ++last;
}

// Values that are not text pass through unchanged, nulls among them.
Variant WithoutPadding(const Variant& value)
{
    return value.IsText() ? Unpadded(value.AsString()).toString() : value;
}

/// Takes the columns that the table has; the names that a template shows beside its codes are left out.
void Stage(SqliteConnection& data, const ContractTable& table, Table rows, const ContractKey& contract)
{
    RequireSameContract(rows, contract);
    NumberNewRows(rows, table.Consecutive);

    const QString staged = SourceTable(RowSource::Reviewed, table.Name);
    // The insert names no columns, so the values have to follow the order of this list.
    const QStringList columns = data.ColumnNames(table.Name);
    QStringList parameters;
    for (qsizetype index = 0; index < columns.size(); ++index)
        parameters << QString(":P%1").arg(index);

    // The condition is false for each row, so only the columns are copied. SQLite carries no keys
    // or constraints over to a table made this way.
    data.Execute(QString("CREATE TEMP TABLE %1 AS SELECT * FROM %2 WHERE 0").arg(staged, table.Name));
    SqliteStatement insert(data, QString("INSERT INTO %1 VALUES (%2)").arg(staged, parameters.join(", ")));
    for (qsizetype index = 0; index < rows.Rows.size(); ++index) {
        const NamedRow row(rows, index);
        Bindings values;
        // The count of values so far is the index of the next parameter, and mid drops its colon:
        // the first column is bound as P0 to :P0. The company is always the contract's, whatever
        // the template holds.
        for (const QString& column : columns)
            values << Binding{parameters[values.size()].mid(1),
                              column == "COD_EMPR" ? contract.Company : WithoutPadding(row[column])};
        insert.Execute(values);
    }
}

} // namespace

ContractKey StageTemplates(SqliteConnection& data, const Variant& input)
{
    const Table contractRow = ReadSingleRow(input, ContractsTable);
    ContractKey contract = ContractKey::Of(NamedRow(contractRow, 0));

    Stage(data, ContractsTable, contractRow, contract);
    Stage(data, EmployeeTable, ReadSingleRow(input, EmployeeTable), contract);
    for (const ContractTable& table : DetailTables)
        Stage(data, table, ReadTemplate(input, table), contract);
    return contract;
}
