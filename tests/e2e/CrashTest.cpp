// A run of a thousand contracts whose server, or whose host, dies at a moment chosen at random. The rounds
// are seeded: VORELA_CRASH_ROUNDS and VORELA_HOST_CRASH_ROUNDS give their numbers (3 and 1 by default),
// VORELA_CRASH_SEED the first seed; scripts/crash runs the long form.

#include "tests/e2e/Desk.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <iostream>

namespace {

constexpr int Copies = 50;
constexpr qint64 CopyStep = 10'000'000'000;
/// The sample's pending contracts, each copied so often.
constexpr int Contracts = 20 * Copies;
constexpr int Patience = 300'000;
/// Tells a copy of this program that it is the other host, and which database it works on.
constexpr const char* ChildDatabase = "VORELA_TEST_DATABASE";

int Setting(const char* name, int fallback)
{
    bool valid = false;
    const int value = qEnvironmentVariableIntValue(name, &valid);
    return valid ? value : fallback;
}

/// Company 1's pending contracts, made a thousand: each employee, with all their rows in every company, is
/// copied under numbers that differ by whole steps. The destination gets the one post that it lacked, so
/// that a run that is not interrupted moves them all.
void MakeAThousand(const TestServer& server)
{
    const QString employees = "(SELECT COD_EMPL FROM NM_SUSPG WHERE COD_EMPR = 1 AND EST_ACTU = 'N')";
    QString script = MissingPost + ";";
    for (const VariantArray& table : server.Rows(
             "SELECT name FROM sqlite_schema S WHERE type = 'table' AND EXISTS "
             "(SELECT 1 FROM pragma_table_info(S.name) WHERE name = 'COD_EMPL') AND name NOT LIKE 'GN_%'")) {
        const QString name = table[0].AsString();
        QStringList columns;
        for (const VariantArray& column :
             server.Rows("SELECT name FROM pragma_table_info('" + name + "') ORDER BY cid"))
            columns << column[0].AsString();
        QStringList copied = columns;
        copied[columns.indexOf("COD_EMPL")] = QString("COD_EMPL + N * %1").arg(CopyStep);
        script += QString("WITH RECURSIVE C(N) AS (SELECT 1 UNION ALL SELECT N + 1 FROM C WHERE N < %1) "
                          "INSERT INTO %2 (%3) SELECT %4 FROM %2, C WHERE COD_EMPL IN %5;")
                      .arg(Copies - 1)
                      .arg(name, columns.join(','), copied.join(','), employees);
    }
    server.Execute(script);
}

/// Every row of each employee of the population, by employee; the number itself and the time of writing
/// are left out, so that the copies of one employee read the same.
QMap<qint64, QString> Rows(const TestServer& server)
{
    QMap<qint64, QString> rows;
    for (const QString table :
         {"BI_EMPLE", "NM_CONTR", "NM_DECON", "NM_HOCOF", "NM_CUENT", "NM_DISEV", "NM_HSUEL", "NM_SUSPG"}) {
        const QString values = server
                                   .Value("SELECT group_concat('quote(' || name || ')', '||'',''||') FROM "
                                          "pragma_table_info('" +
                                          table + "') WHERE name NOT IN ('ACT_HORA', 'COD_EMPL')")
                                   .AsString();
        for (const VariantArray& row : server.Rows(
                 QString("SELECT E, group_concat(R, ' | ') FROM (SELECT CAST(COD_EMPL AS INTEGER) E, %1 R "
                         "FROM %2 ORDER BY E, R) WHERE E IN (SELECT CAST(COD_EMPL AS INTEGER) FROM NM_SUSPG "
                         "WHERE COD_EMPR = 1) GROUP BY E")
                     .arg(values, table)))
            rows[qint64(row[0].AsFloat())] += table + ": " + row[1].AsString() + "\n";
    }
    return rows;
}

class Crash : public Desk, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        if (!qEnvironmentVariableIsSet(ChildDatabase))
            MakeAThousand(Server);
        before_ = Rows(Server);
        ASSERT_EQ(before_.size(), Contracts);
    }

    /// A random moment of the run: while the server counts the contracts, from none to all, or, in one round
    /// of five, once its transaction has committed and before the client has heard of it.
    int Moment() const
    {
        return QRandomGenerator(Setting("VORELA_CRASH_SEED", 8) + GetParam()).bounded(Contracts * 5 / 4 + 1);
    }

    /// Opens the population in group mode and starts the run; the action runs once the moment (see Moment)
    /// has come. Returns the messages that the run gave.
    QStringList RunUntil(
        int moment, const Action& action, const Action& beforeTheStart = [] {})
    {
        Open();
        Choose("DBRdgPrcSust", "0");
        OpenPopulation();
        EXPECT_EQ(Text("tabRegistros"), QString("Registros a procesar: %1").arg(Pending()));
        Type("DBEdtCodEsca", "ACT");
        beforeTheStart();

        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (IsShown("tabProgreso") && Reached(moment)) {
                watch.stop();
                action();
            }
        });
        watch.start(2);
        const qsizetype shown = User().Shown.size();
        User().Expect("Se va a iniciar el proceso de sustitución patronal");
        User().Otherwise = [](const Prompt&) { return true; };
        Click("BitBtnAcepta");
        User().Otherwise = {};
        QStringList messages;
        for (const Prompt& prompt : User().Shown.mid(shown + 1))
            messages << prompt.Text;
        return messages;
    }

    bool Reached(int moment) const { return moment <= Contracts ? Counted() >= moment : Moved() > 0; }

    /// What the server has counted in its process register, which it writes outside the transaction.
    int Counted() const
    {
        try {
            return Server.Value("SELECT coalesce(max(NRO_REGI), 0) FROM GN_RGPRO").AsInteger();
        } catch (const Exception&) {
            return 0; // The server holds the file for a moment.
        }
    }

    /// What is committed.
    int Moved() const
    {
        try {
            return Contracts - Pending();
        } catch (const Exception&) {
            return 0;
        }
    }

    int Pending() const
    {
        return Server.Value("SELECT count(*) FROM NM_SUSPG WHERE COD_EMPR = 1 AND EST_ACTU = 'N'")
            .AsInteger();
    }

    /// After a crash: the files are whole, and the user, who got a message, can leave; a success was
    /// announced only for a run that was all committed. A second run moves what is left; then every contract
    /// that had been touched is as that run leaves it, and each copy of an employee reads like the others.
    void ExpectWholeContractsAndFinish(const std::optional<QStringList>& messages)
    {
        EXPECT_EQ(Server.Value("PRAGMA integrity_check").AsString(), "ok");
        if (messages) {
            EXPECT_THAT(*messages, testing::Not(testing::IsEmpty()));
            if (messages->contains(Satisfactory)) {
                EXPECT_EQ(Pending(), 0) << "success was announced for a run that wasn't all committed";
            }
            // Closing may say again that the server is gone.
            User().Otherwise = [](const Prompt&) { return true; };
            EXPECT_TRUE(Close());
            User().Otherwise = {};
        }
        const QMap<qint64, QString> afterCrash = Rows(Server);

        if (Pending() > 0) {
            Open();
            Choose("DBRdgPrcSust", "0");
            OpenPopulation();
            Type("DBEdtCodEsca", "ACT");
            Substitute(Satisfactory);
        }
        EXPECT_EQ(Pending(), 0);

        const QMap<qint64, QString> after = Rows(Server);
        ASSERT_EQ(after.keys(), afterCrash.keys());
        int moved = 0;
        for (const auto [employee, rows] : after.asKeyValueRange()) {
            const QString& crashed = afterCrash[employee];
            if (crashed != rows) {
                EXPECT_EQ(crashed, before_[employee]) << "contract " << employee << " was half moved";
            } else {
                ++moved;
            }
            EXPECT_EQ(rows, after[employee % CopyStep]) << employee;
        }
        ExpectLikeAnUninterruptedRun(after, moved == 0);
        std::cout << "      " << moved << " of " << Contracts << " had moved before the crash; "
                  << (messages ? messages->join(" / ").toStdString() : "") << "\n";
    }

    /// What a run that nothing interrupted leaves is the same in every round. The first round of this
    /// program that had moved nothing before its crash gives it, since only its second run moved.
    static void ExpectLikeAnUninterruptedRun(const QMap<qint64, QString>& rows, bool uninterrupted)
    {
        static QMap<qint64, QString> reference;
        if (reference.isEmpty() && uninterrupted)
            reference = rows;
        if (!reference.isEmpty()) {
            EXPECT_EQ(rows, reference);
        }
    }

    QMap<qint64, QString> before_;
};

