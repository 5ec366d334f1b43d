#pragma once

#include "suite/server/database/Sqlite.h"

#include <optional>

/// A pending substitution with the state of its contract, as they stand under the write lock.
struct PendingMove {
    bool DestinationExists = false;
    int Destination = 0;
    /// The last day in the origin; not set when it is missing.
    DateTime ProcessDate;
    bool AlreadyInDestination = false;

    bool IsActive = false;
    /// Inactive or retired, as opposed to any other state that is not active.
    bool HasLeft = false;
    DateTime LeavingDate;
    /// The latest end date of the contract, its history and its extensions; not set when it is indefinite.
    DateTime TermEnd;
};

class PendingMoveQuery {
public:
    explicit PendingMoveQuery(SqliteConnection& data);

    /// Nothing when the contract is not pending.
    std::optional<PendingMove> Read(const Bindings& contract);
    /// Of a contract that Read found no pending move for.
    QString WhyNotPending(const Bindings& contract);

private:
    SqliteStatement query_;
    SqliteStatement state_;
};
