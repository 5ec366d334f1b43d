/*
 * Drives bound edits, date edits and pages with simulated clicks and keys, then checks the data
 * set behind them. Typed text stays pending in its control until a way out, such as Tab, Return or
 * a button, commits it to the field, where a validation may refuse it. The tests arrange a refusal
 * or an expected message before they type, because the commit brings it up at once.
 */
#include "platform/ui/BoundDateEdit.h"
#include "platform/ui/PageControl.h"
#include "tests/platform/ui/BoundForm.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using namespace Input;
using Edits = BoundForm;

TEST_F(Edits, VisitingWritesNothing)
{
    auto& pay = Add<BoundEdit>("PAY");
    auto& since = Add<BoundDateEdit>("SINCE");
    // The field holds 1000.456 and the text shows two decimals, so writing the untouched text back
    // would store 1000.46.
    EXPECT_EQ(pay.text(), "$ 1.000,46");

    for (QWidget* edit : QWidgetList{&pay, &since}) {
        Click(*edit);
        Press(Qt::Key_Return);
    }
    Click(Button);

    EXPECT_FALSE(Data.IsEditing());
    EXPECT_EQ(Data.PAY.AsFloat(), 1000.456);
    EXPECT_EQ(Data.SINCE.AsDateTime().ToQTime(), QTime(8, 7, 9));
}

