/*
 * Checks the tables named in the run's COD_VTAB values against the columns of the data file, and
 * logs a result for each record through the run's own loop.
 */
#include "suite/server/run/TableValidation.h"

#include "platform/runtime/Text.h"
#include "suite/server/run/PackageRun.h"

namespace {

QStringList TableProblems(const QStringList& columns)
{
    // An absent table shows as one without columns; returning here avoids also reporting both
    // columns as lacking.
    if (columns.isEmpty())
        return {"La tabla no existe."};

    QStringList problems;
    for (const char* column : {"COD_EMPR", "COD_EMPL"})
        if (!columns.contains(column))
            problems << QString("La tabla no tiene la columna %1.").arg(column);
    return problems;
}

} // namespace

void ValidateTables(PackageRun& run)
{
    SqliteConnection data = run.Files.OpenData();
    run.ForEachRecord(run.Population({"COD_VTAB"}), "Validando tablas", [&](const NamedRow& row) {
        const QString table = Trim(row["COD_VTAB"].AsString());
        return RecordResult{row["PRI_VTAB"].AsFloat(), table, table, TableProblems(data.ColumnNames(table))};
    });
}
