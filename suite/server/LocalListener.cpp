#include "suite/server/LocalListener.h"

#include "platform/runtime/Exception.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

/// Long enough to let the threads that end give their descriptors back.
constexpr int PauseWhenExhausted = 100;

[[noreturn]] void Unable(const QString& address)
{
    throw Exception(QString("El servidor no puede atender en '%1'.").arg(address));
}

sockaddr_un NameOf(const QString& path, const QString& address)
{
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    if (native.size() >= qsizetype(sizeof name.sun_path))
        Unable(address);
    std::memcpy(name.sun_path, native.constData(), native.size());
    return name;
}

/// The socket is made in a folder that only this user may enter and moved into place with its
/// permissions set, so that nobody else can reach it even for a moment.
int Listen(const QString& address)
{
    const QTemporaryDir folder(QFileInfo(address).absolutePath() + "/.vorela-XXXXXX");
    if (!folder.isValid())
        Unable(address);
    const QString draft = folder.filePath("s");
    const sockaddr_un draftName = NameOf(draft, address);
    // The address itself must fit too, before anything is made.
    NameOf(address, address);

    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        Unable(address);
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&draftName), sizeof draftName) != 0 ||
        ::listen(descriptor, SOMAXCONN) != 0 || ::chmod(draftName.sun_path, S_IRUSR | S_IWUSR) != 0 ||
        ::rename(draftName.sun_path, QFile::encodeName(address).constData()) != 0) {
        ::close(descriptor);
        Unable(address);
    }
    return descriptor;
}

} // namespace

LocalListener::LocalListener(const QString& address, std::function<bool(int)> accepted)
    : address_(address), descriptor_(Listen(address)), accepted_(std::move(accepted)),
      waiting_(descriptor_, QSocketNotifier::Read)
{
    QObject::connect(&waiting_, &QSocketNotifier::activated, [this] { AcceptWaiting(); });
    // Enabled already. The sanitize build checks the type behind a call the first time, which takes a
    // descriptor: here, not when they have run out.
    waiting_.setEnabled(true);
    pause_.setSingleShot(true);
    pause_.setInterval(PauseWhenExhausted);
    pause_.callOnTimeout([this] { waiting_.setEnabled(true); });
}

LocalListener::~LocalListener()
{
    ::close(descriptor_);
    QFile::remove(address_);
}

void LocalListener::AcceptWaiting()
{
    for (;;) {
        const int connection = ::accept4(descriptor_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) {
            if (accepted_(connection))
                continue;
            return Pause();
        }
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            Pause();
        return;
    }
}

/// Out of descriptors or memory: the clients stay queued, and are taken once it passes.
void LocalListener::Pause()
{
    waiting_.setEnabled(false);
    pause_.start();
}
