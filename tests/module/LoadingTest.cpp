/*
 * Follows the loading of a contract's templates, from opening a population to the run that stores
 * them. Open and its variants open the population, which fills the parameters and, when running by
 * contract, the six templates from its first row. Start then repeats the check made before a run
 * and returns what it raises. The tests concentrate on what remains after a refusal, a missing row
 * or the user's answer to the reload question, because templates that are incomplete or belong to
 * other contracts must not run.
 */
#include "general/Uprogres.h"
#include "tests/module/RulesFixture.h"

#include <QLabel>

namespace {

class Loading : public RulesFixture {
protected:
    static constexpr const char* SeveralDestinations =
        "La selección posee multiples empresas de destino.\r\n¡Verifique para continuar!";
    static constexpr const char* NoTemplates = "No se han cargado los datos de ningún contrato";

    QString Start()
    {
        return Raised([this] { dm.ValidarCarga(); });
    }

    /// The progress window's title and number of steps, and then each template as it is announced.
    QStringList FollowSteps()
    {
        // The title and the maximum are read at the first step, since the progress window exists
        // only while the load is going on.
        QStringList steps;
        form.BeforeStep = [&steps](Plantilla step) {
            if (steps.isEmpty())
                steps << FrmProgress->findChild<QLabel*>("lblMensaje")->text()
                      << QString::number(FrmProgress->ProgressBarMax());
            steps << QString::number(int(step));
        };
        EXPECT_EQ(Open(), Nothing);
        // The handler refers to the local list, so it must be removed before this method returns.
        form.BeforeStep = nullptr;
        return steps;
    }
};

TEST_F(Loading, FillsTheSixTemplatesFromTheFirstContract)
{
    EXPECT_THAT(FollowSteps(),
                testing::ElementsAre("Carga de datos de empleado", "6", "0", "1", "2", "3", "4", "5"));
    EXPECT_EQ(form.Population, 20);
    EXPECT_FALSE(FrmProgress);
    EXPECT_EQ(Start(), Nothing);
    // The destination and the date come from the population itself and are copied into the
    // parameters.
    EXPECT_EQ(Shown(params, "COD_EMDE;FEC_PROC"), "2|30/06/2026");

    EXPECT_EQ(Shown(employee, "COD_EMPR;COD_EMPL;NOM_EMPL;EMP_EDAD;SUS_PATR;ACT_USUA;ACT_HORA;ACT_ESTA"),
              "1|1010203040|Ana María|36||NOMINA|15/06/2026|A");
    EXPECT_EQ(Shown(employee, "NOM_MPIE;NOM_PAIN;NOM_DTON;NOM_MPIN;NOM_LOCR"),
              "Bogotá|Colombia|Antioquia|Medellín|Chapinero");

    EXPECT_EQ(
        Shown(contract, "MOT_DEJA;NOM_CARG;NOM_CCOS;NOM_CENP;NOM_AREA;NOM_GPRO;NOM_TNOM;NOM_FREP"),
        "Ingreso|Analista de costos|Administración|Sede Bogotá|Oficinas, riesgo I|Administrativos|Mensual|Hernando");
    EXPECT_EQ(Shown(contract, "NOM_SUCU;NOM_PROY;NOM_ARSE"),
              "Sucursal Bogotá|Operación ordinaria|Área administrativa");
    // 210 commercial days give 42 of probation, and one more for the 31st of July.
    EXPECT_EQ(Shown(contract, "FEC_INGR;FEC_DEJA;FEC_NOVE;FEC_VENC;FEC_PPRU"),
              "01/07/2026|01/07/2026|01/07/2026|31/01/2027|13/08/2026");
    EXPECT_EQ(Shown(contract, "IDE_ARBO;RMT_NIVE;COD_NIV1;COD_NIV2;COD_NIV3;COD_NIV4;COD_NIVE"),
              "BI|4|1|10|101|0|10101");
    EXPECT_EQ(Shown(contract, "IND_ACTI;PEN_COMP;TIP_COTI;REG_PENS;EXN_NOCP;DIA_CONF"), "A|N|0|N|N|0");
    // The trees listed are those of the destination, company 2, since the new contract has to be
    // placed there.
    EXPECT_EQ(trees.QryGnArbol.COD_EMPR.AsInteger(), 2);

    EXPECT_EQ(Shown(dm.CdsNmDecon, "NOM_VARI;VAL_VARI;ACT_USUA"), "Horas semanales|44|NOMINA");
    EXPECT_EQ(Shown(dm.CdsNmHocof, "NUM_CONC;VAL_CONC;NOM_CARG"), "4|$ 180.000,00|Analista de costos");
    EXPECT_EQ(Shown(accounts, "tip_enti;NOM_ENTI;NOM_SUCU;fec_inic"),
              "AFP|Pensiones Cordillera|Oficina principal|01/02/2024");
    EXPECT_EQ(Shown(distribution, "COD_EMPR;DIS_PORC;NOM_PROY;NOM_CCOS"),
              "2|60|Operación ordinaria|Administración");
    EXPECT_THAT((QList{dm.CdsNmDecon.RecordCount(), dm.CdsNmHocof.RecordCount(), accounts.RecordCount(),
                       distribution.RecordCount()}),
                testing::ElementsAre(2, 2, 3, 2));
}

TEST_F(Loading, TheOriginsValuesSurviveTheRulesThatTheCopySetsOff)
{
    // Each case changes the origin's row and then loads it. Copying a field sets off the rules
    // that also run when a user types, and these could overwrite fields copied before, so the
    // origin's values must win. Some are brought into range on the way: a null or blank EJE_CONT
    // becomes P, 's' becomes S, TIP_CONT P becomes S, and an empty TIP_CNFJ of a C contract
    // becomes N.
    const struct {
        const char* origin;
        const char* fields;
        QString shown;
    } cases[] = {
        {"SUE_BASI = 3900000", "SUE_BASI;FEC_SUEL;SUE_ANTE;FEC_FIJ1;ANT_FIJ1",
         "$ 3.900.000,00|01/01/2026|$ 3.420.000,00|01/01/2026|"},
        {"COM_FLEX = 'N', VAL_COMP = 7", "VAL_COMP", "7"},
        {"EJE_CONT = 'T', MOD_ALID = 'H'", "EJE_CONT;MOD_ALID", "T|H"},
        {"EJE_CONT = NULL, MOD_ALID = NULL", "EJE_CONT", "P"},
        {"EJE_CONT = ' '", "EJE_CONT", "P"},
        {"PEN_COMP = 's', TIP_COTI = '3', REG_PENS = 'L'", "PEN_COMP;TIP_COTI;REG_PENS", "S|3|L"},
        {"TIP_CONT = 'I', TIP_CNFJ = 'G'", "TIP_CONT;TIP_CNFJ;FEC_VENC;FEC_PPRU", "I|G||"},
        {"TIP_CONT = 'F', TIP_CNFJ = 'T', DIA_CONF = 90", "TIP_CONT;TIP_CNFJ;DIA_CONF;FEC_VENC;FEC_PPRU",
         "F|T|0|31/01/2027|"},
        {"TIP_CONT = 'P', TIP_CNFJ = 'A'", "TIP_CONT;TIP_CNFJ", "S|A"},
        {"TIP_CONT = 'C', TIP_CNFJ = ''", "TIP_CONT;TIP_CNFJ", "C|N"},
    };
    for (const auto& one : cases) {
        EXPECT_EQ(LoadWith("NM_CONTR", one.origin), Nothing) << one.origin;
        EXPECT_EQ(Shown(contract, one.fields), one.shown) << one.origin;
    }
    EXPECT_EQ(form.ContractKinds, "CN");
}

TEST_F(Loading, TakesTheOriginsRowOfAnEmployeeThatSeveralCompaniesHave)
{
    SwitchTo(3);
    // Gives company 1 an employee with the same number, so a lookup by number alone could return
    // "Otro" instead of "Fabián".
    server.Execute("INSERT INTO BI_EMPLE (COD_EMPR, COD_EMPL, NOM_EMPL) VALUES (1, 1110000001, 'Otro')");
    EXPECT_EQ(OpenOnly(1110000001), Nothing);
    EXPECT_EQ(Shown(employee, "NOM_EMPL"), "Fabián");
}

TEST_F(Loading, AGroupMemberLoadsWithoutTheAccountingModule)
{
    dm.gBoDistri = false;
    SwitchTo(6);
    EXPECT_THAT(FollowSteps(),
                testing::ElementsAre("Carga de datos de empleado", "5", "0", "1", "2", "3", "5"));
    EXPECT_EQ(Shown(contract, "COD_EMPR;COD_EMPL;NOM_SUCU"), "6|1140000001|");
    EXPECT_TRUE(distribution.IsEmpty());
}

TEST_F(Loading, WhatTheRuleBookFindsStaysLoadedForCorrection)
{
    // The rule book ends each finding with a line break, unlike an error that cuts the load short.
    EXPECT_EQ(OpenOnly(1032456789), NotInDestination("DIS01", "Cargo") + "\r\n");
    EXPECT_EQ(Shown(contract, "COD_CARG;NOM_CARG"), "DIS01|Diseñador textil");
    // The findings do not block this check, because the templates are complete. Correcting the
    // post is enough for the rule book to pass.
    EXPECT_EQ(Start(), Nothing);
    EXPECT_EQ(Type(contract.COD_CARG, "ANA01"), Nothing);
    EXPECT_EQ(RuleBook(), Nothing);

    EXPECT_EQ(LoadWith("BI_EMPLE", "NAC_IONA = ''"), Required("Nacionalidad") + "\r\n");
    EXPECT_EQ(LoadWith("BI_EMPLE", "NAC_IONA = 'E', PAI_EXTR = 3"), Nothing);
    // The two results are joined into one text: the country's name "Irlanda", then the "S" that
    // being a foreigner puts in EXN_NOCP.
    EXPECT_EQ(Shown(employee, "NOM_PAEX") + Shown(contract, "EXN_NOCP"), "IrlandaS");

    // The tree tests find node 90 in company 1's tree but not in company 2's, the destination
    // here.
    for (const QString node : {"90", "777"}) {
        EXPECT_EQ(LoadWith("NM_CONTR", "RMT_NIVE = " + node), Required("Identificador de árbol") + "\r\n");
        // A node that the destination lacks empties the tree and its levels as well, so no codes
        // of the origin's tree are carried over. Six empty fields show as five separators.
        EXPECT_EQ(Shown(contract, "COD_ARBO;RMT_NIVE;COD_NIV1;COD_NIV3;COD_NIV7;COD_NIVE"), "|||||");
    }
}

TEST_F(Loading, TheRuleBookLeavesTheHistorysPostAndTheAccountingReferencesToTheirFields)
{
    // The same post in the contract itself is reported, as in the test above. In the history it is
    // loaded and named without a finding.
    EXPECT_EQ(LoadWith("NM_HOCOF", "COD_CARG = 'DIS01'"), Nothing);
    EXPECT_EQ(Shown(dm.CdsNmHocof, "COD_CARG;NOM_CARG"), "DIS01|Diseñador textil");
    EXPECT_EQ(LoadWith("NM_CONTR", "ARB_SUCU = 9, ARB_CSUC = '09'"), Nothing);
    EXPECT_EQ(Shown(contract, "ARB_SUCU;ARB_CSUC;NOM_SUCU"), "9|09|Sucursal Chía");
}

TEST_F(Loading, ARowThatGoesMissingMeanwhileStopsTheLoadAndKeepsWhatCameBefore)
{
    // Deletes the employee's row just before the given template is filled, as if someone else had
    // removed it after the population was opened.
    const auto removeAt = [this](Plantilla step, const QString& table, double who) {
        // Copies the step, table and number, because the handler runs after removeAt has returned.
        form.BeforeStep = [=, this](Plantilla now) {
            if (now == step)
                server.Execute("DELETE FROM " + table + " WHERE COD_EMPL = " + SqlLiteral(who));
        };
    };
    removeAt(Plantilla::BiEmple, "BI_EMPLE", Ana);
    EXPECT_EQ(OpenOnly(Ana), "No se encontró la información de 'Pestaña 0'");
    // The first template already failed, so nothing counts as loaded.
    EXPECT_FALSE(dm.DatosEnCds());

    removeAt(Plantilla::NmContr, "NM_CONTR", Carlos);
    EXPECT_EQ(OpenOnly(Carlos), "No se encontró la información de 'Pestaña 1'");
    EXPECT_FALSE(FrmProgress);
    // The employee was loaded before the contract went missing and stays.
    EXPECT_EQ(Shown(employee, "NOM_EMPL"), "Carlos Andrés");
    EXPECT_TRUE(contract.IsEmpty());
}

TEST_F(Loading, GroupModeTakesOnlyTheDestinationAndTheDate)
{
    SwitchTo(3);
    params.PRC_SUST.Set(0);
    EXPECT_FALSE(form.ByContract);
    EXPECT_EQ(Open(), Nothing);
    EXPECT_EQ(Shown(params, "COD_EMDE;FEC_PROC"), "2|30/06/2026");
    EXPECT_FALSE(dm.DatosEnCds());
    // By group, the several destinations of company 3 are no obstacle. The switch below turns the
    // same open population into a refused one.
    EXPECT_EQ(Start(), Nothing);

    params.PRC_SUST.Set(1);
    EXPECT_EQ(Start(), SeveralDestinations);
}

TEST_F(Loading, ReopeningAsksBeforeItDropsTheUsersChanges)
{
    ASSERT_EQ(Open(), Nothing);
    Type(contract.TIP_SALA, "X");
    // The refused Post leaves the invalid "X" pending in the record, which counts as a change by
    // the user.
    EXPECT_NE(Raised([&] { contract.Post(); }), Nothing);

    // Queues the question that must come up and the answer to give. With "no" the population opens
    // without error and the templates stay as they are.
    User().Expect(ReloadQuestion, false);
    EXPECT_EQ(Open(), Nothing);
    EXPECT_EQ(Shown(contract, "TIP_SALA"), "X");

    User().Expect(ReloadQuestion, true);
    EXPECT_EQ(Open(), Nothing);
    EXPECT_EQ(Shown(contract, "TIP_SALA"), "F");
}

TEST_F(Loading, ARunByContractNeedsTemplatesOfItsPopulation)
{
    params.PRC_SUST.Set(0);
    ASSERT_EQ(Open(), Nothing);
    // Switching to a run by contract does not load anything, and the population was opened without
    // templates.
    params.PRC_SUST.Set(1);
    EXPECT_THAT(Start(), HasText(NoTemplates));

    ASSERT_EQ(OpenOnly(Carlos), Nothing);
    User().Expect(ReloadQuestion, false);
    // Carlos's templates are kept while the population now holds Ana alone, so they match none of
    // its rows.
    EXPECT_EQ(OpenOnly(Ana), Nothing);
    EXPECT_THAT(Start(), HasText(NoTemplates));

    User().Expect(ReloadQuestion, false);
    EXPECT_EQ(Open(), Nothing);
    EXPECT_EQ(Start(), Nothing) << "Carlos is its second row";
}

TEST_F(Loading, SeveralDestinationsAreRefusedWhateverTheAnswer)
{
    SwitchTo(3);
    for (const bool reload : {false, true}) {
        // Empties the templates, so the second pass starts like the first and OpenOnly has no
        // changes to ask about.
        dm.InicCdsProc(false, false);
        ASSERT_EQ(OpenOnly(1110000001), Nothing);
        EXPECT_EQ(Start(), Nothing);

        User().Expect(ReloadQuestion, reload);
        EXPECT_EQ(Open(), SeveralDestinations);
        // Answering yes drops the old templates, but the refused population brings no new ones.
        // Answering no keeps them, and Start refuses in both cases.
        EXPECT_EQ(dm.DatosEnCds(), !reload);
        EXPECT_EQ(form.Population, 2);
        EXPECT_EQ(Start(), SeveralDestinations);
    }
}

TEST_F(Loading, StartingRepeatsAMissingDateUntilAPopulationOpensWell)
{
    SwitchTo(4);
    params.PRC_SUST.Set(0);
    EXPECT_EQ(Open(), "No tiene definida fecha de proceso");
    // The failure of the opening is remembered and raised again here.
    EXPECT_EQ(Start(), "No tiene definida fecha de proceso");

    // A population without rows opens without the missing date being reported.
    EXPECT_EQ(Open(" AND 1 = 0"), Nothing);
    EXPECT_EQ(form.Population, 0);
    server.Execute("UPDATE NM_SUSPG SET FEC_PROC = '2026-06-30 17:45:00'");
    EXPECT_EQ(Open(), Nothing);
    // The time of day, 17:45, is dropped, and just the day reaches the parameters.
    EXPECT_EQ(params.FEC_PROC.AsDateTime(), Day(2026, 6, 30));
    EXPECT_EQ(Start(), Nothing);
}

TEST_F(Loading, ADateThatCantBeReadRefusesThePopulationAndNamesItsRow)
{
    // Both texts begin with a proper date, but one has four digits of fraction and the other a
    // zone offset. They must be refused and not rounded or shifted.
    for (const QString stored : {"'2026-03-31 10:15:30.9996'", "'2026-03-31T10:15:30-05:00'"}) {
        server.Execute("UPDATE NM_SUSPG SET FEC_PROC = " + stored +
                       " WHERE COD_EMPL = " + SqlLiteral(Carlos));
        // Takes off the SQL quotes, since the message shows the bare value.
        const QString value = QString(stored).remove(u'\'');
        EXPECT_EQ(Open(), "El valor '" + value +
                              "' no es válido para el campo 'Fecha de Sustitución': se espera "
                              "una fecha, como 31/12/2025. Corrija el registro de Identificación 1012345678, "
                              "Nro. Contrato 1.");
        // One unreadable row refuses all 20, and the query is left closed.
        EXPECT_FALSE(dm.QryNmSuspg.Active()) << stored.toStdString();
    }
    server.Execute("UPDATE NM_SUSPG SET FEC_PROC = '2026-06-30' WHERE COD_EMPL = " + SqlLiteral(Carlos));
    EXPECT_EQ(Open(), Nothing);
    EXPECT_EQ(form.Population, 20);
}

TEST_F(Loading, TemplatesCutShortCannotRunEvenWhenTheUserKeepsThem)
{
    const QString taken = "El Numero de Cuenta ya esta asociado con otra Identificación de Empleado";
    // Gives the first contract's account the number that Carlos already has, which raises in the
    // middle of the load.
    EXPECT_EQ(LoadWith("NM_CUENT", "NRO_CUEN = '451012345678'"), taken);
    EXPECT_FALSE(FrmProgress);
    // The half-filled account must not stay in edit mode after the failure.
    EXPECT_FALSE(accounts.IsEditing());
    EXPECT_EQ(Start(), taken);

    User().Expect(ReloadQuestion, false);
    EXPECT_EQ(Open(), Nothing);
    // Keeping the templates makes the opening succeed, yet the earlier failure still holds, as
    // these templates were never completed.
    EXPECT_EQ(Start(), taken);

    // Carlos has that number as a savings account.
    EXPECT_EQ(LoadWith("NM_CUENT", "CLA_CUEN = 'CORRIENTE'"), Nothing);
    EXPECT_EQ(Start(), Nothing);

    // The clash depends on number and class together. The first contract's account is CORRIENTE by
    // now, so Carlos's number collides when his class is CORRIENTE and not when it is AHORROS.
    for (const auto& [carlosClass, raised] : {std::pair{"'CORRIENTE'", taken}, {"'AHORROS'", Nothing}}) {
        server.Execute(
            QString("UPDATE NM_CUENT SET CLA_CUEN = %1 WHERE COD_EMPL = 1012345678").arg(carlosClass));
        dm.InicCdsProc(false, false);
        EXPECT_EQ(Open(), raised);
    }
}

TEST_F(Loading, ARunStoresTheReviewedContractAndTheOthersAsTheyAre)
{
    // Leaves two contracts, 1010203040 and 1012345678. The first fills the templates and is edited
    // below, and the second must be moved unedited.
    ASSERT_EQ(Open(" AND S.COD_EMPL <= " + SqlLiteral(Carlos)), Nothing);
    // Unlike the edits that follow, this parameter applies to both contracts, so both end with
    // "TRA".
    params.COD_ESCA.Set("TRA");
    Type(employee.DIR_RESI, "Carrera 7 # 1-23");
    Type(contract.SUE_BASI, 4250000.5);
    Type(contract.RMT_NIVE, 50);
    Type(dm.CdsNmDecon.VAL_VARI, "42");
    dm.CdsNmHocof.Delete();
    Type(distribution.DIS_PORC, 55);
    accounts.Locate("tip_enti", "BAN");
    Type(accounts.nro_cuen, "777");

    // These calls are not wrapped in Raised, so an exception from any of them fails the test
    // before the run starts.
    dm.ValidarCarga();
    dm.ValNmDisev();
    dm.FinaCdsProc(true, false);
    dm.ValidCdsProc(nullptr, true);

    ASSERT_EQ(RunPopulation(1,
                            [&](TxqParametros& bag) {
                                for (const ClientDataSet* data :
                                     QList<ClientDataSet*>{&params, &employee, &contract, &dm.CdsNmDecon,
                                                           &dm.CdsNmHocof, &accounts, &distribution})
                                    bag.SetParam(data->Name().toUpper(), data->XMLData());
                            }),
              "");

    // Reads the result in company 2, one row per employee with the edited contract first. The
    // grouping is what lets SUM add up an employee's rows.
    const auto moved = [&](const QString& columns, const QString& table, const QString& condition = {}) {
        return server.Rows("SELECT " + columns + " FROM " + table +
                           " WHERE COD_EMPR = 2 AND COD_EMPL IN (1010203040, 1012345678)" + condition +
                           " GROUP BY COD_EMPL ORDER BY COD_EMPL");
    };
    using Rows = QList<VariantArray>;
    EXPECT_EQ(moved("DIR_RESI", "BI_EMPLE"), (Rows{{"Carrera 7 # 1-23"}, {"Calle 46 # 8-20"}}));
    // The typed node 50 brings its own level code, 250, with it. The edited contract's SUE_ANTE is
    // 3800000 and not the 3420000 seen in the loading test, because its salary was typed anew.
    EXPECT_EQ(moved("SUE_BASI, SUE_ANTE, RMT_NIVE, COD_NIV3, COD_ESCA", "NM_CONTR"),
              (Rows{{4250000.5, 3800000, 50, 250, "TRA"}, {4200000, 3780000, 6, 201, "TRA"}}));
    EXPECT_EQ(moved("VAL_VARI", "NM_DECON", " AND COD_VARI = 'HORASSEM'"), (Rows{{"42"}, {"44"}}));
    // The edited contract lost its 180000 row and keeps 60000, while the other has both rows,
    // 240000.
    EXPECT_EQ(moved("SUM(VAL_CONC)", "NM_HOCOF"), (Rows{{60000}, {240000}}));
    // Lowering the first share from 60 to 55 leaves 55 + 40 = 95 for the edited contract, and the
    // other keeps its full 100.
    EXPECT_EQ(moved("SUM(DIS_PORC)", "NM_DISEV"), (Rows{{95}, {100}}));
    EXPECT_EQ(moved("NRO_CUEN", "NM_CUENT", " AND TIP_ENTI = 'BAN'"), (Rows{{"777"}, {"451012345678"}}));
}

} // namespace
