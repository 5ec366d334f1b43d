/*
 * Checks TxqParametros as an ordered bag of named values, its conversion to and from a flat
 * variant array, and the tagged texts that can be added to and taken out of such an array.
 */
#include "framework/uTxqParametros.h"
#include "tests/support/Testing.h"

using testing::ElementsAre;

namespace {

TEST(Parametros, MatchesNamesLooselyAndKeepsTheirOrder)
{
    TxqParametros bag;
    // Names are compared trimmed and without case, so " a " overwrites A in its old place. Asking
    // for the missing N then adds it with a null value, which is why N is listed after B is
    // deleted.
    bag.SetParam("A", 1).SetParam("B", 2).SetParam(" a ", "no es número");
    EXPECT_TRUE(bag.GetParametro("N").Valor.IsNull());
    bag.DeleteParam("b");

    EXPECT_EQ(bag.ToString(), "A = no es número\r\nN = \r\n");
    EXPECT_EQ(bag.ByIndex(0)->AsInteger(), 0);
    EXPECT_EQ(bag.ByIndex(2), nullptr);
    EXPECT_EQ(bag.ByIndex(-1), nullptr);
}

TEST(Parametros, WritesItsArrayForm)
{
    TxqParametros bag;
    Variant array;
    bag.AssignToVarArray(array);
    EXPECT_TRUE(array.IsArray() && array.Elements().isEmpty());

    bag.SetParam("A", 1).SetParam("B", "x").AssignToVarArray(array);
    EXPECT_THAT(array.Elements(), ElementsAre("<%PARAMETROS%>", "A;B", 1, "x", Variant()));
}

TEST(Parametros, ReadsOnlyItsArrayForm)
{
    // A name without a value is dropped, and a repeated name takes the later value, so A ends as
    // 3. VIEJO disappears in each case, even when the array is not recognised.
    const std::pair<Variant, const char*> cases[] = {
        {VariantArray{"<%PARAMETROS%>", "A;B;C", 1, 2}, "A = 1\r\nB = 2\r\n"},
        {VariantArray{"<%PARAMETROS%>", "A;B;a", 1, 2, 3}, "A = 3\r\nB = 2\r\n"},
        {VariantArray{"<%PARAMETROS%>"}, ""},
        {VariantArray{"<%parametros%>", "A", 1}, ""},
        {VariantArray{5, "A", 1}, ""},
        {Variant(), ""}};
    for (const auto& [array, text] : cases)
        EXPECT_EQ(TxqParametros().SetParam("VIEJO", 0).AssignFromVarArray(array).ToString(), text);
}

TEST(Parametros, TakesSpecialParametersOutFromTheEnd)
{
    Variant array;
    TxqParametros::IncludeSpecialParam("<%regproc%>", "", array);
    TxqParametros::IncludeSpecialParam("<%OTRO%>", "x", array);
    TxqParametros::IncludeSpecialParam("<%REGPROC%>", "  5 ", array);

    // The search runs from the end: first the trimmed 5, then the entry included with an empty
    // text, which comes back as NULL, and finally an empty text because none is left.
    for (const char* value : {"5", "NULL", ""})
        EXPECT_EQ(TxqParametros::ExtractSpecialParam("<%regproc%>", array), value);
    EXPECT_THAT(array.Elements(), ElementsAre("<%OTRO%>x"));
}

} // namespace
