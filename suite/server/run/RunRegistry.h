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

/// What the packages of one run share.
class RunState {
public:
    std::atomic<bool> Cancelled = false;
    std::atomic<int> RecordsDone = 0;

    /// Read by the first package that asks. The others must count in those same rows: reading again
    /// would miss the ones that the first has dealt with, and shift the rest.
    Table Population(const std::function<Table()>& read);

private:
    std::mutex mutex_;
    std::optional<Table> population_;
};

/// The sessions that this server handed out, and the current run of each. Any thread may use it.
class RunRegistry {
public:
    /// A login on this server gave the user that session.
    void HandOut(int session, const QString& user);
    /// Raises unless this server handed the session out to that user.
    void Verify(int session, const QString& user);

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
        std::shared_ptr<RunState> State = std::make_shared<RunState>();
        QString Sql;
        QSet<int> Packages;
    };

    std::mutex mutex_;
    /// For the server's life: a window whose connection broke logs in again, and goes on naming its first
    /// session, under which its log is kept. The users' names are shared.
    QHash<int, QString> owners_;
    QSet<QString> users_;
    QHash<int, Entry> runs_;
};
