/*
 * Sends mouse and key events to the window that holds a control, not to the control itself, so
 * focus and modality act as they do for a user. Present has to come first, because Press and Keys
 * write to whichever window has the focus. InDialog works on a dialog from a timer, while the call
 * that opened it is still blocked in the dialog's event loop.
 */
#include "tests/support/Input.h"

#include "platform/runtime/Events.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace Input {

void Present(QWidget& window)
{
    window.show();
    window.activateWindow();
    // A dialog counts as active while its parent is, before the keys come to it.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); }, 60'000));
}

void Click(QWidget& control)
{
    // Lays out first; a pending layout would leave the control's height and place out of date.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    Click(control, {8, control.height() / 2});
}

void Click(QWidget& control, QPoint place)
{
    QWidget* window = control.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control.mapTo(window, place));
}

void Click(QAbstractItemView& view, const QModelIndex& cell)
{
    Click(*view.viewport(), view.visualRect(cell).center());
}

void DoubleClick(QAbstractItemView& view, const QModelIndex& cell)
{
    QWidget* window = view.window();
    const QPoint place = view.viewport()->mapTo(window, view.visualRect(cell).center());
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, place);
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(QGuiApplication::focusWindow(), key, modifiers);
}

void Keys(const QString& text)
{
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, QGuiApplication::focusWindow(),
                            Qt::Key(character.toUpper().unicode()), QString(character), {});
}

void Write(QWidget& edit, const QString& text)
{
    edit.setFocus();
    Press(Qt::Key_A, Qt::ControlModifier);
    // With no text to type, nothing else would remove the selection.
    if (text.isEmpty())
        Press(Qt::Key_Delete);
    Keys(text);
}

void InDialog(const std::function<void()>& open, const std::function<void(QWidget&)>& work)
{
    // The open may close the former window too, as a dialog's button does that asks first.
    const QPointer<QWidget> former = QApplication::activeWindow();
    const QWidget* const outer = QApplication::activeModalWidget();
    bool opened = false;

    QTimer watch;
    // Fires inside the modal loop that open() starts, as open() itself goes on only when the
    // dialog closes.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // A modal dialog that was already there doesn't count.
        if (!dialog || dialog == outer)
            return;
        watch.stop();
        opened = true;
        Present(*dialog);
        EXPECT_TRUE(Guarded([&] { work(*dialog); }));
        EXPECT_FALSE(dialog->isVisible()) << "The dialog was left open";
        // Otherwise open() would stay blocked and the test would hang.
        if (dialog->isVisible())
            dialog->reject();
    });
    watch.start(0);
    open();
    watch.stop();

    EXPECT_TRUE(opened) << "No dialog opened";
    if (former && former->isVisible())
        Present(*former);
}

} // namespace Input
