#pragma once

#include "suite/server/database/Sqlite.h"

/// The names of a country, department, municipality and locality, given their codes in that order.
/// A code that is 0 or left out has an empty name, an unknown one "NO EXISTE".
VariantArray PlaceNames(SqliteConnection& database, const VariantArray& codes);

/// The calendar of a prototype group; "C", the commercial one, when it has none.
QString CalendarType(SqliteConnection& database, int company, int group);

/// Takes a comma list of programs, and gives the list of their paths, one for each, empty for one that is
/// not installed. Raises once the function answers true, which it is asked every so often.
QString ProgramPaths(SqliteConnection& database, const QString& programs,
                     const std::function<bool()>& abandoned);
