/*
 * Starts the server program as a real process and checks how it treats its database file, the runs
 * file beside it and its socket address, through kills, restarts, signals and refusals. Where a
 * working server is needed, a test holds a TestServer and logs clients in to it; where a refusal
 * is expected, it reads the Ending that RunServer returns or catches what a ServerProcess raises.
 * What survived is judged from outside: by session numbers that keep rising, by the companies left
 * after a deletion, and by what stands on disk.
 */
#include "platform/runtime/Files.h"
#include "tests/suite/ServerFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QThread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <thread>
#include <tuple>
#include <vector>

namespace {

/// How the server program ended, given no more input than a password, and what it wrote.
struct Ending {
    // -1 stands for an end other than a normal exit, such as a crash.
    int ExitCode = 0;
    QString Output;
    // Standard error without its outer blanks, so that a complaint of one line holds no line break
    // at all.
    QString Complaint;
};

// The default environment is read anew at each call, so a TMPDIR that a test has set by then
// reaches the server.
Ending RunServer(const QString& databaseFile, const QString& address,
                 const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + "/vorela-server", {databaseFile, address});
    process.write("contraseña\n");
    // Closes only once the password has been written; after it the server finds the end of its
    // input.
    process.closeWriteChannel();
    // An expectation and not an assertion, since a fatal one can't leave a function that returns a
    // value.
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
    // A last look, for a condition that came true during the final sleep.
    return condition();
}

TEST(ServerProcess, KeepsAnExistingDatabaseAndNeverRepeatsASessionNumber)
{
    TestServer server;
    SDCOMConnection client;
    const int first = server.LogIn(client);
    // Leaves companies 1 and 2 as a mark: a restart that filled the database afresh would bring
    // back the others, and the count at the end would not be 2.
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
    std::vector<std::thread> starts;
    starts.reserve(stopped.size());
    // Each thread writes an element of its own, which is a separate object in an array of bool; a
    // std::vector<bool> would pack them into shared bytes. They are read only after the joins.
    for (bool& clean : stopped)
        starts.emplace_back([&folder, &clean] { clean = ServerProcess(folder + "/new.db").Stop(); });
    for (std::thread& start : starts)
        start.join();
    EXPECT_THAT(stopped, testing::Each(true));

    // The patterns also match drafts and locks, so one left behind by any of the four starts would
    // show up here.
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
        // The braces matter: with parentheses this would declare a variable called file instead of
        // starting a server on it.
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
    // The same kind of mark as above: two companies must still be there after the refusals and the
    // restart.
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
        // The database is the one that the live server is using, so each complaint must be about
        // the address.
        const Ending ending = RunServer(live.DatabaseFile(), address);
        EXPECT_NE(ending.ExitCode, 0) << address.toStdString();
        EXPECT_EQ(ending.Output, "");
        EXPECT_THAT(ending.Complaint,
                    testing::AllOf(HasText(address), HasText(reason), testing::Not(HasText("\n"))));
    }
    EXPECT_TRUE(QFileInfo(live.DatabaseFile()).isFile());
    EXPECT_TRUE(QFileInfo(live.RunsFile()).isFile());
    EXPECT_TRUE(QFileInfo(folder).isDir());
    // The names begin with a dot, which AllEntries leaves out unless Hidden is given too.
    EXPECT_EQ(QDir(TestFolder()).entryList({".vorela-*"}, QDir::AllEntries | QDir::Hidden), QStringList());

    // The first server is still reachable, and its files go on.
    SDCOMConnection another;
    EXPECT_GT(live.LogIn(another), first);
    live.Restart();
    // The second login got at least first + 1, so this one must be beyond it: if the first was 5,
    // the second was 6 or more, and this is 7 or more.
    EXPECT_GT(live.LogIn(another), first + 1);
    EXPECT_EQ(another.AppServer().GetRecords("DtsPTemporal", "SELECT * FROM GN_EMPRE", {}).Rows.size(), 2);
}

/// Points TMPDIR, where the clients look for a bare name, at the test's folder while it lives.
class TemporaryFolderHere {
public:
    // The former value is already kept by now, as members are initialized before the constructor's
    // body runs.
    TemporaryFolderHere() { qputenv("TMPDIR", TestFolder().toUtf8()); }
    ~TemporaryFolderHere() { former_ ? qputenv("TMPDIR", *former_) : qunsetenv("TMPDIR"); }
    Q_DISABLE_COPY_MOVE(TemporaryFolderHere)

private:
    // Tells a variable that was not set from one set to nothing, so that the destructor unsets it
    // only in the first case.
    const std::optional<QByteArray> former_ =
        qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt;
};

TEST(ServerProcess, SaysWhyItRefusesAnAddressAndMakesNoDatabaseThen)
{
    // Declared before the server, so that it is in force when that starts and is undone only after
    // that has ended.
    const TemporaryFolderHere temporary;
    TestServer live;
    const QString database = TestFolder() + "/nueva.db";
    const QString missing = TestFolder() + "/carpeta";
    // A name with a folder but no root lies in the temporary folder too, as the clients read it.
    const std::tuple<QString, QString, QString> cases[] = {
        {"carpeta/servidor", missing + "/servidor", "la carpeta '" + missing + "' no existe"},
        {missing + "/servidor", missing + "/servidor", "la carpeta '" + missing + "' no existe"},
        {live.Address(), live.Address(), "hay allí un socket en uso"},
        {live.DatabaseFile(), live.DatabaseFile(), "lo que hay allí no es un socket"},
    };
    for (const auto& [address, path, reason] : cases) {
        const Ending ending = RunServer(database, address);
        EXPECT_NE(ending.ExitCode, 0) << address.toStdString();
        // Both values go in with one call, so a percent sign within the path is not taken for a
        // placeholder.
        EXPECT_EQ(ending.Complaint, QString("El servidor no puede atender en '%1': %2.").arg(path, reason));
        // The address must be refused before the database is made; a file left by one case would
        // also spoil the next.
        EXPECT_FALSE(FileExists(database)) << address.toStdString();
        EXPECT_FALSE(FileExists(database + ".runs")) << address.toStdString();
    }
}

