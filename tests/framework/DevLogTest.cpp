#include "framework/FileUtils.h"
#include "framework/uTxqDevLog.h"
#include "platform/data/XmlPacket.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "tests/support/Testing.h"

#include <QDir>
#include <QMenuBar>

using testing::ElementsAre;
using testing::SizeIs;

namespace {

struct DevLog : testing::Test {
    DevLog()
    {
        log.Entorno = teCliente;
        log.DebugMode = true;
    }

    /// Without the header, and with "|" for the time stamp.
    QStringList Lines() const { return SplitLines(log.Text().replace("[CLI 14:03:07] ", "|")).mid(1); }

    ManualClock clock{DateTime(QDate(2024, 3, 5), QTime(14, 3, 7))};
    TxqDevLog log;
};

TEST_F(DevLog, StampsLinesByEnvironment)
{
    const std::pair<TTipoEntorno, const char*> cases[] = {
        {teCliente, "[CLI] 2024-03-05 14:03:07\r\n[CLI 14:03:07] abc\r\n"},
        {teServidor, "[SRV] 2024-03-05 14:03:07\r\n[SRV 14:03:07] abc\r\n"},
        {teNoDefinido, "2024-03-05 14:03:07\r\n[14:03:07]abc\r\n"}};
    for (const auto& [environment, text] : cases) {
        log.Entorno = environment;
        EXPECT_EQ(log.Clear().Add("abc").Text(), text);
    }
}

TEST_F(DevLog, WritesAndSavesNothingWhileOff)
{
    log.DebugMode = false;
    log.Add("a").AddNear("b").AddBreak(2).AddBreak("-").AttachLog("c").AddError("d").GuardarLog("P");
    EXPECT_FALSE(log.HayLog());
    EXPECT_EQ(log.Archivo, "");
    EXPECT_TRUE(log.HayErrores());
}

TEST_F(DevLog, FormatsValuesDepthAndLevels)
{
    log.Add("real", 1234.567)
        .AddNear("entero", 1234)
        .AddLvl("oculto", 1)
        .AddNearLvl("oculto", 1)
        .AddLvl("visible", 0);
    log.SetCaracterProfundidad(u'.').SubirProfundidad(2).Entra("").BajarProfundidad(5).Sale("");
    EXPECT_THAT(Lines(), ElementsAre("|real = 1.234,57 entero = 1234", "|visible", "|....Entra a: []",
                                     "|Sale de: [<Módulo no Especificado>]"));
}

TEST_F(DevLog, DrawsRulesAndAttachesBlocks)
{
    const QString rule = QString(17, u' ') + "---";
    log.SetProfundidad(1).Add("abc").AddBreak("-", 0, true).AddBreak("=", 2).AttachLog("uno\r\ndos\r\n");
    EXPECT_THAT(Lines(), ElementsAre(rule, "|  abc", rule, "==", "", "  uno", "dos", ""));
}

TEST_F(DevLog, PrintsArraysParametersAndRecords)
{
    ClientDataSet record;
    log.AttachOleArrayToLog("A", VariantArray{1234.5, VariantArray{1, 2}}).AttachOleArrayToLog("nulo", Null);
    log.PrintCurrentRecord(record);
    record.Load({{{"REAL", DataSet::Float}, {"DINERO", DataSet::Currency}}, {{1234.5, 1234.5}}});
    log.PrintCurrentRecord(record).SetProfundidad(1).PrintOleVariant(7, "T").PrintParams(
        {{"P", DataType::Text, "x"}});
    EXPECT_THAT(Lines(), ElementsAre("|A", "|   0 = 1234,5", "|   1 = ", "| < DataSet sin registros >",
                                     "|REAL = 1.234,5", "|DINERO = 1234,5", "|  T", "|    0 = 7",
                                     "|  TParams:", "|    P x"));
}

TEST_F(DevLog, AMarkerFileSwitchesItOnOnce)
{
    log.setRutaArchivo(" P ");
    WriteFile(RutaAplicacion("Wrk\\P.bgr", false), {});
    for (const bool on : {true, false}) {
        log.DebugMode = false;
        EXPECT_EQ(log.CheckDebugRequest().DebugMode, on);
    }
}

TEST_F(DevLog, AnEphemeralLogStartsAFileUnlessItAppends)
{
    const QDir folder(NativePath(R"(C:\Vorela\vhcm\logs\devlog)"));
    const auto files = [&] { return QDir(folder.path()).entryList({"P_*.log"}); };
    const auto ephemeral = TxqDevLog::NewObj(teServidor);
    ephemeral->Add("abc").GuardarLog("P", true).GuardarLog("P", true);
    ASSERT_THAT(files(), SizeIs(1));
    EXPECT_EQ(ReadTextFile(folder.filePath(files()[0])), ephemeral->Text() + "\r\n" + ephemeral->Text());
    ephemeral->GuardarLog("P", false);
    EXPECT_THAT(files(), SizeIs(2));

    FinalizarDevLog();
    ephemeral->GuardarLog("P", false);
    EXPECT_THAT(files(), SizeIs(2));
    EXPECT_EQ(ephemeral->Archivo, RutaAplicacion("Wrk\\P.log", false));
}

TEST_F(DevLog, ItsMenuSwitchesItAndOpensItsFile)
{
    QMenuBar bar;
    log.DebugMode = false;
    log.ConfigurarMenuDebug(bar);
    const QList<QAction*> items = bar.actions().at(0)->menu()->actions();

    User().Expect("No se ha definido nombre de archivo");
    items[1]->trigger();
    items[0]->trigger();
    log.Add("abc").GuardarLog("P");
    items[1]->trigger();
    ASSERT_THAT(User().Started, SizeIs(1));
    EXPECT_THAT(User().Started[0].last(), HasText("/Wrk/P.log"));
}

TEST_F(DevLog, EchoesErrorsAndTellsThemFromWarnings)
{
    log.AddWarning("aviso");
    EXPECT_TRUE(log.HayWarnings() && !log.HayErrores());
    log.AddError("M", "K", "P", "X");
    EXPECT_THAT(Lines(), ElementsAre("|WARNING: aviso", "|ERROR: [X] (K) M PARAMS = P"));
    EXPECT_TRUE(log.Clear().HayErrores());
    EXPECT_EQ(log.ClearLog().GetXMLErrors(), "");
}

TEST_F(DevLog, MergesErrorListsAndKeepsItsOwnWhenOneIsDamaged)
{
    const QString xml = TxqLogErrores().AddError(QString(5000, u'x')).AddWarning("dos").GetXMLErrors();
    log.AppendErrors("null").AppendErrors(xml).AppendErrors("").AppendErrors("<roto").AppendErrors(xml);

    const Table merged = ReadPacket(log.GetXMLErrors());
    const Table original = ReadPacket(xml);
    EXPECT_EQ(merged.Rows, original.Rows + original.Rows);
    EXPECT_EQ(merged.Rows.at(0).at(merged.IndexOf(u"Mensaje")), QString(4000, u'x'));
    EXPECT_TRUE(merged.Rows.at(0).at(merged.IndexOf(u"Entorno")).IsNull());
}

TEST_F(DevLog, ShowsTheErrorsOfOneTypeInAFile)
{
    log.AddError("M").ShowErrors({}, "warning");
    EXPECT_THAT(User().Started, SizeIs(0));

    log.AddWarning("W").ShowErrors();
    EXPECT_THAT(SplitLines(ReadTextFile(RutaAplicacion("Tmp\\ERRORS_20240305140307.ERR", false))), SizeIs(2));
    log.setRutaArchivo("P").ShowErrors({}, " error ");
    EXPECT_EQ(ReadTextFile(RutaAplicacion("Wrk\\P.ERR", false)), "[05/03/2024 14:03:07] [CLI] ERROR: M\r\n");
    EXPECT_THAT(User().Started, SizeIs(2));
}

} // namespace
