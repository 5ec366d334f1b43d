#include "suite/server/database/ClientSql.h"

#include <QScopeGuard>

#include <sqlite3.h>

namespace {

constexpr int InstructionsBetweenChecks = 100'000;

template <int... Allowed>
int AllowOnly(void*, int action, const char*, const char*, const char*, const char*)
{
    const bool reads = action == SQLITE_SELECT || action == SQLITE_READ || action == SQLITE_FUNCTION ||
                       action == SQLITE_RECURSIVE;
    return (reads || ... || (action == Allowed)) ? SQLITE_OK : SQLITE_DENY;
}

int Ask(void* question)
{
    return (*static_cast<std::function<bool()>*>(question))();
}

} // namespace

ClientSql::ClientSql(SqliteConnection& connection, std::function<bool()> abandoned)
    : connection_(connection), abandoned_(std::move(abandoned))
{
}

Table ClientSql::Select(const QString& sql, const Bindings& values)
{
    return RunUnder(AllowOnly<>, sql, values);
}

void ClientSql::Execute(const QString& sql, const Bindings& values)
{
    RunUnder(AllowOnly<SQLITE_INSERT, SQLITE_UPDATE, SQLITE_DELETE>, sql, values);
}

Table ClientSql::RunUnder(Authorizer* authorizer, const QString& sql, const Bindings& values)
{
    sqlite3* handle = connection_.Handle();
    sqlite3_set_authorizer(handle, authorizer, nullptr);
    sqlite3_progress_handler(handle, InstructionsBetweenChecks, Ask, &abandoned_);
    const auto lift = qScopeGuard([handle] {
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
        sqlite3_set_authorizer(handle, nullptr, nullptr);
    });
    return connection_.Select(sql, values);
}
