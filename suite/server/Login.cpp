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

/// The runs file holds the last one that any server of the database handed out.
int NewSession(SqliteConnection& database)
{
    sqlite3* handle = database.Handle();
    sqlite3_busy_timeout(handle, int(SessionWait.count()));
    const auto restore =
        qScopeGuard([handle] { sqlite3_busy_timeout(handle, int(SqliteConnection::BusyTimeout.count())); });
    try {
        return database.Value("UPDATE GN_SESIO SET RMT_SESI = RMT_SESI + 1 RETURNING RMT_SESI").AsInteger();
    } catch (const Exception&) {
        if (sqlite3_errcode(handle) != SQLITE_BUSY)
            throw;
        throw Exception(
            "El servidor no puede iniciar la sesión porque el archivo de ejecuciones está ocupado. "
            "Intente de nuevo en unos momentos.");
    }
}

} // namespace

void CheckPassword(const QString& password, const Variant& request)
{
    if (Digest(request.At(PasswordPlace).AsString()) != Digest(password))
        throw Exception("La contraseña no es correcta.");
}

Login CheckLogin(SqliteConnection& database, const Variant& request)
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
    return {NewSession(database), company, user, type.AsString(), program};
}
