#pragma once

#include "platform/runtime/Exception.h"

#include <QObject>

#include <functional>
#include <type_traits>

// The main thread's event loop: nothing thrown may cross it, and nothing in use may be freed from it.

using ExceptionDisplay = std::function<void(const Exception&)>;

/// Sets how a handler's failure is shown, and returns the former way. The first one writes to stderr.
ExceptionDisplay SetExceptionDisplay(ExceptionDisplay display);

/// Runs an action on behalf of the event loop. What it throws is shown, and the result is then false.
bool Guarded(const std::function<void()>& action) noexcept;

/// Connects a handler that may throw. It takes all of the signal's arguments, or none.
template <typename Sender, typename Base, typename... Arguments, typename Handler>
QMetaObject::Connection Connect(const Sender* sender, void (Base::*signal)(Arguments...),
                                const QObject* context, Handler handler)
{
    if constexpr (std::is_invocable_v<Handler>)
        return QObject::connect(sender, signal, context, [handler] { Guarded(handler); });
    else
        return QObject::connect(sender, signal, context, [handler](Arguments... arguments) {
            Guarded([&] { handler(arguments...); });
        });
}

/// Marks a stretch in which an unfinished operation lets events run: put one around every `exec()`.
class NestedLoop {
public:
    NestedLoop();
    ~NestedLoop();
    Q_DISABLE_COPY_MOVE(NestedLoop)
};

/// True when the event being handled interrupts a run, a load or a dialog. Whatever would free or restart
/// what those use must then be refused, or left to WhenIdle.
bool InNestedLoop();
/// Runs the action from the outermost event loop, unless the context has been destroyed by then.
void WhenIdle(QObject* context, std::function<void()> action);

/// Handles the pending events.
void ProcessMessages();
/// The same, but keys, clicks and requests to close stay queued.
void ProcessPaintMessages();
/// Handles events, asleep between them, until the condition holds. Another thread that makes it hold
/// calls WakeMainThread afterwards.
void WaitUntil(const std::function<bool()>& condition);
void WakeMainThread();
