#include "platform/data/SelectText.h"

#include "tests/support/Testing.h"

TEST(SelectText, AddsConditionsToTheOutermostWhereOnly)
{
    const std::pair<QString, QString> cases[] = {
        {"select a from t", "select a from t WHERE (x = 1)"},
        {"select a from t where a = 1 or b = 2", "select a from t WHERE (a = 1 or b = 2) AND (x = 1)"},
        {"select a from t order by a", "select a from t WHERE (x = 1) order by a"},
        {"select a from t where a > 0 group by a", "select a from t WHERE (a > 0) AND (x = 1) group by a"},
        {"select 'where', nowhere from t -- where", "select 'where', nowhere from t WHERE (x = 1)"},
        {"select a from (select a from t where b = ')' order by a)",
         "select a from (select a from t where b = ')' order by a) WHERE (x = 1)"},
    };
    for (const auto& [base, expected] : cases)
        for (const char* condition : {"x = 1", " AND x = 1", " where x = 1"})
            EXPECT_EQ(SelectText(base).Where({" ", condition}).simplified(), expected);
}

TEST(SelectText, FindsColumnsInTheSelectListOnly)
{
    const SelectText select("SELECT DISTINCT\r\n  S.COD_EMPR, nom, f(a, b) AS CALC, x + y FROM S, OTRA");
    EXPECT_EQ(select.ColumnFor("cod_empr"), "S.COD_EMPR");
    EXPECT_EQ(select.ColumnFor("NOM"), "nom");
    EXPECT_EQ(select.ColumnFor("CALC"), "(f(a, b))");
    for (const char* missing : {"y", "b", "OTRA"})
        EXPECT_EQ(select.ColumnFor(missing), "");
    EXPECT_EQ(SelectText("select * from t").ColumnFor("a"), "a");
    EXPECT_EQ(SelectText("select * from t").ColumnFor("a or 1"), "");
}
