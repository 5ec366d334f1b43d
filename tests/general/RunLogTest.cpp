/*
 * Checks how a run's error messages reach the GN_DLOGE table, the error file and the in-memory
 * error list. InicLog starts a log for one run and thread, GrabarLog and GrabarLogQ2 add to it,
 * and in cache mode AplicarLogCache writes what is still pending. The database tests read the
 * table back through the server object instead of libre, so they judge stored rows and not the
 * module's own state. The last two tests drive the module without a server.
 */
#include "platform/runtime/Text.h"
#include "tests/general/GnLibreFixture.h"

using testing::ElementsAre;

namespace {

struct RunLogTest : GnLibreFixture {
    // Ordering by RMT_ERRO lets the tests compare the texts as a sequence and not just as a set.
    QStringList Textos() const
    {
        QStringList textos;
        for (const VariantArray& fila : server.Rows("SELECT TXT_ERRO FROM GN_DLOGE ORDER BY RMT_ERRO"))
            textos << fila[0].AsString();
        return textos;
    }

    // DISTINCT folds the many lines of one thread into a single row, so the result shows one entry
    // per key. The date is compared inside the SQL and comes back as 1 when it matches.
    QList<VariantArray> Llaves() const
    {
        return server.Rows("SELECT DISTINCT ACT_USUA, ACT_ESTA, COD_EMPR, RMT_LOGP, COD_USUA, COD_PROG, "
                           "FEC_PROC = '2024-03-05', RMT_THRD FROM GN_DLOGE ORDER BY RMT_THRD");
    }

    // The seventh value is the outcome of the date comparison in Llaves, not a date. The program
    // is expected as VNmTrasg even where a test starts the log with "vnmtrasg".
    VariantArray Llave(int hilo) const { return {"NOMINA", "A", 1, session, "NOMINA", "VNmTrasg", 1, hilo}; }

    // Takes the middle of a trigger's definition, such as "INSERT ON GN_DLOGE", and makes that
    // statement fail with the text "refused". The trigger's name is fixed, so a second call in one
    // test needs a DROP TRIGGER first.
    void Refuse(const QString& operation) const
    {
        server.Execute("CREATE TRIGGER RUNS.REFUSAL BEFORE " + operation +
                       " BEGIN SELECT RAISE(ABORT, 'refused'); END");
    }

