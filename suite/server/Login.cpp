#include "suite/server/Login.h"

#include "platform/runtime/Text.h"

#include <QCryptographicHash>

namespace {

/// The places of the login array that matter here. The user's type is the database's to say.
enum Place { UserPlace = 1, PasswordPlace = 2, CompanyPlace = 4, ProgramPlace = 5 };

/// Comparing digests takes no longer for a better guess.
QByteArray Digest(const QString& password)
{
    return QCryptographicHash::hash(password.toUtf8(), QCryptographicHash::Sha256);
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
    const Variant session = database.Value("UPDATE GN_SESIO SET RMT_SESI = RMT_SESI + 1 RETURNING RMT_SESI");
    return {session.AsInteger(), company, user, type.AsString(), program};
}
