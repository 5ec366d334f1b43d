/*
 * Carries whole runs through the client and a test server, and compares the moved contracts, the
 * log, the report and the number of workers. One contract of the 20 is refused by the server, so a
 * normal run ends with an error and one row pending unless that row is deleted first. Several
 * tests run the same population on a second server and require the same rows as on the first.
 * Actions given to WhileWaiting take place inside the Procesar call that follows them.
 */
#include "framework/FileUtils.h"
#include "platform/host/Session.h"
#include "platform/runtime/Files.h"
#include "tests/framework/ClientFixture.h"

#include <QMenuBar>

using namespace std::chrono_literals;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

namespace {

using ClientRun = ClientFixture;

TEST_F(ClientRun, MovesThePopulationOnceAndReportsTheRefusedContract)
{
    Client->Procesar("Procesar");
    ExpectEnd(true);
    EXPECT_EQ(Client->TotalRegistros, 20);
    EXPECT_EQ(Pending(), 1);
    EXPECT_EQ(Server.Value("SELECT count(*) FROM NM_CONTR WHERE COD_EMPR = 2 AND SUS_PATR = 'S'"), 19);
    EXPECT_THAT(Server.Value("SELECT TXT_ERRO FROM GN_DLOGE").AsString(),
                AllOf(HasText("1032456789"), HasText("DIS01")));
    EXPECT_THAT(ReportLines(), ElementsAre(HasText("1 de 20")));
    EXPECT_TRUE(Client->xqLog().HayErrores());
    EXPECT_EQ(Server.Value("SELECT count(*) FROM GN_RGPRO"), 0);

    const auto moved = Server.ContractRows();
    // A second run finds only the refused contract pending: the moved rows must not move again,
    // and the error log must still hold one row instead of two.
    Client->Procesar();
    ExpectEnd(true);
    EXPECT_EQ(Server.ContractRows(), moved);
    EXPECT_EQ(Server.Value("SELECT count(*) FROM GN_DLOGE"), 1);

    // Destroying the client is what removes its rows from GN_DLOGE, so the count is read after the
    // reset.
    Client.reset();
    EXPECT_EQ(Server.Value("SELECT count(*) FROM GN_DLOGE"), 0);
}

TEST_F(ClientRun, SucceedsThroughTheServersOwnMethodToo)
{
    // Without the contract that the server refuses, the run can end with no error and nothing
    // pending.
    Server.Execute("DELETE FROM NM_SUSPG WHERE COD_EMPL = 1032456789");
    PrepareRun();
    Client->Procesar("");
    ExpectEnd(false);
    // StError is not empty after a successful run: it holds a line break, so an emptiness check
    // would not tell success from failure.
    EXPECT_EQ(Client->StError, "\r\n");
    EXPECT_THAT(ReportLines(), IsEmpty());
    EXPECT_EQ(Pending(), 0);
    EXPECT_THAT(Time.Pauses, ElementsAre(500ms, 666ms, 666ms));

    Client->ActualizarEstado();
    EXPECT_EQ(Time.ActiveTimers(), 0) << "A refresh after the run must not poll for ever.";
}

TEST_F(ClientRun, ThreePackagesLeaveTheSameRowsAsOne)
{
    Client->Procesar();
    ExpectEnd(true);

    const TestServer other;
    OpenClient(other);
    QList<int> consolidated;
    Client->OnConsolidate = [&](QObject*, int package, Variant&, TxqParametros&) { consolidated << package; };
    Client->SetDebugMode(true);
    // Five workers are asked for, but the 20 records make three packages of 6, 6 and 8, the last
    // one taking the remainder.
    Client->setNumHilos(5).setEnviaData(true).Procesar();
    ExpectEnd(true);
    EXPECT_EQ(other.ContractRows(), Server.ContractRows());
    EXPECT_EQ(Client->TotalRegistros, 20);
    EXPECT_THAT(consolidated, ElementsAre(1, 2, 3));
    EXPECT_THAT(Client->xqLog().Text(),
                AllOf(HasText("Paquete 1 [1,6]"), HasText("Paquete 2 [7,12]"), HasText("Paquete 3 [13,20]")));
}

TEST_F(ClientRun, LaunchesFewerWorkersWhenOneKeyTakesAllRecords)
{
    // A package never splits a key value. The records share one COD_EMPR, so they form a single
    // range and one worker is launched instead of three.
    Client->setNumHilos(3).setConsulta(Population, "COD_EMPR").Procesar();
    ExpectEnd(true);
    EXPECT_EQ(Client->NumeroHilos(), 1);
    EXPECT_EQ(Pending(), 1);
}

TEST_F(ClientRun, AKeyedRunMovesWhatAnUnkeyedOneMovesAndNothingOnceItsRowsChanged)
{
    Client->Procesar();
    ExpectEnd(true);

    // The key orders the rows otherwise than the query, and the packages are ranges in its order.
    for (const int threads : {1, 3}) {
        const TestServer other;
        OpenClient(other);
        Client->SetDebugMode(true);
        Client->setNumHilos(threads).setConsulta(Population, "NOM_EMPL").setMinRegistrosHilo(5).Procesar();
        ExpectEnd(true);
        EXPECT_EQ(Client->NumeroHilos(), threads);
        EXPECT_EQ(other.ContractRows(), Server.ContractRows()) << threads << " threads";
        EXPECT_THAT(ReportLines(), ElementsAre(HasText("1 de ")));
    }

    const TestServer changed;
    OpenClient(changed);
    // The new name changes this row's place in the key order after the population was opened.
    // Ranges computed from the old order would no longer hold the same records, so the run must
    // stop before it moves anything.
    changed.Execute("UPDATE BI_EMPLE SET NOM_EMPL = 'Zoila' WHERE COD_EMPL = 1010203040");
    const auto unchanged = changed.ContractRows();
    Client->setNumHilos(3).setConsulta(Population, "NOM_EMPL").setMinRegistrosHilo(5).Procesar();
    ExpectEnd(true);
    EXPECT_EQ(changed.ContractRows(), unchanged);
    EXPECT_THAT(ReportLines(), Contains(HasText("Los registros de la población cambiaron")));
}

TEST_F(ClientRun, RefusesARunThatCannotBePrepared)
{
    Client->OnBeforeProceso = [](QObject*) { ADD_FAILURE() << "The run started."; };
    EXPECT_EQ(Raised([&] { Client->setConsulta(Population, "COD_EMPL;Z;Y"); }),
              "Error [TxqProcesoClient] en definición de llave.\rNo existen los campos: Z;Y");

    Population.Close();
    // setConsulta takes the closed population without complaint; it is Procesar that refuses it.
    Client->setConsulta(Population).setNumHilos(2);
    EXPECT_THAT(Raised([&] { Client->Procesar(); }), HasText("No ha definido una consulta"));

    Server.Kill();
    EXPECT_THAT(Raised([&] { Client->setNumHilos(1).Procesar(); }), HasText("servidor"));
    EXPECT_FALSE(Client->EnEjecucion());
}

TEST_F(ClientRun, RunsWithoutAPopulation)
{
    Client->Init().setConsulta(ClientDataSet()).Procesar("ProcInfvt");
    ExpectEnd(false);
}

TEST_F(ClientRun, RefusesASecondRunInsideTheFirst)
{
    HoldDatabase();
    WhileWaiting([&] {
        // The refused call names another method. GenericProcesar is checked at the end to show
        // that it did not replace the one belonging to the run in progress.
        EXPECT_THAT(Raised([&] { Client->Procesar("ProcInfvt"); }), HasText("Ya hay un proceso"));
        EXPECT_TRUE(Client->EnEjecucion());
        Writer.Rollback();
    });
    Client->Procesar();
    ExpectEnd(true);
    EXPECT_EQ(Client->GenericProcesar, "Procesar");
    EXPECT_EQ(Pending(), 1);
}

TEST_F(ClientRun, AMarkerFileSwitchesOnALogThatNeverHoldsThePassword)
{
    // An empty file is enough, since its presence under this name is what switches the log on. It
    // has to exist before Procesar.
    WriteFile(RutaAplicacion("Wrk\\VNmTrasg.bgr", true), {});
    Client->Procesar();
    ExpectEnd(true);
    EXPECT_THAT(Client->xqParamsToLog().xqLog().Text(),
                AllOf(HasText("Enviando hilo #1 [1,20]"),
                      HasText(QString("Thread#1 (Session=%1)").arg(gInSessionID)), HasText("[SRV "),
                      HasText("&CerrarProceso"), HasText("CDSPARAMS = "), Not(HasText(Server.Password()))));
}

TEST_F(ClientRun, ItsMenuSetsTheNumberOfThreadsWithinLimits)
{
    QMenuBar bar;
    Client->ConfigurarMenuDebug(bar, true);
    // Answers are held between 1 and 20, so 50 becomes 20 and -3 becomes 1. A text that is not a
    // number keeps the previous 4, which makes the order of the cases matter.
    for (const auto& [answer, threads] : {std::pair("4", 4), {"muchos", 4}, {"50", 20}, {"-3", 1}}) {
        User().ExpectInput("Num.Threads", answer);
        bar.actions().at(0)->menu()->actions().at(2)->trigger();
        EXPECT_EQ(Client->NumeroHilos(), threads);
    }
}

TEST_F(ClientRun, ItsEnvelopeReturnsFailuresInsteadOfRaising)
{
    User().Expect("está activo");
    Client->Ping();

    TxqDCOMClient& envelope = Client->xqDCOM;
    EXPECT_EQ(envelope.setDataIn(VariantArray{1, 2}).getValueFrom("obtTipCale", "?"), "A");
    EXPECT_EQ(envelope.getValueFrom("NoExiste", "?"), "?");
    EXPECT_THAT(envelope.StError, HasText("no tiene la función"));

    Server.Kill();
    // The envelope returns 1 and fills StError even with the server gone. The quote in the name is
    // doubled in the message.
    EXPECT_EQ(envelope.ExecRemoteFunction("O'Hara"), 1);
    EXPECT_THAT(envelope.StError,
                HasText("Error al llamar la función remota 'O''Hara'\r\nError: [AppServer.Generic]."));
}

} // namespace
