#include "platform/runtime/Events.h"
#include "tests/support/Testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>

using testing::ElementsAre;

namespace {

/// The texts of the message boxes that exist, and whether each is on show.
QStringList Boxes()
{
    QStringList boxes;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (const auto* const box = qobject_cast<QMessageBox*>(widget))
            boxes << box->text() + (box->isVisible() ? "" : " (hidden)");
    return boxes;
}

void PressOk()
{
    auto* const box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->windowModality(), Qt::ApplicationModal) << "it keeps the clicks from what lies beneath";
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
}

TEST(Prompts, NoticesFromAnInterruptingEventHoldNothingUpAndComeInTurn)
{
    Prompter real;
    Prompter& scripted = SetPrompter(real);
    const auto restore = qScopeGuard([&] { SetPrompter(scripted); });

    // A notice that waited would run events of its own before it returns: this closes it then, and counts it.
    bool showing = false;
    int waited = 0;
    QTimer guard;
    guard.callOnTimeout([&] {
        if (QWidget* const box = QApplication::activeModalWidget(); showing && box) {
            ++waited;
            box->close();
        }
    });
    guard.start(10);
    {
        const NestedLoop run;
        showing = true;
        ShowMessage("Primero", {}, Prompt::Information);
        ShowMessage("Segundo", {}, Prompt::Error);
        showing = false;
    }
    EXPECT_EQ(waited, 0) << "a notice held up the work that it interrupted";
    EXPECT_THAT(Boxes(), ElementsAre("Primero"));

    PressOk();
    EXPECT_TRUE(QTest::qWaitFor([] { return Boxes() == QStringList{"Segundo"}; }))
        << Boxes().join(", ").toStdString();
    PressOk();
    EXPECT_TRUE(QTest::qWaitFor([] { return Boxes().isEmpty(); })) << Boxes().join(", ").toStdString();
}

} // namespace
