/*
 * Registers works with Google Benchmark and keeps one value per name. Add starts a clock around
 * the measured part, and a work may move that start with Restart. All works share the clock and
 * the table without a lock, so they must run one at a time.
 */
#include "bench/Results.h"

#include <QElapsedTimer>
#include <QHash>
#include <QScopeGuard>

#include <benchmark/benchmark.h>

namespace {

QHash<QString, double>& Values()
{
    static QHash<QString, double> values;
    return values;
}

int failures = 0;

QElapsedTimer& Clock()
{
    static QElapsedTimer clock;
    return clock;
}

} // namespace

namespace Results {

void Record(const QString& name, double value, Keep keep)
{
    const auto place = Values().find(name);
    if (place == Values().end())
        Values().insert(name, value);
    else
        *place = keep == Least ? std::min(*place, value) : std::max(*place, value);
}

void Restart()
{
    Clock().restart();
}

double Get(const QString& name)
{
    return Values().value(name);
}

int Failures()
{
    return failures;
}

void Add(const QString& name, int iterations, Work work)
{
    const auto body = [name, work = std::move(work)](benchmark::State& state) {
        // A guard, so that Finish also runs when an exception leaves the loop.
        const auto finish = qScopeGuard([&work] {
            if (work.Finish)
                work.Finish();
        });
        try {
            for (auto _ : state) {
                if (work.Prepare)
                    work.Prepare();
                // Started after Prepare, which thus stays untimed.
                Clock().start();
                work.Measured();
                const double seconds = double(Clock().nsecsElapsed()) / 1e9;
                state.SetIterationTime(seconds);
                Record(name, seconds);
            }
        } catch (const std::exception& failure) {
            ++failures;
            state.SkipWithError(failure.what());
        }
    };
    // Manual time makes the benchmark report the seconds set above, not its own timing, which
    // would include Prepare.
    benchmark::RegisterBenchmark(name.toStdString().c_str(), body)
        ->Iterations(iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace Results
