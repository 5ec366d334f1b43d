#pragma once

#include "suite/server/database/Sqlite.h"

/// The names of a country, department, municipality and locality, given their codes in that order.
/// A code that is 0 or left out has an empty name, an unknown one "NO EXISTE".
VariantArray PlaceNames(SqliteConnection& database, const VariantArray& codes);

/// The calendar of a prototype group; "C", the commercial one, when it has none.
QString CalendarType(SqliteConnection& database, int company, int group);

/// One path for each program, empty for one that is not installed.
QStringList ProgramPaths(SqliteConnection& database, const QStringList& programs);
