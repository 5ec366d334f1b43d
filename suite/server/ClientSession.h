#pragma once

#include "suite/server/ClientLink.h"
#include "suite/server/Login.h"
#include "suite/server/Outcome.h"
#include "suite/server/ServerContext.h"
#include "suite/server/database/ClientSql.h"
#include "suite/server/database/SqliteHeap.h"

#include <optional>

class PackageRun;

/// Answers the calls of one client.
class ClientSession {
public:
    ClientSession(ServerContext& context, const ClientLink& link);
    Q_DISABLE_COPY_MOVE(ClientSession)

    /// Takes [method, argument...] and gives the method's value. Raises when it refuses the call.
    Variant Call(const Variant& request);
    bool IsLoggedIn() const { return login_.has_value(); }

private:
    using Function = Outcome (ClientSession::*)(const Variant& input);

    // The methods
    Variant Set_Appserver(const Variant& arguments);
    Variant Generic(const Variant& arguments);
    Variant BuscarFechaServidor(const Variant& arguments);
    Variant BuscarPathProgramaArreglo(const Variant& arguments);
    Variant GetRecords(const Variant& arguments);
    /// Makes a method of a function.
    template <Function function>
    Variant WithOutput(const Variant& arguments);

    // The functions
    Outcome ProgramLogin(const Variant& input);
    Outcome EjecutarSQL(const Variant& input);
    Outcome LocalQuerys(const Variant& input);
    Outcome ObtTipCale(const Variant& input);
    Outcome Ping(const Variant& input);
    Outcome Procesar(const Variant& input);
    Outcome ProcInfvt(const Variant& input);
    Outcome SolicitarCancelacion(const Variant& input);
    Outcome CerrarProceso(const Variant& input);

    /// A function reports a failure instead of raising it.
    Outcome Invoke(Function function, const Variant& input);
    Outcome RunPackage(const Variant& input, void (*work)(PackageRun&));
    /// A session that the caller names. Raises unless it is one of the caller's user.
    int Named(int session);

    ServerContext& context_;
    const ClientLink& link_;
    /// What SQLite takes for this client, on this thread: its connections and its runs. It outlives them.
    SqliteHeap::Share heap_;
    /// Opened at the login, and only kept while it holds: a connection without one has no database.
    std::optional<SqliteConnection> database_;
    std::optional<ClientSql> clientSql_;
    std::optional<Login> login_;
    SessionHolds sessions_;
};
