/*
 * Exercises the data set that holds its rows in memory, and the XML packets that carry those rows.
 * The first tests edit a small table and watch the order of handlers, the refusals, the index, the
 * filter and the cursor. The others write the table as a packet, load it into a second data set or
 * through ReadPacket, and compare the rows, or feed in packets that are foreign, damaged or at the
 * limits of a type. Throughout, a refusal is an exception that must leave the earlier state
 * intact.
 */
#include "platform/data/ClientDataSet.h"
#include "platform/data/XmlPacket.h"
#include "tests/support/Testing.h"

#include <cmath>

namespace {

struct TCuentas : ClientDataSet {
    // The fields below are added by their member initializers, which run before this body, so
    // CreateDataSet finds the columns in place. Their order of declaration is the order of the
    // columns.
    TCuentas() : ClientDataSet(nullptr, "Cuentas") { CreateDataSet(); }

    void Put(const Variant& tipo, const Variant& entidad)
    {
        Append();
        TIPO.Set(tipo);
        ENTIDAD.Set(entidad);
        Post();
    }

    // Reads the rows by number, in their present order, without moving the cursor. The display
    // text comes without padding: a stored "A  " is listed as "A".
    QStringList Tipos() const
    {
        QStringList tipos;
        for (int row = 0; row < RowCount(); ++row)
            tipos << TIPO.DisplayText(TIPO.ValueAt(row));
        return tipos;
    }

