/*
 * Duplicates a client's socket descriptor to probe for a hang-up without waiting, or to end the
 * connection for every descriptor that shares the socket.
 */
#include "suite/server/ClientLink.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

ClientLink::ClientLink(int socketDescriptor) : descriptor_(::fcntl(socketDescriptor, F_DUPFD_CLOEXEC, 0)) {}

ClientLink::~ClientLink()
{
    ::close(descriptor_);
}

bool ClientLink::IsLost() const
{
    // Unread requests alone don't make this poll report anything.
    pollfd watched{descriptor_, POLLRDHUP, 0};
    return descriptor_ < 0 || ::poll(&watched, 1, 0) > 0;
}

void ClientLink::Cut() const
{
    ::shutdown(descriptor_, SHUT_RDWR);
}
