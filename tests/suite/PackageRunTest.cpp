#include "platform/data/DataSet.h"
#include "platform/remote/Frame.h"
#include "tests/suite/RunFixture.h"
#include "tests/suite/ServerWatch.h"

#include <QLocalSocket>
#include <QTest>

#include <iostream>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

constexpr int Patience = 60'000;
const char* const Cancelled = "<%CANCELADO%>1";

/// A worker, logged in on a connection of its own, whose call stays open while the test goes on.
class PendingCall {
public:
    PendingCall(const QString& address, const QString& password) : password_(password)
    {
        socket_.connectToServer(address);
        Session = LogIn();
    }
    PendingCall(const QString& address, const QString& password, const VariantArray& package)
        : PendingCall(address, password)
    {
        Start(package);
    }

    /// That of its own login.
    int Session = 0;

    /// Logs in again on the same connection, and returns the new session.
    int LogIn()
    {
        const VariantArray login{"", TestServer::UserCode, password_, "", 1, TestServer::Program};
        WriteFrame(socket_, VariantArray{"ProgramLogin", login});
        return ReadFrame(socket_, Patience).At(1).At(1).At(0).AsInteger();
    }

    void Start(const VariantArray& package) { WriteFrame(socket_, VariantArray{"Procesar", package}); }

    /// One of the functions that the server serves through its generic method, waited for.
    FunctionReply Call(const QString& function, const VariantArray& input)
    {
        WriteFrame(socket_, VariantArray{"Generic", VariantArray{function} + input});
        const Variant frame = ReadFrame(socket_, Patience);
        if (!frame.At(0).AsBoolean())
            throw Exception(frame.At(1).AsString());
        const Variant reply = frame.At(1);
        return {reply.At(0).AsInteger(), reply.At(1).At(0).AsString(), reply.At(1).Elements().mid(1)};
    }

    FunctionReply Await()
    {
        const Variant reply = ReadFrame(socket_, Patience).At(1);
        return {reply.At(0).AsInteger(), reply.At(2).AsString(), reply.At(1).Elements()};
    }

    void HangUp() { socket_.abort(); }

private:
    const QString password_;
    QLocalSocket socket_;
};

class PackageRuns : public RunFixture {
protected:
    PendingCall Send(const VariantArray& package) const
    {
        return {server.Address(), server.Password(), package};
    }

    void Cancel()
    {
        EXPECT_EQ(
            CallFunction(client, "&SolicitarCancelacion", {"<%PARAMETROS%>", "gInSesionID", session}).Result,
            0);
    }

    void HoldTheData() const { server.Execute("BEGIN; UPDATE GN_EMPRE SET GRU_EMPR = GRU_EMPR"); }

    /// Starts a package, and returns while it is in the middle of its transaction: its first contract is
    /// moved, and the others take long enough for the test to act.
    void StartSlowPackage()
    {
        server.Execute(
            "CREATE TRIGGER SLOW AFTER UPDATE ON NM_SUSPG WHEN NEW.COD_EMPL <> " + Ana +
            " BEGIN SELECT count(*) FROM GN_ANIVE A, GN_ANIVE B, GN_ANIVE C, GN_ANIVE D, GN_EMPRE; END");
        slow.emplace(server.Address(), server.Password(), Package());
        ASSERT_TRUE(QTest::qWaitFor([&] { return Count("GN_RGPRO WHERE NRO_REGI BETWEEN 1 AND 19") == 1; },
                                    Patience));
    }

    void ExpectNothingMovedAndASecondRunFinishes()
    {
        EXPECT_EQ(server.ContractRows(), untouched);
        server.Execute("DROP TRIGGER IF EXISTS SLOW");
        EXPECT_THAT(RunAll().Output, Not(Contains(Cancelled)));
        EXPECT_EQ(Count("NM_SUSPG WHERE EST_ACTU = 'S'"), 19);
    }

    const QList<VariantArray> untouched = server.ContractRows();
    std::optional<PendingCall> slow;
};

