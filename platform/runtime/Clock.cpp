#include "platform/runtime/Clock.h"

#include "platform/runtime/Events.h"

#include <QTimer>

#include <atomic>

namespace {

Clock systemClock;
std::atomic<Clock*> currentClock = &systemClock;

} // namespace

DateTime Clock::Now() const
{
    const QDateTime now = QDateTime::currentDateTime();
    return DateTime(now.date(), now.time());
}

void Clock::Pause(std::chrono::milliseconds length)
{
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.start(length);
    WaitUntil([&] { return !timer.isActive(); });
}

std::unique_ptr<QObject> Clock::Every(std::chrono::milliseconds period, std::function<void()> tick)
{
    auto timer = std::make_unique<QTimer>();
    timer->callOnTimeout(std::move(tick));
    timer->start(period);
    return timer;
}

Clock& CurrentClock()
{
    return *currentClock;
}

Clock& SetCurrentClock(Clock& clock)
{
    return *currentClock.exchange(&clock);
}

void Timer::Start()
{
    ticking_ = CurrentClock().Every(Interval, [this] {
        // A copy: the handler may replace itself or destroy this timer.
        if (const auto handler = OnTimer)
            Guarded(handler);
    });
}
