#pragma once

#include "platform/data/Table.h"
#include "platform/runtime/Exception.h"

#include <chrono>
#include <functional>
#include <limits>
#include <memory>

struct sqlite3;
struct sqlite3_stmt;

/// No bound on the memory that a statement's rows take.
inline constexpr qsizetype AnyMemory = std::numeric_limits<qsizetype>::max();

/// The value of the parameter ":Name", in any letter case.
struct Binding {
    QString Name;
    Variant Value;
};
using Bindings = QList<Binding>;

/// A statement broke a key or another constraint. Only that statement is undone.
class ConstraintViolation : public Exception {
public:
    using Exception::Exception;
};

/// A connection to an existing SQLite file, for one thread at a time. Every failure raises, and so does a
/// statement or a value longer than the module ever needs.
class SqliteConnection {
public:
    /// How long a statement waits for another writer of a file.
    static constexpr std::chrono::milliseconds BusyTimeout{30'000};

    explicit SqliteConnection(const QString& file);

    void ExecuteScript(const QString& script);
    void Execute(const QString& sql, const Bindings& values = {});
    /// The values have the declared types, and an expression takes its type from its values. Raises once the
    /// rows would take more memory than the most.
    Table Select(const QString& sql, const Bindings& values = {}, qsizetype mostMemory = AnyMemory);
    /// The first column of the first row; Empty when there is no row.
    Variant Value(const QString& sql, const Bindings& values = {});
    /// Of a table or view; none when there is no such thing.
    QStringList ColumnNames(const QString& table);

    sqlite3* Handle() const { return handle_.get(); }
    /// Raises the connection's last error.
    [[noreturn]] void Fail() const;
    /// Raises, before any work is done on it, for a statement that no connection would take. Its UTF-8
    /// form, which SQLite measures, is at least as long as its UTF-16 one.
    static void CheckLength(const QString& sql);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

/// Exactly one statement, compiled once to be run any number of times.
class SqliteStatement {
public:
    SqliteStatement(SqliteConnection& connection, const QString& sql);

    /// Both need a value for each parameter, and ignore any other.
    void Execute(const Bindings& values = {});
    /// As SQLite stores them: a date is its text. Raises before the value that would take them past the most
    /// memory, as told cheaply from what SQLite says of it.
    QList<VariantArray> Rows(const Bindings& values = {}, qsizetype mostMemory = AnyMemory);
    /// An expression's type is Unknown.
    const QList<Column>& Columns() const { return columns_; }

private:
    void Bind(const Bindings& values);
    bool Step();

    SqliteConnection& connection_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
    QStringList parameters_;
    QList<Column> columns_;
};

/// Rolls back unless it is committed.
class SqliteTransaction {
public:
    /// Locks each file when it first writes to it.
    explicit SqliteTransaction(SqliteConnection& connection);
    /// Locks all the connection's files at once, waiting for as long as another writer holds them.
    /// Meanwhile it keeps calling the function, which ends the wait by throwing.
    SqliteTransaction(SqliteConnection& connection, const std::function<void()>& whileWaiting);
    ~SqliteTransaction();
    Q_DISABLE_COPY_MOVE(SqliteTransaction)

    void Commit();

private:
    SqliteConnection& connection_;
};

/// A table or column name as it may stand in SQL.
QString QuotedName(QString name);
