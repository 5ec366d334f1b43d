#include "suite/server/Login.h"
#include "tests/support/Testing.h"

namespace {

/// Small enough that a few logins cross several blocks.
constexpr int Block = 4;

TEST(SessionNumbers, TwoServersOnOneFileAndARestartedOneNeverTakeTheSameAcrossBlocks)
{
    const DatabaseFiles files(TestFolder() + "/nomina.db");
    QList<int> taken;
    {
        SessionNumbers here(files, Block);
        SessionNumbers there(files, Block);
        SqliteConnection hereDatabase = files.OpenBoth();
        SqliteConnection thereDatabase = files.OpenBoth();
        for (int login = 0; login < 3 * Block; ++login)
            taken << here.Take(hereDatabase) << there.Take(thereDatabase);
    }
    SessionNumbers restarted(files, Block);
    SqliteConnection database = files.OpenBoth();
    for (int login = 0; login < 2 * Block; ++login)
        taken << restarted.Take(database);
    EXPECT_EQ(QSet<int>(taken.cbegin(), taken.cend()).size(), taken.size());
}

TEST(SessionNumbers, GoOnWithWhatIsLeftWhileTheRunsFileIsHeld)
{
    const DatabaseFiles files(TestFolder() + "/nomina.db");
    SessionNumbers sessions(files, Block);
    SqliteConnection database = files.OpenBoth();
    SqliteConnection holder(files.RunsFile);

    QList<int> taken;
    holder.ExecuteScript("BEGIN IMMEDIATE");
    for (int login = 0; login < Block; ++login)
        taken << sessions.Take(database);
    holder.ExecuteScript("ROLLBACK");
    for (int login = 0; login < Block; ++login)
        taken << sessions.Take(database);
    EXPECT_EQ(QSet<int>(taken.cbegin(), taken.cend()).size(), 2 * Block);
    EXPECT_EQ(SqliteConnection(files.RunsFile).Value("SELECT RMT_SESI FROM GN_SESIO").AsInteger(), 3 * Block);
}

} // namespace
