#include "platform/runtime/Files.h"
#include "tests/e2e/Desk.h"

#include <QDir>
#include <QProcess>

namespace {

/// The commands of the README's section on a database of one's own.
QString CommandsOfTheReadme()
{
    const QString readme = ReadTextFile(QDir(VORELA_SOURCE_DIR).filePath("README.md"));
    const qsizetype section = readme.indexOf("### Your own database");
    const qsizetype start = readme.indexOf("```sh\n", section) + 6;
    if (section < 0 || start < 6)
        throw Exception("The README shows no command that makes a database");
    return readme.mid(start, readme.indexOf("```", start) - start);
}

/// Runs the program in the folder, and returns what it wrote.
QString RunIn(const QString& folder, const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(60'000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        throw Exception(program + " failed: " + process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

/// Runs the README's commands as a user would in a copy of the project, and returns the database that they
/// make.
QString DatabaseByTheReadme()
{
    // Only the folders, so that a database that the user made in the project stays out of reach.
    const QDir source(VORELA_SOURCE_DIR);
    for (const QString& folder : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QFile::link(source.filePath(folder), TestFolder() + "/" + folder);
    RunIn(TestFolder(), "bash", {"-euo", "pipefail", "-c", CommandsOfTheReadme()});
    return TestFolder() + "/nomina.db";
}

/// A clone of the project, as committed, with the database that the README's commands make in it.
QString CloneWithTheReadmesDatabase()
{
    const QString clone = TestFolder() + "/clone";
    RunIn(TestFolder(), "git", {"clone", "--quiet", "--no-hardlinks", VORELA_SOURCE_DIR, clone});
    RunIn(clone, "bash", {"-euo", "pipefail", "-c", CommandsOfTheReadme()});
    return clone + "/nomina.db";
}

/// A clerk whose database holds only what the README says that it needs.
class OwnDatabase : public Desk {
protected:
    OwnDatabase() : Desk(DatabaseByTheReadme()) {}

    QString Pending() const
    {
        return Server
            .Value("select group_concat(cast(COD_EMPL as integer)) from NM_SUSPG where EST_ACTU = 'N'")
            .AsString();
    }
};

TEST_F(OwnDatabase, MovesAContractByContractAndTheRestInGroup)
{
    Open();
    ASSERT_EQ(Pending(), "1015000001,1015000002");

    OpenPopulation({{"COD_EMPL", "1015000001"}});
    EXPECT_EQ(Text("tabRegistros"), "Registros a procesar: 1");
    LookUp("VPFldcod_esca", "ACT");
    Substitute(Satisfactory);
    EXPECT_EQ(Pending(), "1015000002");
    EXPECT_EQ(Server.Value("select COD_ESCA from NM_CONTR where COD_EMPR = 2 and COD_EMPL = 1015000001"),
              "ACT");

    Choose("DBRdgPrcSust", "0");
    OpenPopulation();
    EXPECT_EQ(Text("tabRegistros"), "Registros a procesar: 1");
    LookUp("VPFldcod_esca", "ACT");
    // This one ends its old contract too.
    Click("DBChkIndIceo");
    LookUp("VPFldCOD_MDEJ", "SUS");
    Substitute(Satisfactory);
    EXPECT_EQ(Pending(), "");
    EXPECT_EQ(
        Server.Rows("select IND_ACTI, COD_MDEJ from NM_CONTR where COD_EMPR = 1 and COD_EMPL = 1015000002"),
        (QList<VariantArray>{{"I", "SUS"}}));
    EXPECT_EQ(Server.Value("select count(*) from NM_CONTR where COD_EMPR = 2 and COD_ESCA = 'ACT'"
                           " and IND_ACTI = 'A' and FEC_INGR = '2026-07-01'"),
              2);
}

/// The same database, made in a clone of the project.
class OwnDatabaseInTheProject : public Desk {
protected:
    OwnDatabaseInTheProject() : Desk(CloneWithTheReadmesDatabase()) {}

    QString Status() const { return RunIn(TestFolder() + "/clone", "git", {"status", "--porcelain"}); }
};

// Git sees none of the files that the database and its run log are kept in.
TEST_F(OwnDatabaseInTheProject, LeavesTheCloneAsGitHasItAfterTheCommandsAndARun)
{
    EXPECT_EQ(Status(), "") << "once the database is made";
    Open();
    OpenPopulation({{"COD_EMPL", "1015000001"}});
    LookUp("VPFldcod_esca", "ACT");
    Substitute(Satisfactory);
    EXPECT_EQ(Status(), "") << "after a run, with the server's files open";
    EXPECT_TRUE(Close());
    EXPECT_EQ(Status(), "") << "once the window has closed";
}

} // namespace
