/*
 * Runs the client against a test server while something goes wrong, and checks how the run ends,
 * what the error report says and which rows are left. The lambda given to WhileWaiting is executed
 * inside the later Procesar call, so it is set up first and acts while the workers are busy.
 * HoldDatabase keeps a run from finishing until Writer.Rollback() lets go.
 */
#include "framework/ufrmTxqProgreso.h"
#include "platform/host/Session.h"
#include "platform/report/ReportPreview.h"
#include "tests/framework/ClientFixture.h"

#include <QApplication>
#include <QTest>

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;

namespace {

struct FailedRun : ClientFixture {
    // Stands in for a worker's progress: replaces the session's row in GN_RGPRO, which the next
    // poll reads, with the given count out of 20.
    void ReportDone(int records)
    {
        Server.Execute(
            QString("REPLACE INTO GN_RGPRO (RMT_IPRO, COD_EMPR, NRO_REGI, NUM_RGPR) VALUES (%1, 1, %2, 20)")
                .arg(gInSessionID)
                .arg(records));
    }

    // GenerarReporteErrores blocks in a modal preview, so the reader is queued beforehand and runs
    // in the preview's event loop. It copies the text and then sends Escape; without that key the
    // call would not return.
    QString PrintedReport(SClientDataSet& company)
    {
        QString text;
        QTimer::singleShot(0, [&] {
            auto* preview = qobject_cast<ReportPreview*>(QApplication::activeModalWidget());
            ASSERT_TRUE(preview);
            text = preview->Text();
            QTest::keyClick(preview, Qt::Key_Escape);
        });
        Client->GenerarReporteErrores(company);
        return text;
    }

