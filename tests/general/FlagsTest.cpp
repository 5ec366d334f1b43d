#include "platform/runtime/Format.h"
#include "tests/general/GnLibreFixture.h"

using testing::ElementsAre;

namespace {

struct FlagsTest : GnLibreFixture {
    FlagsTest()
    {
        libre.DBGnLibre.DriverName = "SQLite";
        libre.DBGnLibre.Database = server.DatabaseFile();
    }
};

TEST_F(FlagsTest, ARecordNumberPassesBothTheCounterAndTheColumn)
{
    server.Execute(
        "INSERT INTO GN_DLOGF (COD_EMPR, RMT_FLAG) VALUES (2, 25), (3, 25), (4, 25), (5, 25);"
        "INSERT INTO GN_CORMT VALUES (2, 'GN_DLOGF', 10), (3, 'GN_DLOGF', 30), (4, 'GN_DLOGF', NULL)");
    for (const auto& [empresa, numero] : {std::pair{1, 1}, {2, 26}, {3, 31}, {4, 26}, {5, 26}}) {
        EXPECT_EQ(libre.GenerarRMT(VariantArray{empresa, "gn_dlogf", "RMT_FLAG"}), numero);
        EXPECT_THAT(
            server.Rows(Format("SELECT NOM_TABL, RMT_MAXI FROM GN_CORMT WHERE COD_EMPR = %d", empresa)),
            ElementsAre(VariantArray{"GN_DLOGF", numero}));
    }
}

TEST_F(FlagsTest, AFlagGoesToTheFileAndToANumberedRow)
{
    const QString archivo = TestFolder() + R"(\nueva\carpeta\banderas.txt)";
    libre.gSmCodigoEmpresa = 3;
    libre.gInRmtLogP = 77;
    libre.InicBanderas(archivo, database, "NOMINA", processDate);
    EXPECT_THROW(libre.GenerarBandera("sin archivo"), Exception);

    libre.gTxArcBand.Rewrite(archivo);
    libre.gBoBanderasAbierto = true;
    libre.GenerarBandera("una");
    libre.GenerarBandera("otra más");
    libre.CerrarBanderas({}, {});

    EXPECT_FALSE(libre.ArchivoenUso(archivo));
    EXPECT_EQ(ReadTextFile(archivo), "una\r\notra más\r\n");
    EXPECT_THAT(
        server.Rows("SELECT COD_EMPR, RMT_LOGP, COD_USUA, COD_PROG, RMT_FLAG, TXT_FLAG FROM GN_DLOGF"),
        ElementsAre(VariantArray{3, 77, "NOMINA", "general_tests", 1, "una"},
                    VariantArray{3, 77, "NOMINA", "general_tests", 2, "otra más"}));
}

TEST(FileNames, TheNumberGoesBeforeTheLastExtension)
{
    const QString carpeta = TestFolder() + "/v1.log/";
    ForceDirectories(carpeta);
    const auto libre = [&](const char* nombre, bool reusar) {
        return TDtmGnLibre::GenerarSecuenciaArchivo(carpeta + nombre, reusar).remove(carpeta);
    };
    EXPECT_EQ(libre("errores", false), "errores_001");
    EXPECT_EQ(libre("a.log.b.log", false), "a.log.b_001.log");

    TextFile enUso;
    enUso.Rewrite(carpeta + "e_001.log");
    WriteFile(carpeta + "e_002.log", "");
    EXPECT_EQ(libre("e.log", false), "e_003.log");
    EXPECT_EQ(libre("e.log", true), "e_002.log");
    EXPECT_EQ(libre("f.log", true), "f_001.log");
    EXPECT_FALSE(FileExists(carpeta + "f_001.log"));
}

TEST(FileNames, ARandomNameLeavesItsFileWholeAndRaisesWhenAllAreInUse)
{
    const QString base = TestFolder() + "/err";
    std::array<TextFile, 100> archivos;
    for (int numero = 0; numero < 100; ++numero)
        archivos[numero].Rewrite(base + Format("%.3d.txt", numero));
    QString elegido;
    EXPECT_THROW(TDtmGnLibre::GenerarSecuenciaArchivo(base, "txt", elegido), Exception);

    archivos[7].WriteLine("contenido");
    archivos[7].Close();
    TDtmGnLibre::GenerarSecuenciaArchivo(base, "txt", elegido);
    EXPECT_EQ(elegido, base + "007.txt");
    EXPECT_EQ(ReadTextFile(elegido), "contenido\r\n");
}

} // namespace
