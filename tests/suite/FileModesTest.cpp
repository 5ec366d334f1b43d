#include "tests/support/FileModes.h"

#include "platform/runtime/Files.h"
#include "suite/server/database/DatabaseFiles.h"
#include "tests/suite/ServerFixture.h"

#include <QRegularExpression>

namespace {

TEST(FileModes, TheServersDatabaseRunsFileAndJournalsAreItsOwnersAlone)
{
    const ScopedUmask umask(022);
    TestServer server;
    SDCOMConnection client;
    server.LogIn(client);

    for (const QString& file : {server.DatabaseFile(), server.RunsFile()})
        for (const char* suffix : {"", "-wal", "-shm"})
            EXPECT_EQ(ModeOf(file + suffix), "600") << (file + suffix).toStdString();

    // A database that exists keeps the mode that its user gave it.
    server.Kill();
    ASSERT_TRUE(QFile::setPermissions(server.DatabaseFile(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    server.Restart();
    server.LogIn(client);
    EXPECT_EQ(ModeOf(server.DatabaseFile()), "640");
}

// Each of the two that follow stands without the other: the server's umask would hide a draft made at the
// umask's mode, and the draft a server that kept its parent's umask.

TEST(FileModes, ANewDatabaseIsItsOwnersAloneWhateverTheUmaskOfItsMaker)
{
    const ScopedUmask umask(022);
    const DatabaseFiles files(TestFolder() + "/nomina.db");
    files.Prepare();
    for (const QString& file : {files.DataFile, files.RunsFile})
        EXPECT_EQ(ModeOf(file), "600") << file.toStdString();
}

// What the server's libraries make of their own accord, such as the lock files of a database that is being
// prepared, gets the server's umask.
TEST(FileModes, TheServerKeepsWhatItsLibrariesMakeItsOwnersAlone)
{
    const ScopedUmask umask(022);
    const TestServer server;
    const QString status = ReadTextFile(QString("/proc/%1/status").arg(server.ProcessId()));
    EXPECT_EQ(QRegularExpression(R"(Umask:\s*(\d+))").match(status).captured(1), "0077");
}

} // namespace
