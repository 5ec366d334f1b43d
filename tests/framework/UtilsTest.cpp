/*
 * Pins down the edge cases of the text, date, variant array and file helpers by exact results. The
 * file tests write under the application folder and build on each other's output within one test.
 */
#include "framework/Utils.h"

#include "framework/FileUtils.h"
#include "platform/data/ClientDataSet.h"
#include "platform/runtime/Files.h"
#include "tests/support/Testing.h"

using testing::ElementsAre;

namespace {

TEST(Utils, WritesDatesCompactOrSeparated)
{
    // The half second is dropped, not rounded up.
    const DateTime moment(QDate(2024, 3, 5), QTime(8, 7, 9, 500));
    EXPECT_EQ(FechaHoraATexto(moment, true), "2024-03-05 08:07:09");
    EXPECT_EQ(FechaHoraATexto(moment, false), "20240305080709");
    EXPECT_EQ(FechaHoraATexto(moment, true, false), "08:07:09");
    EXPECT_EQ(FechaHoraATexto(moment, true, false, false), "");
    EXPECT_EQ(FechaHoraATexto(DateTime::FromDate(987, 1, 2), true, true, false), "987-01-02");
}

TEST(Utils, SplitsPadsAndCutsTexts)
{
    // Each character of the second argument is a separator and empty pieces are kept. An empty
    // separator list splits at blanks, and an empty text gives no pieces at all.
    EXPECT_THAT(DividirTexto("A;B C;;D", ";,"), ElementsAre("A", "B C", "", "D"));
    EXPECT_THAT(DividirTexto("A B", ""), ElementsAre("A", "B"));
    EXPECT_THAT(DividirTexto("", ";"), ElementsAre());
    EXPECT_EQ(RellenarIzquierda("7", 3, u'0'), "007");
    // A text that is too long loses its left end, so the width holds either way.
    EXPECT_EQ(RellenarIzquierda("12345", 3, u'0'), "345");
    EXPECT_EQ(RecortarTexto("abcdef", 6), "abcdef");
    // The limit of 6 includes the three dots, leaving room for 3 letters.
    EXPECT_EQ(RecortarTexto("abcdefg", 6), "abc...");
}

TEST(Utils, ComparesAndReadsVariantArrays)
{
    const Variant array = VariantArray{Null, 7};
    // Null equals Null but not 0, and 7 equals 7.0. Two empty arrays do not count as equal.
    EXPECT_TRUE(ArreglosIguales(array, VariantArray{Null, 7.0}));
    EXPECT_FALSE(ArreglosIguales(array, VariantArray{0, 7}));
    EXPECT_FALSE(ArreglosIguales(array, VariantArray{Null, 7, 8}));
    EXPECT_FALSE(ArreglosIguales(VariantArray(), VariantArray()));
    // The argument is the highest index, not the length: 2 gives elements 0 to 2.
    EXPECT_EQ(LongitudArregloVariant(CrearArregloVariant(2)), 3);

    EXPECT_EQ(ObtenerValorDef(array, 1, "C"), 7);
    // The default replaces a null element, as at index 0, as well as an index outside the array.
    for (const int index : {-1, 0, 5})
        EXPECT_EQ(ObtenerValorDef(array, index, "C"), "C");
    EXPECT_EQ(ObtenerValorDef(5, 0, "C"), "C");
}

TEST(Utils, ReadsOneLetterCodesTrimmedAndInUpperCase)
{
    EXPECT_EQ(ConjuntoDeIniciales({"  abc", "", "B", "   "}, {u'Z'}), (TIniciales{u'A', u'B', u'Z'}));

    ClientDataSet data;
    Field& code = data.Add("COD", DataSet::Text(3));
    data.CreateDataSet();
    data.Append();
    code.Set(" s ");
    EXPECT_EQ(LeerCaracter(code), u'S');
    EscribirCaracter(code, QChar());
    EXPECT_EQ(code.Value(), "");
    EXPECT_TRUE(LeerCaracter(code).isNull());
}

TEST(FileUtils, NormalisesTheFolderPart)
{
    EXPECT_EQ(NormalizarRuta(R"( C:\a\\b\\f.txt)"), R"(C:\a\b\f.txt)");
    // The leading double backslash of a network path must survive while later ones are reduced to
    // one.
    EXPECT_EQ(NormalizarRuta(R"(\\srv\\share\f.txt)"), R"(\\srv\share\f.txt)");
    EXPECT_EQ(NormalizarRuta(R"(C:\a\\\)"), R"(C:\a\)");
}

TEST(FileUtils, SavesTextUnderTheApplicationFolder)
{
    const QString folder = LocalAppDataFolder() + R"(\BrevantLabs\Vorela\)";
    const QString path = GuardarTextoEnArchivo("viejo", "a.txt");
    EXPECT_EQ(path, folder + R"(Tmp\a.txt)");

    GuardarTextoEnArchivo("uno\naño", path, {.Anexar = false, .UTF8 = true});
    GuardarTextoEnArchivo("dos", path, {.Anexar = true, .UTF8 = true});
    // The mark at the start is written once, line feeds become CR LF, and appending puts an empty
    // line before the new text. Nothing of "viejo" is left, as the first of these writes replaces
    // the file.
    EXPECT_EQ(ReadFile(path), "\xEF\xBB\xBFuno\r\naño\r\n\r\ndos\r\n");

    EXPECT_EQ(GuardarTextoEnArchivo("x", R"(\Wrk\b.log)", {.EnCarpetaAplicacion = true}),
              folder + R"(Wrk\b.log)");
    EXPECT_EQ(ReadFile(folder + R"(Wrk\b.log)"), "x\r\n");
    // The path is an existing file, so no folder of that name can be created.
    EXPECT_THAT(Raised([&] { GuardarTextoEnArchivo("x", path + R"(\c.txt)"); }), HasText("carpeta"));
}

} // namespace
