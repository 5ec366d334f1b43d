#pragma once

#include "suite/server/database/Sqlite.h"
#include "suite/server/substitution/ContractTables.h"

#include <vector>

/// Looks for each coded value of a contract and its rows in the destination's catalogues.
class DestinationCheck {
public:
    DestinationCheck(SqliteConnection& data, RowSource source);

    /// One message for each value that the destination lacks.
    QStringList Problems(const Bindings& move);

private:
    /// A row for each of a table's rows, and a column for each of its references: the value when it is
    /// missing, under its label.
    std::vector<SqliteStatement> queries_;
};