TEST_F(PackageRuns, ThreePackagesLeaveTheSameRowsAsOne)
{
    const TestServer reference;
    PendingCall alone(reference.Address(), reference.Password());
    alone.Start(Naming(alone.Session, Package()));
    alone.Await();

    // The client counted the population once, before any package; the first has committed, and so
    // shortened the list of pending rows, before the others begin.
    const VariantArray packages[] = {Package(1, 1, 6), Package(2, 7, 12), Package(3, 13, 20)};
    EXPECT_EQ(Send(packages[0]).Await().Result, 0);
    PendingCall third = Send(packages[2]);
    PendingCall second = Send(packages[1]);
    EXPECT_EQ(second.Await().Result, 1);
    EXPECT_THAT(third.Await().Output, ElementsAre("<%REGPROC%>8"));

    EXPECT_NE(server.ContractRows(), untouched);
    EXPECT_EQ(server.ContractRows(), reference.ContractRows());
    EXPECT_THAT(server.Rows("SELECT NRO_REGI, NUM_RGPR FROM GN_RGPRO"), ElementsAre(ElementsAre(20, 20)));
}

TEST_F(PackageRuns, ARunThatWasNeverClosedDoesNotLendItsRowsToTheNext)
{
    Send(Package(1, 1, 5)).Await();
    Send(Package(1, 1, 5)).Await();
    EXPECT_EQ(Count("NM_SUSPG WHERE EST_ACTU = 'S'"), 10);
}

TEST_F(PackageRuns, TwoServersOnOneFileMoveEachContractOnce)
{
    const ServerProcess other(server.DatabaseFile());
    population = "SELECT * FROM NM_SUSPG WHERE COD_EMPR = 1 AND COD_EMPL <> " + Valentina;

    HoldTheData();
    PendingCall here = Send(Package());
    PendingCall there(other.Address(), other.Password());
    there.Start(Naming(there.Session, Package()));
    server.Execute("ROLLBACK");

    // Whichever writes second finds the rows that it was sent changed by the other, and moves nothing.
    const FunctionReply replies[] = {here.Await(), there.Await()};
    EXPECT_THAT(replies, testing::UnorderedElementsAre(
                             testing::Field(&FunctionReply::Result, 0),
                             testing::Field(&FunctionReply::Error,
                                            HasText("Los registros de la población cambiaron"))));
    EXPECT_EQ(Count("NM_CONTR WHERE SUS_PATR = 'S'"), 19);
}

TEST_F(PackageRuns, ACancellationRollsBackTheRunningPackageAndStopsTheLaterOnes)
{
    StartSlowPackage();
    EXPECT_EQ(ExecuteSql({"DELETE FROM GN_DLOGE"}).Result, 0);
    Cancel();

    const FunctionReply reply = slow->Await();
    EXPECT_EQ(reply.Result, 1);
    EXPECT_THAT(reply.Output, testing::IsSupersetOf({Cancelled, "<%REGPROC%>0"}));
    EXPECT_THAT(Log(), HasText("No se guardó ningún cambio del paquete 1. El proceso fue cancelado"));
    EXPECT_THAT(Send(Package(2)).Await().Output, Contains(Cancelled));

    CallFunction(client, "&CerrarProceso", {session});
    ExpectNothingMovedAndASecondRunFinishes();
}

TEST_F(PackageRuns, ACancellationReachesAPackageThatWaitsOrHasNotArrivedButNotTheNextRun)
{
    HoldTheData();
    PendingCall waiting = Send(Package());
    Cancel();
    EXPECT_THAT(waiting.Await().Output, Contains(Cancelled));
    server.Execute("ROLLBACK");
    CallFunction(client, "&CerrarProceso", {session});

    Cancel();
    EXPECT_THAT(RunAll().Output, Contains(Cancelled));

    Cancel();
    ExecuteSql({"DELETE FROM GN_DLOGE WHERE RMT_LOGP = :SESSION", session});
    ExpectNothingMovedAndASecondRunFinishes();
}

