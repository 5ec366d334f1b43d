#include "suite/server/ApplicationServer.h"
#include "tests/suite/RunFixture.h"
#include "tests/suite/ServerWatch.h"

#include <QElapsedTimer>

#include <sqlite3.h>

#include <csignal>
#include <future>

namespace {

using testing::Contains;
using testing::Lt;

/// Rows that never end, for a statement that follows.
const QString Endless = "WITH RECURSIVE ENDLESS (X) AS (SELECT 1 UNION ALL SELECT X + 1 FROM ENDLESS) ";

/// The error text of a client's statement, or empty for a success.
QString ExecuteOn(SDCOMConnection& connection, const QString& sql)
{
    Variant output;
    QString error;
    return connection.AppServer().EjecutarSQL(VariantArray{sql}, output, error) == 0 ? QString() : error;
}

/// Another client's call, made on a thread of its own; it is cut off at the end of the test.
class OtherClient {
public:
    OtherClient(const TestServer& server, std::function<QString(SDCOMConnection&)> call)
        : answer_(std::async(std::launch::async, [this, &server, call = std::move(call)] {
              return Raised([&] {
                  server.LogIn(connection_);
                  const QString error = call(connection_);
                  if (!error.isEmpty())
                      throw Exception(error);
              });
          }))
    {
    }
    ~OtherClient()
    {
        connection_.Abort();
        if (answer_.valid())
            answer_.wait();
    }
    Q_DISABLE_COPY_MOVE(OtherClient)

