#pragma once

#include "platform/data/Table.h"

#include <QHash>
#include <QSet>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

struct ReceivedPackage;

/// The memory that the populations of one user's runs keep together, whatever sessions they run under:
/// a user's windows can't keep more than one query may gather, however many times they log in.
class PopulationShare {
public:
    /// Four times the population of 100,000 contracts, as counted here; the same as one query may gather.
    static constexpr qsizetype Most = qsizetype(512) << 20;

    explicit PopulationShare(QString user) : user_(std::move(user)) {}

    /// Raises when the rows would not fit beside those kept already.
    void Take(qsizetype memory);
    void Give(qsizetype memory);

private:
    const QString user_;
    std::mutex mutex_;
    qsizetype kept_ = 0;
};

/// What the packages of one run share.
class RunState {
public:
    explicit RunState(std::shared_ptr<PopulationShare> share) : share_(std::move(share)) {}
    ~RunState();
    Q_DISABLE_COPY_MOVE(RunState)

    std::atomic<bool> Cancelled = false;
    std::atomic<int> RecordsDone = 0;

    /// Read by the first package that asks. The others must count in those same rows: reading again
    /// would miss the ones that the first has dealt with, and shift the rest. Raises, and keeps nothing,
    /// when the rows don't fit in what the user's runs may keep.
    Table Population(const std::function<Table()>& read);

private:
    const std::shared_ptr<PopulationShare> share_;
    std::mutex mutex_;
    std::optional<Table> population_;
    qsizetype kept_ = 0;
};

/// The sessions that this server handed out, and the current run of each. Any thread may use it.
class RunRegistry {
public:
    /// A login on this server gave the user that session.
    void HandOut(int session, const QString& user);
    /// Raises unless this server handed the session out to that user. Until as many releases follow, its
    /// run is kept.
    void Hold(int session, const QString& user);
    /// Once nothing holds a session, nothing of its run is going on, and the run is dropped.
    void Release(int session);

    /// The run that a package belongs to.
    std::shared_ptr<RunState> Join(const ReceivedPackage& package);
    /// Also stops the packages of that run that have not arrived yet, be it all of them.
    void Cancel(int session);
    /// Drops a cancellation that no package has met, so that it doesn't stop a run about to begin.
    void ForgetIdleCancellation(int session);
    /// Stops what is left of the run. The session's next package begins another.
    void Close(int session);

private:
    struct Entry {
        std::shared_ptr<RunState> State;
        QString Sql;
        QSet<int> Packages;
    };

    /// The session's run, begun when it has none.
    Entry& RunOf(int session);
    Entry NewRun(int session);

    std::mutex mutex_;
    /// For the server's life: a window whose connection broke logs in again, and goes on naming its first
    /// session, under which its log is kept. The users' names are shared.
    QHash<int, QString> owners_;
    QSet<QString> users_;
    QHash<QString, std::shared_ptr<PopulationShare>> shares_;
    QHash<int, int> holders_;
    QHash<int, Entry> runs_;
};

/// The sessions that a connection logged in with or named, whose runs are kept while it is open.
class SessionHolds {
public:
    explicit SessionHolds(RunRegistry& registry) : registry_(registry) {}
    ~SessionHolds() { ReleaseAll(); }
    Q_DISABLE_COPY_MOVE(SessionHolds)

    /// Raises unless this server handed the session out to that user.
    void Hold(int session, const QString& user);
    void ReleaseAll();

private:
    RunRegistry& registry_;
    QSet<int> held_;
};
