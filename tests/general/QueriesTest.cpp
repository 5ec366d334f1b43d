#include "platform/runtime/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/TVorelaDBgrid.h"
#include "tests/general/GnLibreFixture.h"

using testing::ElementsAre;

namespace {

struct QueriesTest : GnLibreFixture {
    QueriesTest() { empresas.RemoteServer = &connection; }

    SClientDataSet empresas{
        nullptr,
        "QryEmpresas",
        "SELECT COD_EMPR FROM GN_EMPRE WHERE COD_EMPR BETWEEN :DESDE AND :HASTA ORDER BY 1",
        {DataType::SmallInt, DataType::Integer}};
};

TEST_F(QueriesTest, UnchangedValuesSendNothingToTheServer)
{
    libre.ReConsultar(empresas, {2, 4});
    empresas.Last();
    server.Kill();

    libre.ReConsultar(empresas, {2.0, "4"});

    EXPECT_EQ(empresas.RecordCount(), 3);
    EXPECT_EQ(empresas["COD_EMPR"].AsInteger(), 2);
}

TEST_F(QueriesTest, AnythingElseRunsTheQueryAgain)
{
    int opened = 0;
    empresas.AfterOpen = [&] { ++opened; };
    const struct {
        VariantArray Valores;
        bool Siempre;
        int Filas;
    } pasos[] = {{{2, 4}, false, 3}, {{2, 5}, false, 4},    {{2, 5}, true, 4},
                 {{}, false, 4},     {{2, Null}, false, 4}, {VariantArray{3}, false, 3}};
    for (const auto& [valores, siempre, filas] : pasos) {
        opened = 0;
        libre.ReConsultar(empresas, valores, siempre);
        EXPECT_EQ(opened, 1) << testing::PrintToString(valores);
        EXPECT_EQ(empresas.RecordCount(), filas);
    }
}

TEST_F(QueriesTest, BadValuesLeaveTheQueryClosed)
{
    EXPECT_EQ(Raised([&] {
                  libre.ReConsultar(empresas, {1, Null});
              }),
              "No se ha asignado el parámetro 2 de la consulta QryEmpresas");
    for (const VariantArray& valores : {VariantArray{1, "dos"}, VariantArray{1, 2, 3}}) {
        libre.ReConsultar(empresas, {1, 2});
        EXPECT_THROW(libre.ReConsultar(empresas, valores), Exception);
        EXPECT_FALSE(empresas.Active());
    }
}

TEST_F(QueriesTest, ValuesTakeTheDeclaredTypes)
{
    SClientDataSet eco(
        nullptr, "QryEco", "SELECT :A AS A, :B AS B, :C AS C, :D AS D, :E AS E",
        {DataType::SmallInt, DataType::Text, DataType::Date, DataType::Float, DataType::Unknown});
    eco.RemoteServer = &connection;

    libre.ReConsultar(eco, {70000, 1032456789.0, processDate + 0.5, "2,5", "007"});

    EXPECT_THAT(eco.ToTable().Rows, ElementsAre(VariantArray{4464, "1032456789", processDate, 2.5, "007"}));
    EXPECT_TRUE(eco["B"].IsText() && eco["E"].IsText());
}

TEST_F(QueriesTest, ReordersADirectQuery)
{
    SQuery query(nullptr, "Qry", "SELECT COD_EMPR FROM GN_EMPRE WHERE COD_EMPR < :TOPE order by COD_EMPR");
    query.Connection = &database;
    libre.ReConsultar(query, {4});

    libre.VerOrden(query, "COD_EMPR DESC");
    EXPECT_EQ(query["COD_EMPR"].AsInteger(), 3);

    libre.VerOrden(query, " ");
    EXPECT_EQ(Trim(query.SQL()), "SELECT COD_EMPR FROM GN_EMPRE WHERE COD_EMPR < :TOPE");
    EXPECT_EQ(query.RecordCount(), 3);
}

TEST_F(QueriesTest, PlaceNamesAreReadOnceAndThenFoundInMemory)
{
    const auto nombres = [&](int dpto, int mpio, const Variant& loca) {
        QString pais, departamento, municipio, localidad = "former";
        libre.LocalQuerys(connection, 1, dpto, mpio, loca, pais, departamento, municipio, localidad);
        return QStringList{pais, departamento, municipio, localidad}.join(u'|');
    };
    EXPECT_EQ(nombres(11, 1, 2), "Colombia|Bogotá D.C.|Bogotá|Chapinero");
    server.Kill();
    EXPECT_EQ(nombres(5, 266, Null), "Colombia|Antioquia|Envigado|");
    EXPECT_EQ(nombres(5, 266, 0), "Colombia|Antioquia|Envigado|");
    EXPECT_EQ(nombres(11, 266, 7), "Colombia|Bogotá D.C.|NO EXISTE|NO EXISTE");
    EXPECT_EQ(nombres(0, 0, 0), "Colombia|NO EXISTE|NO EXISTE|");
}

TEST_F(QueriesTest, DiviPolWritesTheServersNamesIntoFields)
{
    ClientDataSet lugar;
    const QStringList campos{"PAIS", "DPTO", "MPIO"};
    for (const QString& campo : campos)
        lugar.Add(campo, DataSet::Text(40));
    lugar.CreateDataSet();
    lugar.Edit();

    libre.DiviPol(connection, lugar, {1, 25, 175, Null}, campos);
    lugar.Post();

    EXPECT_THAT(lugar.ToTable().Rows, ElementsAre(VariantArray{"Colombia", "Cundinamarca", "Chía"}));
    EXPECT_THROW(libre.DiviPol(connection, lugar, {"uno", "dos"}, {}), Exception);
}

TEST(SqlText, TakesTheConditionWhole)
{
    for (const auto& [sql, condicion] :
         {std::pair{"SELECT A FROM T", ""},
          {"SELECT A FROM T where A = 10", "where A = 10"},
          {"SELECT A FROM T WHERE A = 10\r\n", "WHERE A = 10\r"},
          {"SELECT A FROM T WHERE (A = 10)GROUP BY A", "WHERE (A = 10)"},
          {"SELECT A FROM T WHERE A = 1 GROUP BY A ORDER BY A", "WHERE A = 1 GROUP BY A"}})
        EXPECT_EQ(TDtmGnLibre::SentenciaWhere(SClientDataSet(nullptr, {}, sql)), condicion);
}

TEST(SqlText, OnlyBlanksPartWords)
{
    EXPECT_THAT(TDtmGnLibre::SepararPalabras("  uno   dos\ttres \t cuatro "),
                ElementsAre("uno", "dos\ttres", "cuatro"));
    EXPECT_THAT(TDtmGnLibre::SepararPalabras(""), testing::IsEmpty());
}

TEST(Components, FindsADatasetsNamesakeAndAGridsColumn)
{
    QObject registrado(&Application());
    QObject copia;
    registrado.setObjectName("Dtm_1");
    TQryDpto delRegistrado(&registrado);
    TQryDpto deLaCopia(&copia);
    for (const auto& [nombre, hallado] :
         {std::pair{"Dtm_1", &delRegistrado}, {"Dtm_2", &deLaCopia}, {"Dtm", &deLaCopia}}) {
        copia.setObjectName(nombre);
        EXPECT_EQ(&TDtmGnLibre::BuscarDataset(deLaCopia), hallado) << nombre;
    }

    deLaCopia.CreateDataSet();
    SDataSource source(nullptr, "Dts", &deLaCopia);
    TVorelaDBgrid grilla;
    grilla.Bind(source);
    EXPECT_EQ(TDtmGnLibre::NumeroColumna(grilla, "nom_mpio"), 1);
    EXPECT_THROW(TDtmGnLibre::NumeroColumna(grilla, "NOM_MPIO"), Exception);
}

TEST(ServerSettings, ComeFromTheVersionFile)
{
    const DateTime fecha = DateTime::FromDate(2024, 3, 5);
    EXPECT_EQ(TDtmGnLibre::VersionMSSQL(), 65);
    EXPECT_EQ(Raised([&] { TDtmGnLibre::FechaServidor(fecha); }),
              "No se ha configurado un formato para fecha de servidor");

    const QString archivo = R"(c:\vorela\version\textos.ini)";
    ForceDirectories(ExtractFilePath(archivo));
    WriteFile(archivo, "[FormatoFechaServidor]\r\nFormato=yyyymmdd\r\n[VERSION]\r\nMSSQL=90\r\n");
    EXPECT_EQ(TDtmGnLibre::FechaServidor(fecha), "20240305");
    EXPECT_EQ(TDtmGnLibre::VersionMSSQL(), 90);

    WriteFile(archivo, "[VERSION]\r\nMSSQL=9.5\r\n");
    EXPECT_EQ(TDtmGnLibre::VersionMSSQL(), 65);
}

TEST(ServerSettings, TheSessionIsSetUpForItsDriverOnConnecting)
{
    EXPECT_THAT(TDtmGnLibre::SentenciasDeSesion("MSSQL"),
                ElementsAre("SET NOCOUNT OFF", "SET DATEFORMAT dmy"));
    EXPECT_THAT(TDtmGnLibre::SentenciasDeSesion("Ora"),
                ElementsAre("ALTER SESSION SET NLS_DATE_FORMAT = 'DD/MM/YYYY'"));

    // Behind the driver manager stands SQLite, which refuses SQL Server's statements.
    TDtmGnLibre libre;
    libre.DBGnLibre.OdbcDriver = "SQLite3";
    libre.DBGnLibre.Database = ":memory:";
    EXPECT_THAT(Raised([&] { libre.DBGnLibre.Open(); }), HasText(R"(near "SET")"));
    EXPECT_FALSE(libre.DBGnLibre.Connected());
}

} // namespace