    // Longer than the 1024 characters at which GrabarLog cuts a line that starts a row, so a test
    // can tell a cut text from a whole one.
    const QString largo = QString(1500, u'x');
};

TEST_F(RunLogTest, DirectModeKeepsOneRowPerThread)
{
    libre.InicLog("vnmtrasg", 1, session, database, "NOMINA", processDate, {}, 1);
    EXPECT_FALSE(libre.gBoIndErro);
    // The number is rounded, 12.6 to 13, and both the bracketed driver prefixes and "dbo." are
    // dropped, which leaves "Falta NM_CONTR ".
    libre.GrabarLog(12.6, "[MICROSOFT][ODBC][SQL Server Native Client 11.0]Falta dbo.NM_CONTR ");
    // The same thread writes again, so this joins the existing row after a line break and keeps
    // its 1500 characters. The first line of thread 2 below is cut to 1024, its
    // "<b>1032456789:</b>  " prefix included.
    libre.GrabarLog("A-7", largo);
    EXPECT_TRUE(libre.gBoIndErro);
    // Both user columns of this thread's row are still expected to hold NOMINA, although AUXILIAR
    // is passed here.
    libre.InicLog("VNmTrasg", 1, session, database, "AUXILIAR", processDate, {}, 2);
    libre.GrabarLog(1032456789.0, largo);
    InicLog(3);
    libre.GrabarLogQ2(largo);

    EXPECT_THAT(Textos(), ElementsAre("<b>13:</b>  Falta NM_CONTR \r\n<b>A-7:</b>  " + largo,
                                      ("<b>1032456789:</b>  " + largo).first(1024), largo));
    EXPECT_THAT(Llaves(), ElementsAre(Llave(1), Llave(2), Llave(3)));
}

TEST_F(RunLogTest, DirectModeReportsItsFailures)
{
    for (const char* programa : {"VNoExiste", " "})
        EXPECT_EQ(
            Raised([&] { libre.InicLog(programa, 1, session, database, "NOMINA", processDate, {}, 1); }),
            "Error al iniciar Log de Errores: El código de programa no ha sido encontrado en el maestro de programas.");
    // The failed start must not leave the program lookup open.
    EXPECT_FALSE(libre.QryGnProgr.Active());

    InicLog();
    // Set after the log has started, so that it is the write that fails and not the start.
    Refuse("INSERT ON GN_DLOGE");
    EXPECT_EQ(Raised([&] { libre.GrabarLogQ2("línea"); }),
              "Error GrabarLog: Error de la base de datos: refused");
}

TEST_F(RunLogTest, CacheModeWritesARowPerLineInBatchesOfFifty)
{
    InicLogCache();
    QStringList lineas;
    for (int numero = 1; numero <= 50; ++numero) {
        // Checked before each line is added: after 49 lines the table is still empty, and the
        // fiftieth sends the whole batch.
        EXPECT_THAT(Textos(), testing::IsEmpty());
        libre.GrabarLog(numero, "línea");
        lineas << QString("<b>%1:</b>  línea").arg(numero);
    }
    libre.GrabarLog(51, largo);
    libre.GrabarLogQ2(largo);
    EXPECT_EQ(Textos(), lineas);

    libre.AplicarLogCache();
    // The second call finds nothing pending and must not write the two remaining lines again.
    libre.AplicarLogCache();
    EXPECT_EQ(Textos(), lineas << ("<b>51:</b>  " + largo).first(1024) << largo);
    EXPECT_THAT(Llaves(), ElementsAre(Llave(1)));
}

TEST_F(RunLogTest, AFailedFlushKeepsItsLinesForTheNext)
{
    // The obstacle lies in the main file, since the failed flush goes on holding the log's.
    database.ExecSQL(
        "CREATE TEMP TRIGGER OBSTACLE BEFORE INSERT ON GN_DLOGE WHEN NEW.TXT_ERRO = 'dos' AND "
        "EXISTS (SELECT 1 FROM GN_EMPRE WHERE COD_EMPR = 7) BEGIN SELECT RAISE(ABORT, 'refused'); END");
    InicLogCache();
    for (const char* linea : {"uno", "dos", "tres"})
        libre.GrabarLogQ2(linea);

    libre.AplicarLogCache();
    libre.AplicarLogCache();
    EXPECT_THAT(Textos(), testing::IsEmpty());
    // Two failed flushes leave the three lines pending, neither lost nor doubled.
    EXPECT_EQ(libre.QryInsGnDlogeCache.ChangeCount(), 3);

    // With company 7 renumbered, the trigger's EXISTS is false and the same pending lines go
    // through.
    server.Execute("UPDATE GN_EMPRE SET COD_EMPR = 70 WHERE COD_EMPR = 7");
    libre.AplicarLogCache();
    EXPECT_THAT(Textos(), ElementsAre("uno", "dos", "tres"));
    EXPECT_FALSE(database.InTransaction());
}

TEST_F(RunLogTest, TheStatementsFollowTheDriversExactName)
{
    const QString sqlServer =
        " TXT_ERRO = CAST(TXT_ERRO AS NVARCHAR(MAX)) + CHAR(13) + CHAR(10) + :PST_TXT_ERRO ";
    const QString oracle = " TXT_ERRO = TXT_ERRO || CHR(13)||CHR(10) || :PST_TXT_ERRO ";
    database.OdbcDriver = "SQLite3";
    // The driver's name is compared with its letter case: only "MSSQL" gets the SQL Server
    // concatenation, and only "ORA" gets an insert that names RMT_ERRO, twice. "mssql" and "ora"
    // fall to the || form without numbering.
    for (const auto& [driver, agregar, numera] : {std::tuple{"MSSQL", sqlServer, false},
                                                  {"mssql", oracle, false},
                                                  {"ora", oracle, false},
                                                  {"ORA", oracle, true}}) {
        // Set before the log starts, because the statements checked below are those in force after
        // that start.
        database.DriverName = driver;
        InicLogCache();
        EXPECT_EQ(SplitLines(libre.QryUpdGnDloge.SQL())[1], agregar) << driver;
        EXPECT_EQ(libre.QryGnDlogeIns.SQL().count("RMT_ERRO"), numera ? 2 : 0) << driver;
    }

    libre.GrabarLogQ2("en caché");
    libre.AplicarLogCache();
    // Reads the row's number and empties the table in one statement, so the direct line below
    // starts from nothing. The driver is still "ORA" from the last pass of the loop.
    EXPECT_EQ(server.Value("DELETE FROM GN_DLOGE RETURNING RMT_ERRO"), 0);
    InicLog();
    libre.GrabarLogQ2("directa");
    EXPECT_EQ(server.Value("SELECT RMT_ERRO FROM GN_DLOGE"), 0);
}

TEST_F(RunLogTest, TheServerDeletesOnlyTheSessionsRows)
{
    const QStringList tablas{"GN_DLOGE", "GN_LOGPR", "GN_RGPRO", "GN_TOTRG"};
    // Each table gets three rows: the session's own, the same session in company 2, and another
    // session in company 1. Only the first may go. The two tables with LOG in their names key the
    // session by RMT_LOGP, the others by RMT_IPRO.
    for (const QString& tabla : tablas)
        server.Execute(
            QString("INSERT INTO %1 (COD_EMPR, %2, COD_USUA, COD_PROG) VALUES (1, %3, 'NOMINA', 'VNmTrasg'), "
                    "(2, %3, 'NOMINA', 'VNmTrasg'), (1, -1, 'NOMINA', 'VNmTrasg')")
                .arg(tabla, tabla.contains("LOG") ? "RMT_LOGP" : "RMT_IPRO")
                .arg(session));
    const auto filas = [&] {
        VariantArray cuentas;
        for (const QString& tabla : tablas)
            cuentas << server.Value("SELECT COUNT(*) FROM " + tabla);
        return cuentas;
    };
    // The blanks and the letter case differ from the stored 'NOMINA' and 'VNmTrasg' on purpose:
    // the rows must be found all the same.
    const auto limpiarLog = [&] { libre.LimpiarLogErrores(connection, 1, session, " nomina ", "VNMTRASG"); };

    Refuse("DELETE ON GN_DLOGE");
    EXPECT_THAT(Raised(limpiarLog), testing::AllOf(HasText("Error al Borrar el Detalle del Log de Errores: "),
                                                   HasText("refused")));
    // The refused delete on GN_DLOGE leaves GN_LOGPR untouched as well.
    EXPECT_THAT(filas(), ElementsAre(3, 3, 3, 3));

    server.Execute("DROP TRIGGER REFUSAL");
    limpiarLog();
    EXPECT_THAT(filas(), ElementsAre(2, 2, 3, 3));
    // Clears the two RMT_IPRO tables, which LimpiarLogErrores leaves alone.
    libre.LimpiarRegistroProc(connection, 1, session, "nomina", "VNMTRASG");
    EXPECT_THAT(filas(), ElementsAre(2, 2, 2, 2));
}

TEST(ErrorFile, TakesTitlesOnceTheCallerHasOpenedIt)
{
    const QString archivo = TestFolder() + "/errores.txt";
    TDtmGnLibre libre;
    EXPECT_THROW(libre.GrabarTitulo("Contratos"), Exception);

    libre.gTxArcErro.Rewrite(archivo);
    libre.GrabarTitulo("Contratos");
    libre.gTxArcErro.Close();
    EXPECT_EQ(ReadTextFile(archivo), "Contratos \r\n");
}

TEST(ErrorList, TakesTrimmedLinesAndPacketsUntilItIsStartedAgain)
{
    TCdsRptErrorAux paquete(nullptr);
    paquete.Load(
        {{{"TEX_EROR", DataSet::Memo}}, {VariantArray{"dos\r\nlíneas"}, VariantArray{QString(1500, u'x')}}});
    TDtmGnLibre libre;

    // The code is read as a number, so "007" shows as 7, and the "[Phys]" tag and the outer blanks
    // go.
    libre.GrabarLogCli("007", " [Phys] uno ");
    libre.GrabarLogQ2Cli(" DBO.tabla\r\n");
    // The packet's rows are added after the lines already there. A break inside a text stays, and
    // 1500 characters are cut to 1024.
    libre.CopiarErrores(paquete.XMLData());

    EXPECT_TRUE(libre.gBoIndErro);
    EXPECT_THAT(libre.CdsRptErrores.ToTable().Rows,
                ElementsAre(VariantArray{"<b>7:</b>  uno"}, VariantArray{"tabla"},
                            VariantArray{"dos\r\nlíneas"}, VariantArray{QString(1024, u'x')}));
    libre.InicLog();
    EXPECT_TRUE(libre.CdsRptErrores.IsEmpty());
    EXPECT_FALSE(libre.gBoIndErro);
}

} // namespace
