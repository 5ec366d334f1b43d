#include "tests/support/FileModes.h"

#include "tests/suite/ServerFixture.h"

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

} // namespace
