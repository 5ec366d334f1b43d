#include "platform/runtime/Format.h"

#include "platform/runtime/Text.h"
#include "tests/support/Testing.h"

namespace {

const DateTime Moment(QDate(2024, 3, 5), QTime(8, 7, 9, 500));

TEST(Format, NumberPatternsGroupPadAndRoundHalvesAwayFromZero)
{
    const struct {
        const char* Pattern;
        double Value;
        const char* Text;
    } cases[] = {{"#,##0.##", 1234.567, "1.234,57"},
                 {"#,##0.##", 5, "5"},
                 {"0", 12.6, "13"},
                 {"0", 0.5, "1"},
                 {"0", 10203040506, "10203040506"},
                 {"00#", 7, "007"},
                 {"00#", 0, "000"},
                 {"0.00", 2.675, "2,68"},
                 {"0.00", 2.999, "3,00"},
                 {"0.00", -2.25, "-2,25"},
                 {"0.00", -0.001, "0,00"},
                 {"0.00", 0.05, "0,05"},
                 {"0;(0)", -4, "(4)"},
                 {"0' kg'", 4, "4 kg"},
                 {"", 1.5, "1,5"}};
    for (const auto& [pattern, value, text] : cases)
        EXPECT_EQ(FormatFloat(pattern, value), text) << pattern;
    EXPECT_EQ(FormatMoney(-2500000), "-$ 2.500.000,00");
    EXPECT_EQ(Format("%s_%.3d %d%%", "a%s", 7, 0), "a%s_007 0%");
}

TEST(Format, ATypedNumberNeverChangesItsMagnitudeByASlip)
{
    EXPECT_EQ(TryReadTypedNumber("$ 2.500.000,50"), 2500000.5);
    EXPECT_EQ(TryReadTypedNumber(FormatMoney(-1234.5)), -1234.5);
    EXPECT_EQ(TryReadTypedNumber(" 1020304050 "), 1020304050);
    for (const char* slip : {"1.5", "2.50.000", "0.500", "1,2,3", "12a", "1e3", "", "-", "$", "nan"})
        EXPECT_EQ(TryReadTypedNumber(slip), std::nullopt) << slip;
}

TEST(Format, DatesAreWrittenByPatternAndReadOnlyWhenUnambiguous)
{
    EXPECT_EQ(FormatDateTime("DD/MM/YYYY hh:mm:ss.zzz", Moment), "05/03/2024 08:07:09.500");
    EXPECT_EQ(FormatDateTime("d 'de' mmmm YY", Moment), "5 de marzo 24");
    EXPECT_EQ(FormatDateTime("h:nn AM/PM", Moment + 0.5), "8:07 PM");
    EXPECT_EQ(DateTimeToStr(Moment.DatePart()), "05/03/2024");
    EXPECT_EQ(TryStrToDateTime("5/3/2024"), Moment.DatePart());
    for (const char* bad : {"30/02/2024", "05/03/24", "05/03", "ayer", "05/03/2024 25:00", "1/1/0000"})
        EXPECT_EQ(TryStrToDateTime(bad), std::nullopt) << bad;
}

TEST(Format, IsoTextKeepsEveryMoment)
{
    EXPECT_EQ(DateTime::FromDate(1900, 1, 1).Days, 2);
    EXPECT_EQ(ToIsoText(Moment), "2024-03-05 08:07:09.500");
    for (const DateTime moment : {Moment, Moment.DatePart(), DateTime(QDate(1890, 1, 2), QTime(6, 0))})
        EXPECT_EQ(TryFromIsoText(ToIsoText(moment)), moment);
    EXPECT_EQ(TryFromIsoText(u"2024-03-05 8"), std::nullopt);
}

TEST(Variant, KeepsEmptyNullAndZeroApartAndRaisesOnWhatDoesNotConvert)
{
    EXPECT_NE(Variant(), Variant(Null));
    EXPECT_NE(Variant(Null), Variant(0));
    EXPECT_NE(Variant(Null), Variant(QString()));
    EXPECT_EQ(Variant(qint16(3)), Variant(3.0));
    EXPECT_EQ(Variant("AB  "), Variant("AB"));
    EXPECT_EQ(Variant(10203040506.0).AsString(), "10203040506");
    EXPECT_THAT(Raised([] { Variant("12a").AsInteger(); }), HasText("'12a' no es un número entero"));
    EXPECT_THAT(Raised([] { Variant(3e9).AsInteger(); }), HasText("no es un número entero"));
    EXPECT_THAT(Raised([] { Variant(VariantArray{1}).At(1); }), HasText("fuera de los límites"));
}

TEST(Text, ListsSurviveTheirTextForms)
{
    const QStringList items{"", "a b", "c,d", "e\"f", "g", ""};
    EXPECT_EQ(SplitCommaText(JoinCommaText(items)), items);
    EXPECT_EQ(SplitCommaText(",a,,"), (QStringList{"", "a", "", ""}));
    EXPECT_EQ(SplitLines("a\r\n\rb\nc\r\n"), (QStringList{"a", "", "b", "c"}));
}

} // namespace
