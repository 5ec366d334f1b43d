#pragma once

#include "platform/data/Table.h"

/// What a client held of a range of a query's rows, in a form that travels with work on them, so that
/// whoever reads the query again can tell whether it reads those same rows: the columns, as the client
/// holds them, the fields by which it ordered the rows, and a digest of the range's values, row by row and
/// in order.
class SeenRows {
public:
    /// Rows first to last of the table, counted from 1 and kept within it; none for 0 and 0. The table's
    /// rows are the query's, in its order or stably ordered by the fields named ("A;B"), as an index does.
    /// Raises when it has no such field.
    SeenRows(const Table& held, int first, int last, const QString& order = {});
    /// Raises when the text is damaged.
    static SeenRows FromText(const QString& text);
    QString ToText() const;

    /// The rows of a table read anew in the order in which the client held them: stably ordered by the
    /// fields that it named, as their values compare once they take the types of the columns seen.
    /// Unchanged when it named none, or when the table lacks one of them.
    Table Arranged(Table read) const;
    /// Whether those rows of a table read anew, once their values take the types of the columns seen, are
    /// the rows seen: as many, in the same order, each with the same values. A column seen that the
    /// table lacks, more columns than it has, or a value that no longer fits its column, is a difference.
    /// It holds one row at a time, and never more of a value than was read: a text is cut to its
    /// column's size, and never padded to it.
    bool SameAs(const Table& read, int first, int last) const;

private:
    SeenRows(QList<Column> columns, QList<qsizetype> order, QByteArray digest);

    QList<Column> columns_;
    /// Places among the columns.
    QList<qsizetype> order_;
    QByteArray digest_;
};
