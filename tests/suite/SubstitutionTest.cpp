/*
 * Drives whole substitution runs on a server and checks the reply, the log and the stored rows. A
 * test changes the sample data, `options` or `population`, calls RunAll, and often compares
 * ContractRows from before and after. The `Substitution` tests work from the stored rows, while
 * SubstitutionByContract sets PRC_SUST to 1 and hands in `templates` whose values replace the
 * stored ones of Ana's contract. A full run covers 20 contracts and refuses Valentina's, hence the
 * counts of 19, or 18 when Ana's fails too.
 */
#include "tests/suite/RunFixture.h"

#include <QScopedValueRollback>

namespace {

using testing::Contains;
using testing::ElementsAre;

const DateTime LastDay(QDate(2026, 6, 30));
const DateTime FirstDay(QDate(2026, 7, 1));

using Substitution = RunFixture;

TEST_F(Substitution, MovesTheSampleOnceAndLogsTheContractItRefuses)
{
    const auto refused = server.ContractRows("COD_EMPL = " + Valentina);

    const FunctionReply reply = RunAll();

    EXPECT_EQ(reply.Result, 1);
    EXPECT_THAT(reply.Output, Contains("<%REGPROC%>20"));
    EXPECT_EQ(Log(), "<b>1032456789:</b>  Valentina Londoño Arias (contrato 1). "
                     "El valor (DIS01) de 'Cargo' no fue hallado en la empresa de destino.");
    EXPECT_EQ(Count("NM_CONTR WHERE COD_EMPR = 2 AND SUS_PATR = 'S'"), 19);
    EXPECT_EQ(Count("NM_SUSPG WHERE EST_ACTU = 'S'"), 19);
    EXPECT_EQ(server.ContractRows("COD_EMPL = " + Valentina), refused);
    EXPECT_EQ(server.Value("SELECT COD_INTE FROM BI_EMPLE WHERE COD_EMPR = 2 AND COD_EMPL = 1098765432"),
              "S0001");
    EXPECT_THAT(server.Rows("SELECT RMT_IPRO, NRO_REGI, NUM_RGPR, COD_EMPL, NOM_EMPL FROM GN_RGPRO"),
                ElementsAre(ElementsAre(session, 20, 20, 1098765432.0, "Ángela Patricia Nieto Rincón")));

    // Not even when the population lists them again, nor a contract that nobody left pending; each says why.
    server.Execute("DELETE FROM GN_DLOGE;"
                   "UPDATE NM_SUSPG SET EST_ACTU = 'X' WHERE COD_EMPL = 1098765432;"
                   "DELETE FROM NM_SUSPG WHERE COD_EMPL = 79456123");
    const auto moved = server.ContractRows();
    // Reads NM_CONTR instead of NM_SUSPG, since 79456123 has no pending row left to list. The
    // order of COD_EMPL is also the order of the log lines checked below.
    population = "SELECT COD_EMPR, COD_EMPL, NRO_CONT, NOM_EMPL, APE_EMPL FROM NM_CONTR JOIN BI_EMPLE"
                 " USING (COD_EMPR, COD_EMPL) WHERE COD_EMPR = 1 AND COD_EMPL IN (" +
                 Ana + ", 1098765432, 79456123) ORDER BY COD_EMPL";
    const FunctionReply again = RunAll();
    EXPECT_EQ(again.Result, 1);
    EXPECT_EQ(again.Error, "Registros rechazados: 3 de 3.");
    EXPECT_THAT(
        Log().split('\n'),
        ElementsAre("<b>79456123:</b>  Hernando Villamizar Cortés (contrato 1). No tiene una sustitución "
                    "pendiente en la empresa de origen.",
                    "<b>1010203040:</b>  Ana María Rodríguez Peña (contrato 1). Ya fue sustituido.",
                    HasText("Su sustitución no está pendiente: su estado es 'X'.")));
    EXPECT_EQ(server.ContractRows(), moved);
}

TEST_F(Substitution, MovesTheContractsOfPendingRowsWhoseIdentificationIsText)
{
    server.Execute(PendingAsImported);
    ASSERT_EQ(server.Value("SELECT typeof(COD_EMPL) || ' ' || COD_EMPL FROM NM_SUSPG WHERE" + OfAna),
              "text " + Ana);
    // The schema is read at the start, and the new server has another password, so the client logs
    // in again and `session` is renewed.
    server.Restart();
    session = server.LogIn(client);

    const FunctionReply reply = RunAll();
    EXPECT_EQ(reply.Result, 1);
    EXPECT_THAT(reply.Output, Contains("<%REGPROC%>20"));
    EXPECT_THAT(Log(), HasText("El valor (DIS01) de 'Cargo' no fue hallado en la empresa de destino."));
    EXPECT_EQ(Count("NM_CONTR WHERE COD_EMPR = 2 AND SUS_PATR = 'S'"), 19);
    EXPECT_EQ(Count("NM_SUSPG WHERE EST_ACTU = 'S'"), 19);
    EXPECT_EQ(Count("NM_CONTR WHERE COD_EMPR = 1 AND IND_ACTI = 'I' AND COD_MDEJ = 'SUS'"), 19);
}

TEST_F(Substitution, TheNewContractFollowsTheOldOneInTheDestinationsTree)
{
    // Gives row 4 of company 2's tree the code 209 under row 3, which the new contract must show
    // as its third level, after 1 and 20. DIA_CONF and CAS_CONT get values that a plain copy would
    // carry over; the new contract must have 0 and null instead.
    server.Execute("UPDATE GN_ANIVE SET RMT_ANTE = 3, COD_NIVE = 209 WHERE COD_EMPR = 2 AND RMT_ANIV = 4;"
                   "UPDATE NM_CONTR SET DIA_CONF = 360, CAS_CONT = 77 WHERE" +
                   OfAna);
    population += " AND" + OfAna;

    EXPECT_EQ(RunAll().Result, 0);

    const DateTime extendedEnd(QDate(2027, 1, 31));
    const DateTime signedEnd(QDate(2025, 1, 31));
    const DateTime hired(QDate(2024, 2, 1));
    const auto both = [&](const QString& columns) {
        return server.Rows("SELECT " + columns + " FROM NM_CONTR WHERE" + OfAna + " ORDER BY COD_EMPR");
    };
    EXPECT_THAT(both("IND_ACTI, COD_ESCA, COD_MDEJ, SUS_PATR, ACT_USUA, CAS_CONT, SUE_BASI"),
                ElementsAre(ElementsAre("I", "VAC", "SUS", "N", "NOMINA", 77, 3800000),
                            ElementsAre("A", "TRA", "ING", "S", "NOMINA", Null, 3800000)));
    // The old contract ends on 30 June and the new one starts on 1 July, with no gap. The new one
    // takes the extended end, 31 January 2027, while FEC_ANTI keeps the first hiring date.
    EXPECT_THAT(both("FEC_INGR, FEC_DEJA, FEC_VENC, FEC_ANTI, DIA_CONF"),
                ElementsAre(ElementsAre(hired, LastDay, signedEnd, hired, 360),
                            ElementsAre(FirstDay, FirstDay, extendedEnd, hired, 0)));
    EXPECT_THAT(both("COD_NIV1, COD_NIV2, COD_NIV3, COD_NIV4").value(1), ElementsAre(1, 20, 209, 0));

    for (const QString rows : {"NOM_EMPL, FEC_NACI FROM BI_EMPLE", "COD_VARI, VAL_VARI FROM NM_DECON",
                               "NUM_CONC, VAL_CONC FROM NM_HOCOF", "TIP_ENTI, NRO_CUEN FROM NM_CUENT",
                               "ARB_PROY, DIS_PORC FROM NM_DISEV"}) {
        const QString select = "SELECT " + rows + " WHERE" + OfAna + " AND COD_EMPR = %1 ORDER BY 1";
        // Two empty results would also be equal, so the copy must first be shown to exist.
        EXPECT_FALSE(server.Rows(select.arg(2)).isEmpty());
        EXPECT_EQ(server.Rows(select.arg(2)), server.Rows(select.arg(1)));
    }
}

TEST_F(Substitution, EachSwitchWorksAloneAndWhoHadLeftKeepsTheirDate)
{
    const QString base = population;
    const QString state =
        "SELECT COD_EMPR, IND_ACTI, COD_ESCA, FEC_DEJA FROM NM_CONTR WHERE COD_EMPL = %1 ORDER BY 1";

    // Without IND_ICEO the new contract is made and the old one stays active with no leaving date.
    options["IND_ICEO"] = false;
    population = base + " AND" + OfAna;
    EXPECT_EQ(RunAll().Result, 0);
    EXPECT_THAT(server.Rows(state.arg(Ana)),
                ElementsAre(ElementsAre(1, "A", "ACT", Null), ElementsAre(2, "A", "TRA", FirstDay)));

    // Now the other way round: without IND_CCED the old contracts are closed and no new one is
    // made. An empty COD_ESC2 leaves COD_ESCA at ACT.
    options.insert({{"IND_ICEO", true},
                    {"COD_ESC2", ""},
                    {"IND_CCED", false},
                    {"PER_SCNA", false},
                    {"VAL_INTC", false}});
    server.Execute("UPDATE NM_CONTR SET IND_ACTI = 'R', FEC_DEJA = '2026-03-15' WHERE COD_EMPL = 1022334455");
    population = base;
    // Valentina's contract passes here: the cargo that company 2 lacks matters only when a
    // contract is made there.
    EXPECT_EQ(RunAll().Result, 0);
    EXPECT_THAT(server.Rows(state.arg(Valentina)), ElementsAre(ElementsAre(1, "I", "ACT", LastDay)));
    EXPECT_THAT(server.Rows(state.arg(1022334455)),
                ElementsAre(ElementsAre(1, "R", "ACT", DateTime(QDate(2026, 3, 15)))));
}

// Each case spoils one employee's rows in one table and expects the reason in the log, with his
// rows as they were before the run.
TEST_F(Substitution, ARefusedContractStaysPendingAndUntouched)
{
    const struct {
        QString Table, Change, Reason;
    } cases[] = {
        {"NM_SUSPG", "COD_EMDE = NULL", "No se ha establecido la empresa de destino."},
        {"NM_SUSPG", "COD_EMDE = 44", "La empresa de destino 44 no existe."},
        {"NM_SUSPG", "COD_EMDE = 1", "es la misma de origen"},
        {"NM_SUSPG", "FEC_PROC = NULL", "No tiene definida fecha de proceso."},
        {"NM_SUSPG", "COD_EMDE = 3", "(TRA) de 'Estado de funcionario'"},
        {"NM_CONTR", "IND_ACTI = 'P'", "El contrato no está activo."},
        {"NM_CONTR", "IND_ACTI = 'I', FEC_DEJA = '2026-06-29'", "terminó el 29/06/2026"},
        {"NM_CONTR", "TIP_CONT = 'F', FEC_VENC = '2026-05-31'", "terminó el 31/05/2026"},
        {"NM_CONTR", "COD_CCOS = 90", "(90) de 'Centro de costo'"},
        {"NM_CONTR", "COD_CENP = 9", "(9) de 'Centro de trabajo'"},
        {"NM_CONTR", "COD_AREA = 9", "(9) de 'Área de riesgo'"},
        {"NM_CONTR", "COD_GPRO = 9", "(9) de 'Grupo de prototipos'"},
        {"NM_CONTR", "COD_TNOM = 9", "(9) de 'Clase de nómina'"},
        {"NM_CONTR", "COD_MDEJ = 'PEN'", "(PEN) de 'Último movimiento'"},
        {"NM_CONTR", "RMT_NIVE = 90", "(90) de 'Identificador de árbol'"},
        {"NM_CONTR", "ARB_SUCU = 9, ARB_CSUC = '09'", "(9) de 'Sucursal'"},
        {"NM_HOCOF", "COD_CARG = 'DIS01'", "(DIS01) de 'Cargo'"},
        {"NM_CUENT", "COD_ENTI = iif(TIP_ENTI = 'BAN', 9, 1)", "(9) de 'Entidad'"},
        {"NM_CUENT", "COD_SUCU = 2", "(2) de 'Sucursal de la entidad'"},
        {"NM_DISEV", "ARB_CPRO = '100'", "(42) de 'Proyecto'"},
    };
    // He has rows in every table, and no extension of his term.
    const QString his = " WHERE COD_EMPL = 1012345678";
    population += " AND COD_EMPL = 1012345678";
    for (const auto& [table, change, reason] : cases) {
        SCOPED_TRACE(qPrintable(change));
        // A temporary table belongs to its connection, so SAVED is still there for the later
        // Execute that puts the rows back.
        server.Execute(QString("CREATE TEMP TABLE SAVED AS SELECT * FROM %1 %3; UPDATE %1 SET %2 %3")
                           .arg(table, change, his));
        // Taken after the change, so a difference can only come from the run.
        const auto before = server.ContractRows();

        EXPECT_EQ(RunAll().Result, 1);
        EXPECT_THAT(Log(), HasText(reason));
        // Stops the test on a difference, as the later cases need the contract still pending.
        ASSERT_EQ(server.ContractRows(), before);

        // Puts the rows back as they were, and empties the log so that the next case can't find an
        // older reason.
        server.Execute(
            QString(
                "DELETE FROM %1 %2; INSERT INTO %1 SELECT * FROM SAVED; DROP TABLE SAVED; DELETE FROM GN_DLOGE")
                .arg(table, his));
    }

    // An end on 30 June equals the process date and passes, while 29 June was refused above. Zero
    // in COD_AREA and null in COD_MDEJ are not looked up as codes.
    server.Execute(
        "UPDATE NM_CONTR SET TIP_CONT = 'F', FEC_VENC = '2026-06-30', COD_AREA = 0, COD_MDEJ = NULL" + his);
    EXPECT_EQ(RunAll().Result, 0) << "an end on the process date is no interruption, and no code is no fault";

    // Makes the moved contract pending and active again, so that what is left to refuse it is its
    // copy in company 2.
    server.Execute("UPDATE NM_SUSPG SET EST_ACTU = 'N'; UPDATE NM_CONTR SET IND_ACTI = 'A'");
    EXPECT_EQ(RunAll().Result, 1);
    EXPECT_THAT(Log(), HasText("El contrato ya existe en la empresa de destino."));
}

TEST_F(Substitution, AContractThatFailsHalfWayIsUndoneAndTheOthersGoOn)
{
    // Occupies the key that one of Ana's copied rows will need, so her move fails while its rows
    // are being written.
    server.Execute("INSERT INTO NM_DISEV (COD_EMPR, COD_EMPL, NRO_CONT, RMT_DISE) VALUES (2, " + Ana +
                   ", '1', 2)");
    const auto before = server.ContractRows(OfAna);

    RunAll();

    EXPECT_EQ(server.ContractRows(OfAna), before);
    EXPECT_THAT(Log(), HasText("datos repetidos"));
    EXPECT_EQ(Count("NM_SUSPG WHERE EST_ACTU = 'S'"), 18);
}

TEST_F(Substitution, ARunThatMakesNoSenseChangesNothing)
{
    const auto before = server.ContractRows();
    const auto expectRefused = [&](const QString& reason) {
        EXPECT_EQ(RunAll().Result, 1);
        EXPECT_THAT(Log(), HasText(reason));
        EXPECT_EQ(server.ContractRows(), before) << qPrintable(reason);
    };

    const std::pair<QMap<QString, Variant>, QString> cases[] = {
        {{{"IND_CCED", false}, {"IND_ICEO", false}}, "No se pidió"},
        {{{"COD_ESCA", " "}}, "estado de funcionario"},
        {{{"COD_MDEJ", "XX"}}, "motivo de dejación 'XX'"},
        {{{"COD_ESC2", "TRA"}}, "estado de cargo 'TRA'"},
    };
    for (const auto& [changes, reason] : cases) {
        // Puts the options back after each case; otherwise the switches turned off first would
        // stay off and spoil the cases after.
        const QScopedValueRollback restore(options);
        options.insert(changes);
        expectRefused(reason);
    }

    // RETURNING makes this statement yield rows like a query, so it must be refused for what it
    // does. The population cases come after the others, as nothing restores `population`.
    population = "DELETE FROM NM_SUSPG RETURNING *";
    expectRefused("no está permitida");
    population = "SELECT COD_EMPR, COD_EMPL FROM NM_SUSPG";
    expectRefused("columna NRO_CONT");
    population = "SELECT * FROM NM_SUSPG WHERE COD_EMPR = 3";
    expectRefused("Pertenece a la empresa 3");
}

/// Ana's templates, as they are when just loaded.
class SubstitutionByContract : public RunFixture {
protected:
    SubstitutionByContract()
    {
        options["PRC_SUST"] = 1;
        // The query needs the table's name whole; only then does it lose its underscore, so that
        // NM_CONTR becomes CDSNMCONTR.
        for (QString table : {"BI_EMPLE", "NM_CONTR", "NM_DECON", "NM_HOCOF", "NM_CUENT", "NM_DISEV"}) {
            const Table rows = Query("SELECT *, 'a name' AS NOM_SUCU FROM " + table + " WHERE" + OfAna);
            templates["CDS" + table.remove('_')] = rows;
        }
        // The run accepts only the day after the process date here; the last test shows 30 June
        // being refused.
        Set("CDSNMCONTR", "FEC_INGR", FirstDay);
        Set("CDSNMDISEV", "COD_EMPR", 2);
    }

