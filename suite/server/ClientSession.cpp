/*
 * Turns a client's decoded request into a method call by name, through tables that split what
 * works before a login from what needs one. Methods return a value or raise, while functions
 * return an Outcome, which Generic and WithOutput lay out differently for the client. ProgramLogin
 * sets the database, the statement runner and the login; the other methods dereference these
 * without testing them, and count on Call to refuse them before a login. A session number that a
 * client sends goes through Named before it is acted on.
 */
#include "suite/server/ClientSession.h"

#include "platform/remote/Frame.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Text.h"
#include "suite/server/Lookups.h"
#include "suite/server/Providers.h"
#include "suite/server/run/PackageRun.h"
#include "suite/server/run/TableValidation.h"
#include "suite/server/substitution/Substitution.h"

#include <QScopeGuard>

namespace {

/// Requests are arrays of a name and what goes with it.
QString NameIn(const Variant& request)
{
    // On an empty array value(0) gives a default Variant, where an index would be out of range.
    if (!request.Elements().value(0).IsText())
        throw Exception("La solicitud no tiene un formato válido.");
    return request.At(0).AsString();
}

// Of ["Generic", x] this leaves [x], so a method finds its first argument at 0, not at 1.
Variant BehindName(const Variant& request)
{
    return request.Elements().mid(1);
}

} // namespace

// The context and the link are kept by reference, so both must outlive the session.
ClientSession::ClientSession(ServerContext& context, const ClientLink& link)
    : context_(context), link_(link), sessions_(context.Runs)
{
}

Variant ClientSession::Call(const Variant& request)
{
    using Method = Variant (ClientSession::*)(const Variant&);
    static const QHash<QString, Method> openToAll{
        {"Set_Appserver", &ClientSession::Set_Appserver},
        {"ProgramLogin", &ClientSession::WithOutput<&ClientSession::ProgramLogin>},
    };
    // A function may also be listed in Generic, as Procesar is: the work is the same, but the
    // reply is laid out differently.
    static const QHash<QString, Method> afterLogin{
        {"Generic", &ClientSession::Generic},
        {"GetRecords", &ClientSession::GetRecords},
        {"BuscarFechaServidor", &ClientSession::BuscarFechaServidor},
        {"BuscarPathProgramaArreglo", &ClientSession::BuscarPathProgramaArreglo},
        {"Procesar", &ClientSession::WithOutput<&ClientSession::Procesar>},
        {"EjecutarSQL", &ClientSession::WithOutput<&ClientSession::EjecutarSQL>},
        {"DiviPol", &ClientSession::WithOutput<&ClientSession::LocalQuerys>},
    };

    const QString name = NameIn(request);
    // Comes before the lookup, so that without a login an unknown name and a locked one get the
    // same answer.
    if (!login_ && !openToAll.contains(name))
        throw Exception("Debe iniciar sesión antes de usar el servidor.");
    // A name in neither table gives a null member pointer, which the next test catches.
    const Method method = openToAll.value(name, afterLogin.value(name));
    if (!method)
        throw Exception(QString("El servidor no tiene el método '%1'.").arg(name));
    return (this->*method)(BehindName(request));
}

/// A client that got here has found its server already.
Variant ClientSession::Set_Appserver(const Variant&)
{
    return {};
}

Variant ClientSession::Generic(const Variant& arguments)
{
    // These all need a login, because Generic itself does.
    static const QHash<QString, Function> functions{
        {"Procesar", &ClientSession::Procesar},
        {"ProcInfvt", &ClientSession::ProcInfvt},
        {"LocalQuerys", &ClientSession::LocalQuerys},
        {"obtTipCale", &ClientSession::ObtTipCale},
        {"&Ping", &ClientSession::Ping},
        {"&SolicitarCancelacion", &ClientSession::SolicitarCancelacion},
        {"&CerrarProceso", &ClientSession::CerrarProceso},
    };

    // The one argument is again an array of a name and its input. A malformed one raises out of
    // Call, since NameIn runs outside Invoke; an unknown name gives a failed Outcome instead.
    const Variant& request = arguments.At(0);
    const QString name = NameIn(request);
    const Outcome outcome =
        functions.contains(name)
            ? Invoke(functions.value(name), BehindName(request))
            : Outcome::Failure(QString("El servidor no tiene la función '%1'.").arg(name));
    // With the output [a, b] the client gets [result, [error, a, b]], where WithOutput gives
    // [result, [a, b], error].
    return VariantArray{outcome.Result, VariantArray{outcome.Error} + outcome.Output};
}

Variant ClientSession::BuscarFechaServidor(const Variant&)
{
    return Now();
}

/// The other arguments repeat what the login said.
Variant ClientSession::BuscarPathProgramaArreglo(const Variant& arguments)
{
    return VariantArray{
        ProgramPaths(*database_, arguments.At(0).At(0).AsString(), [this] { return link_.IsLost(); })};
}

