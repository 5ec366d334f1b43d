#pragma once

#include <QSocketNotifier>
#include <QTimer>

#include <functional>

/// A listening local socket that only this user may reach, and that goes on listening whatever an
/// accept meets: out of descriptors, it leaves the clients waiting until some are free.
class LocalListener {
public:
    /// Hands each connection's descriptor to the function, which owns it from then on, and answers false
    /// when it lacked the resources to take it. Raises when it can't listen at the address, which it
    /// takes over.
    LocalListener(const QString& address, std::function<bool(int descriptor)> accepted);
    /// Removes the socket.
    ~LocalListener();
    Q_DISABLE_COPY_MOVE(LocalListener)

private:
    void AcceptWaiting();
    void Pause();

    const QString address_;
    const int descriptor_;
    const std::function<bool(int)> accepted_;
    QSocketNotifier waiting_;
    QTimer pause_;
};
