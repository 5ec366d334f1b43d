#pragma once

#include "suite/server/database/Sqlite.h"

/// What the user chose for a run. The destination and the date are each pending row's own.
struct SubstitutionOptions {
    /// Reads the parameter CDSPARAMS of a package.
    explicit SubstitutionOptions(const Variant& input);

    /// Raises when no contract of that company could be moved with them.
    void Check(SqliteConnection& data, int origin) const;

    bool ByContract = false;
    bool OnlyActive = false;
    bool RefuseInterrupted = false;

    bool CreateInDestination = false;
    QString EmployeeState;

    bool InactivateOrigin = false;
    QString LeavingReason;
    /// May be empty.
    QString PostState;
};
