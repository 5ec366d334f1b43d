/*
 * Turns the rows of a dataset into choices, reading them by row number and trimming the blanks
 * around code and caption.
 */
#include "platform/data/Choice.h"

#include "platform/data/DataSet.h"

QList<Choice> ChoicesOf(const DataSet& rows, const QString& codeField, const QString& captionField)
{
    QList<Choice> choices;
    for (int row = 0; row < rows.RecordCount(); ++row) {
        const auto text = [&](const QString& name) { return rows[name].ValueAt(row).AsString().trimmed(); };
        choices << Choice{text(codeField), text(captionField)};
    }
    return choices;
}