TEST_F(PackageRuns, ASessionCanOnlyBeNamedByTheUserThatThisServerGaveItTo)
{
    SDCOMConnection auxiliar;
    const int ofAuxiliar = server.LogIn(auxiliar, 1, "AUXILIAR");
    const struct {
        SDCOMConnection& Caller;
        QString User;
        int Named;
    } strangers[] = {
        {auxiliar, "AUXILIAR", session}, {client, "NOMINA", ofAuxiliar}, {client, "NOMINA", 99999}};
    for (const auto& [caller, user, named] : strangers) {
        SCOPED_TRACE(QString("%1 names %2").arg(user).arg(named).toStdString());
        const std::pair<const char*, VariantArray> calls[] = {
            {"Procesar", Naming(named, Package())},
            {"&CerrarProceso", {named}},
            {"&SolicitarCancelacion", {"<%PARAMETROS%>", "gInSesionID", named}},
        };
        for (const auto& [function, input] : calls) {
            const FunctionReply reply = CallFunction(caller, function, input);
            EXPECT_EQ(reply.Result, 1) << function;
            EXPECT_EQ(reply.Error, QString("La sesión %1 no fue abierta por el usuario %2 en este servidor.")
                                       .arg(named)
                                       .arg(user))
                << function;
        }
    }
    EXPECT_EQ(Count("GN_DLOGE") + Count("GN_RGPRO"), 0);
    ExpectNothingMovedAndASecondRunFinishes();
}

TEST_F(PackageRuns, AWindowThatLoggedInAgainGoesOnNamingItsFirstSession)
{
    const ServerWatch watch(server);
    const qint64 threads = watch.Threads();
    // As after a broken connection, once the server has seen it go and only the others are left.
    const auto logInAgain = [&](int others) {
        client.Close();
        ASSERT_TRUE(watch.Awaits([&] { return watch.Threads() == threads - 1 + others; }));
        server.LogIn(client);
    };
    StartSlowPackage();
    logInAgain(1);
    Cancel();
    EXPECT_THAT(slow->Await().Output, Contains(Cancelled));
    CallFunction(client, "&CerrarProceso", {session});
    slow.reset();
    logInAgain(0);
    ExpectNothingMovedAndASecondRunFinishes();
}

/// Memory is told by the server's peak, which grows only when what it holds outgrows what it held: the
/// resident size would also fall and rise again as the allocator hands freed pages back to the system, in its
/// own time. In the sanitize build too, what the server frees is what its next allocation takes, as in the
/// release build: its allocator would otherwise keep hundreds of megabytes aside, to catch a use after the
/// free.
class RunMemory : public PackageRuns {
protected:
    static void SetUpTestSuite()
    {
        former_ = qgetenv("ASAN_OPTIONS");
        qputenv("ASAN_OPTIONS", former_ + ":quarantine_size_mb=0");
    }
    static void TearDownTestSuite() { qputenv("ASAN_OPTIONS", former_); }

    /// In bytes.
    qint64 Peak() const { return watch.Status("VmHWM") << 10; }
    /// Once the server has noticed that they left.
    bool AllLeft() const
    {
        return watch.Awaits([&] { return watch.Threads() == threads; });
    }

    const ServerWatch watch{server};
    const qint64 threads = watch.Threads();

private:
    static inline QByteArray former_;
};

