#include "module/LaunchText.h"

#include "platform/host/Session.h"
#include "tests/support/Testing.h"

namespace {

TEST(LaunchText, IsSplitIntoEntriesAndItsFirstCondition)
{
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
    for (auto [text, entries, condition] : cases) {
        SepararParametros(text);
        EXPECT_EQ(gSlParams, entries);
        EXPECT_EQ(text, condition);
    }
}

} // namespace
