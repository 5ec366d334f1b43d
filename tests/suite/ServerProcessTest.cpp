#include "platform/runtime/Files.h"
#include "tests/suite/ServerFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QScopeGuard>
#include <QThread>

#include <array>
#include <csignal>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

/// How the server program ended, given no more input than a password, and what it wrote.
struct Ending {
    int ExitCode = 0;
    QString Output;
    QString Complaint;
};

Ending RunServer(const QString& databaseFile, const QString& address)
{
    QProcess process;
    process.start(QCoreApplication::applicationDirPath() + "/vorela-server", {databaseFile, address});
    process.write("contraseña\n");
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60'000));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError()).trimmed()};
}

/// The server does it on its own time; this only gives up after a while.
bool Eventually(const std::function<bool()>& condition)
{
    for (QDeadlineTimer deadline(20'000); !deadline.hasExpired(); QThread::msleep(10))
        if (condition())
            return true;
    return condition();
}

TEST(ServerProcess, KeepsAnExistingDatabaseAndNeverRepeatsASessionNumber)
{
    TestServer server;
    SDCOMConnection client;
    const int first = server.LogIn(client);
    server.Execute("DELETE FROM GN_EMPRE WHERE COD_EMPR > 2");

    server.Kill();
    EXPECT_THAT(Raised([&] { client.AppServer().BuscarFechaServidor(); }),
                HasText("servidor de aplicaciones"));
    server.Restart();

    EXPECT_GT(server.LogIn(client), first);
    EXPECT_EQ(client.AppServer().GetRecords("DtsPTemporal", "SELECT * FROM GN_EMPRE", {}).Rows.size(), 2);
}

TEST(ServerProcess, SeveralMayStartOnOneMissingFile)
{
    const QString folder = TestFolder() + "/data";
    ASSERT_TRUE(QDir().mkdir(folder));

    // Standard threads, whose joins the race checker follows.
    std::array<bool, 4> stopped{};
    {
        std::vector<std::jthread> starts;
        for (bool& clean : stopped)
            starts.emplace_back([&folder, &clean] { clean = ServerProcess(folder + "/new.db").Stop(); });
    }
    EXPECT_THAT(stopped, testing::Each(true));

    EXPECT_EQ(QDir(folder).entryList({"*.db", "*.runs", "*.draft*", "*.lock"}),
              QStringList({"new.db", "new.db.runs"}));
}

TEST(ServerProcess, RefusesWhatIsNoDatabaseOfTheSuiteAndLeavesItAlone)
{
    const QString file = TestFolder() + "/other.db";
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray("A letter, and no database. ").repeated(40), "no es una base de datos"},
        {"", "no tiene la tabla GN_EMPRE"},
    };
    for (const auto& [content, reason] : cases) {
        WriteFile(file, content);
        const QString line = Raised([&] { ServerProcess{file}; });
        EXPECT_THAT(line, testing::AllOf(HasText("other.db"), HasText(reason), testing::Not(HasText("\n"))));
        EXPECT_EQ(ReadFile(file), content);
        EXPECT_FALSE(FileExists(file + ".runs"));
    }
    EXPECT_THAT(Raised([] { ServerProcess{TestFolder() + "/nowhere/a.db"}; }), HasText("carpeta no existe"));
}

TEST(ServerProcess, RefusesAnAddressWhereSomethingElseStandsAndLeavesItAlone)
{
    TestServer live;
    SDCOMConnection client;
    const int first = live.LogIn(client);
    live.Execute("DELETE FROM GN_EMPRE WHERE COD_EMPR > 2");
    const QString folder = TestFolder() + "/carpeta";
    ASSERT_TRUE(QDir().mkdir(folder));

    const std::pair<QString, QString> cases[] = {
        {live.DatabaseFile(), "no es un socket"},
        {live.RunsFile(), "no es un socket"},
        {folder, "no es un socket"},
        {live.Address(), "socket en uso"},
    };
    for (const auto& [address, reason] : cases) {
        const Ending ending = RunServer(live.DatabaseFile(), address);
        EXPECT_NE(ending.ExitCode, 0) << address.toStdString();
        EXPECT_EQ(ending.Output, "");
        EXPECT_THAT(ending.Complaint,
                    testing::AllOf(HasText(address), HasText(reason), testing::Not(HasText("\n"))));
    }
    EXPECT_TRUE(QFileInfo(live.DatabaseFile()).isFile());
    EXPECT_TRUE(QFileInfo(live.RunsFile()).isFile());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(TestFolder()).entryList({".vorela-*"}, QDir::AllEntries | QDir::Hidden), QStringList());

    // The first server is still reachable, and its files go on.
    SDCOMConnection another;
    EXPECT_GT(live.LogIn(another), first);
    live.Restart();
    EXPECT_GT(live.LogIn(another), first + 1);
    EXPECT_EQ(another.AppServer().GetRecords("DtsPTemporal", "SELECT * FROM GN_EMPRE", {}).Rows.size(), 2);
}

TEST(ServerProcess, TakesABareNameInTheTemporaryFolderAndTheSocketOfOneThatDied)
{
    // Where the clients look for a bare name.
    const std::optional<QByteArray> temporary =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
    const auto restore =
        qScopeGuard([&] { temporary ? qputenv("TMPDIR", *temporary) : qunsetenv("TMPDIR"); });
    qputenv("TMPDIR", TestFolder().toUtf8());
    const QString socket = TestFolder() + "/servidor";

    {
        TestServer server({}, "servidor");
        SDCOMConnection client;
        EXPECT_EQ(Raised([&] { server.LogIn(client); }), "(nothing raised)");
        EXPECT_TRUE(QFileInfo(socket).exists());
        server.Kill();
        ASSERT_TRUE(QFileInfo(socket).exists());

        server.Restart();
        EXPECT_EQ(Raised([&] { server.LogIn(client); }), "(nothing raised)");
    }
    EXPECT_FALSE(QFileInfo(socket).exists());
}

TEST(ServerProcess, RemovesItsAddressAtItsEndOnlyWhileThatIsItsOwnSocket)
{
    const QString address = TestFolder() + "/servidor";
    {
        const TestServer server({}, address);
        WriteFile(address + ".nuevo", "otro");
        ASSERT_EQ(std::rename(QFile::encodeName(address + ".nuevo"), QFile::encodeName(address)), 0);
    }
    EXPECT_EQ(ReadFile(address), "otro");
}

TEST(ServerProcess, EndsOnSigtermOrSigintAsAtTheEndOfItsInput)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        TestServer server;
        SDCOMConnection client;
        server.LogIn(client);
        ASSERT_EQ(::kill(pid_t(server.ProcessId()), signal), 0);
        EXPECT_TRUE(Eventually([&] { return !QFileInfo::exists(server.Address()); })) << signal;
        EXPECT_THAT(Raised([&] { client.AppServer().BuscarFechaServidor(); }),
                    HasText("servidor de aplicaciones"));
        // The test server checks, at its end, that it exited cleanly.
    }
}

} // namespace