    Field& TIPO = Add("TIPO", FixedText(3));
    Field& ENTIDAD = Add("ENTIDAD", SmallInt, "Entidad", Required);
    Field& NOMBRE = Add("NOMBRE", Text(30));
    Field& EMPLEADO = Add("EMPLEADO", Float);
    Field& VALOR = Add("VALOR", Currency, "Valor");
    Field& FECHA = Add("FECHA", Timestamp, "Fecha");
    Field& ACTIVA = Add("ACTIVA", Boolean);
    Field& NOTAS = Add("NOTAS", Memo);
};

class DataSetTest : public testing::Test {
protected:
    TCuentas cuentas;
};

TEST_F(DataSetTest, EveryAssignmentValidatesTheNewValueThenChangesThenTellsControls)
{
    QStringList heard;
    cuentas.Edit();
    cuentas.ENTIDAD.OnValidate = [&] { heard << "validate " + cuentas.ENTIDAD.AsString(); };
    cuentas.ENTIDAD.OnChange = [&] { heard << "change"; };
    // Context of the connection. Declared after the list, it is destroyed first and takes the
    // connection with it, so no later signal can write to a list that is gone.
    const QObject control;
    QObject::connect(&cuentas, &DataSet::DataChanged, &control, [&](Field* field) { heard << field->Name; });

    cuentas.ENTIDAD.Clear();
    cuentas.ENTIDAD.Set(7);
    {
        // The guard needs a name to live until the end of the block. While it lives, setting 8
        // brings the change and the control's signal but no validation; afterwards the same 8 is
        // validated and announced again.
        const auto detached = cuentas.ENTIDAD.WithoutValidation();
        cuentas.ENTIDAD.Set(8);
    }
    cuentas.ENTIDAD.Set(8);
    EXPECT_EQ(heard.join(','),
              "validate ,change,ENTIDAD,validate 7,change,ENTIDAD,change,ENTIDAD,validate 8,change,ENTIDAD");
}

TEST_F(DataSetTest, ARefusalRestoresTheRecordAndAHandlersOwnClearingStands)
{
    cuentas.Put("EPS", 1);
    cuentas.Edit();
    cuentas.NOMBRE.Set("Salud");
    // As a code's rule names it before it looks for it elsewhere.
    cuentas.ENTIDAD.OnValidate = [&] {
        // Clears another field before it decides. When 2 is refused, NOMBRE must therefore come
        // back as "Salud" along with the old code 1; when 3 is accepted, both clearings stand, and
        // the 3 itself is not kept.
        cuentas.NOMBRE.Clear();
        if (cuentas.ENTIDAD.AsInteger() == 2)
            throw Exception("No");
        if (cuentas.ENTIDAD.AsInteger() == 3)
            cuentas.ENTIDAD.Clear();
    };
    QList<Field*> heard;
    const QObject control;
    QObject::connect(&cuentas, &DataSet::DataChanged, &control, [&](Field* field) { heard << field; });

    EXPECT_EQ(Raised([&] { cuentas.ENTIDAD.Set(2); }), "No");
    EXPECT_EQ(cuentas.ENTIDAD.AsInteger(), 1);
    EXPECT_EQ(cuentas.NOMBRE.AsString(), "Salud");
    EXPECT_EQ(heard.last(), nullptr) << "every control shows its field again";
    cuentas.ENTIDAD.Set(3);
    EXPECT_TRUE(cuentas.ENTIDAD.IsNull());
    EXPECT_TRUE(cuentas.NOMBRE.IsNull());
}

TEST_F(DataSetTest, TextIsCutAndPaddedAndBadValuesNameTheField)
{
    EXPECT_EQ(cuentas.ENTIDAD.AsInteger(), 0);
    cuentas.Edit();
    // Short text is padded to the three characters of the field and long text cut to them. Blanks
    // alone become an empty text, which is still not null.
    for (const auto& [given, stored] : {std::pair("A", "A  "), {"BANCO", "BAN"}, {"  ", ""}}) {
        cuentas["tipo"].Set(given);
        EXPECT_EQ(cuentas.TIPO.AsString(), stored);
        EXPECT_FALSE(cuentas.TIPO.IsNull());
    }
    // No number, no whole number, and a whole number above 32767, the largest that a SmallInt
    // holds.
    for (const char* typed : {"doce", "1,5", "40000"})
        EXPECT_THAT(Raised([&] { cuentas.ENTIDAD.SetText(typed); }), HasText("'Entidad'")) << typed;
    EXPECT_THAT(Raised([&] { cuentas.FECHA.SetText("31/02/2024"); }), HasText("'Fecha'"));
    cuentas.VALOR.SetText("$ 2.500.000,50");
    EXPECT_EQ(cuentas.VALOR.AsFloat(), 2500000.5);
}

TEST_F(DataSetTest, ARefusedPostStopsTheMoveAndKeepsWhatWasTyped)
{
    cuentas.Put("EPS", 1);
    cuentas.Append();
    cuentas.TIPO.Set("BAN");

    // A move posts the pending record first. As ENTIDAD is required and empty, the post fails, the
    // cursor stays on the new row and TIPO keeps its text; once ENTIDAD is set, the same call
    // succeeds.
    EXPECT_THAT(Raised([&] { cuentas.First(); }), HasText("'Entidad' debe tener un valor"));
    EXPECT_EQ(cuentas.State(), DataSet::States::Insert);
    EXPECT_EQ(cuentas.TIPO.AsString(), "BAN");

    cuentas.ENTIDAD.Set(2);
    cuentas.First();
    EXPECT_EQ(cuentas.RecordCount(), 2);
    EXPECT_EQ(cuentas.TIPO.AsString(), "EPS");
}

TEST_F(DataSetTest, AUniqueIndexOrdersTheRowsAndRefusesTwinsAlsoWithNulls)
{
    cuentas.SetIndex({"Key", "tipo;NOMBRE", true});
    cuentas.Put("EPS", 1);
    cuentas.Put("AFP", 2);
    cuentas.Put("BAN", 3);
    EXPECT_EQ(cuentas.RecNo(), 2);

    // An unchanged row must not be taken for its own twin.
    cuentas.Edit();
    cuentas.Post();
    cuentas.Edit();
    cuentas.TIPO.Set("EPS");
    // NOMBRE is null in both rows, and here two nulls count as equal, so EPS collides. The record
    // stays in edit after the refusal, which lets SIN be set without another Edit.
    EXPECT_THAT(Raised([&] { cuentas.Post(); }), HasText("Key violation"));
    cuentas.TIPO.Set("SIN");
    cuentas.Post();
    EXPECT_EQ(cuentas.Tipos(), (QStringList{"AFP", "EPS", "SIN"}));
    EXPECT_EQ(cuentas.ENTIDAD.AsInteger(), 3);
}

TEST_F(DataSetTest, LocateAndEditsGoThroughTheFilter)
{
    cuentas.Put("A", 1);
    cuentas.Put("BAN", 2);
    cuentas.Put("B", 3);
    cuentas.SetFilter("entidad > 1");

    // The filter hides A, so it cannot be found. BAN is visible, but "ban" matches it only with
    // CaseInsensitive; the last search adds PartialKey and leaves the cursor on BAN, the row that
    // Delete removes.
    EXPECT_FALSE(cuentas.Locate("TIPO", "A"));
    EXPECT_FALSE(cuentas.Locate("TIPO", "ban"));
    EXPECT_TRUE(cuentas.Locate("TIPO;ENTIDAD", VariantArray{"B", 3}));
    EXPECT_TRUE(cuentas.Locate("TIPO", "ba", DataSet::CaseInsensitive | DataSet::PartialKey));
    cuentas.Delete();
    cuentas.SetFilter({});
    EXPECT_EQ(cuentas.Tipos(), (QStringList{"A", "B"}));
}

TEST_F(DataSetTest, FailingHandlersLeaveASoundState)
{
    cuentas.OnNewRecord = cuentas.AfterOpen = [] { throw Exception("No"); };
    cuentas.Close();

    EXPECT_EQ(Raised([&] { cuentas.Open(); }), "No");
    // The data set is empty, so Edit begins a new record and runs into OnNewRecord. The failure
    // must leave neither a half made row nor the Insert state behind.
    EXPECT_EQ(Raised([&] { cuentas.Edit(); }), "No");
    EXPECT_EQ(cuentas.State(), DataSet::States::Browse);
    EXPECT_TRUE(cuentas.IsEmpty());
}

TEST_F(DataSetTest, APacketKeepsEveryValueAndLoadsWithoutRules)
{
    cuentas.Put(Null, -1);
    cuentas.Edit();
    cuentas.NOMBRE.Set("Peña \"O'Brien\" <&>\t");
    cuentas.EMPLEADO.Set(10203040506.0);
    cuentas.VALOR.Set(0.1 + 0.2);
    cuentas.FECHA.Set(DateTime(QDate(2024, 3, 5), QTime(8, 7, 9, 500)));
    cuentas.ACTIVA.Set(false);
    cuentas.NOTAS.Set("uno\r\ndos\n");
    // Append, inside Put, posts the edit still pending above. The first row has a null TIPO and
    // this one an empty text, and the packet must keep the two apart.
    cuentas.Put("", 2);
    const QString packet = cuentas.XMLData();
    EXPECT_THAT(packet,
                HasText(R"(<FIELD attrname="TIPO" fieldtype="string" SUBTYPE="FixedChar" WIDTH="3"/>)"));
    EXPECT_THAT(
        packet,
        HasText(
            R"(EMPLEADO="10203040506" VALOR="0.30000000000000004" FECHA="20240305T08:07:09500" ACTIVA="FALSE")"));

    TCuentas copy;
    // Left in edit on purpose: loading has to discard the pending record without posting it, or
    // BeforePost would report a failure.
    copy.Edit();
    copy.BeforePost = copy.NOMBRE.OnValidate = [] { ADD_FAILURE(); };
    copy.SetXMLData(packet);
    EXPECT_EQ(copy.ToTable().Rows, cuentas.ToTable().Rows);
    EXPECT_EQ(ReadPacket(packet.toUtf8()).Rows, cuentas.ToTable().Rows);

    ClientDataSet undeclared;
    undeclared.SetXMLData(packet);
    EXPECT_EQ(undeclared.XMLData(), packet);
}

TEST_F(DataSetTest, AForeignPacketIsReadLeniently)
{
    // Type name, attribute name and boolean differ in case from what the writer produces, and
    // there are elements and attributes it does not need. The row without the attribute reads as
    // null.
    const Table table =
        ReadPacket(QString(R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="A" fieldtype="BOOLEAN">
        <PARAM Name="X"/></FIELD></FIELDS><PARAMS CHANGE_LOG="1 0 4"/></METADATA>
        <ROWDATA><ROW RowState="4" a="true"/><ROW/></ROWDATA></DATAPACKET>)"));
    EXPECT_EQ(table.Rows, (QList<VariantArray>{{true}, {Null}}));
}

TEST(PacketNumbers, ReadAsQtParsesThem)
{
    // Plain digits take a shorter way than the rest; both must agree.
    const QString packet = R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="N" fieldtype="%1"/></FIELDS>
        </METADATA><ROWDATA><ROW N="%2"/></ROWDATA></DATAPACKET>)";
    for (const char* type : {"i2", "i4", "r8"})
        for (const QString text :
             {"0", "-0", "+7", "007", "-32768", "32767", "32768", "-32769", "2147483647", "2147483648",
              "-2147483648", "123456789012345", "-1234567890123456", "12a", "-", "- 1", "1e3", "0.5"}) {
            bool valid = false;
            const QStringView view(text);
            const Variant expected = type == QString("i2")   ? Variant(view.toShort(&valid))
                                     : type == QString("i4") ? Variant(view.toInt(&valid))
                                                             : Variant(view.toDouble(&valid));
            const QString context = QString(type) + " " + text;
            if (!valid) {
                EXPECT_THROW(ReadPacket(packet.arg(type, text)), Exception) << context.toStdString();
                continue;
            }
            const Variant read = ReadPacket(packet.arg(type, text)).Rows.value(0).value(0);
            EXPECT_EQ(read.AsString(), expected.AsString()) << context.toStdString();
            EXPECT_EQ(read.Type(), expected.Type()) << context.toStdString();
            // 0 and -0 are equal as numbers; the sign bit tells whether the minus survived.
            EXPECT_EQ(std::signbit(read.AsFloat()), std::signbit(expected.AsFloat()))
                << context.toStdString();
        }
}

TEST_F(DataSetTest, ADateTimeGivenAsANumberIsHeldAsAPacketKeepsIt)
{
    cuentas.Put("EPS", 1);
    // Parts of a day finer than the millisecond that a packet keeps: 1e-11 is under a microsecond,
    // and the last value is some 8.6 ms before midnight. Set must already drop the excess, or the
    // reloaded row would differ from the one in memory.
    for (const double days : {1e-11, 0.5 + 1e-10, -0.5, 45000.123456789, 2958465.9999999}) {
        cuentas.Edit();
        cuentas.FECHA.Set(days);
        cuentas.Post();
        EXPECT_EQ(cuentas.FECHA.AsDateTime().ToQTime(), DateTime(days).ToQTime()) << days;
        EXPECT_EQ(cuentas.FECHA.AsDateTime().ToQDate(), DateTime(days).ToQDate()) << days;
        TCuentas copy;
        copy.SetXMLData(cuentas.XMLData());
        EXPECT_EQ(copy.ToTable().Rows, cuentas.ToTable().Rows) << days;
    }
}

TEST(PacketBytes, ReadAsTextOpenExactlyWhenTheyWouldSave)
{
    const QString packet = R"(<DATAPACKET><METADATA><FIELDS><FIELD attrname="N" fieldtype="bin.hex"/></FIELDS>
        </METADATA><ROWDATA><ROW N="%1"/></ROWDATA></DATAPACKET>)";
    const QList<Column> memo{{"N", {DataType::Memo}}};
    // The writer itself is the measure: what it refuses to save must be refused on reading too, so
    // the two rules cannot drift apart.
    const auto saves = [&](const QString& text) {
        try {
            WritePacket({memo, {{text}}});
            return true;
        } catch (const Exception&) {
            return false;
        }
    };
    // The writer's rule lies among the first characters and the last of the first plane.
    for (const auto& [first, last] :
         {std::pair<char32_t, char32_t>{0x0, 0x2ff}, {0xd7f0, 0xd7ff}, {0xe000, 0xe0ff}, {0xfff0, 0x1000f}}) {
        // Both ends are included. The gap between d7ff and e000 is left out because surrogates are
        // not characters of their own.
        for (char32_t code = first; code <= last; ++code) {
            const QString text = QString::fromUcs4(&code, 1);
            const QString context = QString::number(code, 16);
            const QString hex = QString::fromLatin1(text.toUtf8().toHex());
            if (saves(text))
                EXPECT_EQ(ReadPacket(packet.arg(hex), memo).Rows.value(0).value(0), text)
                    << context.toStdString();
            else
                EXPECT_THROW(ReadPacket(packet.arg(hex), memo), Exception) << context.toStdString();
            EXPECT_EQ(ReadPacket(packet.arg(hex)).Rows.value(0).value(0), text.toUtf8())
                << "bytes stay bytes";
        }
    }
    for (const char* notUtf8 : {"ff", "c080", "eda080", "61c3", "f4908080"}) {
        EXPECT_THROW(ReadPacket(packet.arg(notUtf8), memo), Exception) << notUtf8;
        EXPECT_EQ(ReadPacket(packet.arg(notUtf8)).Rows.value(0).value(0), QByteArray::fromHex(notUtf8));
    }
}

