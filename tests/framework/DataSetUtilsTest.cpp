#include "framework/DataSetUtils.h"

#include "platform/data/XmlPacket.h"
#include "platform/remote/SClientDataSet.h"
#include "platform/runtime/Files.h"
#include "tests/support/Testing.h"

#include <QDir>

using testing::AllOf;
using testing::ElementsAre;

namespace {

struct People : ClientDataSet {
    explicit People(const QStringList& names = {})
    {
        CreateDataSet();
        for (const QString& name : names) {
            Append();
            ID.Set(RecordCount() + 1);
            NAME.Set(name);
            Post();
        }
    }

    QStringList Names() const
    {
        QStringList names;
        for (int row = 0; row < RecordCount(); ++row)
            names << NAME.ValueAt(row).AsString();
        return names;
    }

    Field& ID = Add("ID", Integer);
    Field& NAME = Add("NAME", Text(10));
};

QString FileNamed(const QString& name)
{
    return TestFolder() + "\\" + name;
}

QStringList FilesLeft()
{
    return QDir(TestFolder()).entryList(QDir::Files);
}

TEST(DataSetUtils, LoadsAFileOrAPacketAndOtherwiseEndsEmpty)
{
    People saved({"Ana", "Luis"});
    GuardarComoXML(saved, FileNamed("a.xml"));
    saved.Edit();
    saved.NAME.Set("Ñañez");
    GuardarComoXML(saved, FileNamed("a.xml"));

    const std::pair<QString, QStringList> cases[] = {{FileNamed("a.xml"), {"Ana", "Ñañez"}},
                                                     {" \r\n" + saved.XMLData(), {"Ana", "Ñañez"}},
                                                     {FileNamed("missing.xml"), {}},
                                                     {" ", {}}};
    for (const auto& [source, names] : cases) {
        People loaded({"Viejo"});
        CargarDesdeArchivoOXML(loaded, source);
        EXPECT_TRUE(loaded.Active());
        EXPECT_EQ(loaded.Names(), names);
    }

    SClientDataSet remote;
    CargarDesdeArchivoOXML(remote, saved.XMLData());
    EXPECT_FALSE(remote.Active());
}

TEST(DataSetUtils, SetsADamagedFileAsideAndSaysWhere)
{
    const QByteArray otherLayout = WritePacket({{{"OTHER", DataSet::Integer}}, {}}).toUtf8();
    for (const auto& [content, aside] :
         {std::pair(QByteArray("<?xml roto"), "a.xml.dañado"), std::pair(otherLayout, "a.xml.dañado2")}) {
        WriteFile(FileNamed("a.xml"), content);
        People people({"Viejo"});
        EXPECT_THAT(Raised([&] { CargarDesdeArchivoOXML(people, FileNamed("a.xml")); }), HasText(aside));
        EXPECT_TRUE(people.Active() && people.IsEmpty());
        EXPECT_FALSE(FileExists(FileNamed("a.xml")));
        EXPECT_EQ(ReadFile(FileNamed(aside)), content);
    }
}

TEST(DataSetUtils, LeavesAloneAFileThatCannotBeRead)
{
    // Permissions don't stop the superuser; reading the start of a process's memory fails for everybody.
    ASSERT_TRUE(QFile::link("/proc/self/mem", NativePath(FileNamed("a.xml"))));
    People people;
    EXPECT_THAT(Raised([&] { CargarDesdeArchivoOXML(people, FileNamed("a.xml")); }),
                AllOf(HasText("leer"), HasText("a.xml")));
    EXPECT_THAT(FilesLeft(), ElementsAre("a.xml"));
}

TEST(DataSetUtils, ReplacesNoFileUnlessAllCanBeSaved)
{
    People first({"Ana"});
    People second({"Luis"});
    WriteFile(FileNamed("first.xml"), "old");
    const auto expectNothingSaved = [&](const QString& secondFile, const char* message) {
        const QList<TArchivoXML> files = {{&first, FileNamed("first.xml")},
                                          {&first, FileNamed("new.xml")},
                                          {&second, FileNamed(secondFile)}};
        EXPECT_THAT(Raised([&] { GuardarComoXML(files); }), HasText(message));
        EXPECT_EQ(ReadFile(FileNamed("first.xml")), "old");
        EXPECT_THAT(FilesLeft(), ElementsAre("first.xml"));
    };

    expectNothingSaved("no folder\\second.xml", "escribir");
    // The content is written, and only giving it its name fails.
    expectNothingSaved(QString(300, u'x'), "escribir");

    second.BeforePost = [] { throw Exception("rechazado"); };
    second.Edit();
    expectNothingSaved("second.xml", "rechazado");

    second.Cancel();
    GuardarComoXML({{&first, FileNamed("first.xml")}, {&second, FileNamed("second.xml")}, {&second, ""}});
    EXPECT_EQ(ReadTextFile(FileNamed("first.xml")), first.XMLData());
    EXPECT_THAT(FilesLeft(), ElementsAre("first.xml", "second.xml"));
}

TEST(DataSetUtils, CopiesOnlyTheValuesThatDifferAndAreNotExcluded)
{
    const People source({"Ana", "Luis"});
    People target;
    CopiarRegistro(target, source, {" id "});
    EXPECT_EQ(target.State(), DataSet::States::Insert);
    EXPECT_THAT(CamposAArreglo(target, ""), ElementsAre(Variant(Null), "Luis"));

    target.Post();
    target.NAME.OnValidate = [] { throw Exception("assigned again"); };
    CopiarRegistro(target, source);
    EXPECT_EQ(target.State(), DataSet::States::Edit);
    EXPECT_THAT(CamposAArreglo(target, "id;Z"), ElementsAre(2, Variant(Null)));
}

TEST(DataSetUtils, AppendsAllRecordsAndLeavesTheSourceWhereItWas)
{
    People source({"Ana", "Luis", "Rosa"});
    IrARegistro(IrARegistro(source, 2), 0);
    People target({"Viejo"});
    target.Append();
    CopiarRegistros(target, source);
    EXPECT_THAT(target.Names(), ElementsAre("Viejo", "Ana", "Luis", "Rosa"));
    EXPECT_EQ(target.RecNo(), 1);
    EXPECT_EQ(source.RecNo(), 2);

    target.BeforePost = [] { throw Exception("rechazado"); };
    EXPECT_EQ(Raised([&] { CopiarRegistros(target, source); }), "rechazado");
    EXPECT_EQ(source.RecNo(), 2);
}

TEST(DataSetUtils, PacksARangeOfRecords)
{
    const People source({"A", "B", "C", "D", "E"});
    const std::tuple<int, int, const char*> cases[] = {
        {2, 3, "BC"}, {4, 2, ""}, {0, 1, "A"}, {5, 9, "E"}, {7, 9, ""}};
    for (const auto& [first, last, names] : cases) {
        People range;
        range.SetXMLData(RangoRegistrosAXML(source, first, last));
        EXPECT_EQ(range.Names().join(""), names);
    }
    EXPECT_EQ(RangoRegistrosAXML(People({"\x01"}), 1, 1), "");
}

TEST(DataSetUtils, ListsTheMissingFields)
{
    EXPECT_EQ(CamposFaltantes(People({"Ana"}), "id;Z;Y"), "Z;Y");
    EXPECT_EQ(CamposFaltantes(People({"Ana"}), " "), "");
    EXPECT_EQ(CamposFaltantes(People(), "Z"), "");
}

} // namespace
