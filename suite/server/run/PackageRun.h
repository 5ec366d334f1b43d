#pragma once

#include "suite/server/ClientLink.h"
#include "suite/server/Outcome.h"
#include "suite/server/ServerContext.h"
#include "suite/server/database/NamedRow.h"
#include "suite/server/run/RunJournal.h"

/// What became of a record of the population.
struct RecordResult {
    /// The two that the progress display shows.
    double Code = 0;
    QString Name;
    /// Why it was refused; each is a line of the run log, under the label.
    QString Label;
    QStringList Problems;
};

/// The frame in which a process works on one package: its rows, progress, log, interruption and reply.
class PackageRun {
public:
    PackageRun(ServerContext& context, SqliteConnection& database, const Login& login, const ClientLink& link,
               ReceivedPackage package);

    const Login& Caller;
    const DatabaseFiles& Files;
    const ReceivedPackage Package;

    /// Work that raises must have undone its changes.
    Outcome Perform(void (*work)(PackageRun&));

    /// The rows of the whole run. Raises unless it has these columns, as many rows as the client counted,
    /// and in the package's range the rows that it saw, when it says which.
    Table Population(const QStringList& columns);
    /// Goes through the package's own rows. On return the log and the register are written, and nobody
    /// has asked to stop: all that is left is to commit.
    void ForEachRecord(const Table& population, const QString& activity,
                       const std::function<RecordResult(const NamedRow&)>& handle);
    /// Raises when the run is cancelled or its client is lost.
    void StopIfInterrupted();

private:
    Outcome Abort(const QString& reason);
    VariantArray Markers(const Outcome& outcome) const;

    SqliteConnection& database_;
    const ClientLink& link_;
    /// The population's SQL is the client's.
    const std::chrono::milliseconds statementBudget_;
    const std::shared_ptr<RunState> state_;
    RunJournal journal_;
    int processed_ = 0;
    int refused_ = 0;
    bool cancelled_ = false;
};