TEST_F(RunMemory, WhatARunKeepsGoesWithItsClient)
{
    // Windows that read a large population, fail, as their client counted another, cancel their run and
    // leave.
    population = "WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 100000)"
                 " SELECT 1 AS COD_EMPR, I AS COD_EMPL, 1 AS NRO_CONT, 'Nombre ' || I AS NOM_EMPL FROM N";
    const auto failAndLeave = [&] {
        PendingCall window(server.Address(), server.Password());
        window.Start(Naming(window.Session, Package(1, 1, 20, 20, Table{})));
        EXPECT_THAT(window.Await().Error, HasText("La población tenía 20 registros"));
        EXPECT_EQ(
            window.Call("&SolicitarCancelacion", {"<%PARAMETROS%>", "gInSesionID", window.Session}).Result,
            0);
        window.HangUp();
        // One at a time, each with the memory that the last one left to the allocator.
        ASSERT_TRUE(AllLeft());
    };
    watch.ForgetPeak();
    const qint64 initial = Peak();
    failAndLeave();
    const qint64 onePopulation = Peak() - initial;
    failAndLeave();
    qint64 start = Peak();
    for (int window = 0; window < 8; ++window)
        failAndLeave();
    const qint64 afterPackages = Peak() - start;

    // Workers that name their window's session, which another connection logged in with and left, in a
    // cancellation each, and leave: a thousand sessions at a time, new ones each time.
    constexpr int Sessions = 1'000;
    constexpr int Rounds = 4;
    PendingCall windows(server.Address(), server.Password());
    QList<int> handedOut;
    while (handedOut.size() < Sessions * Rounds)
        handedOut << windows.LogIn();
    windows.HangUp();
    const auto cancelAndLeave = [&](int round) {
        PendingCall worker(server.Address(), server.Password());
        for (const int named : handedOut.sliced(round * Sessions, Sessions))
            ASSERT_EQ(worker.Call("&SolicitarCancelacion", {"<%PARAMETROS%>", "gInSesionID", named}).Result,
                      0);
        worker.HangUp();
        ASSERT_TRUE(AllLeft());
    };
    cancelAndLeave(0);
    start = Peak();
    for (int round = 1; round < Rounds; ++round)
        cancelAndLeave(round);
    const qint64 afterCancellations = Peak() - start;
    std::cout << "      a population: " << (onePopulation >> 10)
              << " kB, eight more windows: " << (afterPackages >> 10) << " kB, " << Sessions * (Rounds - 1)
              << " cancellations: " << (afterCancellations >> 10) << " kB\n";

    EXPECT_THAT(afterPackages, testing::Lt(onePopulation / 2));
    // What each keeps of its run would take a couple of hundred bytes.
    EXPECT_THAT(afterCancellations, testing::Lt(Sessions * (Rounds - 1) * 64));
}

TEST_F(RunMemory, OneUsersSessionsKeepOnePopulationTogetherAtMost)
{
    // Each takes 300 MB: three texts of 1,000 characters in each of 50,000 rows, and the table
    // validation refuses it, as it lacks the table's column, once it has read it.
    population = "WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < 50000)"
                 " SELECT I AS PRI_VTAB, printf('%1000d', I) AS A, printf('%1000d', -I) AS B,"
                 " printf('%-1000d', I) AS C FROM N";
    PendingCall window(server.Address(), server.Password());
    QList<int> sessions{window.Session};
    for (int login = 0; login < 3; ++login)
        sessions << window.LogIn();
    const auto validate = [&](int session) {
        return window.Call("ProcInfvt", Naming(session, Package(1, 1, 20, 20, Table{})));
    };

    // The connection's thread reads into memory of its own, which the first one leaves to the allocator.
    watch.ForgetPeak();
    const qint64 initial = Peak();
    validate(sessions[3]);
    EXPECT_EQ(window.Call("&CerrarProceso", {sessions[3]}).Result, 0);
    const qint64 start = Peak();
    const qint64 onePopulation = start - initial;
    EXPECT_EQ(validate(sessions[0]).Error, "La población no tiene la columna COD_VTAB.");
    for (const int session : {sessions[1], sessions[2]})
        EXPECT_THAT(validate(session).Error, HasText("no pueden retener más de 512 MB a la vez"));
    const qint64 rise = Peak() - start;
    std::cout << "      a population: " << (onePopulation >> 20)
              << " MB, three sessions' on top of it: " << (rise >> 20) << " MB\n";
    EXPECT_THAT(onePopulation, testing::Gt(qint64(250) << 20));
    // The first one's beside the second, which was read before it was refused; the third took what that
    // one left.
    EXPECT_THAT(rise, testing::Lt(onePopulation * 3 / 2));
}

TEST_F(PackageRuns, ALostClientRollsItsPackageBack)
{
    StartSlowPackage();
    slow->HangUp();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Log().contains("Se perdió la conexión con el cliente."); }, Patience));
    ExpectNothingMovedAndASecondRunFinishes();
}

TEST_F(PackageRuns, ACrashRollsItsPackageBack)
{
    StartSlowPackage();
    server.Kill();
    server.Restart();
    session = server.LogIn(client);
    ExpectNothingMovedAndASecondRunFinishes();
}

