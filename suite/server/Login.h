#pragma once

#include "suite/server/database/Sqlite.h"

#include <deque>
#include <mutex>
#include <optional>

/// Who is behind a connection.
struct Login {
    /// No other login has it, on any server of the same database.
    int Session = 0;
    int Company = 0;
    QString UserCode;
    QString UserType;
    QString Program;
};

/// Hands out session numbers from blocks that it reserves in the runs file, so that a login seldom writes
/// there: the first block while the server starts, and the next one when few are left. Safe to share between
/// the client threads.
class SessionNumbers {
public:
    static constexpr int Block = 1000;

    SessionNumbers() : SessionNumbers(Block) {}
    explicit SessionNumbers(int block) : block_(block) {}
    Q_DISABLE_COPY_MOVE(SessionNumbers)

    /// While the server starts: takes the first block, unless another server's client holds the runs file
    /// for longer than a connection waits.
    void ReserveFirst(SqliteConnection& database);

    /// No other caller has it, on any server of the same database. When few are left it tries to take the
    /// next block without waiting; only when none are left it waits for the runs file, and raises if it
    /// stays busy.
    int Take(SqliteConnection& database);

private:
    /// The first and one past the last of a reserved range.
    using Range = std::pair<int, int>;

    /// Waits for the runs file up to `wait`; nothing when it stays busy.
    std::optional<Range> Reserve(SqliteConnection& database, std::chrono::milliseconds wait) const;
    /// These two under the lock.
    int Left() const;
    int Next();

    const int block_;
    std::mutex mutex_;
    std::deque<Range> ranges_;
    bool topping_ = false;
};

/// Takes a login array, and raises unless its password is the server's. It needs no database, so that a
/// stranger's guesses open none.
void CheckPassword(const QString& password, const Variant& request);
/// Takes a login array whose password was checked, and raises unless its user and company are good.
Login CheckLogin(SqliteConnection& database, SessionNumbers& sessions, const Variant& request);
