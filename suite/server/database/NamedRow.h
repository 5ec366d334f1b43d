#pragma once

#include "platform/data/Table.h"

/// One row of a table, read by column name.
class NamedRow {
public:
    /// A row that the table doesn't have reads as nulls.
    NamedRow(const Table& table, qsizetype row) : table_(table), row_(table.Rows.value(row)) {}

    /// Null when the table has no such column.
    Variant operator[](const QString& column) const { return row_.value(table_.IndexOf(column), Null); }

private:
    const Table& table_;
    const VariantArray row_;
};
