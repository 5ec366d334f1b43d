#pragma once

#include "platform/remote/SDCOMConnection.h"
#include "suite/host/ServerProcess.h"

class SqliteConnection;

/// Makes the pending substitutions' table over as the sqlite3 shell's .import makes one: each column TEXT,
/// and each value the text that a file holds. A server reads the schema as it starts.
inline const QString PendingAsImported =
    "CREATE TABLE IMPORTED AS SELECT COD_EMPR, printf('%d', COD_EMPL) AS COD_EMPL, NRO_CONT, COD_EMDE,"
    " FEC_PROC, EST_ACTU FROM NM_SUSPG;"
    "DROP TABLE NM_SUSPG;"
    "CREATE TABLE NM_SUSPG (COD_EMPR TEXT, COD_EMPL TEXT, NRO_CONT TEXT, COD_EMDE TEXT, FEC_PROC TEXT,"
    " EST_ACTU TEXT, ACT_USUA TEXT, ACT_HORA TEXT, ACT_ESTA TEXT);"
    "INSERT INTO NM_SUSPG (COD_EMPR, COD_EMPL, NRO_CONT, COD_EMDE, FEC_PROC, EST_ACTU) SELECT * FROM IMPORTED;"
    "DROP TABLE IMPORTED";

/// The real server process over a fresh sample database in the test's folder.
class TestServer {
public:
    /// The sample's user without restrictions, and the program that the sample registers.
    static constexpr const char* UserCode = "NOMINA";
    static constexpr const char* Program = "VNmTrasg";
    static constexpr const char* Protocol = "LOCAL";

    TestServer() : TestServer(QString()) {}
    /// Over a database that the test made, which the server takes as it is, or a fresh sample for none; on a
    /// socket of its own, or at the address given.
    explicit TestServer(const QString& databaseFile, const QString& address = {});
    /// Fails the test when the server crashed, or a sanitizer complained in it.
    ~TestServer();
    Q_DISABLE_COPY_MOVE(TestServer)

    QString DatabaseFile() const;
    /// The attached file with the run log and the process register.
    QString RunsFile() const;
    QString Address() const;
    QString Password() const;
    qint64 ProcessId() const;

    /// Points a connection at the server and makes it log in whenever it connects. Returns its session.
    int LogIn(SDCOMConnection& connection, int company = 1, const QString& user = UserCode) const;
    /// Sets the session globals and the application's Tag as a load and a login would, for tests
    /// that have no form.
    void OpenSession(SDCOMConnection& connection, int company = 1, const QString& user = UserCode) const;

    /// These three go straight to the files (both attached), not through the server. Execute takes a script.
    void Execute(const QString& sql) const;
    QList<VariantArray> Rows(const QString& sql) const;
    /// The first column of the first row; Empty when there is no row.
    Variant Value(const QString& sql) const;
    /// Every row that a run may touch, without the time at which it did, of the rows that meet a condition.
    QList<VariantArray> ContractRows(const QString& condition = "1") const;

    /// SIGKILL, and waits for its end.
    void Kill();
    /// A new server, with a new password, over the same files; at a new address unless it was given one.
    void Restart();

private:
    void ExpectCleanEnd();

    QString databaseFile_;
    const QString address_;
    std::unique_ptr<ServerProcess> process_;
    std::unique_ptr<SqliteConnection> database_;
    bool killed_ = false;
};
