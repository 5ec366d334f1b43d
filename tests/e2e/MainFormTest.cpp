/*
 * Works the main form as a clerk would, through control names, against a test server whose tables
 * some tests alter first. The tests follow what the form must carry over or drop when the company,
 * the page or the view changes, and how it behaves when a query fails or the server goes away.
 * Desk supplies the steps and the checks, and messages are announced with User().Expect before the
 * action that brings them. A change in the tables comes before the Open or SwitchCompany that has
 * to notice it.
 */
#include "platform/host/Session.h"
#include "platform/ui/BoundRadioGroup.h"
#include "platform/ui/TVNavegador.h"
#include "tests/e2e/Desk.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QRadioButton>
#include <QToolButton>

using testing::ElementsAre;

namespace {

class MainForm : public Desk {
protected:
    // The usual starting point: a population of one employee, and then the state code. The order
    // matters, since a code written before a population is open is refused and cleared.
    void LoadContract()
    {
        OpenPopulation({{"COD_EMPL", "1010203040"}});
        Type("DBEdtCodEsca", "ACT");
    }

    // Restriction shows in different ways: some pages have no tab, some controls are disabled, and
    // a column of salaries is empty. It ends on tbsParams, so it can be called again later in a
    // test.
    void ExpectRestricted()
    {
        for (const char* page : {"TbSSueldos", "TbSFijo1", "tbsContrClaNive"})
            EXPECT_FALSE(HasTab(page)) << page;
        for (const char* control : {"TbSSueldos", "TbsFijo2", "DBEcod_carg", "VPFldcod_carg"})
            EXPECT_FALSE(IsEnabled(control)) << control;
        EXPECT_TRUE(IsEnabled("TbSFijo3"));

        Reach("PgCConceptos");
        EXPECT_TRUE(IsShown("TbsFijo2"));
        TurnTo("tbsNmHocof");
        EXPECT_THAT(Column("DBGrdHocof", "Sueldo básico"), testing::IsEmpty());
        // The first click changes from the grid to the record view, where the salary must be
        // hidden as well, and the second changes back.
        Click("BtnTblFrmHocof");
        EXPECT_FALSE(IsShown("DBEdtSueBasiHocof"));
        Click("BtnTblFrmHocof");
        TurnTo("tbsParams");
    }
};

// As the README pictures it, on a system with no more fonts than the scripts install.
TEST_F(MainForm, ItsTextIsInAProportionalFont)
{
    Open();
    const QFontInfo font(Find("lblSiguientePaso").font());
    EXPECT_FALSE(font.fixedPitch()) << font.family().toStdString();
}

TEST_F(MainForm, PermissionsOutliveARunAndACompanySwitch)
{
    Open(1, "AUXILIAR");
    LoadContract();
    ExpectRestricted();

    User().Expect("La validación no ha generado advertencias.");
    Click("btnProcInfvt");
    ExpectRestricted();

    // Going to another company and back makes the form set its pages up again, a moment at which
    // the restrictions could be lost.
    SwitchCompany(2);
    SwitchCompany(1);
    LoadContract();
    ExpectRestricted();
}

TEST_F(MainForm, AUserWhoMaySeeNoConceptSeesNoneOfTheirPages)
{
    Server.Execute("update NM_PECTR set PER_VIE2 = 'N', PER_VIE3 = 'N'");
    Open(1, "AUXILIAR");
    LoadContract();
    Reach("PgCConceptos");
    for (const char* page : {"TbSSueldos", "TbSFijo1", "TbsFijo2", "TbSFijo3"})
        EXPECT_FALSE(IsShown(page)) << page;
}

TEST_F(MainForm, WhatOneCompanyChangesComesBackForTheNext)
{
    // Removed before the form opens, so that companies 1 and 5 differ in their concepts. The
    // checks after the first switch look for what company 1 could leave behind, and those after
    // the second for what company 5 could.
    Server.Execute("delete from NM_CONCE where COD_EMPR = 5 and COD_CONC = 102");
    Open();
    LoadContract();

    SwitchCompany(5);
    EXPECT_FALSE(IsEnabled("BitBtnAcepta"));
    EXPECT_THAT(Column("VorelaDBgrid1", "Identificación"), testing::IsEmpty());
    EXPECT_EQ(Text("DBEdtCodEsca"), "");
    EXPECT_EQ(Text("LblCodCarg"), "Cargo / Rango");
    EXPECT_FALSE(HasTab("tbsContrIBSegSoci"));
    EXPECT_FALSE(HasTab("TbsFijo2"));
    EXPECT_EQ(Text("TbsFijo2"), "con_fij2");
    EXPECT_EQ(Find<BoundRadioGroup>("DBRGnac_iona").Button("C")->text(), "Peruana");
    // -1 means not found: company 5, now the one in use, is not offered in this list.
    EXPECT_EQ(Find<QComboBox>("DBCcdCodEmde").findData("5"), -1);
    OpenPopulation();
    EXPECT_THAT(Column("VorelaDBgrid1", "Identificación"), ElementsAre("1130000001"));
    EXPECT_EQ(Text("DBCcdCodEmde"), "Confecciones Sabana Norte S.A.S.");

    SwitchCompany(1);
    EXPECT_EQ(Text("LblCodCarg"), "Cargo");
    EXPECT_TRUE(HasTab("tbsContrIBSegSoci"));
    EXPECT_FALSE(Find("lblFecCesa").isHidden());
    EXPECT_TRUE(HasTab("TbsFijo2"));
    EXPECT_EQ(Text("Label38"), "Fecha Representación");
}

TEST_F(MainForm, AFailedCompanySwitchLeavesNothingToRunAndIsRetried)
{
    Open();
    LoadContract();
    // Renaming the table makes a query of the switch fail while the rest of the database stays
    // usable, and the change can be undone.
    Server.Execute("alter table NM_PARCO rename to AWAY");
    User().Expect("nm_parco");
    SwitchCompany(5);
    EXPECT_FALSE(IsEnabled("BitBtnAcepta"));

    Server.Execute("alter table AWAY rename to NM_PARCO");
    // There is no second SwitchCompany: opening the population is what retries the failed one. The
    // employee and the label that follow are those of company 5.
    OpenPopulation();
    EXPECT_THAT(Column("VorelaDBgrid1", "Identificación"), ElementsAre("1130000001"));
    EXPECT_EQ(Text("LblCodCarg"), "Cargo / Rango");
    EXPECT_EQ(Text("DBEdtCodEsca"), "");
}

TEST_F(MainForm, AFormThatFailsToStartUnloadsCleanly)
{
    Server.Execute("drop table NM_PARCO");
    // Open throws part of the way through, so the fixture then has to take down a form that never
    // finished starting.
    EXPECT_THAT(Raised([this] { Open(); }), HasText("nm_parco"));
}

TEST_F(MainForm, TheHostsFlagAndTheAccountingModuleDecideWhatIsOffered)
{
    Open();
    EXPECT_EQ(Find<QComboBox>("DBCcdPenTipo").count(), 65);
    EXPECT_TRUE(HasTab("tbsNmDisev") && HasTab("tbsContrDisCont"));

    Server.Execute("update GN_MODUL set INS_MODU = 'N'");
    // Sets the flag to 0 for the second Open and restores it when the test ends, because it is a
    // global that later tests share. Both changes are read when the form opens again.
    const QScopedValueRollback older(gProcessOptions.Flag, 0);
    Open();
    EXPECT_EQ(Find<QComboBox>("DBCcdPenTipo").count(), 61);
    EXPECT_TRUE(Find("DBRGRegPens").isHidden());
    EXPECT_FALSE(HasTab("tbsNmDisev") || HasTab("tbsContrDisCont"));
}

TEST_F(MainForm, TheFirstPageLeadsFromOneStepToTheNext)
{
    Open();
    User().Expect("No ha seleccionado la población para este proceso.");
    Write("DBEdtCodEsca", "A");
    EXPECT_EQ(Text("DBEdtCodEsca"), "");
    User().Expect("Debe seleccionar una población");
    // The turn is refused, so the form must still be on the page where it was.
    TurnTo("tbsNmContr");
    EXPECT_TRUE(IsShown("tbsParams"));

    Choose("DBRdgPrcSust", "0");
    EXPECT_FALSE(HasTab("tbsNmContr"));
    LoadContract();
    EXPECT_FALSE(IsShown("lblSiguientePaso"));

    Choose("DBRdgPrcSust", "1");
    EXPECT_THAT(Text("lblSiguientePaso"), HasText("cargar los datos del contrato"));
    User().Expect("Debe diligenciar la pestaña 'Maestro de Empleados'.");
    // Refused while no employee is loaded, and the form moves to the page that the message names.
    // Once the population is open the same turn succeeds.
    TurnTo("tbsNmCuent");
    EXPECT_TRUE(IsShown("tbsBiEmple"));
    OpenPopulation({{"COD_EMPL", "1010203040"}});
    TurnTo("tbsNmCuent");
    EXPECT_TRUE(IsShown("tbsNmCuent"));
}

TEST_F(MainForm, ALookupFillsARecordThatAPageChangeHasPosted)
{
    Open();
    LoadContract();
    // Leaving the page posts the record, so the lookup that follows has to fill one that is no
    // longer being edited.
    TurnTo("tbsNmContr");
    TurnTo("tbsParams");
    LookUp("VPFldcod_esca", "ENC");
    EXPECT_EQ(Text("DBEdtCodEsca"), "ENC");
    EXPECT_EQ(Text("DBEdtNomEsca"), "En encargo");
}

TEST_F(MainForm, ThePostStateNeedsAnInactivationAndAStaffingPlan)
{
    Open();
    EXPECT_FALSE(IsEnabled("DBECodDeja"));
    // The same click has a different result in the two companies: DBEdtCodEsc2 is enabled in
    // company 1 and stays disabled in company 3.
    Click("DBChkIndIceo");
    EXPECT_TRUE(IsEnabled("DBEdtCodEsc2"));

    SwitchCompany(3);
    EXPECT_FALSE(IsEnabled("DBECodDeja"));
    Click("DBChkIndIceo");
    EXPECT_TRUE(IsEnabled("DBECodDeja"));
    EXPECT_FALSE(IsEnabled("DBEdtCodEsc2"));
}

TEST_F(MainForm, ARefusedRecordBringsItsOwnPageToTheFront)
{
    // With 60 in each row no sum can be 100: one row gives 60 and two give 120.
    Server.Execute("update NM_DISEV set DIS_PORC = 60");
    Open();
    OpenPopulation({{"COD_EMPL", "1010203040"}});
    Substitute("La distribución contable no se encuentra al 100%.");
    EXPECT_TRUE(IsShown("tbsNmDisev"));

    // No state code was typed in this test, so turning the page is refused and the form goes back
    // to the page that holds that field.
    User().Expect("'Estado de funcionario'");
    TurnTo("tbsNmCuent");
    EXPECT_TRUE(IsShown("tbsParams"));
}

TEST_F(MainForm, AViewSwitchNeverKeepsAPendingChange)
{
    Open();
    LoadContract();
    TurnTo("tbsNmCuent");
    const auto press = [this](TVNavegador::Buttons button) {
        Click(*Find<TVNavegador>("VNavegador1").Button(button));
    };

    press(TVNavegador::Insert);
    Choose("DBRGtip_enti", "CCF");
    // Changing the view with an insertion pending discards it: CCF is absent and the three former
    // accounts remain.
    Click("BtnTblFrmCuent");
    EXPECT_THAT(Column("DBGrid3", "Tipo de entidad"), ElementsAre("AFP", "BAN", "EPS"));

    DoubleClick(Find<QAbstractItemView>("DBGrid3"), "EPS");
    Type("DBEdtNroCuenCuent", "777");
    press(TVNavegador::Post);
    EXPECT_TRUE(IsShown("DBGrid3"));
    EXPECT_EQ(Column("DBGrid3", "Número de cuenta").last(), "777");
}

TEST_F(MainForm, ALabelOpensItsProgramWithTheKeyOnShow)
{
    Server.Execute("insert into GN_PROGR values ('VNmMdeja', 'Motivos', '/opt/suite/motivos')");
    Open();
    LoadContract();
    Click("DBChkIndIceo");
    Type("DBECodDeja", "SUS");
    Click("Label2");
    Click("Label5");
    // Two labels were clicked and one start is expected, with the path from the inserted row and
    // the key on show as a name and value.
    EXPECT_THAT(User().Started, ElementsAre(QStringList{"/opt/suite/motivos", "cod_mdej=SUS"}));
}

TEST_F(MainForm, WithTheServerGoneTheUserCanStillSaveAndLeave)
{
    // The launch word is in lower case here and in capitals below, so both spellings must bring
    // the local templates.
    Open(1, TestServer::UserCode, "conflocal");
    LoadContract();
    Reach("DBEdtDirResi");
    // The address is written after this point, so finding it again in the next session shows that
    // it was saved outside the server.
    Server.Kill();
    Write("DBEdtDirResi", "Carrera 7 # 12-34");

    User().Expect("servidor");
    User().Expect("¿Desea guardar los parámetros por contrato?");
    EXPECT_TRUE(Close());

    Server.Restart();
    Open(1, TestServer::UserCode, "CONFLOCAL");
    User().Expect("¡Parametrización cargada!");
    ChooseMenuItem("MniConfLocalOpen");
    EXPECT_EQ(Text("DBEdtDirResi"), "Carrera 7 # 12-34");
}

} // namespace