TEST_P(Crash, ALostServerLeavesEachContractWholeAndASecondRunFinishes)
{
    const QStringList messages = RunUntil(Moment(), [this] { Server.Kill(); });
    Server.Restart();
    ExpectWholeContractsAndFinish(messages);
}

INSTANTIATE_TEST_SUITE_P(Round, Crash, testing::Range(0, Setting("VORELA_CRASH_ROUNDS", 3)));

/// The same, when the host dies: a copy of this program runs the population, and is killed.
class HostCrash : public Crash {
protected:
    /// The copies of the server that work on this test's database.
    QList<qint64> Servers() const
    {
        QList<qint64> found;
        for (const QString& process : QDir("/proc").entryList({"[0-9]*"}, QDir::Dirs)) {
            QFile file("/proc/" + process + "/cmdline");
            if (file.open(QIODevice::ReadOnly) &&
                file.readAll().contains('\0' + Server.DatabaseFile().toUtf8() + '\0') &&
                QFile("/proc/" + process + "/exe").symLinkTarget().endsWith("/vorela-server"))
                found << process.toLongLong();
        }
        return found;
    }

    /// Starts a copy of this program, with its own server on this test's database, that runs the population.
    void StartHost()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(ChildDatabase, Server.DatabaseFile());
        // What it leaves when it is killed goes with this test's folder.
        environment.insert("TMPDIR", TestFolder());
        host.setProcessEnvironment(environment);
        host.setProcessChannelMode(QProcess::ForwardedChannels);
        host.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=OtherHost.RunsThePopulation"});
        ASSERT_TRUE(host.waitForStarted());
    }

    /// Holds whichever ends first: once the events have told of the host's end, waitForFinished answers
    /// false at once.
    bool HostEnded()
    {
        return QTest::qWaitFor([this] { return host.state() == QProcess::NotRunning; }, Patience);
    }

    QProcess host;
};

