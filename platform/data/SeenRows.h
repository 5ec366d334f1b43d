#pragma once

#include "platform/data/Table.h"

/// What a client held of a range of a query's rows, in a form that travels with work on them, so that
/// whoever reads the query again can tell whether it reads those same rows: the columns, as the client
/// holds them, and a digest of the range's values, row by row and in order.
class SeenRows {
public:
    /// Rows first to last of the table, counted from 1 and kept within it; none for 0 and 0.
    SeenRows(const Table& held, int first, int last);
    /// Raises when the text is damaged.
    static SeenRows FromText(const QString& text);
    QString ToText() const;

    /// Whether those rows of a table read anew, once their values take the types of the columns seen, are
    /// the rows seen: as many, in the same order, each with the same values. A column seen that the
    /// table lacks, or a value that no longer fits its column, is a difference.
    bool SameAs(const Table& read, int first, int last) const;

private:
    SeenRows(QList<Column> columns, QByteArray digest);

    QList<Column> columns_;
    QByteArray digest_;
};
