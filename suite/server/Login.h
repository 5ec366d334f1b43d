#pragma once

#include "suite/server/database/Sqlite.h"

/// Who is behind a connection.
struct Login {
    /// No other login has it, on any server of the same database.
    int Session = 0;
    int Company = 0;
    QString UserCode;
    QString UserType;
    QString Program;
};

/// Takes a login array, and raises unless its password is the server's. It needs no database, so that a
/// stranger's guesses open none.
void CheckPassword(const QString& password, const Variant& request);
/// Takes a login array whose password was checked, and raises unless its user and company are good.
Login CheckLogin(SqliteConnection& database, const Variant& request);
