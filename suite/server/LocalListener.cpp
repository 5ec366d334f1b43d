#include "suite/server/LocalListener.h"

#include "platform/runtime/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

/// Long enough to let the threads that end give their descriptors back.
constexpr int PauseWhenExhausted = 100;

/// As Qt's clients read the address.
QString PathOf(const QString& address)
{
    return address.startsWith(u'/') ? address : QDir::tempPath() + u'/' + address;
}

[[noreturn]] void Unable(const QString& path, const QString& reason)
{
    throw Exception(QString("El servidor no puede atender en '%1': %2.").arg(path, reason));
}

/// Of the call that failed last.
[[noreturn]] void Unable(const QString& path)
{
    switch (errno) {
    case ENOENT:
    case ENOTDIR: Unable(path, QString("la carpeta '%1' no existe").arg(QFileInfo(path).absolutePath()));
    case EACCES:
    case EPERM: Unable(path, "no tiene permiso allí");
    case EROFS: Unable(path, "el sistema de archivos es de solo lectura");
    case ENAMETOOLONG: Unable(path, "la dirección es demasiado larga");
    case EMFILE:
    case ENFILE:
    case ENOMEM:
    case ENOBUFS:
    case ENOSPC: Unable(path, "le faltan recursos del sistema");
    default: Unable(path, QString("error %1 del sistema").arg(errno));
    }
}

sockaddr_un NameOf(const QByteArray& native, const QString& path)
{
    sockaddr_un name{};
    name.sun_family = AF_UNIX;
    if (native.size() >= qsizetype(sizeof name.sun_path))
        Unable(path, "la dirección es demasiado larga");
    std::memcpy(name.sun_path, native.constData(), native.size());
    return name;
}

bool SameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Only a refused connection tells it: a server whose queue is full answers too.
bool NobodyAnswers(const sockaddr_un& name)
{
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return false;
    const bool refused =
        ::connect(probe, reinterpret_cast<const sockaddr*>(&name), sizeof name) != 0 && errno == ECONNREFUSED;
    ::close(probe);
    return refused;
}

/// Puts the draft at the address when that is free or holds a socket that nobody answers on, such as a
/// killed server leaves. A link, unlike a rename, fails where anything stands.
void Claim(const QByteArray& draft, const QString& path, const QByteArray& aside)
{
    const QString inUse = "hay allí un socket en uso";
    const QByteArray address = QFile::encodeName(path);
    if (::link(draft.constData(), address.constData()) == 0)
        return;
    if (errno != EEXIST)
        Unable(path);

    struct stat found {};
    if (::lstat(address.constData(), &found) != 0)
        Unable(path);
    if (!S_ISSOCK(found.st_mode))
        Unable(path, "lo que hay allí no es un socket");
    if (!NobodyAnswers(NameOf(address, path)))
        Unable(path, inUse);
    // Another server may have put its own there since the look; it is moved aside, which nothing else can
    // reach, and removed only if it is the one that nobody answered on. Another one goes back, or stays
    // aside when something has taken the address meanwhile: it is not this server's to remove.
    struct stat moved {};
    if (::rename(address.constData(), aside.constData()) != 0 || ::lstat(aside.constData(), &moved) != 0)
        Unable(path);
    if (!SameFile(moved, found)) {
        if (::link(aside.constData(), address.constData()) == 0)
            ::unlink(aside.constData());
        Unable(path, inUse);
    }
    ::unlink(aside.constData());
    if (::link(draft.constData(), address.constData()) != 0)
        Unable(path, errno == EEXIST ? inUse : QString());
}

} // namespace

/// The socket is made in a folder that only this user may enter and linked into place with its
/// permissions set, so that nobody else can reach it even for a moment.
LocalListener::Bound LocalListener::Listen(const QString& path)
{
    const QString parent = QFileInfo(path).absolutePath();
    if (!QFileInfo(parent).isDir())
        Unable(path, QString("la carpeta '%1' no existe").arg(parent));
    QTemporaryDir folder(parent + "/.vorela-XXXXXX");
    if (!folder.isValid())
        Unable(path, "no puede crear allí su carpeta de trabajo");
    // Not with what it holds, which may be another's socket that could not go back.
    folder.setAutoRemove(false);
    const QByteArray draft = QFile::encodeName(folder.filePath("s"));
    const auto removeFolder = qScopeGuard([&] {
        ::unlink(draft.constData());
        ::rmdir(QFile::encodeName(folder.path()).constData());
    });
    const sockaddr_un draftName = NameOf(draft, path);
    // The address itself must fit too, before anything is made.
    NameOf(QFile::encodeName(path), path);

    Bound bound{::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0), {}};
    if (bound.Descriptor < 0)
        Unable(path);
    auto closeUnlessListening = qScopeGuard([&bound] { ::close(bound.Descriptor); });
    if (::bind(bound.Descriptor, reinterpret_cast<const sockaddr*>(&draftName), sizeof draftName) != 0 ||
        ::listen(bound.Descriptor, SOMAXCONN) != 0 || ::chmod(draft.constData(), S_IRUSR | S_IWUSR) != 0 ||
        ::lstat(draft.constData(), &bound.File) != 0)
        Unable(path);
    Claim(draft, path, QFile::encodeName(folder.filePath("d")));
    closeUnlessListening.dismiss();
    return bound;
}

LocalListener::LocalListener(const QString& address, std::function<bool(int)> accepted)
    : path_(PathOf(address)), bound_(Listen(path_)), accepted_(std::move(accepted)),
      waiting_(bound_.Descriptor, QSocketNotifier::Read)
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
    Close();
}

void LocalListener::Close()
{
    if (bound_.Descriptor < 0)
        return;
    waiting_.setEnabled(false);
    pause_.stop();
    // While it still listens: another server takes only a socket that nobody answers on, so none can put
    // its own there between the look and the removal.
    const QByteArray address = QFile::encodeName(path_);
    struct stat standing {};
    if (::lstat(address.constData(), &standing) == 0 && SameFile(standing, bound_.File))
        ::unlink(address.constData());
    ::close(std::exchange(bound_.Descriptor, -1));
}

void LocalListener::AcceptWaiting()
{
    for (;;) {
        const int connection = ::accept4(bound_.Descriptor, nullptr, nullptr, SOCK_CLOEXEC);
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
