#include "suite/server/database/ClientSql.h"

#include <QScopeGuard>

#include <sqlite3.h>

#include <algorithm>

namespace {

constexpr int InstructionsBetweenChecks = 100'000;
/// A reply is one frame, which the server makes from all the rows at once. The population of 100,000
/// contracts takes 120 MB of them, and 17 MB of frame.
constexpr qsizetype MostRowsMemory = qsizetype(512) << 20;

/// The attached file that holds the run log, the process register and the session numbers.
constexpr const char* RunsSchema = "runs";
constexpr const char* RunsRefusal =
    "Del archivo de ejecuciones solo se pueden borrar filas del log y del registro del proceso.";

/// What the statement being compiled may do, and why it was refused.
struct Policy {
    bool ChangesRows = false;
    const QSet<QByteArray>& RefusedFunctions;
    bool RefusedInRuns = false;
    QString RefusedFunction;
    /// It holds the runs file while it runs.
    bool ClearsRuns = false;
};

/// What breaks off the statement being run, and why it was.
struct Watch {
    const Policy& Rules;
    const std::function<bool()>& Abandoned;
    const std::chrono::milliseconds Budget;
    const std::chrono::steady_clock::time_point Started = std::chrono::steady_clock::now();
    /// The budget that it ran out of.
    std::chrono::milliseconds Exceeded{0};
};

/// SQLite keeps these for the application's own SQL: they have side effects, or tell more than the data,
/// such as where the library lies in memory. Its switch for the tokenizer function lets a bound argument
/// through, and a client binds its own.
QSet<QByteArray> DirectOnlyFunctions(SqliteConnection& connection)
{
    QSet<QByteArray> names;
    for (const VariantArray& row :
         connection
             .Select("SELECT DISTINCT lower(name) FROM pragma_function_list WHERE flags & :DIRECT_ONLY",
                     {{"DIRECT_ONLY", SQLITE_DIRECTONLY}})
             .Rows)
        names << row.first().AsString().toUtf8();
    return names;
}

/// Clients clear a session's log (and its header) and register (and its totals) before a run, and do
/// nothing else to that file: the server alone writes it, and a session number handed out again would mix
/// two clerks' runs.
bool ClearsRuns(int action, const char* table)
{
    constexpr const char* cleared[] = {"GN_DLOGE", "GN_LOGPR", "GN_RGPRO", "GN_TOTRG"};
    return action == SQLITE_DELETE &&
           std::ranges::any_of(cleared, [table](const char* name) { return qstricmp(table, name) == 0; });
}

/// For a function, the second name is the function's.
int Authorize(void* data, int action, const char* table, const char* name, const char* schema, const char*)
{
    Policy& policy = *static_cast<Policy*>(data);
    if (action == SQLITE_FUNCTION) {
        if (!policy.RefusedFunctions.contains(QByteArray(name).toLower()))
            return SQLITE_OK;
        policy.RefusedFunction = QString::fromUtf8(name);
        return SQLITE_DENY;
    }
    if (action == SQLITE_SELECT || action == SQLITE_READ || action == SQLITE_RECURSIVE)
        return SQLITE_OK;
    if (!policy.ChangesRows ||
        (action != SQLITE_INSERT && action != SQLITE_UPDATE && action != SQLITE_DELETE))
        return SQLITE_DENY;
    if (qstricmp(schema, RunsSchema) == 0) {
        const bool allowed = ClearsRuns(action, table);
        policy.ClearsRuns |= allowed;
        policy.RefusedInRuns |= !allowed;
        if (!allowed)
            return SQLITE_DENY;
    }
    return SQLITE_OK;
}

int Check(void* data)
{
    Watch& watch = *static_cast<Watch*>(data);
    if (watch.Abandoned())
        return 1;
    const std::chrono::milliseconds allowed =
        watch.Rules.ClearsRuns ? std::min(watch.Budget, ClientSql::RunsBudget) : watch.Budget;
    if (std::chrono::steady_clock::now() - watch.Started < allowed)
        return 0;
    watch.Exceeded = allowed;
    return 1;
}

} // namespace

ClientSql::ClientSql(SqliteConnection& connection, std::function<bool()> abandoned,
                     std::chrono::milliseconds budget)
    : connection_(connection), abandoned_(std::move(abandoned)), budget_(budget),
      refusedFunctions_(DirectOnlyFunctions(connection))
{
}

Table ClientSql::Select(const QString& sql, const Bindings& values)
{
    return RunUnder(false, sql, values);
}

void ClientSql::Execute(const QString& sql, const Bindings& values)
{
    RunUnder(true, sql, values);
}

Table ClientSql::RunUnder(bool changesRows, const QString& sql, const Bindings& values)
{
    SqliteConnection::CheckLength(sql);
    Policy policy{.ChangesRows = changesRows, .RefusedFunctions = refusedFunctions_};
    Watch watch{.Rules = policy, .Abandoned = abandoned_, .Budget = budget_};
    sqlite3* handle = connection_.Handle();
    sqlite3_set_authorizer(handle, Authorize, &policy);
    sqlite3_progress_handler(handle, InstructionsBetweenChecks, Check, &watch);
    const auto lift = qScopeGuard([handle] {
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
        sqlite3_set_authorizer(handle, nullptr, nullptr);
    });
    try {
        return connection_.Select(sql, values, MostRowsMemory);
    } catch (const Exception&) {
        if (policy.RefusedInRuns)
            throw Exception(RunsRefusal);
        if (!policy.RefusedFunction.isEmpty())
            throw Exception(
                QString("La sentencia no puede usar la función '%1'.").arg(policy.RefusedFunction));
        if (watch.Exceeded.count() > 0)
            throw Exception(
                QString("La sentencia se interrumpió porque llevaba %1 segundos, el tiempo máximo "
                        "que el servidor le permite. Restrinja sus criterios.")
                    .arg(QString::number(watch.Exceeded.count() / 1000.0).replace('.', ',')));
        throw;
    }
}
