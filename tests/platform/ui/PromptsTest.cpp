/*
 * Tests the real Prompter with real message boxes, in place of the scripted one that the other
 * tests talk to. A message shown while a NestedLoop exists has to return at once and queue its
 * box, while one shown outside it waits for the answer. Timers do the answering or the watching,
 * since they still run inside a box's own event loop.
 */
#include "platform/runtime/Events.h"
#include "tests/support/Testing.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

using testing::ElementsAre;

namespace {

/// The texts of the message boxes that exist, and whether each is on show.
QStringList Boxes()
{
    QStringList boxes;
    // Boxes that are hidden but not yet deleted count too, so a leftover or a box made too early
    // spoils the lists that the tests compare.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (const auto* const box = qobject_cast<QMessageBox*>(widget))
            boxes << box->text() + (box->isVisible() ? "" : " (hidden)");
    return boxes;
}

// Closes the active box through its button. The assertion leaves this function alone, so without a
// box the calling test records the failure and goes on.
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
    // Runs before `real` is destroyed, as it is declared later, so the prompter in use is at no
    // time a dead one.
    const auto restore = qScopeGuard([&] { SetPrompter(scripted); });

    // A notice that waited would run events of its own before it returns: this closes it then, and counts it.
    bool showing = false;
    int waited = 0;
    QTimer guard;
    guard.callOnTimeout([&] {
        // The timer needs a running event loop. If both calls return at once, no tick falls while
        // `showing` is true and the count stays 0.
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
    // The second notice has no box yet, not even a hidden one.
    EXPECT_THAT(Boxes(), ElementsAre("Primero"));

    PressOk();
    EXPECT_TRUE(QTest::qWaitFor([] { return Boxes() == QStringList{"Segundo"}; }))
        << Boxes().join(", ").toStdString();
    PressOk();
    EXPECT_TRUE(QTest::qWaitFor([] { return Boxes().isEmpty(); })) << Boxes().join(", ").toStdString();
}

/// Answers each box with Enter once the keyboard reaches it, and notes which boxes were on show then. A box
/// that the keyboard doesn't reach for half a minute is closed, and noted as such.
class Keyboard {
public:
    Keyboard()
    {
        // Also ticks while ShowMessage waits in the test's body, which couldn't press a key
        // itself.
        keys_.callOnTimeout([this] { Answer(); });
        keys_.start(10);
        patience_.start();
    }

    QStringList Answered;

private:
    static QList<QMessageBox*> OnShow()
    {
        QList<QMessageBox*> boxes;
        for (QWidget* const widget : QApplication::topLevelWidgets())
            if (auto* const box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
                boxes << box;
        return boxes;
    }

    void Answer()
    {
        const QList<QMessageBox*> boxes = OnShow();
        QStringList texts;
        for (const QMessageBox* const box : boxes)
            texts << box->text();
        if (boxes.isEmpty()) {
            // The half minute counts only while a box is on show without the keyboard.
            patience_.restart();
        } else if (QWindow* const focus = QGuiApplication::focusWindow(); std::ranges::any_of(
                       boxes, [focus](QMessageBox* box) { return box->windowHandle() == focus; })) {
            // Two boxes on show together make one entry, such as "A over B", which fails a test
            // that expects each alone.
            Answered << texts.join(" over ");
            QTest::keyClick(focus, Qt::Key_Return);
            patience_.restart();
        } else if (patience_.hasExpired(30'000)) {
            Answered << texts.join(" over ") + ", which the keyboard didn't reach";
            // Ends the wait of whoever showed the box, so that the test fails with a note instead
            // of hanging.
            for (QMessageBox* const box : boxes)
                box->done(QMessageBox::Ok);
        }
    }

    QTimer keys_;
    QElapsedTimer patience_;
};

TEST(Prompts, ABoxThatWaitsShowsAloneOnceTheWorksNoticesAreOverAndTheKeyboardReachesEachInTurn)
{
    Prompter real;
    Prompter& scripted = SetPrompter(real);
    const auto restore = qScopeGuard([&] { SetPrompter(scripted); });
    Keyboard keyboard;

    {
        const NestedLoop run;
        ShowWhileBusy("En curso", {}, Prompt::Information);
        ShowMessage("Aviso", {}, Prompt::Warning);
    }
    // The work has ended, and tells how.
    ShowMessage("Terminado", {}, Prompt::Information);

    // The last message waited for its answer, so both entries are in by now without a further
    // wait.
    EXPECT_THAT(keyboard.Answered, ElementsAre("Aviso", "Terminado"))
        << "the notice that the work went on went with it, and the other came before the box that waits";
    EXPECT_TRUE(QTest::qWaitFor([] { return Boxes().isEmpty(); })) << Boxes().join(", ").toStdString();
}

} // namespace
