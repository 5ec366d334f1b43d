/*
 * Writes the data module's templates as XML files to a folder under LOCALAPPDATA, reads them back
 * and compares. Each test begins with Ana's contract loaded by LoadedFixture, and Save and Restore
 * return whatever was raised as text. Packets serialises six templates, so equal lists before and
 * after a Restore mean that the files carried their whole content.
 */
#include "platform/runtime/Files.h"
#include "tests/module/RulesFixture.h"

#include <QDir>

namespace {

class LocalFiles : public LoadedFixture {
protected:
    static QDir Folder()
    {
        return qEnvironmentVariable("LOCALAPPDATA") + "/Lumaris/Vorela/Vesk/NM/Wrk/VNmTrasg";
    }

    QStringList Packets() const
    {
        return {employee.XMLData(),      contract.XMLData(), dm.CdsNmDecon.XMLData(),
                dm.CdsNmHocof.XMLData(), accounts.XMLData(), distribution.XMLData()};
    }
    QString Save()
    {
        return Raised([this] { dm.FinaCdsProc(false, true); });
    }
    QString Restore()
    {
        // The second argument brings in the local files; the fixture's own resets pass false
        // there.
        return Raised([this] { dm.InicCdsProc(false, true); });
    }
};

TEST_F(LocalFiles, KeepEvenAnIncompleteReviewAndOpenWithoutRunningARule)
{
    // Quotes and angle brackets need escaping in XML, and a parser turns a raw line break inside
    // an attribute into spaces, so this text survives only if it is written with character
    // references.
    Type(employee.OBS_REST, "Línea 1\r\n\"<2>\"");
    Type(contract.TIP_SALA, Null);
    EXPECT_EQ(Save(), Nothing);
    EXPECT_EQ(RuleBook(), Required("Tipo salario") + "\r\n");
    EXPECT_THAT(Folder().entryList(QDir::Files),
                testing::ElementsAre("CdsBiEmple.xml", "CdsNmContr.xml", "CdsNmCuent.xml", "CdsNmDecon.xml",
                                     "CdsNmDisev.xml", "CdsNmHocof.xml"));
    const QStringList saved = Packets();

    SwitchTo(1);
    // With the server gone, a Restore that looked anything up or ran a rule against the database
    // would fail.
    server.Kill();
    EXPECT_EQ(Restore(), Nothing);
    EXPECT_EQ(Packets(), saved);
    EXPECT_EQ(employee.OBS_REST.AsString(), "Línea 1\r\n\"<2>\"");
}

TEST_F(LocalFiles, ASaveThatFailsLeavesTheFormerFilesTogether)
{
    ASSERT_EQ(Save(), Nothing);
    const QStringList ana = Packets();
    User().Expect(ReloadQuestion);
    ASSERT_EQ(OpenOnly(Carlos), Nothing);

    // The new row lacks required values, which stops Save. Cancel then drops it, so the next Save
    // can fail only for its own reason.
    accounts.Append();
    EXPECT_THAT(Save(), HasText("debe tener un valor"));
    accounts.Cancel();
    Type(distribution.NRO_PRES, "\x01");
    EXPECT_NE(Save(), Nothing) << "XML can't carry that character";

    // Both failed saves ran with Carlos loaded. Getting Ana's six packets back shows that none of
    // her files had been replaced.
    EXPECT_EQ(Restore(), Nothing);
    EXPECT_EQ(Packets(), ana);
}

TEST_F(LocalFiles, AMissingFileIsAnEmptyTemplateAndADamagedOneIsNamed)
{
    ASSERT_EQ(Save(), Nothing);
    Folder().remove("CdsNmDisev.xml");
    EXPECT_EQ(Restore(), Nothing);
    EXPECT_TRUE(distribution.IsEmpty() && !contract.IsEmpty());

    WriteFile(Folder().filePath("CdsNmHocof.xml"), "<DATAPACKET");
    EXPECT_THAT(Restore(), HasText("CdsNmHocof.xml"));
    // One unreadable file leaves every template without data, rather than a mixture of loaded and
    // empty ones.
    EXPECT_FALSE(dm.DatosEnCds());
    EXPECT_FALSE(Folder().exists("CdsNmHocof.xml"));
    // Six files were saved and one was removed above, so five means the damaged file is still
    // there under another name.
    EXPECT_EQ(Folder().entryList(QDir::Files).size(), 5) << "it was set aside";
}

TEST_F(LocalFiles, AFileWithAValueThatCouldntBeSavedAgainIsDamaged)
{
    // The deductions, with the variable's name written as bytes.
    const QString deductions =
        R"(<DATAPACKET Version="2.0"><METADATA><FIELDS><FIELD attrname="COD_EMPR" fieldtype="i2"/>)"
        R"(<FIELD attrname="ACT_USUA" fieldtype="string" WIDTH="8"/><FIELD attrname="ACT_HORA" fieldtype="dateTime"/>)"
        R"(<FIELD attrname="ACT_ESTA" fieldtype="string" WIDTH="1"/><FIELD attrname="COD_EMPL" fieldtype="r8"/>)"
        R"(<FIELD attrname="NRO_CONT" fieldtype="string" WIDTH="12"/><FIELD attrname="COD_VARI" fieldtype="string" WIDTH="8"/>)"
        R"(<FIELD attrname="VAL_VARI" fieldtype="string" WIDTH="20"/><FIELD attrname="NOM_VARI" fieldtype="bin.hex"/>)"
        R"(</FIELDS><PARAMS/></METADATA><ROWDATA><ROW NOM_VARI="%1"/></ROWDATA></DATAPACKET>)";
    ASSERT_EQ(Save(), Nothing);
    const struct {
        const char* bytes;
        const char* reason;
    } damaged[] = {
        {"0b", "el campo 'NOM_VARI' contiene un carácter que no se puede guardar"},
        {"486f72617307", "el campo 'NOM_VARI' contiene un carácter que no se puede guardar"},
        {"efbfbe", "el campo 'NOM_VARI' contiene un carácter que no se puede guardar"},
        {"486fff", "el valor del campo 'NOM_VARI' no es un texto en UTF-8"},
        {"eda080", "el valor del campo 'NOM_VARI' no es un texto en UTF-8"},
    };
    // Only the deductions file is replaced in each round. The reasons tell apart bytes that aren't
    // UTF-8 from valid text holding a character that can't be saved.
    for (const auto& [bytes, reason] : damaged) {
        WriteFile(Folder().filePath("CdsNmDecon.xml"), deductions.arg(bytes).toUtf8());
        EXPECT_THAT(Restore(), testing::AllOf(HasText("No se pudo cargar el archivo CdsNmDecon.xml."),
                                              HasText(reason), HasText("Se conservó como")))
            << bytes;
        EXPECT_FALSE(dm.DatosEnCds()) << bytes;
        EXPECT_FALSE(Folder().exists("CdsNmDecon.xml")) << bytes;
        // Writes the full set again, so the next round doesn't start without the file just set
        // aside.
        EXPECT_EQ(Save(), Nothing) << bytes;
    }

    WriteFile(Folder().filePath("CdsNmDecon.xml"), deductions.arg("486f7261732009c3a9").toUtf8());
    EXPECT_EQ(Restore(), Nothing);
    // A tab and an accented letter are accepted, and the round trip below must keep them.
    EXPECT_EQ(dm.CdsNmDecon.NOM_VARI.AsString(), "Horas \té");
    EXPECT_EQ(Save(), Nothing);
    const QStringList saved = Packets();
    EXPECT_EQ(Restore(), Nothing);
    EXPECT_EQ(Packets(), saved);
}

TEST_F(LocalFiles, AnOpenedContractNeverTakesAnothersSalaryAsItsPreviousOne)
{
    ASSERT_EQ(Save(), Nothing);
    User().Expect(ReloadQuestion);
    ASSERT_EQ(OpenOnly(Carlos), Nothing);
    ASSERT_EQ(Restore(), Nothing);

    EXPECT_EQ(Type(contract.SUE_BASI, 5000000), Nothing);
    // Carlos was open just before the Restore, so a remembered salary of his would show up here.
    EXPECT_EQ(contract.SUE_ANTE.AsFloat(), 3420000);
}

} // namespace
