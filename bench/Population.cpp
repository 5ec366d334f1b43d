// Opening the population in group mode until the grid shows it, beside the sqlite3 shell on the same query.

#include "bench/Data.h"
#include "bench/Desk.h"
#include "bench/Pairs.h"
#include "bench/Results.h"
#include "bench/Served.h"
#include "platform/remote/SClientDataSet.h"

#include <QProcess>
#include <QTableView>

#include <malloc.h>

namespace {

/// What this process holds on its heap, in megabytes. Unlike the resident size, it doesn't depend on
/// whether freed memory went back to the system.
double HeapMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
}

struct GroupDesk {
    explicit GroupDesk(int rows) : Clerk(Data::Population(rows)), Before(HeapMegabytes())
    {
        Clerk.Choose("DBRdgPrcSust", "0");
    }
    Desk Clerk;
    double Before;
};

} // namespace

void AddPopulation()
{
    for (const int rows : {10'000, 100'000}) {
        const Results::Fixture<GroupDesk> desk;
        Results::Add(
            Pairs::OpenPopulation(rows), 2,
            {[desk, rows] {
                 GroupDesk& group = *desk;
                 group.Clerk.OpenPopulation({}, [] { Results::Restart(); });
                 Desk::Settle();
                 const QString shown = group.Clerk.Caption("tabRegistros");
                 Require(shown == QString("Registros a procesar: %1").arg(rows), "The window shows " + shown);
                 Require(group.Clerk.Find<QTableView>("VorelaDBgrid1").model()->rowCount() == rows,
                         "The grid lacks rows");
                 Results::Record(Pairs::HostGrowth(rows), HeapMegabytes() - group.Before, Results::Most);
             },
             desk.Once(rows), desk.Drop()});

        // Where the time goes: the rows' way from the server into a table of the host, without a dataset.
        const Results::Fixture<Served> served;
        Results::Add(Pairs::FetchOnly(rows), 2,
                     {[served, rows] {
                          const Table table = served->Client.AppServer().GetRecords(
                              SClientDataSet::QueryProvider, Data::PopulationSql(), {});
                          Require(table.Rows.size() == rows, "The server sent other rows");
                      },
                      served.Once(Data::Population(rows)), served.Drop()});

        Results::Add(Pairs::ShellQuery(rows), 3, {[rows] {
                         QProcess shell;
                         shell.setStandardOutputFile(QProcess::nullDevice());
                         shell.start("sqlite3", {Data::Population(rows), Data::PopulationSql()});
                         Require(shell.waitForFinished(-1) && shell.exitCode() == 0, "sqlite3 failed");
                     }});
    }
}
