#pragma once

#include "suite/server/database/Sqlite.h"

#include <QSet>

/// Runs the SQL that a client sends, which may never touch the schema, other files, settings or
/// transactions, nor call the functions that SQLite keeps for the application's own SQL, nor gather rows that
/// take more than 512 MB.
class ClientSql {
public:
    /// A statement is broken off once the function answers true.
    ClientSql(SqliteConnection& connection, std::function<bool()> abandoned);

    /// Only reads.
    Table Select(const QString& sql, const Bindings& values = {});
    /// May insert, update and delete rows of the data; of the runs file, only delete those of the log and
    /// the register.
    void Execute(const QString& sql, const Bindings& values);

private:
    Table RunUnder(bool changesRows, const QString& sql, const Bindings& values);

    SqliteConnection& connection_;
    std::function<bool()> abandoned_;
    const QSet<QByteArray> refusedFunctions_;
};
