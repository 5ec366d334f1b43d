#include "platform/runtime/Files.h"
#include "tests/e2e/Desk.h"

#include <QDir>
#include <QProcess>

namespace {

/// Runs the commands of the README's section on a database of one's own, as a user would in a copy of the
/// project, and returns the database that they make.
QString DatabaseByTheReadme()
{
    const QDir source(VORELA_SOURCE_DIR);
    const QString readme = ReadTextFile(source.filePath("README.md"));
    const qsizetype section = readme.indexOf("### Your own database");
    const qsizetype start = readme.indexOf("```sh\n", section) + 6;
    if (section < 0 || start < 6)
        throw Exception("The README shows no command that makes a database");
    const QString commands = readme.mid(start, readme.indexOf("```", start) - start);

    // Only the folders, so that a database that the user made in the project stays out of reach.
    for (const QString& folder : source.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        QFile::link(source.filePath(folder), TestFolder() + "/" + folder);
    QProcess shell;
    shell.setWorkingDirectory(TestFolder());
    shell.start("bash", {"-euo", "pipefail", "-c", commands});
    if (!shell.waitForFinished(60'000) || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        throw Exception("The README's commands failed: " + shell.readAllStandardError());
    return TestFolder() + "/nomina.db";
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

} // namespace
