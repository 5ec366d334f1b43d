// The host's share of one core while a group run goes on in the server.

#include "bench/Data.h"
#include "bench/Desk.h"
#include "bench/Pairs.h"
#include "bench/Results.h"
#include "suite/server/database/Sqlite.h"

#include <QElapsedTimer>

#include <sys/resource.h>

namespace {

constexpr int Contracts = 10'000;

/// User and system time of every thread of this process, in seconds.
double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Joins whole seconds and microseconds: 2 s and 500,000 µs give 2.5.
    const auto seconds = [](timeval time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Prepared {
    Prepared() : File(Data::FreshPopulation(Contracts)), Clerk(File)
    {
        Clerk.Choose("DBRdgPrcSust", "0");
        Clerk.OpenPopulation();
        Clerk.Type("DBEdtCodEsca", "ACT");
    }
    // Declared before Clerk, which is constructed from it.
    QString File;
    Desk Clerk;
};

} // namespace

void AddWaiting()
{
    const Results::Fixture<Prepared> prepared;
    Results::Add(Pairs::WaitForRun(Contracts), 1,
                 {[prepared] {
                      Prepared& run = *prepared;
                      QElapsedTimer wall;
                      wall.start();
                      // The wall clock starts before this reading and is read after the second
                      // one, so the processor time lies within the wall time that divides it.
                      // Click has to last as long as the run, since whatever came after it would
                      // go uncounted.
                      const double before = ProcessorSeconds();
                      run.Clerk.Click("BitBtnAcepta");
                      const double used = ProcessorSeconds() - before;
                      // Half a second of processor time over ten seconds of wall time gives 5, the
                      // limit in main. Several busy threads add up and can pass 100.
                      Results::Record(Pairs::HostShare(Contracts),
                                      100.0 * used / (double(wall.nsecsElapsed()) / 1e9), Results::Most);
                      // Counts the moved rows in the database file itself, independently of what
                      // the desk shows.
                      const int moved = SqliteConnection(run.File)
                                            .Value("SELECT count(*) FROM NM_SUSPG WHERE EST_ACTU = 'S'")
                                            .AsInteger();
                      Require(moved == Contracts,
                              QString("The run moved %1: %2").arg(moved).arg(run.Clerk.Shown.join(" | ")));
                  },
                  prepared.Anew(), prepared.Drop()});
}
