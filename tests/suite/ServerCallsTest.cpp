/*
 * Runs a test server and checks what its clients see over the local socket: replies, error texts,
 * column types and the effect on the database. Requests go through the fixture's logged-in client,
 * often by way of the Query, ExecuteSql and CallFunction helpers, while server.Execute and
 * server.Rows set up and inspect the stored rows. A refusal surfaces in one of two ways, as a
 * reply with Result 1 and an Error text, or as an exception whose text Raised captures for
 * matching.
 */
#include "platform/remote/Frame.h"
#include "tests/suite/ServerFixture.h"

#include <QImage>
#include <QLocalSocket>

namespace {

using ServerCalls = ServerFixture;
using testing::ElementsAre;

TEST_F(ServerCalls, ServesNothingUntilALoginIsAccepted)
{
    SDCOMConnection stranger;
    stranger.Address = server.Address();
    stranger.AppServer().Set_Appserver(TestServer::Protocol, server.Address());

    // The second row adds one trailing space to the right password, so a server that trimmed it
    // would answer differently. The last two rows use the right password, because the errors about
    // the user and the company appear only once it matches.
    const struct {
        QString User, Password;
        int Company;
        QString Error;
    } cases[] = {
        {"NOMINA", "", 1, "La contraseña no es correcta."},
        {"NADIE", server.Password() + ' ', 1, "La contraseña no es correcta."},
        // In another letter case it would escape its permissions.
        {"auxiliar", server.Password(), 1, "El usuario 'auxiliar' no existe."},
        {"NOMINA", server.Password(), 99, "La empresa 99 no existe."},
    };
    for (const auto& [user, password, company, expected] : cases) {
        Variant output;
        QString error;
        const VariantArray login{"", user, password, "", company, "VNmTrasg", "", "LOCAL", "N"};
        EXPECT_EQ(stranger.AppServer().ProgramLogin(login, output, error), 1);
        EXPECT_EQ(error, expected);
        // Pinging after each attempt shows that a refused login leaves the connection as locked
        // out as before.
        EXPECT_THAT(Raised([&] { CallFunction(stranger, "&Ping"); }), HasText("Debe iniciar sesión"));
    }
}

TEST_F(ServerCalls, QueriesKeepTheDeclaredTypesAlsoWithoutRows)
{
    using enum DataType;
    // The parameter appears as both :pEmpl and :PEMPL, and the caller supplies it once as PEMPL,
    // so names must match regardless of case.
    const QString sql =
        "select cod_empr, cod_empl, nro_cont, fec_ingr, rmt_nive, eje_cont from nm_contr"
        " where cod_empl = :pEmpl and nro_cont = :pCont and fec_ingr = :pFecha and :PEMPL > 0";
    // Adding 0.5 to a day count means noon. The parameter is declared Date, so the time must be
    // dropped for it to equal the stored midnight value.
    const auto query = [&](const QString& number) {
        return Query(sql, {{"PFECHA", Date, ::DateTime::FromDate(2024, 2, 1) + 0.5},
                           {"PCONT", Text, number},
                           {"PEMPL", Float, 1010203040.0}});
    };

    // The number is sent padded with blanks and comes back as "1", so padding must affect neither
    // the comparison nor the returned value.
    EXPECT_THAT(query("1           ").Rows,
                ElementsAre(ElementsAre(1, 1010203040.0, "1", ::DateTime::FromDate(2024, 2, 1), 4, "P")));

    // With no rows there are no values to infer types from, so they have to come from the column
    // declarations, including lengths such as 12 for the fixed text.
    const Table none = query("2");
    QList<FieldType> types;
    for (const Column& column : none.Columns)
        types << column.Type;
    EXPECT_TRUE(none.Rows.isEmpty());
    EXPECT_EQ(types,
              (QList<FieldType>{{SmallInt}, {Float}, {FixedText, 12}, {DateTime}, {Integer}, {Text, 1}}));

    // These are computed or binary results: max() over a date must still be a DateTime, chr(13)
    // must give a carriage return, and the blob must arrive intact enough to decode as an image.
    const Table derived = Query(
        "select max(fec_nove), 'ñ' || chr(13), BMP_REPO from nm_hsuel, gn_empre E where E.cod_empr = 1");
    EXPECT_EQ(derived.Columns[0].Type.Kind, DateTime);
    EXPECT_EQ(derived.Rows[0][1], "ñ\r");
    EXPECT_FALSE(QImage::fromData(derived.Rows[0][2].AsBytes()).isNull());
}

TEST_F(ServerCalls, ClientSqlOnlyReadsThroughAProviderAndOnlyChangesRowsOtherwise)
{
    const QString copy = TestFolder() + "/copy.db";
    // Both routes must refuse these. The entry with QChar(0) would delete every row if the text
    // were cut at the null character, since its WHERE 0 comes after it.
    const QStringList never{"DROP TABLE NM_SUSPG",
                            "CREATE TEMP TABLE NM_SUSPG (X)",
                            "PRAGMA synchronous = OFF",
                            "BEGIN IMMEDIATE",
                            "DETACH runs",
                            "ATTACH '" + server.DatabaseFile() + "' AS again",
                            "VACUUM INTO '" + copy + "'",
                            "SELECT 1; DELETE FROM NM_SUSPG",
                            QString("DELETE FROM NM_SUSPG") + QChar(0) + " WHERE 0",
                            "-- nothing",
                            "SELECT hex(fts3_tokenizer('simple'))",
                            "SELECT FTS3_TOKENIZER('mine', x'0000000000000000')",
                            "SELECT load_extension('" + copy + "')"};
    const int pending = Count("NM_SUSPG");

    for (const QString& sql : never)
        EXPECT_EQ(ExecuteSql({sql}).Result, 1) << qPrintable(sql);
    // Query must also refuse statements that change rows, even when RETURNING makes a delete yield
    // rows like a select.
    for (const QString& sql :
         never + QStringList{"DELETE FROM NM_SUSPG RETURNING *", "UPDATE GN_SESIO SET RMT_SESI = 0"})
        EXPECT_THAT(Raised([&] { Query(sql); }), HasText("sentencia")) << qPrintable(sql);
    // The library's own switch for it lets a bound name through.
    const QList<Param> simple{{"NAME", DataType::Text, "simple"}};
    EXPECT_THAT(Raised([&] { Query("SELECT fts3_tokenizer(:NAME)", simple); }),
                HasText("no puede usar la función 'fts3_tokenizer'"));

    // An error reply alone would not prove that nothing ran, so the row count and the absent copy
    // are checked too.
    EXPECT_EQ(Count("NM_SUSPG"), pending);
    EXPECT_FALSE(QFile::exists(copy));
}

TEST_F(ServerCalls, ClientSqlOnlyDeletesFromTheRunsFileAndSessionsAreNeverHandedOutTwice)
{
    server.Execute(
        "INSERT INTO GN_DLOGE (COD_EMPR, RMT_LOGP, TXT_ERRO) VALUES (1, 7, 'kept'), (1, 8, 'cleared');"
        "INSERT INTO GN_RGPRO (RMT_IPRO, COD_EMPR, NRO_REGI) VALUES (7, 1, 3), (8, 1, 4)");
    // The letter tags each row with its table and the ordering makes two snapshots comparable with
    // a plain equality.
    const auto runs = [&] {
        return server.Rows(
            "SELECT 'S', RMT_SESI, NULL FROM GN_SESIO UNION ALL SELECT 'L', RMT_LOGP, TXT_ERRO"
            " FROM GN_DLOGE UNION ALL SELECT 'R', RMT_IPRO, NRO_REGI FROM GN_RGPRO ORDER BY 1, 2");
    };
    const auto before = runs();

    // REPLACE can remove a conflicting row before inserting, but it must still be treated as an
    // insert and not as a permitted delete.
    for (const char* sql : {"UPDATE GN_SESIO SET RMT_SESI = RMT_SESI - 1", "DELETE FROM runs.GN_SESIO",
                            "INSERT INTO GN_DLOGE (COD_EMPR, RMT_LOGP, TXT_ERRO) VALUES (1, 7, 'forged')",
                            "UPDATE GN_RGPRO SET NRO_REGI = 99 WHERE RMT_IPRO = 7",
                            "REPLACE INTO GN_RGPRO (RMT_IPRO, COD_EMPR) VALUES (7, 1)"}) {
        const FunctionReply reply = ExecuteSql({sql});
        EXPECT_EQ(reply.Result, 1) << sql;
        EXPECT_EQ(reply.Error, "Del archivo de ejecuciones solo se pueden borrar filas del log y del registro"
                               " del proceso.")
            << sql;
    }
    EXPECT_EQ(runs(), before);

    // The %1 takes in the table and its key column, giving for example DELETE FROM GN_DLOGE WHERE
    // RMT_LOGP = :SESSION, with 8 bound to it. The rows for 7 are not touched.
    for (const char* table : {"GN_DLOGE WHERE RMT_LOGP", "GN_RGPRO WHERE RMT_IPRO"})
        EXPECT_EQ(ExecuteSql({QString("DELETE FROM %1 = :SESSION").arg(table), 8}).Result, 0);
    EXPECT_EQ(Count("GN_DLOGE WHERE RMT_LOGP = 8") + Count("GN_RGPRO WHERE RMT_IPRO = 8"), 0);
    EXPECT_EQ(ExecuteSql({"UPDATE NM_SUSPG SET EST_ACTU = EST_ACTU"}).Result, 0)
        << "the data file stays open";

    SDCOMConnection first;
    SDCOMConnection second;
    // A set drops duplicates, so a size of 3 means the fixture's session and both new ones differ.
    EXPECT_EQ((QSet<int>{session, server.LogIn(first), server.LogIn(second)}).size(), 3);
}

TEST_F(ServerCalls, TwoServersOnOneFileAndARestartedOneNeverHandOutTheSameSession)
{
    TestServer other(server.DatabaseFile());
    QList<int> sessions;
    // One round logs in three times on each of the two servers, adding 6 sessions. The three
    // rounds give 18, which must all be distinct.
    const auto logIns = [&] {
        for (int login = 0; login < 3; ++login)
            for (const TestServer* each : {&server, &other}) {
                // The connection is destroyed at the end of each pass, so a number must not return
                // even after its connection is gone.
                SDCOMConnection connection;
                sessions.append(each->LogIn(connection));
            }
    };
    logIns();
    other.Restart();
    logIns();
    server.Restart();
    logIns();
    EXPECT_EQ(QSet<int>(sessions.cbegin(), sessions.cend()).size(), sessions.size());
}

TEST_F(ServerCalls, TheLogIsReadAndClearedBySessionEvenWhileTheDataIsLocked)
{
    // The thread 2 row is inserted before thread 1, so insertion order would give the wrong first
    // row. The two 'other' rows each differ in one key, session or company. The open transaction
    // then keeps the data file locked until the ROLLBACK below.
    server.Execute("INSERT INTO GN_DLOGE (COD_EMPR, RMT_LOGP, RMT_THRD, TXT_ERRO)"
                   " VALUES (1, 7, 2, 'second'), (1, 7, 1, 'first'), (1, 8, 1, 'other'), (2, 7, 1, 'other');"
                   "BEGIN; DELETE FROM NM_SUSPG");

    const Table log = client.AppServer().GetRecords(
        "DtsPGnDloge", "", {{"PSM_COD_EMPR", {}, 1}, {"PIN_RMT_LOGP", {}, 7}, {"PST_COD_PROG"}});
    ASSERT_EQ(log.Rows.size(), 2);
    EXPECT_EQ(log.Rows[0][log.IndexOf(u"TXT_ERRO")], "first");

    // Values are given by position, in the order the names first appear: 7 goes to :B, which is
    // used twice, and 1 to :A. Passing only 7 leaves :A without a value and must fail.
    const QString clear = "DELETE FROM GN_DLOGE WHERE RMT_LOGP = :B AND COD_EMPR = :A AND :B > 0";
    EXPECT_EQ(ExecuteSql({clear, 7}).Result, 1);
    EXPECT_EQ(ExecuteSql({clear, 7, qint16(1)}).Result, 0);
    // This undoes only the pending delete on NM_SUSPG. The log rows removed through the client
    // stay removed.
    server.Execute("ROLLBACK");
    EXPECT_THAT(server.Rows("SELECT DISTINCT TXT_ERRO FROM GN_DLOGE"), ElementsAre(ElementsAre("other")));
}

TEST_F(ServerCalls, AnswersItsLookups)
{
    EXPECT_THAT(CallFunction(client, "LocalQuerys", {1, 11, 1, 2}).Output,
                ElementsAre("Colombia", "Bogotá D.C.", "Bogotá", "Chapinero"));
    Variant names;
    QString error;
    EXPECT_EQ(client.AppServer().DiviPol(VariantArray{1, 5, 175, 0}, names, error), 0);
    // A code without a match, here 175, gives NO EXISTE, while 0 gives an empty name.
    EXPECT_THAT(names.Elements(), ElementsAre("Colombia", "Antioquia", "NO EXISTE", ""));

    EXPECT_THAT(CallFunction(client, "obtTipCale", {1, qint16(2)}).Output, ElementsAre("A"));
    EXPECT_THAT(CallFunction(client, "obtTipCale", {1, qint16(77)}).Output, ElementsAre("C"));
    // The answer to a ping arrives in the Error text even when the session is live.
    EXPECT_THAT(CallFunction(client, "&Ping").Error, HasText("activo"));

    server.Execute("UPDATE GN_PROGR SET RUT_PROG = '/opt/a b/cargos' WHERE COD_PROG = 'VBiCargo'");
    Variant paths;
    client.AppServer().BuscarPathProgramaArreglo(VariantArray{"VNmMdeja,VBICARGO,VNmTrasg"}, "", "", "",
                                                 paths);
    // Three names in one comma-separated string give one string of three quoted fields. Programs
    // without a path keep an empty field, so positions still line up, and VBICARGO finds VBiCargo
    // despite its case.
    EXPECT_THAT(paths.Elements(), ElementsAre(R"("","/opt/a b/cargos","")"));
}

TEST_F(ServerCalls, ABadCallIsAnErrorToItsCallerAlone)
{
    EXPECT_THAT(Raised([&] { client.Call("Borrar"); }), HasText("método 'Borrar'"));
    EXPECT_THAT(Raised([&] { client.AppServer().GetRecords("DtsPOtro", "SELECT 1", {}); }),
                HasText("'DtsPOtro'"));
    EXPECT_THAT(Raised([&] { client.Call("Generic", {5}); }), HasText("formato"));
    EXPECT_THAT(Raised([&] { Query("SELECT :FALTA"); }), HasText("'FALTA'"));
    EXPECT_THAT(CallFunction(client, "Otra").Error, HasText("función 'Otra'"));
    EXPECT_THAT(CallFunction(client, "Procesar").Error, HasText("marcador"));
    EXPECT_EQ(CallFunction(client, "obtTipCale", {"uno"}).Result, 1);

    // The first entry is refused on four bytes alone, the second for content that cannot be read,
    // and the third is a well-formed frame whose value, 42, is not a request.
    const std::pair<QByteArray, QString> frames[] = {
        {QByteArray::fromHex("ffffffff"), "demasiado grande"},
        {QByteArray::fromHex("000000027f00"), "dañado"},
        {EncodeFrame(42), "formato"},
    };
    for (const auto& [bytes, reason] : frames) {
        QLocalSocket socket;
        socket.connectToServer(server.Address());
        socket.write(bytes);
        EXPECT_THAT(ReadFrame(socket).At(1).AsString(), HasText(reason));
    }

    // The last four bytes are withheld and the socket stays open, so the server is left with an
    // incomplete frame while another client's query must still be answered.
    QLocalSocket truncated;
    truncated.connectToServer(server.Address());
    truncated.write(EncodeFrame("half a frame").chopped(4));
    // Writes are buffered and no event loop runs here, so this wait pushes the bytes out before
    // the query.
    truncated.waitForBytesWritten();
    EXPECT_EQ(Query("SELECT * FROM GN_EMPRE").Rows.size(), 7);
}

TEST_F(ServerCalls, AnEndlessQueryEndsWithItsClient)
{
    client.Timeout = std::chrono::milliseconds(50);
    EXPECT_THAT(
        Raised([&] {
            // The recursion has no stopping condition, so the count never finishes and only the 50
            // ms client timeout ends the wait.
            Query("WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I FROM N) SELECT count(*) FROM N");
        }),
        HasText("tiempo de espera"));
    // This fails the test unless the server ends of its own accord.
    server.Restart();
}

} // namespace
