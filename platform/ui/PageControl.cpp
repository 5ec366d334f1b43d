/*
 * Tabs whose page the user can turn only with the form's consent. Clicks, arrows and mnemonics are
 * caught on the tab bar, Ctrl+Tab in keyPressEvent, and they all end in TurnTo, which commits
 * typed text, asks OnChanging, turns the page and runs OnChange. ShowFirstPage and ShowOnly turn
 * it directly, without the commit or those callbacks. The functions that take a page find its
 * control from the page itself, which must already have been added to one.
 */
#include "platform/ui/PageControl.h"

#include "platform/runtime/Events.h"
#include "platform/ui/BoundEdit.h"

#include <QKeyEvent>
#include <QTabBar>

namespace {

QTabWidget& TabsOf(const QWidget& page)
{
    // Between a page and its control lies the control's stack.
    auto* const tabs = qobject_cast<QTabWidget*>(page.parentWidget()->parentWidget());
    Q_CHECK_PTR(tabs);
    return *tabs;
}

} // namespace

PageControl::PageControl(QWidget* parent) : QTabWidget(parent)
{
    tabBar()->installEventFilter(this);
}

bool PageControl::ShowFirstPage()
{
    // With every tab hidden it returns false and leaves the current page alone.
    for (int index = 0; index < count(); ++index) {
        if (isTabVisible(index)) {
            setCurrentIndex(index);
            return true;
        }
    }
    return false;
}

void PageControl::ShowOnly(QWidget& page)
{
    // The page is shown and made current before the others are hidden, because hiding the current
    // tab would make the tab bar choose another by itself.
    SetPageVisible(page, true);
    setCurrentWidget(&page);
    for (int index = 0; index < count(); ++index)
        SetPageVisible(*widget(index), widget(index) == &page);
}

void PageControl::SetPageVisible(QWidget& page, bool visible)
{
    QTabWidget& tabs = TabsOf(page);
    // Asked for no change, the tab bar forgets that its tabs must be laid out again.
    if (const int index = tabs.indexOf(&page); tabs.isTabVisible(index) != visible)
        tabs.setTabVisible(index, visible);
}

QString PageControl::PageCaption(QWidget& page)
{
    const QTabWidget& tabs = TabsOf(page);
    return tabs.tabText(tabs.indexOf(&page));
}

void PageControl::SetPageCaption(QWidget& page, const QString& caption)
{
    QTabWidget& tabs = TabsOf(page);
    tabs.setTabText(tabs.indexOf(&page), caption);
}

void PageControl::keyPressEvent(QKeyEvent* event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    // Other keys are left to the parent.
    if (!tab || !event->modifiers().testFlag(Qt::ControlModifier))
        return event->ignore();

    // Shift+Tab usually arrives as Backtab, but Tab with Shift held counts as well.
    const bool back = event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
    TurnTo(Neighbour(back ? -1 : 1));
}

bool PageControl::eventFilter(QObject* watched, QEvent* event)
{
    return (watched == tabBar() && HandleTabBarEvent(*event)) || QTabWidget::eventFilter(watched, event);
}

// Takes over every event by which the tab bar would change the page on its own.
bool PageControl::HandleTabBarEvent(const QEvent& event)
{
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A click beside the tabs gives index -1, which TurnTo ignores. Other buttons are
        // swallowed without effect.
        if (const auto& click = static_cast<const QMouseEvent&>(event); click.button() == Qt::LeftButton)
            TurnTo(tabBar()->tabAt(click.position().toPoint()));
        return true;
    case QEvent::KeyPress:
        if (const int key = static_cast<const QKeyEvent&>(event).key();
            key == Qt::Key_Left || key == Qt::Key_Right) {
            TurnTo(Neighbour(key == Qt::Key_Left ? -1 : 1));
            return true;
        }
        return false;
    case QEvent::Shortcut:
        // The caption "&Datos" answers to Alt+D.
        for (int index = 0; index < count(); ++index)
            if (QKeySequence::mnemonic(tabText(index)) == static_cast<const QShortcutEvent&>(event).key())
                TurnTo(index);
        return true;
    // Swallowed, so that scrolling over the tabs doesn't turn pages.
    case QEvent::Wheel: return true;
    default: return false;
    }
}

void PageControl::TurnTo(int index)
{
    // The commit comes last, since it can write to the field or show a message: it runs only for a
    // turn that is otherwise possible. Ctrl+Tab pressed inside an edit arrives here with its text
    // still pending.
    if (index == currentIndex() || !CanTurnTo(index) || !CommitFocusedEditor())
        return;

    // When OnChanging returns false or throws, the page stays. When OnChange throws, the page has
    // already turned and isn't turned back.
    Guarded([&] {
        if (OnChanging && !OnChanging())
            return;
        setCurrentIndex(index);
        if (OnChange)
            OnChange();
    });
}

bool PageControl::CanTurnTo(int index) const
{
    return isEnabled() && isTabVisible(index) && isTabEnabled(index);
}

int PageControl::Neighbour(int step) const
{
    // Wraps around and skips tabs that are hidden or disabled. With 4 tabs, from 0 and step -1, it
    // tries (0 - 1 + 4) % 4 = 3, then 2, then 1. Adding the count keeps the sum positive, as the
    // distance stays below it. If none will do, it returns the current index, and TurnTo does
    // nothing.
    for (int distance = 1; distance < count(); ++distance)
        if (const int index = (currentIndex() + step * distance + count()) % count(); CanTurnTo(index))
            return index;
    return currentIndex();
}
