/*
 * Fills in the criteria dialog of a query bar as a user would, and compares the ids that the query
 * then finds on a test server. The rows are chosen so that a value taken as SQL or as a pattern,
 * or a day taken as a single instant, would find the wrong ones.
 */
#include "platform/ui/TVSDBQbe.h"
#include "tests/support/Input.h"
#include "tests/support/TestServer.h"
#include "tests/support/Testing.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Input;

namespace {

// The members are declared in the order of their dependence, server, connection, data set and bar,
// and so are destroyed in the reverse order.
class QueryBar : public testing::Test {
protected:
    QueryBar()
    {
        Server.Execute(R"(
            CREATE TABLE GENTE (EMP smallint, ID float, NOM char(8) COLLATE RTRIM, FEC datetime);
            INSERT INTO GENTE VALUES (1, 1010203040, 'O''Brien', '2024-03-04 23:59:59'),
                (1, 2, 'Muñoz  ', '2024-03-05'), (1, 3, '10% a:b', '2024-03-05 08:07:09'),
                (1, 4, 'a_b!c[d]', '2024-03-06'), (1, 5, NULL, NULL), (2, 6, 'O''Brien', '2024-03-05');)");
        Server.LogIn(Connection);
        People.RemoteServer = &Connection;
        Bar.SetDataset(&People);
        // Keeps out id 6, of company 2, although its name and date match several criteria; finding
        // it would mean that a criterion had replaced or got round this condition.
        Bar.FixedCondition = [] { return "G.EMP = 1"; };
        // Opens the query with a condition that no row meets, so each test starts without rows.
        Bar.Vquery(" AND 1 = 0");
        Present(Bar);
    }

    /// Answers the criteria dialog, and gives the ids found.
    QString Ask(const std::function<void(QWidget&)>& fill)
    {
        InDialog([this] { Click(Bar); }, fill);
        QStringList ids;
        for (People.First(); !People.Eof(); People.Next())
            ids << People["ID"].AsString();
        return ids.join(' ');
    }

    TestServer Server;
    SDCOMConnection Connection;
    SClientDataSet People{nullptr, "Qry", "SELECT DISTINCT G.ID, G.NOM, G.FEC FROM GENTE G ORDER BY G.ID"};
    TVSDBQbe Bar;
};

TEST_F(QueryBar, CriteriaAreDataAndFindWhatTheySay)
{
    using enum Criterion::Operators;
    // A day covers all its hours: equal to 05/03/2024 finds id 2 at midnight and id 3 at 08:07:09,
    // while less than it still finds 23:59:59 of the day before. 31/12/9999 has no following day
    // to serve as the upper limit. Names compare without regard to case, and "a_b!c[d] y más" must
    // not be cut to the column's eight characters, where it would match id 4. Numbers take a
    // decimal comma, so from 2,5 to 4 leaves out id 2.
    const struct {
        QString Field;
        Criterion Asked;
        QString Ids;
    } cases[] = {
        {"NOM", {}, "2 3 4 5 1010203040"},
        {"NOM", {Equal, "O'Brien"}, "1010203040"},
        {"NOM", {Equal, "' OR 1=1 --"}, ""},
        {"NOM", {Equal, "muñoz"}, "2"},
        {"NOM", {Equal, "a_b!c[d] y más"}, ""},
        {"NOM", {NotEqual, "MUÑOZ"}, "3 4 5 1010203040"},
        {"NOM", {Contains, "%"}, "3"},
        {"NOM", {Contains, "a:b"}, "3"},
        {"NOM", {StartsWith, "a_b!c["}, "4"},
        {"NOM", {StartsWith, "_"}, ""},
        {"NOM", {EndsWith, "ÑOZ"}, "2"},
        {"ID", {Equal, "1010203040"}, "1010203040"},
        {"ID", {Between, "2,5", "4"}, "3 4"},
        {"ID", {Between, "", "2"}, "2"},
        {"FEC", {Equal, "05/03/2024"}, "2 3"},
        {"FEC", {Less, "05/03/2024"}, "1010203040"},
        {"FEC", {LessOrEqual, "05/03/2024"}, "2 3 1010203040"},
        {"FEC", {Greater, "05/03/2024"}, "4"},
        {"FEC", {GreaterOrEqual, "05/03/2024"}, "2 3 4"},
        {"FEC", {Between, "05/03/2024", "31/12/9999"}, "2 3 4"},
    };
    for (const auto& each : cases) {
        const QString ids = Ask([&](QWidget& dialog) {
            // The dialog keeps the last criteria, and the steps below count from the first
            // operator in the list.
            Click(Find(dialog, "BtnLimpiar"));
            auto& operators = Find<QComboBox>(dialog, each.Field + "_operator");
            operators.setFocus();
            for (int step = operators.findData(int(each.Asked.Operator)); step > 0; --step)
                Press(Qt::Key_Down);
            // Tab goes from the operator to the value and then to the upper one; an operator with
            // one value has an empty second text, which types nothing.
            for (const QString& typed : {each.Asked.Value, each.Asked.UpperValue}) {
                Press(Qt::Key_Tab);
                Keys(typed);
            }
            Click(Find(dialog, "BtnConsultar"));
        });
        EXPECT_EQ(ids, each.Ids) << People.SQL().toStdString();
        // The values must not stay behind as parameters of the data set.
        EXPECT_TRUE(People.Params.isEmpty());
    }
}

TEST_F(QueryBar, BadInputKeepsTheDialogAndCancellingKeepsTheRows)
{
    const auto fill = [](QWidget& dialog) {
        for (const QString field : {"FEC", "ID"}) {
            User().Expect("'" + field + "'");
            Write(Find(dialog, field), "1 OR 1=1");
            Press(Qt::Key_Return);
            EXPECT_TRUE(Find(dialog, field).hasFocus());
            // Emptied so that the next error is about the next field alone.
            Write(Find(dialog, field), "");
        }
        // The loop ended with the focus in ID, so the key goes there.
        Keys("3");
        Press(Qt::Key_Return);
    };
    EXPECT_EQ(Ask(fill), "3");

    const auto giveUp = [](QWidget& dialog) {
        // The dialog opens with the criterion of the last query, and Escape must drop the change
        // without querying again.
        EXPECT_EQ(Find<QLineEdit>(dialog, "ID").text(), "3");
        Write(Find(dialog, "ID"), "4");
        Press(Qt::Key_Escape);
    };
    EXPECT_EQ(Ask(giveUp), "3");
}

} // namespace
