/*
 * Runs a server process over a database file and gives the tests two ways in: a client connection
 * that logs in through the server, and a direct SQLite connection that reads and changes the files
 * beside it. The direct connection stays open through Kill and Restart. The destructor and Restart
 * expect the process to end cleanly, unless Kill came before.
 */
#include "tests/support/TestServer.h"

#include "platform/host/Session.h"
#include "platform/ui/Application.h"
#include "suite/server/database/DatabaseFiles.h"
#include "tests/support/Testing.h"

#include <csignal>

namespace {

constexpr const char* ClientAddress = "127.0.0.1";

/// So that a test may have several databases. A test program that another one starts, to kill it in
/// mid-run, works on that one's database.
QString NewDatabaseFile()
{
    static int count = 0;
    // Only the first call takes the variable; the other databases are numbered by the same count,
    // from nomina1.db on.
    if (count++ == 0 && qEnvironmentVariableIsSet("VORELA_TEST_DATABASE"))
        return qEnvironmentVariable("VORELA_TEST_DATABASE");
    return TestFolder() + QString("/nomina%1.db").arg(count);
}

/// Returns [session, user type].
Variant OpenLoggedIn(SDCOMConnection& connection, const TestServer& server, int company, const QString& user)
{
    const VariantArray login{
        "", user, server.Password(), "", company, TestServer::Program, ClientAddress, TestServer::Protocol,
        "N"};
    // Shared, since the connection keeps the handler after this returns and writes here again at
    // each later login.
    const auto output = std::make_shared<Variant>();
    connection.Close();
    connection.Address = server.Address();
    connection.AfterConnect = [&connection, login, output] {
        QString error;
        if (connection.AppServer().ProgramLogin(login, *output, error) != 0)
            throw Exception(error);
    };
    // Runs AfterConnect, so the output is filled by the time it is returned; a refused login
    // throws there.
    connection.Open();
    return *output;
}

} // namespace

// Members initialise in the order the class declares them, so the server is started before
// database_ opens the files.
TestServer::TestServer(const QString& databaseFile, const QString& address)
    : databaseFile_(databaseFile.isEmpty() ? NewDatabaseFile() : databaseFile), address_(address),
      process_(std::make_unique<ServerProcess>(databaseFile_, address_)),
      database_(std::make_unique<SqliteConnection>(DatabaseFiles(databaseFile_).OpenBoth()))
{
}

TestServer::~TestServer()
{
    ExpectCleanEnd();
}

QString TestServer::DatabaseFile() const
{
    return databaseFile_;
}

QString TestServer::RunsFile() const
{
    return DatabaseFiles(databaseFile_).RunsFile;
}

QString TestServer::Address() const
{
    return process_->Address();
}

QString TestServer::Password() const
{
    return process_->Password();
}

qint64 TestServer::ProcessId() const
{
    return process_->ProcessId();
}

int TestServer::LogIn(SDCOMConnection& connection, int company, const QString& user) const
{
    return OpenLoggedIn(connection, *this, company, user).At(0).AsInteger();
}

void TestServer::OpenSession(SDCOMConnection& connection, int company, const QString& user) const
{
    const Variant session = OpenLoggedIn(connection, *this, company, user);
    gInSessionID = session.At(0).AsInteger();
    gStTipoUsuario = session.At(1).AsString();
    gStProtocolo = Protocol;
    gStParSrv = Address();
    gStDirIP = ClientAddress;
    gStNombProg = Program;
    gStCodiUsua = gStParUsu = user;
    gStPassUsua = gStParPas = Password();
    gStCodiEmpr = gStParEmp = QString::number(company);
    Application().Tag = company;
}

void TestServer::Execute(const QString& sql) const
{
    database_->ExecuteScript(sql);
}

QList<VariantArray> TestServer::Rows(const QString& sql) const
{
    return database_->Select(sql).Rows;
}

Variant TestServer::Value(const QString& sql) const
{
    return database_->Value(sql);
}

QList<VariantArray> TestServer::ContractRows(const QString& condition) const
{
    QList<VariantArray> rows;
    for (const QString table :
         {"NM_SUSPG", "BI_EMPLE", "NM_CONTR", "NM_DECON", "NM_HOCOF", "NM_CUENT", "NM_DISEV"}) {
        // Names the columns one by one to leave out ACT_HORA, which differs from run to run;
        // ordering by the whole list makes two snapshots comparable.
        const QString columns = Value("SELECT group_concat(name) FROM pragma_table_info('" + table +
                                      "') WHERE name <> 'ACT_HORA'")
                                    .AsString();
        rows << Rows(QString("SELECT %1 FROM %2 WHERE %3 ORDER BY %1").arg(columns, table, condition));
    }
    return rows;
}

void TestServer::Kill()
{
    // A second Kill does nothing, and the flag tells ExpectCleanEnd not to ask a killed server for
    // a clean end.
    if (std::exchange(killed_, true))
        return;
    // Process 0 would be our own group.
    ASSERT_GT(process_->ProcessId(), 0) << "The server had ended by itself";
    ::kill(static_cast<pid_t>(process_->ProcessId()), SIGKILL);
    process_->Stop();
}

void TestServer::Restart()
{
    // The old process must end before another opens the same files and takes the address, if one
    // was given.
    ExpectCleanEnd();
    process_ = std::make_unique<ServerProcess>(databaseFile_, address_);
    killed_ = false;
}

void TestServer::ExpectCleanEnd()
{
    // For a killed server the first operand decides, so Stop isn't called again.
    EXPECT_TRUE(killed_ || process_->Stop()) << "The server did not end cleanly";
}
