#pragma once

#include "suite/server/Login.h"
#include "suite/server/run/ReceivedPackage.h"

#include <QDeadlineTimer>

/// What the process register says of a run.
struct RunProgress {
    QString Activity;
    int Done = 0;
    int Total = 0;
    /// Of the last record dealt with.
    double Code = 0;
    QString Name;
};

/// A package's part of the run log and the process register. It writes in batches: a commit for each
/// record would cost more than the record.
class RunJournal {
public:
    RunJournal(SqliteConnection& database, const Login& login, const ReceivedPackage& package);

    RunProgress Progress;

    void Log(const QString& line) { lines_ << line; }
    void Flush();
    /// A few times a second at most.
    void FlushIfDue();

private:
    SqliteConnection& database_;
    const Bindings key_;
    QStringList lines_;
    QDeadlineTimer nextFlush_;
};
