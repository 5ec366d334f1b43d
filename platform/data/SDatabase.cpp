/*
 * Runs SQL with named parameters through Qt's SQLite or ODBC driver. Select and ExecSQL both go
 * through Run, which opens the connection when needed and binds a value to each position of the
 * statement. From Open to Close the connection sits in Qt's registry under a random name, while
 * inTransaction_ tells whether a transaction is under way. Failures of the database are raised as
 * an Exception, except those of a rollback.
 */
#include "platform/data/SDatabase.h"

#include "platform/data/SqlResult.h"
#include "platform/data/SqliteDialect.h"
#include "platform/runtime/Exception.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace {

struct OdbcDialect {
    const char16_t* DriverName;
    const char* UsualDriver;
    const char* ServerKey;
};

// The last entry has no usual driver: unless OdbcDriver names one, OdbcConnectionText takes Server
// as a data source name.
constexpr OdbcDialect OdbcDialects[] = {
    {u"MSSQL", "SQL Server Native Client 11.0", "SERVER"},
    {u"ORA", "Oracle", "DBQ"},
    {u"ODBC", "", "SERVER"},
};

[[noreturn]] void Fail(const QSqlError& error)
{
    throw Exception("Error de la base de datos: " +
                    (error.databaseText().isEmpty() ? error.driverText() : error.databaseText()));
}

/// Between braces where it could otherwise end its setting and begin another.
QString OdbcValue(QString value)
{
    static const QRegularExpression special(R"([;={}]|^\s|\s$)");
    // A closing brace inside is doubled so that it doesn't end the value early: a;b}c becomes
    // {a;b}}c}.
    return value.contains(special) ? "{" + value.replace("}", "}}") + "}" : value;
}

// An empty value drops the whole setting, so without a UserName the text carries no UID at all.
QString OdbcSetting(const QString& key, const QString& value)
{
    return value.isEmpty() ? QString() : ";" + key + "=" + OdbcValue(value);
}

// The first match wins when a name is given twice. The result refers into the caller's list, which
// must outlive its use.
const Param& ParamNamed(const QList<Param>& params, const QString& name)
{
    for (const Param& param : params)
        if (SameText(param.Name, name))
            return param;
    throw Exception(Format("No se ha asignado el parámetro %s", name));
}

} // namespace

SDatabase::SDatabase(QObject* owner, const QString& name, const QString& driver)
    : QObject(owner), DriverName(driver)
{
    setObjectName(name);
}

SDatabase::~SDatabase()
{
    Close();
}

QString SDatabase::OdbcConnectionText() const
{
    for (const OdbcDialect& dialect : OdbcDialects) {
        if (!SameText(DriverName, dialect.DriverName))
            continue;
        const QString driver = OdbcDriver.isEmpty() ? dialect.UsualDriver : OdbcDriver;
        // Qt itself puts "DSN=" before a text that names no driver.
        const QString source = driver.isEmpty()
                                   ? OdbcValue(Server)
                                   : "DRIVER=" + OdbcValue(driver) + OdbcSetting(dialect.ServerKey, Server);
        return source + OdbcSetting("DATABASE", Database) + OdbcSetting("UID", UserName) +
               OdbcSetting("PWD", Password);
    }
    throw Exception(Format("No se conoce el controlador de base de datos '%s'", DriverName));
}

void SDatabase::Open()
{
    if (Connected())
        return;
    const bool sqlite = SameText(DriverName, u"SQLite");
    // Covers every throw up to the dismissal, one from AfterConnect included.
    auto closeAgain = qScopeGuard([this] { Close(); });
    // A new name each time matters because addDatabase replaces a connection whose name is already
    // taken.
    connection_ = std::make_unique<QSqlDatabase>(
        QSqlDatabase::addDatabase(sqlite ? "QSQLITE" : "QODBC", QUuid::createUuid().toString()));
    connection_->setDatabaseName(sqlite ? NativePath(Database) : OdbcConnectionText());
    // SQLite waits up to 30 seconds for another connection's lock before it reports the database
    // as busy.
    connection_->setConnectOptions(sqlite ? "QSQLITE_BUSY_TIMEOUT=30000"
                                          : "SQL_ATTR_ODBC_VERSION=SQL_OV_ODBC3");
    if (!connection_->open())
        Fail(connection_->lastError());
    // SQLite keeps added functions per connection, so they are registered at each open, and before
    // AfterConnect, whose SQL may use them.
    if (sqlite)
        RegisterFunctions(*static_cast<sqlite3* const*>(connection_->driver()->handle().constData()));
    if (AfterConnect)
        AfterConnect();
    closeAgain.dismiss();
}

void SDatabase::Close()
{
    if (!Connected())
        return;
    // An ODBC driver refuses to disconnect in the middle of a transaction.
    if (std::exchange(inTransaction_, false))
        connection_->rollback();
    // The name is read first and the object destroyed next, since Qt wants no QSqlDatabase left on
    // a connection that removeDatabase takes away.
    const QString name = connection_->connectionName();
    connection_.reset();
    QSqlDatabase::removeDatabase(name);
}

QSqlQuery SDatabase::Run(const QString& sql, const QList<Param>& params)
{
    Open();
    const PositionalSql statement(sql);
    QSqlQuery query(*connection_);
    // Must come before prepare. Rows can then be read only once and in order, which spares caching
    // them.
    query.setForwardOnly(true);
    if (!query.prepare(statement.Text))
        Fail(query.lastError());
    // Values are bound by the order of the calls, so the loop follows the places and looks up each
    // one's name.
    for (const qsizetype place : statement.Places)
        query.addBindValue(ValueToBind(query, ParamNamed(params, statement.Names[place])));
    if (!query.exec())
        Fail(query.lastError());
    return query;
}

Table SDatabase::Select(const QString& sql, const QList<Param>& params)
{
    QSqlQuery query = Run(sql, params);
    Table table = ReadResult(query);
    // A fetch that fails midway looks like the end of the rows; without this check a partial table
    // would pass for the full result.
    if (query.lastError().isValid())
        Fail(query.lastError());
    return table;
}

int SDatabase::ExecSQL(const QString& sql, const QList<Param>& params)
{
    // Qt gives -1 when the number of rows can't be determined.
    return Run(sql, params).numRowsAffected();
}

void SDatabase::StartTransaction()
{
    Open();
    if (inTransaction_)
        throw Exception("Ya hay una transacción en curso");
    if (!connection_->transaction())
        Fail(connection_->lastError());
    inTransaction_ = true;
}

void SDatabase::Commit()
{
    if (!inTransaction_)
        throw Exception("No hay una transacción en curso");
    // A failed commit leaves inTransaction_ set, so Rollback still has work to do.
    if (!connection_->commit())
        Fail(connection_->lastError());
    inTransaction_ = false;
}

void SDatabase::Rollback()
{
    // Without a transaction nothing happens. The flag is cleared first, so when the rollback
    // fails, Close drops the connection without trying it again.
    if (std::exchange(inTransaction_, false) && !connection_->rollback())
        Close();
}
