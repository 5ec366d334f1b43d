#include "platform/runtime/Events.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>

#include <cstdio>
#include <utility>

namespace {

struct Deferred {
    QPointer<QObject> Context;
    std::function<void()> Action;
};

void PrintException(const Exception& exception)
{
    std::fprintf(stderr, "%s\n", exception.what());
}

ExceptionDisplay currentDisplay = PrintException;
int nestedLoops = 0;
std::vector<Deferred> deferredActions;

void Display(const Exception& exception) noexcept
{
    try {
        const ExceptionDisplay display = currentDisplay;
        display(exception);
    } catch (...) {
        PrintException(exception);
    }
}

void HandleEvents(QEventLoop::ProcessEventsFlags flags)
{
    const NestedLoop nested;
    QCoreApplication::processEvents(flags);
}

} // namespace

ExceptionDisplay SetExceptionDisplay(ExceptionDisplay display)
{
    return std::exchange(currentDisplay, std::move(display));
}

bool Guarded(const std::function<void()>& action) noexcept
{
    try {
        action();
        return true;
    } catch (const Exception& exception) {
        Display(exception);
    } catch (const std::exception& exception) {
        Display(Exception("Error inesperado: " + QString::fromUtf8(exception.what())));
    }
    return false;
}

NestedLoop::NestedLoop()
{
    ++nestedLoops;
}

NestedLoop::~NestedLoop()
{
    if (--nestedLoops > 0) {
        // This loop may have used up the wake-up that was meant for a WaitUntil further out.
        WakeMainThread();
        return;
    }
    for (auto& [context, action] : std::exchange(deferredActions, {}))
        if (context)
            WhenIdle(context, std::move(action));
}

bool InNestedLoop()
{
    return nestedLoops > 0;
}

void WhenIdle(QObject* context, std::function<void()> action)
{
    const auto attempt = [context, action = std::move(action)] {
        if (InNestedLoop())
            deferredActions.push_back({context, action});
        else
            Guarded(action);
    };
    QMetaObject::invokeMethod(context, attempt, Qt::QueuedConnection);
}

void ProcessMessages()
{
    HandleEvents(QEventLoop::AllEvents);
}

void ProcessPaintMessages()
{
    HandleEvents(QEventLoop::ExcludeUserInputEvents);
}

void WaitUntil(const std::function<bool()>& condition)
{
    const NestedLoop nested;
    while (!condition())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void WakeMainThread()
{
    if (QAbstractEventDispatcher* dispatcher = QCoreApplication::eventDispatcher())
        dispatcher->wakeUp();
}