    // Taken when the fixture is built, before a test body changes anything, so equality with it
    // later means that no contract was moved.
    const QList<VariantArray> Untouched = Server.ContractRows();
};

TEST_F(FailedRun, ARefusedLoginReachesTheReportOnce)
{
    Client->ParamCNX.StPassUsua = "otra";
    Client->setNumHilos(3).Procesar();
    ExpectEnd(true);
    EXPECT_THAT(Client->StError, HasText("Error en la ejecución del hilo. (#3)Error al iniciar sesión: "));
    // StError counts the failures of the three workers as (#3), while the report holds their
    // common message in a single line without the number.
    EXPECT_THAT(ReportLines(),
                ElementsAre(HasText("Error en la ejecución del hilo. Error al iniciar sesión: ")));
    EXPECT_EQ(Server.ContractRows(), Untouched);
}

TEST_F(FailedRun, TheInternalFormCancelsIt)
{
    QWidget panel;
    panel.show();
    HoldDatabase();
    WhileWaiting([&] {
        Client->ShowBarraDeProgreso(&panel, true);
        EXPECT_EQ(panel.findChild<QLabel*>("LblItemActual")->text(), "0 de 20");
        QTest::mouseClick(panel.findChild<QPushButton*>("BitBtn1"), Qt::LeftButton);
        Writer.Rollback();
    });
    // Null controls leave the client without an outside progress bar, so the form shown in the
    // panel is the one that displays the total of 20.
    Client->setBarraProgreso(nullptr, 20, nullptr, nullptr, nullptr, nullptr).setNumHilos(3).Procesar();
    ExpectEnd(true, true);
    EXPECT_THAT(ReportLines(), ElementsAre(HasText("cancelado por el usuario"), "El proceso fue cancelado."));
    EXPECT_EQ(Server.ContractRows(), Untouched);
}

TEST_F(FailedRun, ShowsProgressUntilTheServerIsKilledAndStillPrintsTheReport)
{
    SClientDataSet company(nullptr, "", "SELECT * FROM GN_EMPRE WHERE COD_EMPR = 1");
    company.RemoteServer = &Connection;
    // Opened before the run because the report is printed once the server is dead, when this row
    // could no longer be fetched.
    company.Open();
    // The recursive query has no end, so the insert of this one contract hangs and the run is
    // caught halfway, with some progress already recorded.
    Server.Execute(
        "CREATE TRIGGER ENDLESS AFTER INSERT ON NM_CONTR WHEN NEW.COD_EMPL = 1022334455 BEGIN SELECT count(*) FROM (WITH RECURSIVE N AS (SELECT 1 UNION ALL SELECT 1 FROM N) SELECT 1 FROM N); END");
    WhileWaiting([&] {
        EXPECT_TRUE(ServerWrote("GN_RGPRO"));
        Time.Advance(10s);
        EXPECT_GT(Gauge.value(), 0);
        EXPECT_EQ(Count.text(), QString("%1 de 20").arg(Gauge.value()));
        EXPECT_EQ(Activity.text(), "Sustituyendo contratos");
        EXPECT_TRUE(Client->HayHilosEnEjecucion());
        Server.Kill();
    });
    Client->Procesar();
    ExpectEnd(true);
    EXPECT_THAT(PrintedReport(company),
                AllOf(HasText("Se perdió la comunicación"), HasText("Informe incompleto")));
    EXPECT_EQ(Server.ContractRows(), Untouched);
}

TEST_F(FailedRun, TheWatchdogEndsARunThatIsDoneButNeverConfirmed)
{
    HoldDatabase();
    WhileWaiting([&] {
        // Three full counts in a row are needed, as IntervaloControlHilos is 3. The 19 breaks the
        // first streak, so the run must still be alive before the sixth poll and over after it.
        for (const int done : {20, 20, 19, 20, 20, 20}) {
            EXPECT_TRUE(Client->HayHilosEnEjecucion());
            ReportDone(done);
            Time.Advance(10s);
        }
        EXPECT_FALSE(Client->HayHilosEnEjecucion());
        // Should the watchdog have failed, the test still ends.
        Client->EndThreadInProcess();
    });
    Client->IntervaloControlHilos = 3;
    Client->Procesar();
    ExpectEnd(true);
    EXPECT_TRUE(Client->ForzoFinHilo());
    EXPECT_EQ(Client->StError, "El proceso terminó con errores. Por favor verifique el Log");
    EXPECT_THAT(ReportLines(), ElementsAre(HasText("El servidor no respondió")));

    // The same client must be usable after a forced end: once the database is released, an
    // ordinary run clears ForzoFinHilo and leaves just the refused contract pending.
    Writer.Rollback();
    PrepareRun();
    Client->Procesar();
    ExpectEnd(true);
    EXPECT_FALSE(Client->ForzoFinHilo());
    EXPECT_EQ(Client->TotalRegistros, 20);
    EXPECT_EQ(Pending(), 1);
}

TEST_F(FailedRun, FailedPollsDoNotEndIt)
{
    Server.Execute("DELETE FROM NM_SUSPG WHERE COD_EMPL = 1032456789");
    PrepareRun();
    HoldDatabase();
    // Renaming the table as the run starts makes the polls fail without touching the work itself,
    // which is why the run is still expected to end without error.
    Client->OnBeforeProceso = [&](QObject*) { Server.Execute("ALTER TABLE GN_RGPRO RENAME TO AWAY"); };
    WhileWaiting([&] {
        User().Expect("GN_RGPRO");
        Time.Advance(10s);
        EXPECT_THAT(Raised([&] { Client->ActualizarEstado(); }), HasText("GN_RGPRO"));

        Server.Execute("ALTER TABLE AWAY RENAME TO GN_RGPRO");
        ReportDone(7);
        Time.Advance(10s);
        EXPECT_EQ(Count.text(), "7 de 20");
        // The main thread's last calls fail too: the clock, the closing and the clean-up.
        Connection.Abort();
        Writer.Rollback();
    });
    Client->Procesar();
    ExpectEnd(false);
    EXPECT_EQ(Pending(), 0);
}

TEST_F(FailedRun, APopulationThatChangedAfterItWasOpenedMovesNothing)
{
    Server.Execute("DELETE FROM NM_SUSPG WHERE COD_EMPL = 1032456789;"
                   "UPDATE NM_SUSPG SET EST_ACTU = 'S' WHERE COD_EMPL = 1010203040");
    PrepareRun();
    // Of 20 rows one is deleted and one was marked 'S' when the population was opened, which gives
    // 18. Marking it 'N' again makes the server count 19, and the run has to refuse the
    // difference.
    Server.Execute("UPDATE NM_SUSPG SET EST_ACTU = 'N' WHERE COD_EMPL = 1010203040");
    const auto unchanged = Server.ContractRows();

    Client->Procesar();
    ExpectEnd(true);
    EXPECT_EQ(Pending(), 19);
    EXPECT_EQ(Server.ContractRows(), unchanged);
    EXPECT_THAT(ReportLines(),
                ElementsAre(HasText("tenía 18 registros cuando se consultó y ahora tiene 19")));
}

TEST_F(FailedRun, AFailingHandlerStillEndsInOnTerminate)
{
    Client->OnBeforeProceso = [](QObject*) { throw Exception("al empezar"); };
    Client->Procesar();
    ExpectEnd(true);
    EXPECT_THAT(ReportLines(), ElementsAre("al empezar"));
    EXPECT_EQ(Server.ContractRows(), Untouched);

    Client->OnBeforeProceso = {};
    Client->OnConsolidate = [](QObject*, int, Variant&, TxqParametros&) { throw Exception("al unir"); };
    Client->Procesar();
    ExpectEnd(true);
    EXPECT_THAT(ReportLines(), Contains("al unir"));

    // An exception from OnTerminate itself has no later handler to go to, so it leaves Procesar;
    // the running state and the progress row must be cleared even so.
    Client->OnTerminate = [](QObject*, bool, bool) { throw Exception("al terminar"); };
    EXPECT_EQ(Raised([&] { Client->Procesar(); }), "al terminar");
    EXPECT_FALSE(Client->EnEjecucion());
    EXPECT_EQ(Server.Value("SELECT count(*) FROM GN_RGPRO"), 0);
}

} // namespace
