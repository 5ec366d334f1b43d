/*
 * Runs the substitution in group from the window and checks its outcome in the messages, the
 * controls and the database. A typical test opens a population, gives the state code, starts the
 * run and counts the rows marked as moved. The sample has 20 pending contracts and the destination
 * lacks the post of one, so a full run moves 19 and ends with warnings unless MissingPost is
 * inserted first. To act in mid-run, a test arms a timer before the start, and the action runs
 * from the events that the run lets through.
 */
#include "platform/runtime/Events.h"
#include "tests/e2e/Desk.h"

#include <QTimer>

using testing::AllOf;
using testing::ElementsAre;

namespace {

class GroupRun : public Desk {
protected:
    void SetUp() override
    {
        Open();
        // The window opens by contract, so each test has to start by switching to the run in
        // group.
        Choose("DBRdgPrcSust", "0");
    }

    void Prepare(const QMap<QString, QString>& criteria = {})
    {
        OpenPopulation(criteria);
        Type("DBEdtCodEsca", "ACT");
    }

    /// Does the action once, from the first events that the next run lets through once it has come so far.
    void DuringTheRun(
        const Action& action, const std::function<bool()>& soFar = [] { return true; })
    {
        // Call this before the click that starts the run, and once in a test: a second call would
        // add a connection and leave the first action in place. The action and the condition are
        // copied because the timer fires after this method has returned, but whatever they capture
        // by reference must outlive the run.
        QObject::connect(&watch_, &QTimer::timeout, [this, action, soFar] {
            if (!IsShown("tabProgreso") || !soFar())
                return;
            // Stopped before the action, which may process events itself: a further tick would do
            // it twice.
            watch_.stop();
            Guarded(action);
            Interrupted = true;
        });
        watch_.start(0);
    }

    // Counts over every company, so a row marked by mistake outside the current one shows up too.
    int Moved() const
    {
        return Server.Value("select count(*) from NM_SUSPG where EST_ACTU = 'S'").AsInteger();
    }

