#pragma once

#include <QList>
#include <QString>

class DataSet;

/// One of the values that a coded field may hold, and what the user reads for it.
struct Choice {
    QString Code;
    QString Caption;
};

/// One choice per row of a dataset, whose cursor stays where it is; none while it is closed.
QList<Choice> ChoicesOf(const DataSet& rows, const QString& codeField, const QString& captionField);
