#pragma once

#include <QSocketNotifier>
#include <QTimer>

#include <sys/stat.h>

#include <functional>

/// A listening local socket that only this user may reach, and that goes on listening whatever an
/// accept meets: out of descriptors, it leaves the clients waiting until some are free.
class LocalListener {
public:
    /// Hands each connection's descriptor to the function, which owns it from then on, and answers false
    /// when it lacked the resources to take it. A bare name lies in the temporary folder, where Qt's
    /// clients look for it. Raises when it can't listen at the address, which must be free or hold a
    /// socket that nobody answers on.
    LocalListener(const QString& address, std::function<bool(int descriptor)> accepted);
    /// Removes the socket, unless something else has taken its place.
    ~LocalListener();
    /// Accepts no more, and removes the socket as the destructor does.
    void Close();
    Q_DISABLE_COPY_MOVE(LocalListener)

private:
    struct Bound {
        int Descriptor;
        /// As it was made, which tells it from anything put at its address later.
        struct stat File;
    };
    static Bound Listen(const QString& path);

    void AcceptWaiting();
    void Pause();

    const QString path_;
    Bound bound_;
    const std::function<bool(int)> accepted_;
    QSocketNotifier waiting_;
    QTimer pause_;
};