Variant ClientSession::GetRecords(const Variant& arguments)
{
    // Not run through Invoke, so a bad parameter or a failing query raises out of Call.
    return TableToVariant(ProviderRows(*clientSql_, arguments.At(0).AsString(), arguments.At(1).AsString(),
                                       ParamsFromVariant(arguments.At(2))));
}

// The function is a template argument, so each instance has the plain signature that the method
// tables hold.
template <ClientSession::Function function>
Variant ClientSession::WithOutput(const Variant& arguments)
{
    const Outcome outcome = Invoke(function, arguments.At(0));
    return VariantArray{outcome.Result, outcome.Output, outcome.Error};
}

Outcome ClientSession::Invoke(Function function, const Variant& input)
{
    // Only an Exception becomes a failed Outcome; anything else thrown still leaves Call.
    try {
        return (this->*function)(input);
    } catch (const Exception& error) {
        return Outcome::Failure(error.Message());
    }
}

Outcome ClientSession::ProgramLogin(const Variant& input)
{
    // The former login and its holds go before anything is checked, so a wrong password on a
    // logged-in connection logs it out.
    login_.reset();
    sessions_.ReleaseAll();
    // Runs on every way out before the dismissal. The statement runner goes first, because it was
    // made on the database.
    auto close = qScopeGuard([this] {
        clientSql_.reset();
        database_.reset();
    });
    CheckPassword(context_.Password, input);
    // Still open when a logged-in client logs in again. After a failed attempt the guard has
    // closed it, and the next one opens it afresh.
    if (!database_) {
        database_.emplace(context_.Files.OpenBoth());
        clientSql_.emplace(
            *database_, [this] { return link_.IsLost(); }, context_.StatementBudget);
    }
    login_ = CheckLogin(*database_, context_.Sessions, input);
    // Named reads login_ and raises for a session that isn't the user's, so the login is stored
    // and its number handed out before the hold is taken.
    context_.Runs.HandOut(login_->Session, login_->UserCode);
    Named(login_->Session);
    close.dismiss();
    return Outcome::Success({login_->Session, login_->UserType});
}

Outcome ClientSession::EjecutarSQL(const Variant& input)
{
    const QString sql = NameIn(input);
    SqliteConnection::CheckLength(sql);
    const QStringList names = PositionalSql(sql).Names;
    // The statement itself is the first element: with two parameters the input must have three.
    if (input.Elements().size() != names.size() + 1)
        throw Exception("La cantidad de valores no coincide con los parámetros de la sentencia.");

    Bindings values;
    // The values go by position: the first name takes element 1, as nothing is bound yet, and the
    // second takes element 2.
    for (const QString& name : names)
        values << Binding{name, input.At(values.size() + 1)};
    clientSql_->Execute(sql, values);

    // Nothing announces a run but this: its client clears the session's log first.
    context_.Runs.ForgetIdleCancellation(login_->Session);
    return Outcome::Success();
}

Outcome ClientSession::LocalQuerys(const Variant& input)
{
    return Outcome::Success(PlaceNames(*database_, input.Elements()));
}

Outcome ClientSession::ObtTipCale(const Variant& input)
{
    return Outcome::Success({CalendarType(*database_, input.At(0).AsInteger(), input.At(1).AsInteger())});
}

/// The client shows the error text, whatever the result.
Outcome ClientSession::Ping(const Variant&)
{
    return {.Error = "El servidor de aplicaciones está activo."};
}

Outcome ClientSession::Procesar(const Variant& input)
{
    return RunPackage(input, Substitute);
}

Outcome ClientSession::ProcInfvt(const Variant& input)
{
    return RunPackage(input, ValidateTables);
}

// Procesar and ProcInfvt differ only in the work they pass here. The PackageRun is a temporary
// that lasts until Perform returns.
Outcome ClientSession::RunPackage(const Variant& input, void (*work)(PackageRun&))
{
    ReceivedPackage package(input);
    // Before the package is moved into the run, and before any work, so that another user's
    // session stops it here.
    Named(package.Session);
    return PackageRun(context_, *database_, *login_, link_, std::move(package)).Perform(work);
}

/// The same user's other connections may name it: a window's workers name the window's session, and a
/// window that logged in again names its first one.
int ClientSession::Named(int session)
{
    // Hold raises for a session that isn't this user's, so callers can use the returned number
    // directly.
    sessions_.Hold(session, login_->UserCode);
    return session;
}

Outcome ClientSession::SolicitarCancelacion(const Variant& input)
{
    // Named is evaluated first, so a refused session never reaches Cancel.
    context_.Runs.Cancel(Named(NamedParameter(input, "gInSesionID").AsInteger()));
    return Outcome::Success();
}

Outcome ClientSession::CerrarProceso(const Variant& input)
{
    context_.Runs.Close(Named(input.At(0).AsInteger()));
    return Outcome::Success();
}