TEST(ServerProcess, NeverRemovesASocketThatIsNotItsOwn)
{
    // A dead socket at the address; a live one that takes its place just as the server moves it aside; and
    // a file that takes the address once the live one is aside, so that it can't be put back.
    const QString address = TestFolder() + "/servidor";
    const QString live = TestFolder() + "/vivo";
    // Binds and listens but never accepts: the kernel completes a connection from the queue. The
    // path must fit in sun_path with its closing null, which the zeroed structure supplies.
    // Closing the descriptor leaves the socket's file behind, which is how the dead one is made.
    const auto listening = [](const QString& path) {
        const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un name{};
        name.sun_family = AF_UNIX;
        const QByteArray native = QFile::encodeName(path);
        std::memcpy(name.sun_path, native.constData(), native.size());
        EXPECT_EQ(::bind(descriptor, reinterpret_cast<const sockaddr*>(&name), sizeof name), 0);
        EXPECT_EQ(::listen(descriptor, 4), 0);
        return descriptor;
    };
    ::close(listening(address));
    const int answering = listening(live);
    const auto closeLive = qScopeGuard([answering] { ::close(answering); });
    // Device and inode identify the socket after a rename, whatever it is called by then.
    struct stat liveFile {};
    ASSERT_EQ(::lstat(QFile::encodeName(live).constData(), &liveFile), 0);
    WriteFile(TestFolder() + "/otro", "otro");

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set only in the environment handed to the server, so the test's own process is not affected.
    environment.insert("LD_PRELOAD", QCoreApplication::applicationDirPath() + "/libaddress-race.so");
    // The address sanitizer's runtime comes second then, which it would refuse.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    environment.insert("ADDRESS_RACE_PATH", address);
    environment.insert("ADDRESS_RACE_LIVE", live);
    environment.insert("ADDRESS_RACE_TAKER", TestFolder() + "/otro");
    const Ending ending = RunServer(TestFolder() + "/nueva.db", address, environment);
    EXPECT_NE(ending.ExitCode, 0);
    EXPECT_THAT(ending.Complaint, HasText("socket en uso"));
    EXPECT_EQ(ReadFile(address), "otro");

    // The live socket is still somewhere in the folder, where its server answers.
    QStringList kept;
    // Sockets are listed only with System, and names that begin with a dot only with Hidden;
    // AllDirs lets the search go down into folders.
    for (QDirIterator found(TestFolder(), QDir::System | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot,
                            QDirIterator::Subdirectories);
         found.hasNext();) {
        struct stat file {};
        if (::lstat(QFile::encodeName(found.next()).constData(), &file) == 0 &&
            file.st_ino == liveFile.st_ino && file.st_dev == liveFile.st_dev)
            kept << found.filePath();
    }
    // Fatal, because the next lines use the first element.
    ASSERT_EQ(kept.size(), 1);
    QLocalSocket client;
    client.connectToServer(kept[0]);
    EXPECT_TRUE(client.waitForConnected(20'000)) << kept[0].toStdString();
}

TEST(ServerProcess, TakesABareNameInTheTemporaryFolderAndTheSocketOfOneThatDied)
{
    const TemporaryFolderHere temporary;
    const QString socket = TestFolder() + "/servidor";

    {
        TestServer server({}, "servidor");
        SDCOMConnection client;
        EXPECT_EQ(Raised([&] { server.LogIn(client); }), "(nothing raised)");
        EXPECT_TRUE(QFileInfo(socket).exists());
        // A killed server can't tidy up, so its socket's file remains and the restart meets a dead
        // socket at its own address.
        server.Kill();
        ASSERT_TRUE(QFileInfo(socket).exists());

        server.Restart();
        EXPECT_EQ(Raised([&] { server.LogIn(client); }), "(nothing raised)");
    }
    // The server has ended in an orderly way at the close of the block, and has taken its socket
    // with it.
    EXPECT_FALSE(QFileInfo(socket).exists());
}

TEST(ServerProcess, RemovesItsAddressAtItsEndOnlyWhileThatIsItsOwnSocket)
{
    const QString address = TestFolder() + "/servidor";
    {
        const TestServer server({}, address);
        WriteFile(address + ".nuevo", "otro");
        // A rename puts a plain file in the socket's place in one step; writing to the address
        // itself would fail, as a socket can't be opened as a file.
        ASSERT_EQ(std::rename(QFile::encodeName(address + ".nuevo"), QFile::encodeName(address)), 0);
    }
    EXPECT_EQ(ReadFile(address), "otro");
}

TEST(ServerProcess, EndsOnSigtermOrSigintAsAtTheEndOfItsInput)
{
    // A new server for each signal, as the first one has ended by the second round.
    for (const int signal : {SIGTERM, SIGINT}) {
        TestServer server;
        SDCOMConnection client;
        server.LogIn(client);
        ASSERT_EQ(::kill(pid_t(server.ProcessId()), signal), 0);
        // The address disappears as the server ends, so this waits for the signal to have been
        // acted on before the client tries its call.
        EXPECT_TRUE(Eventually([&] { return !QFileInfo::exists(server.Address()); })) << signal;
        EXPECT_THAT(Raised([&] { client.AppServer().BuscarFechaServidor(); }),
                    HasText("servidor de aplicaciones"));
        // The test server checks, at its end, that it exited cleanly.
    }
}

} // namespace
