#pragma once

#include "platform/data/Table.h"

struct sqlite3;

// What it takes to make SQLite behave like the suite's other databases, with or without Qt SQL.

/// Reads "smallint" or "varchar(40)". Unknown for an expression, which has no declaration.
FieldType ParseDeclaration(const QString& declaration);

/// Gives each column of unknown type that of its values, and then each value its column's type.
void SettleTypes(Table& table);

/// Adds CHR, and an UPPER that also folds "ñ" and the accented letters.
void RegisterFunctions(sqlite3* connection);
