#include "platform/ui/BoundCheckBox.h"
#include "platform/ui/BoundComboBox.h"
#include "platform/ui/BoundRadioGroup.h"
#include "tests/platform/ui/BoundForm.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QWheelEvent>

using namespace Input;
using Choices = BoundForm;

namespace {
const QList<Choice> Letters{{"A", "Alfa"}, {"B", "Beta"}, {"C", "Gama"}};
}

TEST_F(Choices, ShowingNeverWritesAndAnUnlistedValueSurvives)
{
    auto& group = Add<BoundRadioGroup>("CODE");
    auto& combo = Add<BoundComboBox>("CODE");
    auto& check = Add<BoundCheckBox>("ACTIVE");
    group.SetChoices(Letters);
    combo.SetChoices(Letters);
    EXPECT_TRUE(group.Button("A")->isChecked());
    EXPECT_EQ(combo.currentText(), "Alfa");
    EXPECT_TRUE(check.isChecked());

    const QSignalSpy shown[] = {{&group, &BoundRadioGroup::ValueShown},
                                {&combo, &BoundComboBox::ValueShown},
                                {&check, &BoundCheckBox::ValueShown}};
    Data.First();
    Data.Next();
    for (const QSignalSpy& spy : shown)
        EXPECT_EQ(spy.size(), 1);
    EXPECT_FALSE(group.Button("A")->isChecked());
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_FALSE(check.isChecked());

    Present(Window);
    for (int stop = 0; stop < 5; ++stop)
        Press(Qt::Key_Tab);
    combo.setFocus();
    QWheelEvent wheel({}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&combo, &wheel);
    EXPECT_FALSE(Data.IsEditing());
    EXPECT_EQ(Data.CODE.Trimmed(), "?");
}

TEST_F(Choices, ARadioGroupWritesTheUsersChoiceUnlessRefused)
{
    auto& group = Add<BoundRadioGroup>("CODE");
    group.SetChoices(Letters);
    QCoreApplication::processEvents();
    const QSignalSpy chosen(&group, &BoundRadioGroup::Chosen);

    Refuse(Data.CODE, "B");
    Click(*group.Button("B"));
    EXPECT_TRUE(group.Button("A")->isChecked());
    EXPECT_EQ(chosen.size(), 0);

    Press(Qt::Key_Down);
    EXPECT_EQ(Data.CODE.Trimmed(), "C");
    Data.Post();
    Data.CODE.OnValidate = [] { ADD_FAILURE() << "The same value was assigned again"; };
    Click(*group.Button("C"));
    EXPECT_TRUE(Data.IsEditing());
    EXPECT_EQ(chosen.size(), 2);

    Data.Close();
    Click(*group.Button("A"));
    EXPECT_FALSE(group.Button("A")->isChecked());
}

TEST_F(Choices, ARadioGroupIsOneTabStopInItsOwnPlace)
{
    auto& group = Add<BoundRadioGroup>("CODE");
    auto& check = Add<BoundCheckBox>("ACTIVE");
    group.SetChoices(Letters);
    QCoreApplication::processEvents();

    Button.setFocus();
    Press(Qt::Key_Tab);
    EXPECT_TRUE(group.Button("A")->hasFocus());
    Press(Qt::Key_Down);
    Press(Qt::Key_Tab);
    EXPECT_TRUE(check.hasFocus());
    group.setFocus();
    EXPECT_TRUE(group.Button("B")->hasFocus());
}

TEST_F(Choices, AComboFollowsItsListAndWritesUnlessRefused)
{
    People list;
    auto& combo = Add<BoundComboBox>("CODE");
    combo.ListFrom(list, "CODE", "NAME");
    list.Load(Data.ToTable());
    EXPECT_EQ(combo.currentText(), "Ana");

    combo.setFocus();
    Refuse(Data.CODE, "?");
    Press(Qt::Key_Down);
    EXPECT_EQ(combo.currentText(), "Ana");

    Data.CODE.OnValidate = nullptr;
    Press(Qt::Key_Down);
    EXPECT_EQ(Data.CODE.Trimmed(), "?");
    EXPECT_EQ(list.RecNo(), 1);
}

TEST_F(Choices, ACheckBoxWritesBooleansAndLetters)
{
    auto& active = Add<BoundCheckBox>("ACTIVE");
    auto& letter = Add<BoundCheckBox>("CODE");
    active.setText("Activo");
    letter.setText("Letra");
    Click(active);
    EXPECT_EQ(Data.ACTIVE.Value(), Variant(false));
    Click(letter);
    EXPECT_EQ(Data.CODE.Trimmed(), "S");

    Refuse(Data.CODE, "N");
    Press(Qt::Key_Space);
    EXPECT_TRUE(letter.isChecked());
}