TEST_F(Edits, EveryWayOutCommitsOnceAndARefusalCancelsIt)
{
    auto& name = Add<BoundEdit>("NAME");
    QToolButton focusless(&Window);
    // A click on it leaves the focus in the edit, so the commit can't come from a loss of focus.
    focusless.setFocusPolicy(Qt::NoFocus);
    Window.layout()->addWidget(&focusless);
    focusless.show();
    QObject::connect(&focusless, &QToolButton::clicked, [this] { ++Clicks; });

    const std::function<void()> waysOut[] = {
        [&] { Click(Button); },        [&] { Click(focusless); },
        [] { Press(Qt::Key_Tab); },    [] { Press(Qt::Key_Return); },
        [] { CommitFocusedEditor(); }, [] { Press(Qt::Key_P, Qt::AltModifier); },
    };
    for (const auto& leave : waysOut) {
        // Drops the "Íñigo" that the round before left in the open edit, so that the field is
        // "Ana" again.
        Data.Cancel();
        const int clicks = Clicks;
        Refuse(Data.NAME, "Malo");
        Write(name, "Malo");
        EXPECT_TRUE(Data.IsEditing());
        leave();
        EXPECT_TRUE(User().AllShown());
        EXPECT_EQ(name.text(), "Ana");
        EXPECT_TRUE(name.hasFocus());
        // A button left down could still deliver its click later, after the refusal.
        EXPECT_FALSE(Button.isDown());
        EXPECT_EQ(Clicks, clicks);

        int validations = 0;
        Data.NAME.OnValidate = [&] { ++validations; };
        Write(name, "Íñigo");
        leave();
        EXPECT_EQ(Data.NAME.AsString(), "Íñigo");
        EXPECT_EQ(validations, 1);
    }
    // Three of the six ways press a button, and each was refused once and let through once, hence
    // 3. Qt delivers a shortcut's click after a short animation, so the last one has to be waited
    // for.
    EXPECT_TRUE(QTest::qWaitFor([this] { return Clicks == 3; }, 60'000));
}

TEST_F(Edits, AnotherWindowNeitherCommitsNorRepeatsACommit)
{
    auto& name = Add<BoundEdit>("NAME");
    QWidget other;
    int validations = 0;
    Data.NAME.OnValidate = [&] {
        ++validations;
        Present(other);
        // Runs inside the commit that called this handler. It has to succeed without validating
        // again, or the handler would call itself.
        EXPECT_TRUE(CommitFocusedEditor());
        Present(Window);
    };

    Write(name, "Ev");
    Present(other);
    Present(Window);
    // Joins the pending "Ev" to make "Eva". Had the return to the window selected the text, the
    // key would replace it and leave "a".
    Keys("a");
    EXPECT_EQ(validations, 0);
    Press(Qt::Key_Tab);
    EXPECT_EQ(validations, 1);
    EXPECT_EQ(Data.NAME.AsString(), "Eva");
}

TEST_F(Edits, BadInputNamesTheFieldAndEscapeTakesTypingBack)
{
    auto& pay = Add<BoundEdit>("PAY");
    User().Expect("'Sueldo'");
    Write(pay, "mucho");
    EXPECT_FALSE(CommitFocusedEditor());

    Write(pay, "5");
    Press(Qt::Key_Escape);
    // Nothing is pending after Escape, so leaving stores neither 5 nor the rounded text.
    Press(Qt::Key_Tab);
    EXPECT_EQ(Data.PAY.AsFloat(), 1000.456);

    Write(pay, "");
    Press(Qt::Key_Tab);
    EXPECT_TRUE(Data.PAY.IsNull());
}

TEST_F(Edits, FollowRulesMovesAndARecreatedOrClosedDataSet)
{
    auto& code = Add<BoundEdit>("code");
    auto& name = Add<BoundEdit>("NAME");
    Data.CODE.OnChange = [this] { Data.NAME.Set("De " + Data.CODE.Trimmed()); };
    // The field keeps three characters, so OnChange already sees "BCD".
    Write(code, "BCDE");
    Press(Qt::Key_Return);
    EXPECT_EQ(name.text(), "De BCD");
    Data.Next();
    EXPECT_EQ(name.text(), "Luis");

    Write(name, "Perdido");
    // The text typed for the old records goes with them: the commit below succeeds and adds no
    // record.
    Data.CreateDataSet();
    EXPECT_TRUE(CommitFocusedEditor());
    EXPECT_TRUE(Data.IsEmpty());
    Write(name, "Nueva");
    Press(Qt::Key_Return);
    EXPECT_EQ(Data.State(), DataSet::States::Insert);
    EXPECT_EQ(Data.NAME.AsString(), "Nueva");

    Data.Close();
    Write(name, "Nadie");
    EXPECT_EQ(name.text(), "");
}

TEST_F(Edits, ARefusedKeyLeavesNoTrace)
{
    auto& name = Add<BoundEdit>("NAME");
    name.OnKeyPress = [] { throw Exception("Todavía no"); };
    User().Expect("Todavía no");
    Write(name, "x");
    Press(Qt::Key_Tab);
    EXPECT_EQ(name.text(), "Ana");
    // The handler throws before the key counts as typing, so no edit begins and Tab has nothing to
    // commit.
    EXPECT_FALSE(Data.IsEditing());
}

TEST_F(Edits, TheCalendarPicksADayAndKeepsTheTime)
{
    auto& since = Add<BoundDateEdit>("SINCE");
    Click(*since.findChild<QToolButton*>());
    ASSERT_TRUE(qobject_cast<QCalendarWidget*>(QApplication::activePopupWidget()));
    // Moves from 5 to 6 March; Return then takes the day and closes the popup.
    Press(Qt::Key_Right);
    Press(Qt::Key_Return);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(Data.SINCE.AsDateTime(), DateTime(QDate(2024, 3, 6), QTime(8, 7, 9)));
}

TEST_F(Edits, BindingNamesTheControlThatIsWrong)
{
    BoundEdit edit(&Window);
    edit.setObjectName("Edt");
    edit.setProperty("dataSource", "Otro");
    edit.setProperty("dataField", "NADA");
    const auto bind = [this] { BindControls(Window, {&Source}); };
    EXPECT_THAT(Raised(bind), HasText("Edt usa el origen de datos 'Otro'"));
    // Both names were wrong at first and the source was reported; with that one right, the field's
    // turn comes.
    edit.setProperty("dataSource", "dts");
    EXPECT_THAT(Raised(bind), HasText("Edt usa el campo 'NADA'"));
}

TEST_F(Edits, PagesTurnForTheUserOnlyAfterTheCommitAndTheVeto)
{
    auto& name = Add<BoundEdit>("NAME");
    PageControl pages(&Window);
    for (const char* caption : {"Uno", "Oculta", "&Tres"})
        pages.addTab(new QWidget, caption);
    // The keys have to step over this page, from index 0 to 2.
    pages.setTabVisible(1, false);
    Window.layout()->addWidget(&pages);
    pages.show();
    QCoreApplication::processEvents();

    QStringList heard;
    bool allow = false;
    pages.OnChanging = [&] {
        // Notes the field's value at the moment of the question: "Eva" proves that the commit came
        // first.
        heard << "leaving " + Data.NAME.AsString();
        return allow;
    };
    pages.OnChange = [&] { heard << "on " + QString::number(pages.currentIndex()); };
    const auto clickThird = [&] { Click(*pages.tabBar(), pages.tabBar()->tabRect(2).center()); };

    Refuse(Data.NAME, "Malo");
    Write(name, "Malo");
    clickThird();
    // The refused commit stops the turn before OnChanging is asked.
    EXPECT_EQ(heard, QStringList());

    Write(name, "Eva");
    const std::function<void()> turns[] = {clickThird, [] { Press(Qt::Key_Right); },
                                           [] { Press(Qt::Key_Tab, Qt::ControlModifier); },
                                           [] { Press(Qt::Key_T, Qt::AltModifier); }};
    for (const auto& turn : turns) {
        heard.clear();
        for (const bool allowed : {false, true}) {
            allow = allowed;
            turn();
            EXPECT_EQ(pages.currentIndex(), allowed ? 2 : 0);
            // The Right key has to find the tab bar focused, wherever the turn left the focus.
            pages.tabBar()->setFocus();
        }
        // A turn made by code raises neither event: the list checked next still holds one entry
        // from the veto and two from the allowed turn.
        pages.setCurrentIndex(0);
        EXPECT_EQ(heard, QStringList({"leaving Eva", "leaving Eva", "on 2"}));
    }
}
