#include "platform/runtime/Events.h"

#include "tests/support/Testing.h"

#include <QCoreApplication>

#include <thread>

using namespace std::chrono_literals;

namespace {

TEST(Events, AFailingTimerIsShownAndKeepsRunning)
{
    int ticks = 0;
    Timer timer;
    timer.Interval = 1ms;
    timer.OnTimer = [&] {
        if (++ticks == 1)
            throw Exception("Falló el sondeo");
        timer.Stop();
    };
    User().Expect("Falló el sondeo");
    timer.Start();

    WaitUntil([&] { return !timer.IsActive(); });
    EXPECT_EQ(ticks, 2);
}

TEST(Events, ADeferredActionWaitsOutEveryNestedLoop)
{
    QObject context;
    std::atomic<bool> workerDone = false;
    bool ran = false;
    WhenIdle(&context, [&] { ran = true; });

    const std::jthread worker([&] {
        workerDone = true;
        WakeMainThread();
    });
    WaitUntil([&] { return workerDone.load(); });
    ProcessMessages();
    EXPECT_FALSE(ran);

    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}

} // namespace
