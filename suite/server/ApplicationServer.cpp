#include "suite/server/ApplicationServer.h"

#include "platform/remote/Frame.h"
#include "suite/server/ClientSession.h"

#include <QLocalSocket>

namespace {

Variant Refusal(const std::exception& error)
{
    return VariantArray{false, QString::fromUtf8(error.what())};
}

Variant Answer(ClientSession& session, const Variant& request)
{
    try {
        return VariantArray{true, session.Call(request)};
    } catch (const std::exception& error) {
        return Refusal(error);
    }
}

/// Until the client leaves or sends a bad frame, after which nothing tells where the next one begins.
void Converse(ServerContext& context, int descriptor, const ClientLink& link)
{
    constexpr int FarewellTimeout = 1000;

    QLocalSocket socket;
    socket.setSocketDescriptor(descriptor);
    try {
        ClientSession session(context, link);
        for (;;)
            WriteFrame(socket, Answer(session, ReadFrame(socket)));
    } catch (const std::exception& error) {
        if (!link.IsLost()) {
            socket.write(EncodeFrame(Refusal(error)));
            socket.waitForBytesWritten(FarewellTimeout);
        }
    }
    link.Cut();
}

SqliteConnection PrepareAndOpen(const DatabaseFiles& files)
{
    files.Prepare();
    return files.OpenBoth();
}

} // namespace

ApplicationServer::Client::Client(ServerContext& context, int descriptor)
    : Link(descriptor), Thread([this, &context, descriptor] {
          Converse(context, descriptor, Link);
          Finished = true;
      })
{
}

ApplicationServer::Client::~Client()
{
    Link.Cut();
    Thread.join();
}

ApplicationServer::ApplicationServer(const QString& databaseFile, const QString& address,
                                     const QString& password)
    : context_{DatabaseFiles(databaseFile), password}, keepOpen_(PrepareAndOpen(context_.Files))
{
    setSocketOptions(UserAccessOption);
    if (!listen(address))
        throw Exception(QString("El servidor no puede atender en '%1'.").arg(address));
}

ApplicationServer::~ApplicationServer()
{
    // All of them before waiting for any: one may be waiting for another's lock.
    for (const Client& client : clients_)
        client.Link.Cut();
}

void ApplicationServer::incomingConnection(quintptr descriptor)
{
    clients_.remove_if([](const Client& client) { return client.Finished.load(); });
    clients_.emplace_back(context_, static_cast<int>(descriptor));
}
