#pragma once

#include <QtGlobal>

/// A second handle on a client's socket, which any thread may use while the socket's own is busy.
class ClientLink {
public:
    explicit ClientLink(int socketDescriptor);
    ~ClientLink();
    Q_DISABLE_COPY_MOVE(ClientLink)

    /// False when the process had no descriptor left for it.
    bool IsOpen() const { return descriptor_ >= 0; }
    /// The client has gone, or the link was cut.
    bool IsLost() const;
    /// Ends the connection for both sides, and with it a blocked read.
    void Cut() const;

private:
    const int descriptor_;
};
