#pragma once

#include "suite/server/database/Sqlite.h"

#include <QSet>

#include <chrono>

/// Runs the SQL that a client sends, which may never touch the schema, other files, settings or
/// transactions, nor call the functions that SQLite keeps for the application's own SQL, nor gather rows that
/// take more than 512 MB, nor run for longer than its budget.
class ClientSql {
public:
    /// Well above the longest that the module's own statements take over 100,000 contracts: reading the
    /// population with all its rows, under 2 s.
    static constexpr std::chrono::milliseconds Budget{60'000};
    /// Logins and runs write the runs file, and wait for a client's statement that holds it. The module
    /// deletes a session's log there: 300,000 lines, three for each of 100,000 contracts, take under 2 s.
    static constexpr std::chrono::milliseconds RunsBudget{10'000};

    /// A statement is broken off once the function answers true, or once it has run for its budget: this
    /// one, or for a statement that deletes rows of the runs file, the shorter of this and RunsBudget.
    ClientSql(SqliteConnection& connection, std::function<bool()> abandoned,
              std::chrono::milliseconds budget = Budget);

    /// Only reads.
    Table Select(const QString& sql, const Bindings& values = {});
    /// May insert, update and delete rows of the data; of the runs file, only delete those of the log and
    /// the register.
    void Execute(const QString& sql, const Bindings& values);

private:
    Table RunUnder(bool changesRows, const QString& sql, const Bindings& values);

    SqliteConnection& connection_;
    std::function<bool()> abandoned_;
    const std::chrono::milliseconds budget_;
    const QSet<QByteArray> refusedFunctions_;
};
