// Measures each piece of work beside what it is held against, prints the ratios, and fails when one misses.

#include "bench/Pairs.h"
#include "bench/Results.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

char Interleaved[] = "--benchmark_enable_random_interleaving=true";
char Repetitions[] = "--benchmark_repetitions=3";
char AggregatesOnly[] = "--benchmark_report_aggregates_only=true";

struct Target {
    QString Work;
    QString Measured;
    /// Empty when the limit is on the measured value itself.
    QString Against;
    double Limit;
};

QList<Target> Targets()
{
    using namespace Pairs;
    return {
        {"open 100,000 rows in group mode : sqlite3 shell", OpenPopulation(100'000), ShellQuery(100'000), 3},
        {"host memory growth from that opening, MB", HostGrowth(100'000), {}, 250},
        {"write 100,000 rows as a packet : bare reader", WritePacket(100'000), BareRead(100'000), 1.5},
        {"read 100,000 rows of a packet : bare reader", ReadPacket(100'000), BareRead(100'000), 1.5},
        {"server moves 10,000 contracts : set-based SQL", ServerMove(10'000), SetBasedMove(10'000), 6},
        {"load templates among 100,000 : among 100", LoadTemplates(100'000), LoadTemplates(100), 1.5},
        {"open the population, 100,000 : 10,000", OpenPopulation(100'000), OpenPopulation(10'000), 13},
        {"write a packet, 100,000 : 10,000", WritePacket(100'000), WritePacket(10'000), 13},
        {"read a packet, 100,000 : 10,000", ReadPacket(100'000), ReadPacket(10'000), 13},
        {"server move, 10,000 : 1,000", ServerMove(10'000), ServerMove(1'000), 13},
        {"a tree level, 10,000 nodes : 1,000", TreeLevel(10'000), TreeLevel(1'000), 13},
        {"host while it waits for a run, % of one core", HostShare(10'000), {}, 5},
    };
}

/// Prints the table of targets; returns how many missed or were measured on one side only. A target of
/// which nothing was measured, as when a filter left it out, is no miss.
int Report()
{
    int misses = 0;
    std::printf("\n%-50s %10s %8s  %s\n", "work", "figure", "target", "");
    for (const Target& target : Targets()) {
        const double measured = Results::Get(target.Measured);
        const double against = target.Against.isEmpty() ? 1 : Results::Get(target.Against);
        const bool known = measured > 0 && against > 0;
        const double figure = known ? measured / against : 0;
        const bool met = known && figure <= target.Limit;
        const bool untouched = measured == 0 && (target.Against.isEmpty() || against == 0);
        misses += met || untouched ? 0 : 1;
        std::printf("%-50s %10.2f %8.2f  %s\n", qUtf8Printable(target.Work), figure, target.Limit,
                    !known ? "NOT MEASURED"
                    : met  ? "ok"
                           : "MISSED");
    }
    return misses;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The module's per-user files go to a folder of this run.
    const QTemporaryDir user;
    qputenv("LOCALAPPDATA", user.filePath("AppData").toUtf8());
    qputenv("VORELA_DRIVE_C", user.filePath("C").toUtf8());

    // The offscreen platform says so at every window.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        if (!message.startsWith("This plugin does not support"))
            std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    });
    // The machine may be busy: the repetitions of all the measurements take turns, and each figure is the
    // fastest of its own. Arguments that follow these take their place.
    std::vector<char*> arguments{argv[0], Interleaved, Repetitions, AggregatesOnly};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = int(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    const QApplication application(count, arguments.data());
    PrepareApplication();

    AddPopulation();
    AddPackets();
    AddTemplates();
    AddTree();
    AddMoves();
    AddWaiting();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const int misses = Report();
    if (Results::Failures() > 0)
        std::printf("%d measurements failed: see their errors above.\n", Results::Failures());
    return misses == 0 && Results::Failures() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
