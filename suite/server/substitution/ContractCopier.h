#pragma once

#include "suite/server/substitution/DestinationCheck.h"

/// Writes a contract's rows into the destination company, from one source.
class ContractCopier {
public:
    ContractCopier(SqliteConnection& data, RowSource source);

    DestinationCheck Check;

    /// Unless the destination has them already.
    void CopyEmployee(const Bindings& move);
    /// With its variables, fixed concepts, accounts and distribution.
    void CopyContract(const Bindings& move);

private:
    Bindings LevelCodes(const Bindings& move);

    SqliteStatement employee_;
    SqliteStatement ancestors_;
    SqliteStatement contract_;
    std::vector<SqliteStatement> details_;
};