    /// Whether the call has ended, without waiting for it.
    bool Answered() const { return answer_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    /// What the call raised, or "(nothing raised)"; given up after the patience.
    QString Answer()
    {
        return answer_.wait_for(std::chrono::milliseconds(ServerWatch::Patience)) == std::future_status::ready
                   ? answer_.get()
                   : "(no answer)";
    }

private:
    SDCOMConnection connection_;
    std::future<QString> answer_;
};

/// Whether a connection of the server holds the file's write lock.
bool Locked(const QString& file)
{
    SqliteConnection probe(file);
    sqlite3_busy_timeout(probe.Handle(), 0);
    if (sqlite3_exec(probe.Handle(), "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_BUSY)
        return true;
    sqlite3_exec(probe.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

/// Milliseconds that the action took.
template <typename Action>
qint64 Timed(Action action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    return timer.elapsed();
}

class ServerTime : public RunFixture {
protected:
    /// Until another client's statement holds the file.
    void AwaitLocked(const QString& file)
    {
        ASSERT_TRUE(watch.Awaits([&] { return Locked(file); })) << "The other client's statement never began";
    }

    ServerWatch watch{server};
};

/// Short enough to wait for, and far longer than any statement of the sample takes.
constexpr int Budget = 3000;

class StatementBudget : public ServerTime {
protected:
    static void SetUpTestSuite() { qputenv("VORELA_STATEMENT_BUDGET", QByteArray::number(Budget)); }
    static void TearDownTestSuite() { qunsetenv("VORELA_STATEMENT_BUDGET"); }
};

TEST_F(StatementBudget, EndsAClientsEndlessStatementsWhateverTheirShape)
{
    client.Timeout = std::chrono::minutes(1);
    const Table held = Held();
    const std::pair<QString, std::function<QString()>> shapes[] = {
        {"query", [&] { return Raised([&] { Query(Endless + "SELECT count(*) FROM ENDLESS"); }); }},
        {"update",
         [&] {
             return ExecuteOn(client, Endless + "UPDATE GN_EMPRE SET NOM_EMPR = NOM_EMPR"
                                                " WHERE (SELECT count(*) FROM ENDLESS) < 0");
         }},
        {"population",
         [&] {
             population = Endless + population + " AND (SELECT count(*) FROM ENDLESS) > 0";
             return CallFunction(client, "Procesar", Package(1, 1, 20, 20, held)).Error;
         }},
    };
    for (const auto& [shape, call] : shapes) {
        QString error;
        // Ten times the budget, which a busy machine doesn't take to notice it.
        EXPECT_THAT(Timed([&] { error = call(); }), Lt(10 * Budget)) << shape.toStdString();
        EXPECT_THAT(error, HasText("se interrumpió porque llevaba 3 segundos")) << shape.toStdString();
    }
    EXPECT_EQ(Count("NM_SUSPG WHERE EST_ACTU = 'S'"), 0);
    EXPECT_EQ(Query("SELECT count(*) FROM GN_EMPRE").Rows, QList<VariantArray>{{7}});
}

TEST_F(StatementBudget, AnotherClientsRunIsAnsweredOnceAnEndlessWriteIsEnded)
{
    OtherClient writer(server, [](SDCOMConnection& connection) {
        return ExecuteOn(connection, Endless + "UPDATE GN_EMPRE SET NOM_EMPR = NOM_EMPR"
                                               " WHERE (SELECT count(*) FROM ENDLESS) < 0");
    });
    AwaitLocked(server.DatabaseFile());

    client.Timeout = std::chrono::milliseconds(15 * Budget);
    FunctionReply reply;
    EXPECT_THAT(Timed([&] { EXPECT_EQ(Raised([&] { reply = RunAll(); }), "(nothing raised)"); }),
                Lt(10 * Budget));
    EXPECT_THAT(reply.Output, Contains("<%REGPROC%>20"));
    EXPECT_EQ(Count("NM_CONTR WHERE COD_EMPR = 2 AND SUS_PATR = 'S'"), 19);
    EXPECT_THAT(writer.Answer(), HasText("se interrumpió"));
}

TEST_F(ServerTime, LogsInWhileAnotherClientsStatementHoldsTheRunsFile)
{
    OtherClient deleting(server, [](SDCOMConnection& connection) {
        return ExecuteOn(connection,
                         Endless +
                             "DELETE FROM GN_DLOGE WHERE RMT_LOGP IN (SELECT X FROM ENDLESS WHERE X < 0)");
    });
    AwaitLocked(server.RunsFile());

    // Each is answered while the statement still holds the file, which it does for its whole budget.
    for (int login = 0; login < 3; ++login) {
        SDCOMConnection another;
        EXPECT_EQ(Raised([&] { server.LogIn(another); }), "(nothing raised)");
        EXPECT_FALSE(deleting.Answered()) << login;
        EXPECT_EQ(another.AppServer().GetRecords("DtsPTemporal", "SELECT 1", {}).Rows,
                  QList<VariantArray>{{1}});
    }
    EXPECT_THAT(deleting.Answer(), HasText("se interrumpió porque llevaba 10 segundos"));
}

TEST_F(ServerTime, AnswersALongListOfProgramsInTimeThatGrowsWithItsLength)
{
    // Split in quadratic time, 200,000 commas took 6.4 s, and these would take hours.
    const QString commas(4 << 20, u',');
    client.Timeout = std::chrono::minutes(2);
    Variant paths;
    client.AppServer().BuscarPathProgramaArreglo(VariantArray{commas}, "", "", "", paths);
    EXPECT_EQ(paths.At(0).AsString(), QStringList(commas.size() + 1, R"("")").join(','));

    server.Execute("UPDATE GN_PROGR SET RUT_PROG = '/opt/a b/cargos' WHERE COD_PROG = 'VBiCargo'");
    client.AppServer().BuscarPathProgramaArreglo(
        VariantArray{R"( "VBiCargo" ,x"y,"a""b" c,"abierto,VBICARGO,  ,)"}, "", "", "", paths);
    EXPECT_EQ(paths.At(0).AsString(), R"("/opt/a b/cargos","","","","/opt/a b/cargos","","")");
}

TEST_F(ServerTime, RefusesAListOfProgramsWhosePathsWouldNotFitInAValue)
{
    // The same long path two hundred times took 400 MB of text, and as much again in its reply.
    const QString path(1 << 20, u'p');
    server.Execute("UPDATE GN_PROGR SET RUT_PROG = replace(hex(zeroblob(524288)), '0', 'p')"
                   " WHERE COD_PROG = 'VBiCargo'");
    const QString list = QStringList(200, "VBiCargo").join(',');
    client.Timeout = std::chrono::minutes(1);
    QString refusal;
    const qint64 rise = watch.PeakRise([&] {
        refusal = Raised([&] {
            Variant paths;
            client.AppServer().BuscarPathProgramaArreglo(VariantArray{list}, "", "", "", paths);
        });
    });
    EXPECT_THAT(refusal, HasText("exceden el tamaño de una respuesta"));
    EXPECT_THAT(rise, Lt(150'000));

    Variant paths;
    client.AppServer().BuscarPathProgramaArreglo(VariantArray{"VBiCargo,VBiCargo"}, "", "", "", paths);
    EXPECT_EQ(paths.At(0).AsString(), QStringList(2, path).join(','));
}

/// Well above what the server takes for any of these requests, a fraction of a second, and far below the
/// minutes or hours that work growing with the square of their size took.
constexpr std::chrono::seconds AnswerPatience{60};

/// Names that differ in their text, all of the same length, so that none is told from another by its length.
QStringList DistinctNames(const QString& prefix, qsizetype count)
{
    QStringList names;
    for (qsizetype number = 0; number < count; ++number)
        names << prefix + QString::number(number).rightJustified(7, u'0');
    return names;
}

TEST_F(ServerTime, AnswersAStatementFullOfParametersInTimeThatGrowsWithItsLength)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The race checker takes minutes over requests of this size, on both sides";
#endif
    client.Timeout = AnswerPatience;
    const auto statement = [](const QStringList& names) {
        return "SELECT 1 WHERE 1 IN (:" + names.join(", :") + ')';
    };
    // Below the statement's limit, these took a minute; a request's length of them, hours.
    const QString longest = statement(DistinctNames("N", (1 << 20) / 12));
    EXPECT_EQ(ExecuteSql({longest}).Error,
              "La cantidad de valores no coincide con los parámetros de la sentencia.");
    QString whole = longest;
    while (whole.size() < (30 << 20))
        whole += longest;
    EXPECT_THAT(ExecuteSql({whole}).Error, HasText("excede el tamaño permitido: 1 MB para una sentencia"));
    EXPECT_THAT(Raised([&] { Query(whole); }),
                HasText("excede el tamaño permitido: 1 MB para una sentencia"));

    // Each found among many others at once, where a search of them all took minutes; the first of a name
    // stands.
    const QStringList names = DistinctNames("P", 30'000);
    QList<Param> values;
    for (const QString& name : DistinctNames("Q", 600'000))
        values << Param{name, DataType::Integer, 0};
    for (auto name = names.rbegin(); name != names.rend(); ++name)
        values << Param{name->toLower(), DataType::Integer, 1} << Param{*name, DataType::Integer, 0};
    EXPECT_EQ(Query(statement(names), values).Rows, QList<VariantArray>{{1}});
    EXPECT_EQ(ExecuteSql(
                  {"UPDATE GN_EMPRE SET NOM_EMPR = :Nombre WHERE COD_EMPR = :empresa AND :EMPRESA = :Empresa",
                   "Otra", 3})
                  .Error,
              "");
    EXPECT_EQ(server.Value("SELECT NOM_EMPR FROM GN_EMPRE WHERE COD_EMPR = 3").AsString(), "Otra");
}

/// A packet of so many fields, and the rows that follow them.
QString Packet(const QStringList& fields, const QString& rows = {})
{
    return R"(<?xml version="1.0"?><DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname=")" +
           fields.join(R"(" fieldtype="i4"/><FIELD attrname=")") +
           R"(" fieldtype="i4"/></FIELDS></METADATA><ROWDATA>)" + rows + "</ROWDATA></DATAPACKET>";
}

TEST_F(ServerTime, ReadsAPacketAsLongAsARequestInTimeThatGrowsWithItsLength)
{
    client.Timeout = AnswerPatience;
    const auto withPacket = [&](const QString& marker, const QString& packet) {
        VariantArray package = Package();
        for (Variant& element : package)
            if (element.IsText() && element.AsString().startsWith(marker))
                element = marker + packet;
        return CallFunction(client, "Procesar", package).Error;
    };
    const auto withOptions = [&](const QString& packet) {
        VariantArray package = Package();
        package[2] = packet;
        return CallFunction(client, "Procesar", package).Error;
    };
    const QStringList many = DistinctNames("F", (30 << 20) / 48);
    // Each field was compared with all those before it, in any letter case: this took over half an hour.
    // Now the fields are refused once they would take more memory than such a packet may.
    EXPECT_THAT(withPacket("<%__IDXHUELLA%>", QString(64, u'0') + Packet(many)),
                HasText("El marcador <%__IDXHUELLA%> del paquete no es válido"));
    EXPECT_THAT(withOptions(Packet(many + QStringList{"f0000000"})),
                HasText("ocuparía más de 64 MB de memoria"));
    EXPECT_THAT(withPacket("<%__IDXHUELLA%>", QString(64, u'0') + Packet(many.first(40'000))),
                HasText("Los registros de la población cambiaron"));
    EXPECT_THAT(withOptions(Packet(many.first(100'000) + QStringList{"f0000000"})),
                HasText("el campo 'f0000000' está mal descrito"));

    // The stream reader compares each attribute of an element with those before it.
    QString crowded = "<ROW";
    for (const QString& name : DistinctNames("A", (30 << 20) / 16))
        crowded += ' ' + name + R"(="")";
    EXPECT_THAT(withOptions(Packet({"F"}, crowded + "/>")),
                HasText("un elemento tiene más de 500 atributos"));
    EXPECT_EQ(Count("NM_SUSPG WHERE EST_ACTU = 'S'"), 0);
}

TEST_F(ServerTime, RefusesAPacketWhoseRowsWouldTakeMoreMemoryThanAPackageMay)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizer's shadow takes the memory";
#endif
    // Each empty row holds a cell for every field: these 1.4 MB took 400 MB, and a request of 32 MB could
    // take a hundred times the machine.
    VariantArray package = Package();
    package[2] = Packet(DistinctNames("F", 100), QStringList(120'000, "<ROW/>").join(QString()));
    QString error;
    const qint64 rise = watch.PeakRise([&] { error = CallFunction(client, "Procesar", package).Error; });
    EXPECT_THAT(error, HasText("ocuparía más de 64 MB de memoria"));
    EXPECT_THAT(rise, Lt(200'000));
    EXPECT_EQ(Count("NM_SUSPG WHERE EST_ACTU = 'S'"), 0);
}

/// Whether the process has ended, as its parent may not have collected it yet.
bool Ended(qint64 process)
{
    QFile stat(QString("/proc/%1/stat").arg(process));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    return line.mid(line.lastIndexOf(')') + 2, 1) == "Z";
}

TEST_F(ServerTime, EndsOnSigtermWithinSecondsWhateverARequestIsDoing)
{
    // Each lookup of these is a statement of the server's own.
    QStringList programs;
    for (int number = 0; programs.size() * 9 < (30 << 20); ++number)
        programs << QString("P%1").arg(number, 7, 10, QChar('0'));
    const QString list = programs.join(',');
    const std::pair<QString, std::function<QString(SDCOMConnection&)>> requests[] = {
        {"a list of programs",
         [&](SDCOMConnection& connection) {
             connection.Timeout = std::chrono::minutes(2);
             Variant paths;
             connection.AppServer().BuscarPathProgramaArreglo(VariantArray{list}, "", "", "", paths);
             return QString();
         }},
        {"an endless query",
         [](SDCOMConnection& connection) {
             connection.AppServer().GetRecords("DtsPTemporal", Endless + "SELECT count(*) FROM ENDLESS", {});
             return QString();
         }},
    };
    for (const auto& [request, call] : requests) {
        TestServer ending;
        const OtherClient asking(ending, call);
        // By then the request has arrived and is being worked on; were it not, the server would end all the
        // sooner.
        QThread::msleep(1500);
        ASSERT_EQ(::kill(pid_t(ending.ProcessId()), SIGTERM), 0);
        const qint64 took = Timed([&] {
            for (QDeadlineTimer deadline(ServerWatch::Patience);
                 !deadline.hasExpired() && !Ended(ending.ProcessId());)
                QThread::msleep(10);
        });
        // It takes a fraction of a second.
        EXPECT_THAT(took, Lt(5000)) << request.toStdString();
    }
}

} // namespace
