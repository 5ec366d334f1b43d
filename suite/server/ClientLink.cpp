#include "suite/server/ClientLink.h"

#include "platform/runtime/Exception.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

ClientLink::ClientLink(int socketDescriptor) : descriptor_(::fcntl(socketDescriptor, F_DUPFD_CLOEXEC, 0))
{
    // Without it, nothing could end the connection from another thread.
    if (descriptor_ < 0)
        throw Exception("El servidor no tiene recursos para otra conexión.");
}

ClientLink::~ClientLink()
{
    ::close(descriptor_);
}

bool ClientLink::IsLost() const
{
    pollfd watched{descriptor_, POLLRDHUP, 0};
    return ::poll(&watched, 1, 0) > 0;
}

void ClientLink::Cut() const
{
    ::shutdown(descriptor_, SHUT_RDWR);
}