TEST_P(HostCrash, LeavesEachContractWholeAndASecondRunFinishes)
{
    const QList<qint64> ours = Servers();
    StartHost();
    const int moment = Moment();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return (Servers().size() > ours.size() && Reached(moment)) ||
                   host.state() == QProcess::NotRunning;
        },
        Patience));
    host.kill();
    ASSERT_TRUE(HostEnded());
    // Its server notices, and ends; the test's own server lives on.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Servers() == ours; }, Patience));

    // What the host said, if it had the time, its own test checked.
    ExpectWholeContractsAndFinish(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Round, HostCrash, testing::Range(0, Setting("VORELA_HOST_CRASH_ROUNDS", 1)));

class TwoHosts : public HostCrash {};

TEST_F(TwoHosts, ThatRunTheSamePopulationOnOneDatabaseMoveEachContractOnce)
{
    // Each contract takes long enough for the second run to start while the first is under way.
    Server.Execute("CREATE TRIGGER SLOW AFTER UPDATE ON NM_SUSPG BEGIN SELECT count(*) FROM (WITH RECURSIVE "
                   "N(I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 20000) SELECT I FROM N); END");
    const QList<qint64> ours = Servers();
    const QStringList messages = RunUntil(
        0, [] {},
        [&] {
            StartHost();
            ASSERT_TRUE(
                QTest::qWaitFor([&] { return Servers().size() > ours.size() && Counted() > 0; }, Patience));
            EXPECT_LT(Counted(), Contracts);
        });
    ASSERT_TRUE(HostEnded());
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(host.exitCode(), 0);

    EXPECT_THAT(messages, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(Pending(), 0);
    EXPECT_EQ(Server.Value("SELECT count(*) FROM NM_CONTR WHERE COD_EMPR = 2 AND SUS_PATR = 'S'"), Contracts);
    const QMap<qint64, QString> after = Rows(Server);
    for (const auto [employee, rows] : after.asKeyValueRange())
        EXPECT_EQ(rows, after[employee % CopyStep]) << employee;
    ExpectLikeAnUninterruptedRun(after, false);
}

/// The other host of HostCrash and TwoHosts, which only the copy of this program that plays it has. Its
/// server works on the parent's database.
class OtherHost : public Crash {
    void TestBody() override
    {
        const QStringList messages = RunUntil(0, [] {});
        EXPECT_THAT(messages, testing::Not(testing::IsEmpty()));
    }
};

[[maybe_unused]] const bool otherHost =
    qEnvironmentVariableIsSet(ChildDatabase) &&
    testing::RegisterTest("OtherHost", "RunsThePopulation", nullptr, nullptr, __FILE__, __LINE__,
                          []() -> Crash* { return new OtherHost; });

} // namespace
