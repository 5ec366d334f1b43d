#include "suite/server/database/SqlitePrintf.h"

#include <QHash>
#include <QStringList>

#include <sqlite3.h>

namespace {

/// SQLite's own printf, on a connection of its own that holds no data and has the same bound on a value:
/// the connection that replaces it can no longer call it.
class Formatter {
public:
    explicit Formatter(int longestValue) : longestValue_(longestValue) {}
    ~Formatter()
    {
        for (sqlite3_stmt* statement : std::as_const(statements_))
            sqlite3_finalize(statement);
        sqlite3_close(connection_);
    }
    Q_DISABLE_COPY_MOVE(Formatter)

    /// Null when SQLite can't compile it, which leaves its error on the connection.
    sqlite3_stmt* Statement(int count)
    {
        if (sqlite3_stmt* statement = statements_.value(count))
            return statement;
        if (!connection_) {
            if (sqlite3_open_v2(":memory:", &connection_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                                nullptr) != SQLITE_OK)
                return nullptr;
            sqlite3_limit(connection_, SQLITE_LIMIT_LENGTH, longestValue_);
        }
        QStringList parameters;
        for (int number = 1; number <= count; ++number)
            parameters << QString("?%1").arg(number);
        const QByteArray sql = QString("SELECT printf(%1)").arg(parameters.join(", ")).toUtf8();
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(connection_, sql.constData(), -1, &statement, nullptr) != SQLITE_OK)
            return nullptr;
        statements_.insert(count, statement);
        return statement;
    }
    sqlite3* Connection() const { return connection_; }

private:
    const int longestValue_;
    sqlite3* connection_ = nullptr;
    QHash<int, sqlite3_stmt*> statements_;
};

/// Only a null format gives a null; any other null is a text that SQLite found too long, or had no memory
/// for, and dropped.
void Printf(sqlite3_context* context, int count, sqlite3_value** arguments)
{
    Formatter& formatter = *static_cast<Formatter*>(sqlite3_user_data(context));
    sqlite3_stmt* statement = formatter.Statement(count);
    if (!statement) {
        sqlite3_result_error_code(context, formatter.Connection() ? sqlite3_errcode(formatter.Connection())
                                                                  : SQLITE_NOMEM);
        return;
    }
    for (int index = 0; index < count; ++index)
        sqlite3_bind_value(statement, index + 1, arguments[index]);
    if (sqlite3_step(statement) != SQLITE_ROW)
        sqlite3_result_error_code(context, sqlite3_errcode(formatter.Connection()));
    else if (sqlite3_column_type(statement, 0) == SQLITE_NULL && count > 0 &&
             sqlite3_value_type(arguments[0]) != SQLITE_NULL)
        sqlite3_result_error_toobig(context);
    else
        sqlite3_result_value(context, sqlite3_column_value(statement, 0));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

} // namespace

void ReplacePrintf(sqlite3* connection)
{
    for (const char* name : {"printf", "format"})
        sqlite3_create_function_v2(connection, name, -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                   new Formatter(sqlite3_limit(connection, SQLITE_LIMIT_LENGTH, -1)), Printf,
                                   nullptr, nullptr,
                                   [](void* formatter) { delete static_cast<Formatter*>(formatter); });
}
