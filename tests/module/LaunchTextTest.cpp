/*
 * Tests how the launch text is split into entries and how those entries are looked up by name.
 */
#include "module/LaunchText.h"

#include "module/UNmTrasg.h"
#include "platform/host/Session.h"
#include "tests/support/Testing.h"

namespace {

TEST(LaunchText, IsSplitIntoEntriesAndItsFirstCondition)
{
    // The first entry that begins with "and", in any letter case, becomes the condition, even
    // "Andrea". A later one, such as "AND B = 2", appears nowhere. Two quotes make an empty entry.
    const struct {
        QString Text;
        QStringList Entries;
        QString Condition;
    } cases[] = {
        {"  uno   dos tres ", {"uno", "dos", "tres"}, ""},
        {R"(" a  b "c "" d)", {"a  b", "c", "", "d"}, ""},
        {R"(CONFLOCAL "and A = 1" "AND B = 2")", {"CONFLOCAL"}, "and A = 1"},
        {"Andrea x", {"x"}, "Andrea"},
        {R"(a"b "sin cerrar aquí)", {"a\"b", "sin cerrar aquí"}, ""},
        {"\"", {""}, ""},
    };
    // Bound by value, since SepararParametros overwrites the text with the condition it finds.
    for (auto [text, entries, condition] : cases) {
        SepararParametros(text);
        EXPECT_EQ(gSlParams, entries);
        EXPECT_EQ(text, condition);
    }
}

TEST(LaunchText, NamesAParameterInAnyLetterCase)
{
    gSlParams.reset();
    EXPECT_FALSE(TFrmNmTrasg::TieneParametro("CONFLOCAL"));

    QString text = R"(CONFLOCAL "")";
    SepararParametros(text);
    for (const char* name : {"conflocal", "  CONFLOCAL "})
        EXPECT_TRUE(TFrmNmTrasg::TieneParametro(name)) << name;
    // The empty entry from the launch text must not match a blank name.
    for (const char* name : {"CONF", "", "  "})
        EXPECT_FALSE(TFrmNmTrasg::TieneParametro(name)) << name;
}

} // namespace