    // Set only after the action has returned. Tests check it because a run that ended too soon
    // would otherwise skip the checks made inside the action without a failure.
    bool Interrupted = false;

private:
    // A member, so that it goes on ticking after DuringTheRun returns.
    QTimer watch_;
};

/// A clerk whose pending substitutions were imported from a file.
class ImportedPending : public Desk {};

TEST_F(ImportedPending, TheirContractsMoveAndARunWithARefusedOneIsNoSuccess)
{
    // The data is changed and the server restarted before the window opens, so the module never
    // sees the sample's first form.
    Server.Execute(PendingAsImported);
    Server.Restart();
    Open();
    Choose("DBRdgPrcSust", "0");
    OpenPopulation();
    EXPECT_EQ(Text("tabRegistros"), "Registros a procesar: 20");
    LookUp("VPFldcod_esca", "ACT");

    Substitute(WithWarnings);
    EXPECT_EQ(Server.Value("select count(*) from NM_SUSPG where EST_ACTU = 'S'"), 19);
    EXPECT_EQ(Server.Value("select count(*) from NM_CONTR where COD_EMPR = 2 and SUS_PATR = 'S'"), 19);
    EXPECT_THAT(ReadReport(), HasText("1032456789"));
}

TEST_F(GroupRun, MovesThePopulationReportsTheRefusedAndRunsAgain)
{
    EXPECT_FALSE(IsEnabled("BitBtnAcepta"));
    OpenPopulation();
    EXPECT_EQ(Text("tabRegistros"), "Registros a procesar: 20");
    LookUp("VPFldcod_esca", "ACT");
    EXPECT_EQ(Text("DBEdtNomEsca"), "Activo");
    Click("DBChkIndIceo");
    LookUp("VPFldCOD_MDEJ", "SUS");

    Substitute(WithWarnings);
    EXPECT_EQ(Moved(), 19);
    // 2026-07-01 is the day after the date of the test's clock, 2026-06-30.
    EXPECT_EQ(Server.Value("select count(*) from NM_CONTR where COD_EMPR = 2 and COD_EMPL <> 79456123"
                           " and COD_ESCA = 'ACT' and IND_ACTI = 'A' and FEC_INGR = '2026-07-01'"),
              19);
    EXPECT_THAT(Server.Rows("select COD_EMPL from NM_CONTR where COD_EMPR = 1 and IND_ACTI = 'A' order by 1"),
                ElementsAre(VariantArray{79456123}, VariantArray{1032456789}));
    // The refused contract is still pending in the database, but the list is empty until the next
    // query, so there is nothing to start.
    EXPECT_EQ(Text("tabRegistros"), "Registros a procesar: 0");
    EXPECT_FALSE(IsEnabled("BitBtnAcepta"));
    EXPECT_THAT(ReadReport(), AllOf(HasText("1032456789"), HasText("Textiles del Altiplano")));

    SwitchCompany(3);
    EXPECT_FALSE(IsEnabled("BitBtnErrores")) << "another company's name would head the report";
    SwitchCompany(1);
    EXPECT_TRUE(IsEnabled("BitBtnErrores"));

    // With the post in place, the second run finds just the contract refused before, 20 - 19 = 1,
    // and brings the total to 20.
    Server.Execute(MissingPost);
    Choose("DBRdgPrcSust", "0");
    Prepare();
    EXPECT_THAT(Column("VorelaDBgrid1", "Identificación"), ElementsAre("1032456789"));
    Substitute(Satisfactory);
    EXPECT_EQ(Moved(), 20);
    EXPECT_FALSE(IsEnabled("BitBtnErrores"));
}

TEST_F(GroupRun, TheQueryTheStartAndTheReportAnswerTheKeyboard)
{
    InDialog([this] { PressAlt("VSDBQbe1", Qt::Key_C); }, [] { Input::Press(Qt::Key_Return); });
    EXPECT_EQ(Text("tabRegistros"), "Registros a procesar: 20");
    Type("DBEdtCodEsca", "ACT");

    // Substitute would click the button, so the two messages are expected by hand here, in the
    // order in which they appear.
    User().Expect("Se va a iniciar el proceso de sustitución patronal");
    User().Expect(WithWarnings);
    PressAlt("BitBtnAcepta", Qt::Key_S);
    EXPECT_TRUE(User().AllShown());
    EXPECT_EQ(Moved(), 19);
    InDialog([this] { PressAlt("BitBtnErrores", Qt::Key_I); }, [] { Input::Press(Qt::Key_Escape); });
}

TEST_F(GroupRun, CriteriaAreDataAndEachPopulationRunsInTurn)
{
    // Pasted into the SQL, this text would close the string and match every row; as a plain value
    // it matches no surname.
    OpenPopulation({{"APE_EMPL", "' OR 1=1 --"}});
    EXPECT_EQ(Text("tabRegistros"), "Registros a procesar: 0");
    EXPECT_FALSE(IsEnabled("BitBtnAcepta"));

    OpenPopulation({{"APE_EMPL", "O'Brien Duarte"}});
    // Write sends no Tab, so the code is still uncommitted when the run is started, and the run
    // must take it all the same.
    Write("DBEdtCodEsca", "ACT");
    Substitute(Satisfactory);
    // The state code isn't typed again: it has to survive the first run and the new query.
    OpenPopulation({{"COD_CARG", "VEN01"}});
    Substitute(Satisfactory);

    // One contract from the surname and three from the post VEN01 make the four.
    EXPECT_THAT(Server.Rows("select COD_EMPL from NM_SUSPG where EST_ACTU = 'S' order by 1"),
                ElementsAre(VariantArray{1016802579}, VariantArray{1022334455}, VariantArray{1069802468},
                            VariantArray{1072913579}));
}

TEST_F(GroupRun, NothingMovesWithoutConsentOrWithoutItsParameters)
{
    OpenPopulation();
    // The false answers no to the question, so the run must not start. The next attempt consents,
    // but the state code is missing.
    User().Expect("¿Desea continuar?", false);
    Click("BitBtnAcepta");
    Substitute("Debe establecer un valor válido para el campo 'Estado de funcionario'");

    EXPECT_EQ(Moved(), 0);
    EXPECT_TRUE(IsEnabled("BitBtnAcepta"));
}

TEST_F(GroupRun, APopulationThatFailedToOpenRepeatsItsError)
{
    SwitchCompany(4);
    Choose("DBRdgPrcSust", "0");
    User().Expect("No tiene definida fecha de proceso");
    Prepare();

    // The same message is expected again because the click must report why there is no population,
    // and not start an empty run.
    User().Expect("No tiene definida fecha de proceso");
    Click("BitBtnAcepta");
    EXPECT_EQ(Moved(), 0);
}

TEST_F(GroupRun, TheTableValidationHasTwoOutcomesAndKeepsThePopulation)
{
    Prepare();
    User().Expect("La validación no ha generado advertencias.");
    Click("btnProcInfvt");
    EXPECT_FALSE(IsEnabled("BitBtnErrores"));
    EXPECT_EQ(Text("tabRegistros"), "Registros a procesar: 20");
    // The population is still listed, but it has to be queried again before a run, as the hint
    // checked next tells the user.
    EXPECT_FALSE(IsEnabled("BitBtnAcepta"));
    EXPECT_THAT(Text("lblSiguientePaso"), HasText("de nuevo"));
    EXPECT_FALSE(IsEnabled("DBECodDeja")) << "what a switch disabled stays so";

    // Marks every table of the list, so the same population now gives warnings and a report.
    Server.Execute("update GN_VTABL set USA_SUSP = 'S'");
    User().Expect("La validación ha generado adveretencias.");
    Click("btnProcInfvt");
    EXPECT_THAT(ReadReport(), HasText("NM_EMBAR"));
    EXPECT_EQ(Moved(), 0);

    EXPECT_TRUE(Close());
    // Checked after closing, since the report read above needs its rows while the window is open.
    EXPECT_EQ(Server.Value("select count(*) from GN_DLOGE"), 0);
}

TEST_F(GroupRun, NothingInterruptsARun)
{
    Prepare({{"COD_CARG", "VEN01"}});
    DuringTheRun([this] {
        for (const char* control : {"BitBtnAcepta", "VSDBQbe1", "btnProcInfvt", "cmbEmpresa"})
            EXPECT_FALSE(IsEnabled(control)) << control;
        EXPECT_FALSE(HasTab("tabRegistros"));
        EXPECT_THAT(Text("LblItemActual"), HasText(" de 3")) << "the bar counts the contracts";
        // Click fails on a disabled control, so this also shows that the button stays usable
        // during the run.
        Click("btnActualizar");
        EXPECT_FALSE(Close());
    });
    User().Expect("Se va a iniciar el proceso de sustitución patronal");
    // Comes between the confirmation and the outcome because the attempt to close is made while
    // the run is on.
    User().Expect("Hay una operación en curso: la ventana se podrá cerrar cuando termine.");
    User().Expect(Satisfactory);
    Click("BitBtnAcepta");
    EXPECT_TRUE(User().AllShown());

    EXPECT_TRUE(Interrupted);
    EXPECT_EQ(Moved(), 3);
    EXPECT_FALSE(HasTab("tabProgreso"));
    EXPECT_TRUE(Close());
}

TEST_F(GroupRun, TheRunGoesOnBehindTheNoticeThatItIsInTheWayWhichItsOutcomeReplaces)
{
    Server.Execute(MissingPost);
    Prepare();
    DuringTheRun([this] { EXPECT_FALSE(Close()); });
    User().Expect("Se va a iniciar el proceso de sustitución patronal");
    // Hold, where the previous test has Expect, leaves the notice up while the run goes on.
    User().Hold("Hay una operación en curso: la ventana se podrá cerrar cuando termine.");
    User().Expect(Satisfactory);
    Click("BitBtnAcepta");

    EXPECT_TRUE(Interrupted);
    EXPECT_EQ(Moved(), 20);
    EXPECT_FALSE(User().Holding()) << "the notice, no longer true, closed before the outcome showed";
    EXPECT_THAT(User().Shown.last().Text, HasText(Satisfactory));
    EXPECT_TRUE(Close());
}

TEST_F(GroupRun, ACancelledRunWarnsOffersItsReportAndLeavesItsPackageUndone)
{
    // With the post that the destination lacked, only the cancellation keeps the run from success. The first
    // contract moves at once, and each of the others takes its time.
    Server.Execute(MissingPost +
                   "; create trigger SLOW after update on NM_SUSPG when NEW.COD_EMPL <> 1010203040 begin"
                   " select count(*) from (with recursive N(I) as (select 1 union all select I + 1 from N"
                   " where I < 1000000) select I from N); end");
    Prepare();
    // Taken before the run, to compare whole contract rows and not just a count.
    const QList<VariantArray> untouched = Server.ContractRows();
    // Empty until the run has recorded its session, which the cancellation must name; the
    // condition below waits for it.
    const auto session = [this] { return Server.Value("select RMT_IPRO from GN_RGPRO where NRO_REGI >= 1"); };
    // As another program of the clerk's would, on a connection of its own.
    DuringTheRun(
        [this, &session] {
            SDCOMConnection other;
            Server.LogIn(other);
            Variant reply;
            const VariantArray request{"&SolicitarCancelacion", "<%PARAMETROS%>", "gInSesionID", session()};
            EXPECT_EQ(other.AppServer().Generic(request, reply), 0);
        },
        [&session] { return !session().IsEmpty(); });
    Substitute(WithWarnings);

    EXPECT_TRUE(Interrupted);
    // The first contract had already moved when the cancellation came, so equal rows show that its
    // changes were undone with the package.
    EXPECT_EQ(Server.ContractRows(), untouched);
    EXPECT_TRUE(IsEnabled("BitBtnErrores"));
    EXPECT_THAT(ReadReport(), AllOf(HasText("El proceso fue cancelado."),
                                    HasText("No se guardó ningún cambio del paquete 1.")));

    // The cancellation ended with its run: the window's next one moves them all.
    Server.Execute("drop trigger SLOW");
    OpenPopulation();
    Substitute(Satisfactory);
    EXPECT_EQ(Moved(), 20);
    EXPECT_FALSE(IsEnabled("BitBtnErrores"));
}

TEST_F(GroupRun, ALostServerIsNoSuccessAndTheUserCanStillLeave)
{
    Prepare();
    DuringTheRun([this] { Server.Kill(); });
    // How many messages a lost server causes isn't fixed, so each is accepted and only the last
    // one is checked.
    User().Otherwise = [](const Prompt&) { return true; };
    Click("BitBtnAcepta");

    EXPECT_TRUE(Interrupted);
    EXPECT_THAT(User().Shown.last().Text, HasText(WithWarnings));
    EXPECT_FALSE(IsEnabled("BitBtnAcepta"));
    EXPECT_TRUE(IsEnabled("BitBtnErrores"));
    // Closing must work even though the server no longer answers.
    EXPECT_TRUE(Close());
}

} // namespace
