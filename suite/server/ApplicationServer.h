#pragma once

#include "suite/server/ClientLink.h"
#include "suite/server/ServerContext.h"

#include <QLocalServer>

#include <atomic>
#include <list>
#include <thread>

/// Accepts clients on a local socket, and serves each on a thread of its own.
class ApplicationServer : private QLocalServer {
public:
    /// Raises when it can't use the database or the address.
    ApplicationServer(const QString& databaseFile, const QString& address, const QString& password);
    /// Cuts every client off, which rolls its running package back.
    ~ApplicationServer() override;

private:
    struct Client {
        Client(ServerContext& context, int descriptor);
        ~Client();
        Q_DISABLE_COPY_MOVE(Client)

        const ClientLink Link;
        std::atomic<bool> Finished = false;
        /// A standard thread, whose join the race checker can follow. Last, so that it starts last.
        std::thread Thread;
    };

    void incomingConnection(quintptr descriptor) override;

    ServerContext context_;
    /// Without it, the last client to leave would fold the journals back, and lock the next one out
    /// meanwhile.
    SqliteConnection keepOpen_;
    std::list<Client> clients_;
};
