#include "suite/server/ApplicationServer.h"

#include "platform/remote/Frame.h"
#include "suite/server/ClientSession.h"

#include <QCoreApplication>
#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

Variant Refusal(const QString& message)
{
    return VariantArray{false, message};
}

Variant Refusal(const std::exception& error)
{
    return Refusal(QString::fromUtf8(error.what()));
}

Variant Answer(ClientSession& session, const Variant& request)
{
    try {
        return VariantArray{true, session.Call(request)};
    } catch (const std::exception& error) {
        return Refusal(error);
    }
}

/// Tells a connection that is not served why, as the reply to its first call, and closes it.
void Refuse(int descriptor, const QString& message)
{
    const QByteArray farewell = EncodeFrame(Refusal(message));
    ::send(descriptor, farewell.constData(), farewell.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    ::close(descriptor);
}

SqliteConnection PrepareAndOpen(const DatabaseFiles& files)
{
    files.Prepare();
    return files.OpenBoth();
}

} // namespace

ApplicationServer::Client::Client(ApplicationServer& server, int descriptor)
    : Link(descriptor), Thread(Link.IsOpen() ? Start(server, descriptor) : std::thread())
{
    Patience.setSingleShot(true);
    Patience.callOnTimeout([this] {
        Stage stranger = Stage::Stranger;
        if (Standing.compare_exchange_strong(stranger, Stage::Expired))
            Link.Cut();
    });
    Patience.start(server.loginPatience_);
}

ApplicationServer::Client::~Client()
{
    Link.Cut();
    if (Thread.joinable())
        Thread.join();
}

std::thread ApplicationServer::Client::Start(ApplicationServer& server, int descriptor)
{
    return std::thread([this, &server, descriptor] {
        Converse(server, descriptor);
        Finished = true;
        // It carries nothing, since the race checker can't see the lock of Qt's event queue: all that the
        // main thread learns from this one comes through Finished and the join.
        QCoreApplication::postEvent(&server, new QEvent(QEvent::User));
    });
}

/// Until the client leaves or sends a bad frame, after which nothing tells where the next one begins.
void ApplicationServer::Client::Converse(ApplicationServer& server, int descriptor)
{
    constexpr int FarewellTimeout = 1000;

    QLocalSocket socket;
    socket.setSocketDescriptor(descriptor);
    // Qt reads what arrives while a reply is written too: the requests of a client that takes none of its
    // replies wait in the kernel's buffers, and then in its own.
    socket.setReadBufferSize(ReadAhead);
    const int replyPatience = int(server.replyPatience_.count());
    try {
        ClientSession session(server.context_, Link);
        for (;;) {
            // A login that failed after one that succeeded leaves the connection without a login again.
            const FrameLimits limits = session.IsLoggedIn() ? LoggedInRequests : StrangerRequests;
            // Only the socket's copy of the frame is kept while the client takes it, not the values as well.
            QByteArray reply = EncodeFrame(Answer(session, ReadFrame(socket, -1, limits)));
            Follow(server, session);
            WriteEncodedFrame(socket, std::move(reply), replyPatience);
        }
    } catch (const std::exception& error) {
        if (socket.bytesToWrite() > 0) {
            // The rest of a reply that it did not take, which a socket that is closed waits to write.
            socket.abort();
        } else if (!Link.IsLost()) {
            socket.write(EncodeFrame(Refusal(error)));
            socket.waitForBytesWritten(FarewellTimeout);
        }
    }
    Link.Cut();
}

void ApplicationServer::Client::Follow(ApplicationServer& server, const ClientSession& session)
{
    Stage stage = Standing.load();
    if (session.IsLoggedIn()) {
        // Meanwhile the main thread may expire a stranger, or make a logged-out client a stranger again.
        while ((stage == Stage::Stranger || stage == Stage::LoggedOut) &&
               !Standing.compare_exchange_weak(stage, Stage::LoggedIn)) {
        }
        return;
    }
    // Only this thread leaves LoggedIn. The client counts among the strangers at once; its patience starts
    // afresh on the main thread, whose timer it is, told by an event that carries nothing.
    if (stage != Stage::LoggedIn)
        return;
    Standing = Stage::LoggedOut;
    QCoreApplication::postEvent(&server, new QEvent(QEvent::User));
}

ApplicationServer::ApplicationServer(const QString& databaseFile, const QString& address,
                                     const QString& password, std::chrono::milliseconds loginPatience,
                                     std::chrono::milliseconds statementBudget,
                                     std::chrono::milliseconds replyPatience)
    : listener_(address, std::bind_front(&ApplicationServer::Accept, this)),
      context_(DatabaseFiles(databaseFile), password, statementBudget),
      keepOpen_(PrepareAndOpen(context_.Files)), loginPatience_(loginPatience), replyPatience_(replyPatience)
{
    context_.Sessions.ReserveFirst(keepOpen_);
}

ApplicationServer::~ApplicationServer()
{
    listener_.Close();
    // All of them before waiting for any: one may be waiting for another's lock.
    for (const Client& client : clients_)
        client.Link.Cut();
}

bool ApplicationServer::Accept(int descriptor)
{
    ForgetFinished();
    if (std::ranges::count_if(clients_, &Client::IsStranger) >= MostStrangers) {
        Refuse(descriptor, "El servidor tiene demasiadas conexiones sin sesión iniciada. Intente de nuevo "
                           "en unos momentos.");
        return true;
    }
    // Out of descriptors or threads, which a client that leaves gives back. No exception of ours is made
    // for it: a sanitizer needs a descriptor to check one.
    try {
        if (clients_.emplace_back(*this, descriptor).Thread.joinable())
            return true;
        clients_.pop_back();
    } catch (const std::exception&) {
    }
    Refuse(descriptor,
           "El servidor no tiene recursos para otra conexión. Intente de nuevo en unos momentos.");
    return false;
}

void ApplicationServer::customEvent(QEvent*)
{
    ForgetFinished();
    for (Client& client : clients_) {
        Stage loggedOut = Stage::LoggedOut;
        if (client.Standing.compare_exchange_strong(loggedOut, Stage::Stranger))
            client.Patience.start();
    }
}

void ApplicationServer::ForgetFinished()
{
    clients_.remove_if([](const Client& client) { return client.Finished.load(); });
}