TEST_F(DataSetTest, ADamagedPacketRaisesAndChangesNothing)
{
    cuentas.Put("EPS", 1);
    const QString good = cuentas.XMLData();
    const auto with = [&](const char* before, const char* after) {
        return QString(good).replace(before, after);
    };

    // Cut short, with a bad value, an unknown type, a renamed column, another root or a document
    // type. Some fail only after part of the packet has been read, so a load must not touch the
    // rows before it has succeeded.
    for (const QString& damaged :
         {QString(), good.chopped(20), with("ENTIDAD=\"1\"", "ENTIDAD=\"x\""), with("\"i2\"", "\"i3\""),
          with("\"NOTAS\"", "\"OTRO\""), with("DATAPACKET", "HTML"),
          with("<DATAPACKET", "<!DOCTYPE d [<!ENTITY e 'x'>]><DATAPACKET")}) {
        EXPECT_THROW(cuentas.SetXMLData(damaged), Exception) << damaged.toStdString();
        EXPECT_EQ(cuentas.XMLData(), good);
    }

    cuentas.Edit();
    // A field may hold this control character, but XML cannot, so the refusal comes when the
    // packet is written and names the field.
    cuentas.NOMBRE.Set("a\x01z");
    cuentas.Post();
    EXPECT_THAT(Raised([&] { cuentas.XMLData(); }), HasText("'NOMBRE'"));
}

} // namespace
