/*
 * Looks a column up by name from the first on, so that the first of several equal names wins.
 */
#include "platform/data/Table.h"

#include "platform/runtime/Text.h"

qsizetype Table::IndexOf(QStringView name) const
{
    for (qsizetype index = 0; index < Columns.size(); ++index)
        if (SameText(Columns[index].Name, name))
            return index;
    return -1;
}
