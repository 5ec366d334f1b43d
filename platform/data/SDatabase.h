#pragma once

#include "platform/data/Statement.h"

#include <QObject>

#include <functional>
#include <memory>

class QSqlDatabase;
class QSqlQuery;

/// A connection straight to a database. It belongs to the thread that opens it, and every failure raises.
class SDatabase : public QObject {
    Q_OBJECT

public:
    explicit SDatabase(QObject* owner = nullptr, const QString& name = {}, const QString& driver = "SQLite");
    ~SDatabase() override;

    /// "SQLite", "ODBC", or "MSSQL" and "ORA", which go over ODBC; in any letter case.
    QString DriverName;
    /// For SQLite, the file.
    QString Database;
    QString Server;
    QString UserName;
    QString Password;
    /// As the driver manager knows it. When empty, "MSSQL" and "ORA" take their usual driver, and for "ODBC"
    /// the server is the name of a data source.
    QString OdbcDriver;
    /// When it throws, the connection is closed again.
    std::function<void()> AfterConnect;

    bool Connected() const { return connection_ != nullptr; }
    /// Nothing happens when it is open. Every statement opens it first.
    void Open();
    /// Rolls back an open transaction.
    void Close();

    /// The columns have their declared types and widths, also when there are no rows.
    Table Select(const QString& sql, const QList<Param>& params = {});
    /// Returns the number of rows changed.
    int ExecSQL(const QString& sql, const QList<Param>& params = {});

    bool InTransaction() const { return inTransaction_; }
    void StartTransaction();
    void Commit();
    /// Nothing happens outside a transaction. It never raises: when it fails, the connection is closed.
    void Rollback();

private:
    QString OdbcConnectionText() const;
    QSqlQuery Run(const QString& sql, const QList<Param>& params);

    std::unique_ptr<QSqlDatabase> connection_;
    bool inTransaction_ = false;
};
