/*
 * Checks a login array and gives an accepted login its session number. The password check stands
 * apart from the database checks, and CheckLogin takes a number only once user and company are
 * found, so a refused login uses none up. Numbers are reserved in blocks by raising a counter in
 * the database, then handed out from memory. The mutex guards that memory only and is let go while
 * the database is written.
 */
#include "suite/server/Login.h"

#include "platform/runtime/Text.h"
#include "suite/server/database/ClientSql.h"

#include <QCryptographicHash>
#include <QScopeGuard>

#include <sqlite3.h>

namespace {

/// The places of the login array that matter here. The user's type is the database's to say.
enum Place { UserPlace = 1, PasswordPlace = 2, CompanyPlace = 4, ProgramPlace = 5 };

/// A client's statement holds the runs file for RunsBudget at most, and a login's patience is longer.
constexpr std::chrono::milliseconds SessionWait = 2 * ClientSql::RunsBudget;

/// Comparing digests takes no longer for a better guess.
QByteArray Digest(const QString& password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256);
}

} // namespace

void SessionNumbers::ReserveFirst(SqliteConnection& database)
{
    // Reserved before locking. If the file stays busy the list is left empty, and the first Take
    // reserves for itself.
    const std::optional<Range> first = Reserve(database, SqliteConnection::BusyTimeout);
    const std::lock_guard lock(mutex_);
    if (first)
        ranges_.push_back(*first);
}

int SessionNumbers::Take(SqliteConnection& database)
{
    std::unique_lock lock(mutex_);
    // With a block of 1000 this starts at 250 left. The flag lets one caller at a time top up; a
    // block under 4 never does so early, as block_ / 4 is 0.
    if (Left() > 0 && Left() <= block_ / 4 && !topping_) {
        // The others go on with what is left meanwhile.
        topping_ = true;
        lock.unlock();
        std::optional<Range> next;
        {
            // Locks again even when Reserve raises, so that the flag is cleared under the lock and
            // the next low caller can try.
            const auto done = qScopeGuard([&] {
                lock.lock();
                topping_ = false;
            });
            next = Reserve(database, std::chrono::milliseconds(0));
        }
        if (next)
            ranges_.push_back(*next);
    }
    // Counted again, since other callers may have used up the rest while the lock was off.
    if (Left() > 0)
        return Next();

    // Several callers may get here at once. Each adds a block of its own, and none of the numbers
    // are lost.
    lock.unlock();
    const std::optional<Range> reserved = Reserve(database, SessionWait);
    if (!reserved)
        throw Exception(
            "El servidor no puede iniciar la sesión porque el archivo de ejecuciones está ocupado. "
            "Intente de nuevo en unos momentos.");
    lock.lock();
    ranges_.push_back(*reserved);
    return Next();
}

std::optional<SessionNumbers::Range> SessionNumbers::Reserve(SqliteConnection& database,
                                                             std::chrono::milliseconds wait) const
{
    // The runs file holds the last one that any server of the database reserved.
    sqlite3* handle = database.Handle();
    // A wait of 0 makes a busy file fail at once. The usual timeout is put back on every way out,
    // because the client's other statements use this connection.
    sqlite3_busy_timeout(handle, int(wait.count()));
    const auto restore =
        qScopeGuard([handle] { sqlite3_busy_timeout(handle, int(SqliteConnection::BusyTimeout.count())); });
    try {
        // One statement raises and reads the counter, so two servers can't be given the same
        // block.
        const int last = database
                             .Value("UPDATE GN_SESIO SET RMT_SESI = RMT_SESI + :BLOCK RETURNING RMT_SESI",
                                    {{"BLOCK", block_}})
                             .AsInteger();
        // From a counter at 5000, a block of 1000 gives last = 6000 and the range {5001, 6001},
        // whose last number is 6000.
        return Range{last - block_ + 1, last + 1};
    } catch (const Exception&) {
        if (sqlite3_errcode(handle) != SQLITE_BUSY)
            throw;
        return std::nullopt;
    }
}

int SessionNumbers::Left() const
{
    int left = 0;
    for (const auto& [first, end] : ranges_)
        left += end - first;
    return left;
}

int SessionNumbers::Next()
{
    // Needs a number left, which Take makes sure of. A used-up range is dropped at once, so the
    // front one can always give a number.
    Range& range = ranges_.front();
    const int session = range.first++;
    if (range.first == range.second)
        ranges_.pop_front();
    return session;
}

void CheckPassword(const QString& password, const Variant& request)
{
    if (Digest(request.At(PasswordPlace).AsString()) != Digest(password))
        throw Exception("La contraseña no es correcta.");
}

Login CheckLogin(SqliteConnection& database, SessionNumbers& sessions, const Variant& request)
{
    const QString user = Trim(request.At(UserPlace).AsString());
    const Variant type =
        database.Value("SELECT TIP_USUA FROM GN_USUAR WHERE COD_USUA = :USER", {{"USER", user}});
    if (type.IsEmpty())
        throw Exception(QString("El usuario '%1' no existe.").arg(user));

    const int company = request.At(CompanyPlace).AsInteger();
    if (database.Value("SELECT 1 FROM GN_EMPRE WHERE COD_EMPR = :COMPANY", {{"COMPANY", company}}).IsEmpty())
        throw Exception(QString("La empresa %1 no existe.").arg(company));

    const QString program = Trim(request.At(ProgramPlace).AsString());
    return {sessions.Take(database), company, user, type.AsString(), program};
}
