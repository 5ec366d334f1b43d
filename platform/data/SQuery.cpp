/*
 * Runs a dataset's statement on its connection and keeps appended rows in memory until they are
 * inserted. Fetch records how many rows were read, and those past that count are the waiting ones.
 * ApplyUpdates inserts them, and CommitUpdates then drops them.
 */
#include "platform/data/SQuery.h"

#include "platform/runtime/Format.h"

SQuery::SQuery(QObject* owner, const QString& name, const QString& sql)
    : DataSet(owner, name), Statement(static_cast<DataSet&>(*this))
{
    SetSQL(sql);
}

SDatabase& SQuery::RequireConnection() const
{
    if (!Connection)
        throw Exception(Format("La consulta %s no tiene una conexión a la base de datos", Name()));
    return *Connection;
}

Table SQuery::Fetch()
{
    Table table = RequireConnection().Select(SQL(), Params);
    fetched_ = int(table.Rows.size());
    return table;
}

int SQuery::ExecSQL()
{
    return RequireConnection().ExecSQL(SQL(), Params);
}

int SQuery::ChangeCount() const
{
    return std::max(RecordCount() - fetched_, 0);
}

// No transaction is started here: after a failure the caller must roll back before trying again,
// or the rows that went in are inserted twice.
int SQuery::ApplyUpdates()
{
    SDatabase& connection = RequireConnection();
    QList<Field*> written = Fields();
    written.removeIf(
        [this](const Field* field) { return GeneratedFields.contains(field->Name, Qt::CaseInsensitive); });
    QStringList names;
    for (const Field* field : written)
        names << field->Name;
    const QString insert =
        Format("INSERT INTO %s (%s) VALUES (:%s)", UpdateTable, names.join(", "), names.join(", :"));

    int failures = 0;
    // With 10 rows fetched and 12 held, rows 10 and 11, counted from 0, are inserted.
    for (int row = fetched_; row < RecordCount(); ++row) {
        QList<Param> values;
        for (const Field* field : written)
            values.append({field->Name, field->Type.Kind, field->ValueAt(row)});
        try {
            connection.ExecSQL(insert, values);
        } catch (const Exception&) {
            ++failures;
        }
    }
    return failures;
}

void SQuery::CommitUpdates()
{
    // Deleting from the end leaves the fetched rows in place.
    while (ChangeCount() > 0) {
        Last();
        Delete();
    }
}
