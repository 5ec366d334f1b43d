/*
 * Checks that SessionNumbers hands out distinct numbers when servers share the same database
 * files. `Started` prepares the files, opens them and reserves a first block; the tests then call
 * Take as logins would. The count stored in the runs file is the shared state, so one test crosses
 * blocks from two connections and the other holds that file locked.
 */
#include "suite/server/Login.h"
#include "suite/server/database/DatabaseFiles.h"
#include "tests/support/Testing.h"

namespace {

/// Small enough that a few logins cross several blocks.
constexpr int Block = 4;

/// As a server starts on the files.
struct Started {
    explicit Started(const DatabaseFiles& files) : Database(PreparedAndOpen(files))
    {
        Sessions.ReserveFirst(Database);
    }

    static SqliteConnection PreparedAndOpen(const DatabaseFiles& files)
    {
        files.Prepare();
        return files.OpenBoth();
    }

    SqliteConnection Database;
    SessionNumbers Sessions{Block};
};

TEST(SessionNumbers, TwoServersOnOneFileAndARestartedOneNeverTakeTheSameAcrossBlocks)
{
    const DatabaseFiles files(TestFolder() + "/nomina.db");
    QList<int> taken;
    {
        // Both end with this scope, so the restarted one finds only what the files hold.
        Started here(files);
        Started there(files);
        for (int login = 0; login < 3 * Block; ++login)
            taken << here.Sessions.Take(here.Database) << there.Sessions.Take(there.Database);
    }
    Started restarted(files);
    for (int login = 0; login < 2 * Block; ++login)
        taken << restarted.Sessions.Take(restarted.Database);
    EXPECT_EQ(QSet<int>(taken.cbegin(), taken.cend()).size(), taken.size());
}

TEST(SessionNumbers, GoOnWithWhatIsLeftWhileTheRunsFileIsHeld)
{
    const DatabaseFiles files(TestFolder() + "/nomina.db");
    Started started(files);
    SessionNumbers& sessions = started.Sessions;
    SqliteConnection& database = started.Database;
    SqliteConnection holder(files.RunsFile);

    QList<int> taken;
    // Takes the write lock at once, so these four logins must live on the block reserved at the
    // start.
    holder.ExecuteScript("BEGIN IMMEDIATE");
    for (int login = 0; login < Block; ++login)
        taken << sessions.Take(database);
    holder.ExecuteScript("ROLLBACK");
    for (int login = 0; login < Block; ++login)
        taken << sessions.Take(database);
    EXPECT_EQ(QSet<int>(taken.cbegin(), taken.cend()).size(), 2 * Block);
    // Eight logins leave 12 stored, a block more than was taken.
    EXPECT_EQ(SqliteConnection(files.RunsFile).Value("SELECT RMT_SESI FROM GN_SESIO").AsInteger(), 3 * Block);
}

} // namespace
