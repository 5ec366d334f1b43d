/*
 * Gathers a package's log lines in memory and writes them, with the run's latest progress, in one
 * transaction. FlushIfDue spaces the writes while records are being handled; Flush writes at once,
 * so whoever logs must end with a Flush or the last lines are lost.
 */
#include "suite/server/run/RunJournal.h"

#include "platform/runtime/Clock.h"

namespace {

constexpr std::chrono::milliseconds FlushPeriod{100};

constexpr const char* AddLine =
    "INSERT INTO GN_DLOGE (ACT_USUA, ACT_HORA, ACT_ESTA, COD_EMPR, RMT_LOGP, COD_USUA, COD_PROG, FEC_PROC,"
    " RMT_THRD, TXT_ERRO)"
    " VALUES (:USER, :NOW, 'A', :COMPANY, :SESSION, :USER, :PROGRAM, date(:NOW), :PACKAGE, :LINE)";

/// One row for all the packages of a run, since clients show the first that they find.
constexpr const char* Register =
    "REPLACE INTO GN_RGPRO (RMT_IPRO, COD_EMPR, COD_USUA, COD_PROG, COD_EMPL, NOM_EMPL, NRO_REGI, RES_RGPR,"
    " DES_RGPR, FEC_RGPR, NUM_RGPR)"
    " VALUES (:SESSION, :COMPANY, :USER, :PROGRAM, :CODE, :NAME, :DONE, 'P', :ACTIVITY, :NOW, :TOTAL)";

} // namespace

RunJournal::RunJournal(SqliteConnection& database, const Login& login, const ReceivedPackage& package)
    : database_(database), key_{{"COMPANY", login.Company},
                                {"SESSION", package.Session},
                                {"USER", login.UserCode},
                                {"PROGRAM", login.Program},
                                {"PACKAGE", package.Number}}
{
}

void RunJournal::Flush()
{
    const Bindings stamped = key_ + Bindings{{"NOW", Now()}};
    SqliteTransaction transaction(database_);
    SqliteStatement addLine(database_, AddLine);
    for (const QString& line : std::as_const(lines_))
        addLine.Execute(stamped + Bindings{{"LINE", line}});
    // A package that aborts before its first record has no progress to show, and writes just its
    // log lines.
    if (Progress.Done > 0)
        database_.Execute(Register, stamped + Bindings{{"ACTIVITY", Progress.Activity},
                                                       {"DONE", Progress.Done},
                                                       {"TOTAL", Progress.Total},
                                                       {"CODE", Progress.Code},
                                                       {"NAME", Progress.Name}});
    transaction.Commit();
    // Cleared only after the commit: when a write raises, the lines stay for the next Flush, such
    // as the one in PackageRun::Abort.
    lines_.clear();
    nextFlush_.setRemainingTime(FlushPeriod);
}

void RunJournal::FlushIfDue()
{
    // A default timer has already expired, so the first call writes at once.
    if (nextFlush_.hasExpired())
        Flush();
}
