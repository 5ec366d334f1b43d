#pragma once

#include "suite/server/ClientLink.h"
#include "suite/server/LocalListener.h"
#include "suite/server/ServerContext.h"
#include "suite/server/database/ClientSql.h"

#include <QTimer>

#include <atomic>
#include <chrono>
#include <list>
#include <thread>

class ClientSession;

/// Accepts clients on a local socket, and serves each on a thread of its own.
class ApplicationServer : private QObject {
public:
    /// A connection that has not logged in by then is closed.
    static constexpr std::chrono::milliseconds LoginPatience{30'000};
    /// Beyond these, a new connection is closed at once.
    static constexpr int MostStrangers = 64;
    /// A logged-in client's request, which a thousand times its largest, a run's package with its templates,
    /// would not fill. Decoded, it takes at most 512 MiB.
    static constexpr qsizetype LargestRequest = qsizetype(32) << 20;

    /// Raises when it can't use the database or the address.
    ApplicationServer(const QString& databaseFile, const QString& address, const QString& password,
                      std::chrono::milliseconds loginPatience = LoginPatience,
                      std::chrono::milliseconds statementBudget = ClientSql::Budget);
    /// Cuts every client off, which rolls its running package back.
    ~ApplicationServer() override;

private:
    /// Until its login a client is a stranger, and an expired one is being cut off. A login that fails after
    /// one that succeeded logs the client out: it is a stranger again once its patience has started afresh.
    enum class Stage { Stranger, Expired, LoggedIn, LoggedOut };

    struct Client {
        Client(ApplicationServer& server, int descriptor);
        ~Client();
        Q_DISABLE_COPY_MOVE(Client)

        bool IsStranger() const { return Standing.load() != Stage::LoggedIn && !Finished.load(); }

        const ClientLink Link;
        std::atomic<Stage> Standing = Stage::Stranger;
        std::atomic<bool> Finished = false;
        QTimer Patience;
        /// A standard thread, whose join the race checker can follow. Last, so that it starts last; none
        /// without the link.
        std::thread Thread;

    private:
        std::thread Start(ApplicationServer& server, int descriptor);
        void Converse(ApplicationServer& server, int descriptor);
        /// On the client's thread, after each request.
        void Follow(ApplicationServer& server, const ClientSession& session);
    };

    bool Accept(int descriptor);
    /// A client's thread has ended, or a login has failed after one that succeeded.
    void customEvent(QEvent* event) override;
    void ForgetFinished();

    ServerContext context_;
    /// Without it, the last client to leave would fold the journals back, and lock the next one out
    /// meanwhile.
    SqliteConnection keepOpen_;
    const std::chrono::milliseconds loginPatience_;
    std::list<Client> clients_;
    /// Last, so that nothing is accepted once the clients go.
    LocalListener listener_;
};
