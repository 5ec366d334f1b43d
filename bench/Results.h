#pragma once

#include <QString>

#include <functional>
#include <memory>

/// What the measurements found, by name: for a time the fastest of its iterations, in seconds.
namespace Results {

enum Keep { Least, Most };
/// Keeps the smallest value, or the largest, that a name is given.
void Record(const QString& name, double value, Keep keep = Least);
/// Within a work: the time counts from here.
void Restart();
/// Zero when it was not measured.
double Get(const QString& name);
/// How many works raised.
int Failures();

struct Work {
    /// Timed.
    std::function<void()> Measured;
    /// Untimed, before each iteration.
    std::function<void()> Prepare = {};
    /// After the last iteration, also when one failed.
    std::function<void()> Finish = {};
};

/// Registers a benchmark with Google Benchmark, which runs the work so many times. What the work raises
/// fails the benchmark.
void Add(const QString& name, int iterations, Work work);

/// What a work runs on: made before its first iteration, or anew before each, and let go after its last.
/// Copies share it.
template <typename T>
class Fixture {
public:
    /// Makes it unless it exists.
    template <typename... Arguments>
    std::function<void()> Once(Arguments... arguments) const
    {
        return [slot = slot_, arguments...] {
            if (!*slot)
                *slot = std::make_unique<T>(arguments...);
        };
    }
    template <typename... Arguments>
    std::function<void()> Anew(Arguments... arguments) const
    {
        return [slot = slot_, arguments...] {
            slot->reset();
            *slot = std::make_unique<T>(arguments...);
        };
    }
    std::function<void()> Drop() const
    {
        return [slot = slot_] { slot->reset(); };
    }
    T& operator*() const { return **slot_; }
    T* operator->() const { return slot_->get(); }

private:
    std::shared_ptr<std::unique_ptr<T>> slot_ = std::make_shared<std::unique_ptr<T>>();
};

} // namespace Results
