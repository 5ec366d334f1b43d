#pragma once

#include "platform/remote/Frame.h"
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
    /// A connection that takes none of its reply for so long is closed, the reply with it.
    static constexpr std::chrono::milliseconds ReplyPatience{30'000};
    /// What is read of a connection's requests while its reply waits to be taken.
    static constexpr qsizetype ReadAhead = qsizetype(64) * 1024;
    /// Beyond these, a new connection is closed at once.
    static constexpr int MostStrangers = 64;
    /// A logged-in client's request, which a thousand times its largest, a run's package with its templates,
    /// would not fill. Decoded, it takes at most 512 MiB.
    static constexpr qsizetype LargestRequest = qsizetype(32) << 20;
    /// A request is mostly text, its packets and its SQL: even a list of parameters, each a short name, a
    /// type and a null, takes 12 times its frame, the frame included. Only replies may be rows full of null
    /// cells.
    static constexpr qsizetype RequestMemoryPerByte = 16;
    /// How a connection's requests are read before its login, which takes far less than 64 KiB, and after.
    static constexpr FrameLimits StrangerRequests{qsizetype(64) * 1024, RequestMemoryPerByte};
    static constexpr FrameLimits LoggedInRequests{LargestRequest, RequestMemoryPerByte};

    /// Raises when it can't use the address or the database, and then has made nothing: the address is
    /// claimed first.
    ApplicationServer(const QString& databaseFile, const QString& address, const QString& password,
                      std::chrono::milliseconds loginPatience = LoginPatience,
                      std::chrono::milliseconds statementBudget = ClientSql::Budget,
                      std::chrono::milliseconds replyPatience = ReplyPatience);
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

    /// First, so that nothing is made on disk unless the address is this server's. It accepts only from
    /// the event loop, once all is made, and is closed before the clients go.
    LocalListener listener_;
    ServerContext context_;
    /// Without it, the last client to leave would fold the journals back, and lock the next one out
    /// meanwhile.
    SqliteConnection keepOpen_;
    const std::chrono::milliseconds loginPatience_;
    const std::chrono::milliseconds replyPatience_;
    std::list<Client> clients_;
};