    /// In the template's last row.
    void Set(const QString& name, const QString& column, const Variant& value)
    {
        // The template must be loaded and hold at least one row, and the column must be in it.
        Table& rows = templates[name];
        rows.Rows.last()[rows.IndexOf(column)] = value;
    }
};

// Contract '0' goes by its stored rows and contract '1' by the templates. The stored COD_CCOS of
// '1' is set to the unknown 90 after the templates were loaded with 10, so her contract moves only
// if the run reads the template.
TEST_F(SubstitutionByContract, TheTemplatesSupplyTheirOwnContractAndNoOther)
{
    // Her other contract comes first, and brings her into the destination.
    server.Execute("INSERT INTO NM_CONTR (COD_EMPR, COD_EMPL, NRO_CONT, IND_ACTI, SUE_BASI) VALUES (1, " +
                   Ana +
                   ", '0', 'A', 900);"
                   "INSERT INTO NM_SUSPG (COD_EMPR, COD_EMPL, NRO_CONT, COD_EMDE, FEC_PROC) VALUES (1, " +
                   Ana +
                   ", '0', 2, '2026-06-30');"
                   "UPDATE NM_CONTR SET COD_CCOS = 90 WHERE NRO_CONT = '1' AND" +
                   OfAna);
    Set("CDSBIEMPLE", "DIR_RESI", "Carrera 7 # 1-2      ");
    // The trailing blanks must not keep this from matching contract '1', and the stored number
    // must have length 1.
    Set("CDSNMCONTR", "NRO_CONT", "1           ");
    Set("CDSNMCONTR", "SUE_BASI", 4500000.0);
    Set("CDSNMCONTR", "RMT_NIVE", 50);
    templates["CDSNMDECON"].Rows.clear();
    // Set works on the last row, so the lines below change this copy and the original account
    // stays.
    templates["CDSNMCUENT"].Rows << templates["CDSNMCUENT"].Rows.last();
    Set("CDSNMCUENT", "TIP_ENTI", "CCF");
    Set("CDSNMCUENT", "RMT_CUEN", Null);

    RunAll();

    const QString hers = " WHERE COD_EMPR = 2 AND" + OfAna;
    EXPECT_THAT(server.Rows("SELECT DIR_RESI, length(DIR_RESI) FROM BI_EMPLE" + hers),
                ElementsAre(ElementsAre("Carrera 7 # 1-2", 15)));
    EXPECT_THAT(server.Rows("SELECT length(NRO_CONT), SUE_BASI, COD_CCOS, COD_NIV3, COD_ESCA FROM NM_CONTR" +
                            hers + " ORDER BY NRO_CONT"),
                ElementsAre(ElementsAre(1, 900, Null, 0, "TRA"), ElementsAre(1, 4500000, 10, 250, "TRA")));
    // The template left RMT_CUEN null, and the run numbered the row itself.
    EXPECT_EQ(server.Value("SELECT RMT_CUEN FROM NM_CUENT" + hers + " AND TIP_ENTI = 'CCF'"), 4);
    EXPECT_EQ(Count("NM_DECON" + hers), 0);
    EXPECT_EQ(Count("NM_DISEV" + hers), 2);
    // Another employee keeps his own SUE_BASI, and 4500000 appears once, so neither he nor Ana's
    // old contract took the template's value.
    EXPECT_EQ(server.Value("SELECT SUE_BASI FROM NM_CONTR WHERE COD_EMPR = 2 AND COD_EMPL = 1012345678"),
              4200000);
    EXPECT_EQ(Count("NM_CONTR WHERE SUE_BASI = 4500000"), 1);
}

TEST_F(SubstitutionByContract, BadTemplatesRefuseTheirContractOrTheWholeRun)
{
    // The cases that refuse the whole run must come first, while nothing has moved. The first case
    // that refuses only Ana's contract lets 18 others move, and after it a count of 0 could no
    // longer be met.
    const struct {
        QString Template, Column;
        Variant Value;
        QString Reason;
        bool WholeRun;
    } cases[] = {
        {"CDSNMCONTR", "COD_EMPR", 3, "ningún contrato de la población", true},
        {"CDSNMHOCOF", "COD_EMPL", 1012345678.0, "distintos contratos", true},
        {"CDSBIEMPLE", "COD_EMPL", 1012345678.0, "distintos contratos", true},
        {"CDSNMCONTR", "COD_CARG", "DIS01", "(DIS01) de 'Cargo'", false},
        {"CDSNMCONTR", "FEC_INGR", LastDay, "debe ser el 01/07/2026", false},
        {"CDSNMCONTR", "IND_ACTI", "I", "debe ser activo", false},
        {"CDSNMDECON", "COD_VARI", "HORASSEM", "datos repetidos", false},
    };
    const auto before = server.ContractRows(OfAna);
    for (const auto& [name, column, value, reason, wholeRun] : cases) {
        SCOPED_TRACE(qPrintable(name + '.' + column));
        const QScopedValueRollback restore(templates);
        server.Execute("DELETE FROM GN_DLOGE");
        Set(name, column, value);

        EXPECT_EQ(RunAll().Result, 1);
        EXPECT_THAT(Log(), HasText(reason));
        EXPECT_EQ(server.ContractRows(OfAna), before);
        EXPECT_EQ(Count("NM_SUSPG WHERE EST_ACTU = 'S'"), wholeRun ? 0 : 18);
    }
}

} // namespace