TEST_F(PackageRuns, APopulationThatChangedSinceTheClientOpenedItMovesNothing)
{
    const QString otherRows = "Los registros de la población cambiaron desde que se consultó.";
    const struct {
        QString Before, After, Reason;
    } cases[] = {
        // One contract stopped being pending and another became so: as many rows, but not the same.
        {"UPDATE NM_SUSPG SET EST_ACTU = 'S' WHERE" + OfAna,
         "UPDATE NM_SUSPG SET EST_ACTU = 'N' WHERE" + OfAna +
             "; UPDATE NM_SUSPG SET EST_ACTU = 'S' WHERE COD_EMPL = " + Valentina,
         otherRows},
        // The grid showed another destination.
        {"UPDATE NM_SUSPG SET EST_ACTU = 'N'", "UPDATE NM_SUSPG SET COD_EMDE = 3 WHERE" + OfAna, otherRows},
        // Another clerk left a contract pending again.
        {"UPDATE NM_SUSPG SET EST_ACTU = 'S', COD_EMDE = 2 WHERE" + OfAna,
         "UPDATE NM_SUSPG SET EST_ACTU = 'N' WHERE" + OfAna,
         "La población tenía 19 registros cuando se consultó y ahora tiene 20 registros."},
        // Another window moved all but one.
        {"SELECT 1", "UPDATE NM_SUSPG SET EST_ACTU = 'S' WHERE COD_EMPL <> " + Valentina,
         "La población tenía 20 registros cuando se consultó y ahora tiene 1 registro."},
    };
    for (const auto& [before, after, reason] : cases) {
        server.Execute("DELETE FROM GN_DLOGE; " + before);
        const VariantArray package = Package();
        server.Execute(after);
        const auto unchanged = server.ContractRows();

        const FunctionReply reply = CallFunction(client, "Procesar", package);
        CallFunction(client, "&CerrarProceso", {session});
        EXPECT_EQ(reply.Result, 1);
        EXPECT_EQ(reply.Error, reason + " Consulte la población de nuevo.");
        EXPECT_THAT(reply.Output, Contains("<%REGPROC%>0"));
        EXPECT_EQ(Log(), "No se guardó ningún cambio del paquete 1. " + reply.Error);
        EXPECT_EQ(server.ContractRows(), unchanged);
    }

    // A client that sends only the first ten markers has counted at least the last record of its package.
    const auto firstTen = [this](int last) {
        VariantArray package = Package(1, 1, last);
        package.resize(package.size() - 2);
        return package;
    };
    VariantArray uncounted = firstTen(6);
    EXPECT_THAT(CallFunction(client, "Procesar", uncounted).Error,
                HasText("La población tenía 6 registros cuando se consultó y ahora tiene 1 registro."));
    CallFunction(client, "&CerrarProceso", {session});
    server.Execute("UPDATE NM_SUSPG SET EST_ACTU = 'N'");
    uncounted = firstTen(6);
    EXPECT_THAT(CallFunction(client, "Procesar", uncounted).Output, Contains("<%REGPROC%>6"));
    CallFunction(client, "&CerrarProceso", {session});

    population = "SELECT PRI_VTAB, COD_VTAB FROM GN_VTABL WHERE USA_SUSP = 'S' ORDER BY 1";
    const FunctionReply validation = CallFunction(client, "ProcInfvt", Package(1, 1, 20, 7));
    EXPECT_EQ(validation.Result, 1);
    EXPECT_THAT(validation.Error, HasText("tenía 7 registros cuando se consultó y ahora tiene 6 registros"));
}

TEST_F(PackageRuns, AChangeCommittedWhileThePackageWaitsForTheDataMovesNothing)
{
    const VariantArray package = Package();
    server.Execute("BEGIN; UPDATE NM_SUSPG SET COD_EMDE = 3 WHERE" + OfAna);
    PendingCall waiting = Send(package);
    // Whatever the package does meanwhile, it can't write before the commit; the pause only gives a
    // package that read its rows before waiting the time to read them.
    QTest::qWait(500);
    server.Execute("COMMIT");
    const auto unchanged = server.ContractRows();

    const FunctionReply reply = waiting.Await();
    EXPECT_EQ(
        reply.Error,
        "Los registros de la población cambiaron desde que se consultó. Consulte la población de nuevo.");
    EXPECT_EQ(server.ContractRows(), unchanged);
}

