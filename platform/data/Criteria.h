#pragma once

#include "platform/data/Field.h"

#include <QStringList>

/// What the user asks of one column.
struct Criterion {
    enum Operators {
        Equal,
        NotEqual,
        Less,
        LessOrEqual,
        Greater,
        GreaterOrEqual,
        Between,
        Contains,
        StartsWith,
        EndsWith
    };

    Operators Operator = Equal;
    /// As typed.
    QString Value;
    /// The other end of a range; either end may be left blank.
    QString UpperValue;
};

/// The operators that make sense for a field; none for one that can't be searched.
QList<Criterion::Operators> OperatorsFor(const Field& field);

/// The criterion as a condition on a column; empty when nothing was typed. Whatever was typed ends up in a
/// literal, and a value that doesn't suit the field raises a message that names it. A date stands for its
/// whole day.
QString CriterionSql(const QString& column, const Field& field, const Criterion& criterion, bool anyCase);
