#pragma once

#include <QStringList>

/// The text of a single SELECT, understood just enough to narrow it. Literals, comments and whatever stands
/// in parentheses are never taken for its keywords.
class SelectText {
public:
    explicit SelectText(const QString& sql = {});

    /// How a condition refers to a column of the result: "S.COD_EMPR" for COD_EMPR. Empty when the select
    /// list doesn't have it.
    QString ColumnFor(const QString& fieldName) const;

    /// The statement, limited to the rows that meet all the conditions. Blank ones are skipped, and one may
    /// start with "AND" or "WHERE".
    QString Where(const QStringList& conditions) const;

private:
    QStringList columns_;
    /// Up to the WHERE, its condition, and the clauses after it.
    QString head_;
    QString condition_;
    QString tail_;
};
