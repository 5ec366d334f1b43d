#pragma once

#include "platform/runtime/DateTime.h"

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

/// The source of all dates, pauses and timers. This one is the system's; tests put their own in its place.
class Clock {
public:
    virtual ~Clock() = default;

    /// The only operation that other threads may call.
    virtual DateTime Now() const;
    /// Events go on being handled meanwhile.
    virtual void Pause(std::chrono::milliseconds length);
    /// Ticks from the event loop until the result is destroyed.
    [[nodiscard]] virtual std::unique_ptr<QObject> Every(std::chrono::milliseconds period,
                                                         std::function<void()> tick);
};

Clock& CurrentClock();
/// Returns the former clock.
Clock& SetCurrentClock(Clock& clock);

inline DateTime Now()
{
    return CurrentClock().Now();
}
inline DateTime Today()
{
    return Now().DatePart();
}
inline void Pause(std::chrono::milliseconds length)
{
    CurrentClock().Pause(length);
}

/// A timer on the current clock. What its handler throws is shown, and it keeps running.
class Timer {
public:
    std::chrono::milliseconds Interval{1000};
    std::function<void()> OnTimer;

    /// Starts a new period, also when it is running.
    void Start();
    void Stop() { ticking_.reset(); }
    bool IsActive() const { return ticking_ != nullptr; }

private:
    std::unique_ptr<QObject> ticking_;
};