TEST_F(PackageRuns, ALaterPackageWhoseRowsChangedAfterTheFirstOneMovesNothing)
{
    // The client held the population as the first package found it; its second range changes meanwhile.
    const VariantArray first = Package(1, 1, 10);
    const VariantArray second = Package(2, 11, 20);
    EXPECT_THAT(Send(first).Await().Output, Contains("<%REGPROC%>10"));
    const Variant sixteenth = Query(population).Rows.at(5).at(1);
    server.Execute("UPDATE NM_SUSPG SET FEC_PROC = '2019-01-15' WHERE COD_EMPL = " +
                   QString::number(sixteenth.AsFloat(), 'f', 0));
    const auto unchanged = server.ContractRows();

    const FunctionReply reply = Send(second).Await();
    EXPECT_EQ(
        reply.Error,
        "Los registros de la población cambiaron desde que se consultó. Consulte la población de nuevo.");
    EXPECT_THAT(reply.Output, Contains("<%REGPROC%>0"));
    EXPECT_EQ(server.ContractRows(), unchanged);
}

TEST_F(PackageRuns, EachPackageFindsItsOwnRangeAsTheClientHeldIt)
{
    // The window's fields cut the names, and hold the numbers and the date in types of their own.
    DataSet window;
    window.Add("COD_EMPR", DataSet::Integer);
    window.Add("COD_EMPL", DataSet::Float);
    window.Add("NRO_CONT", DataSet::FixedText(12));
    window.Add("NOM_EMPL", DataSet::FixedText(3));
    window.Add("APE_EMPL", DataSet::Text(40));
    window.Add("COD_EMDE", DataSet::Float);
    window.Add("FEC_PROC", DataSet::Timestamp);
    window.Load(Query(population));
    const Table held = window.ToTable();
    server.Execute("UPDATE NM_SUSPG SET COD_EMDE = 3 WHERE COD_EMPL = " +
                   QString::number(held.Rows.last().at(1).AsFloat(), 'f', 0));

    EXPECT_THAT(Send(Package(1, 1, 10, {}, held)).Await().Output, Contains("<%REGPROC%>10"));
    const FunctionReply second = Send(Package(2, 11, 20, {}, held)).Await();
    EXPECT_EQ(
        second.Error,
        "Los registros de la población cambiaron desde que se consultó. Consulte la población de nuevo.");
    EXPECT_THAT(second.Output, Contains("<%REGPROC%>0"));
    EXPECT_EQ(Count("NM_SUSPG WHERE EST_ACTU = 'S'"), 10);
    CallFunction(client, "&CerrarProceso", {session});

    VariantArray damaged = Package();
    damaged.last() = "<%__IDXHUELLA%>" + QString(64, 'z');
    EXPECT_THAT(CallFunction(client, "Procesar", damaged).Error,
                HasText("El marcador <%__IDXHUELLA%> del paquete no es válido."));
}

TEST_F(PackageRuns, TheTableValidationLogsMissingTablesAndColumns)
{
    population = "SELECT PRI_VTAB, COD_VTAB FROM GN_VTABL WHERE USA_SUSP = 'S' ORDER BY 1";
    const FunctionReply clean = RunAll("ProcInfvt");
    EXPECT_EQ(clean.Result, 0);
    EXPECT_THAT(clean.Output, ElementsAre("<%REGPROC%>6"));

    server.Execute(
        "UPDATE GN_VTABL SET USA_SUSP = 'S';"
        "INSERT INTO GN_VTABL (PRI_VTAB, COD_VTAB, USA_SUSP) VALUES (8, 'bi_cargo', 'S'), (9, 'A''); --', 'S')");
    EXPECT_EQ(RunAll("ProcInfvt").Result, 1);
    EXPECT_THAT(Log().split('\n'), ElementsAre("<b>NM_EMBAR:</b>  La tabla no existe.",
                                               "<b>bi_cargo:</b>  La tabla no tiene la columna COD_EMPL.",
                                               "<b>A'); --:</b>  La tabla no existe."));
}

} // namespace
