/*
 * Drives the module's window as a user would, with clicks and key presses on controls found by
 * name. Open has to come first, since it creates the window that the other steps work on. A step
 * that meets a hidden, disabled or absent control throws, so a test stops where it went wrong
 * instead of going on in a false state. Longer steps, such as OpenPopulation and ReadReport, are
 * put together from the short ones and run their work inside a dialog.
 */
#include "tests/e2e/Desk.h"

#include "platform/report/ReportPreview.h"
#include "platform/ui/BoundRadioGroup.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/TVsCmbCodigo.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

namespace {

void Require(bool condition, const QString& failure)
{
    if (!condition)
        throw Exception(failure);
}

void RequireUsable(const QWidget& control)
{
    // Layouts catch up with what was shown or hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // Qt also reports a control as not visible when one of its parents is hidden, as on a page
    // that isn't turned to.
    Require(control.isVisible(), control.objectName() + " is not on show");
    Require(control.isEnabled(), control.objectName() + " is disabled");
}

/// Null for a widget that is no page.
QTabWidget* TabsOf(const QWidget& page)
{
    // A QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the page's
    // grandparent. A page of a plain stack gives null as well.
    const auto* const stack = qobject_cast<QStackedWidget*>(page.parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

void ClickItem(QComboBox& combo, int index)
{
    // The searches for an item by text or data answer -1 when there is none.
    Require(index >= 0, combo.objectName() + " has no such item");
    RequireUsable(combo);
    combo.setFocus();
    QTest::keyClick(&combo, Qt::Key_F4);
    QTest::keyClick(combo.view(), Qt::Key_Home);
    // Home has put the list on its first item, so index 2 takes two steps down before Return picks
    // it.
    for (int step = 0; step < index; ++step)
        QTest::keyClick(combo.view(), Qt::Key_Down);
    QTest::keyClick(combo.view(), Qt::Key_Return);
}

QModelIndex FindCell(const QAbstractItemModel& model, const QString& text)
{
    for (int column = 0; column < model.columnCount(); ++column) {
        // Columns are searched from left to right, child rows included, and the first exact match
        // wins. A text that stands in two columns gives the cell of the left one.
        const QModelIndexList cells = model.match(model.index(0, column), Qt::DisplayRole, text, 1,
                                                  Qt::MatchExactly | Qt::MatchRecursive);
        if (!cells.isEmpty())
            return cells.first();
    }
    throw Exception("No cell reads " + text);
}

} // namespace

Desk::~Desk()
{
    // Whatever the module says while it is unloaded is no part of a test that didn't close it.
    User().Otherwise = [](const Prompt&) { return false; };
    window_.reset();
}

void Desk::Open(int company, const QString& user, const QString& launchText)
{
    // The old window goes before the new one is built; the assignment alone would have both alive
    // for a moment.
    window_.reset();
    window_ = std::make_unique<HostWindow>(
        ModuleLibrary::DefaultFile(), Launch{Server.Address(), user, Server.Password(), company, launchText});
    Input::Present(*window_);
}

bool Desk::Close()
{
    // False when the window refuses to close.
    return window_->close();
}

QWidget& Desk::Front() const
{
    // A modal dialog blocks the window behind it, so it is the one that a user could work on.
    QWidget* const dialog = QApplication::activeModalWidget();
    return dialog ? *dialog : *window_;
}

QString Desk::Text(const QString& name) const
{
    QWidget& control = Find(name);
    // A page is asked for its caption, a combo box for its current item and other controls for
    // their text property.
    if (TabsOf(control))
        return PageControl::PageCaption(control);
    return control.property(qobject_cast<QComboBox*>(&control) ? "currentText" : "text").toString();
}

bool Desk::HasTab(const QString& page) const
{
    const QTabWidget* const tabs = TabsOf(Find(page));
    Require(tabs, page + " is no page");
    return tabs->isTabVisible(tabs->indexOf(&Find(page)));
}

QStringList Desk::Column(const QString& grid, const QString& title) const
{
    const auto& view = Find<QTableView>(grid);
    const QAbstractItemModel& model = *view.model();
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column) {
        // Hidden columns are passed over. A title that no visible column has gives an empty list,
        // and one that two columns share gives the cells of both, one column after the other.
        if (view.isColumnHidden(column) || model.headerData(column, Qt::Horizontal) != title)
            continue;
        for (int row = 0; row < model.rowCount(); ++row)
            cells << model.index(row, column).data().toString();
    }
    return cells;
}

void Desk::Click(QWidget& control)
{
    RequireUsable(control);
    Input::Click(control);
}

void Desk::PressAlt(const QString& button, Qt::Key letter)
{
    auto& target = Find<QAbstractButton>(button);
    RequireUsable(target);
    Input::Press(letter, Qt::AltModifier);
    // A shortcut holds the button down for a moment, which shows that the key reached this button
    // and no other.
    Require(target.isDown(), "Alt+" + QKeySequence(letter).toString() + " doesn't reach " + button);
    // The click is only emitted on release, so returning sooner would leave its effect still to
    // come.
    while (target.isDown())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void Desk::Write(const QString& name, const QString& text)
{
    auto& edit = Find<QLineEdit>(name);
    Click(edit);
    Input::Write(edit, text);
}

void Desk::Type(const QString& name, const QString& text)
{
    Write(name, text);
    // Tab moves the focus on, which ends the editing of the field; Write alone leaves the focus in
    // it.
    Input::Press(Qt::Key_Tab);
}

void Desk::Choose(const QString& name, const QString& code)
{
    // A radio group has a button for each code and is clicked directly; any other control is taken
    // for a combo box of codes.
    if (const auto* const group = qobject_cast<BoundRadioGroup*>(&Find(name))) {
        Require(group->Button(code), name + " has no item " + code);
        return Click(*group->Button(code));
    }
    auto& combo = Find<TVsCmbCodigo>(name);
    ClickItem(combo, combo.IndexOf(code));
    Input::Present(Front());
}

void Desk::ChooseItem(const QString& name, const QString& text)
{
    auto& combo = Find<QComboBox>(name);
    ClickItem(combo, combo.findText(text));
    Input::Present(Front());
}

void Desk::TurnTo(const QString& page)
{
    Require(HasTab(page), page + " has no tab");
    const QTabWidget& tabs = *TabsOf(Find(page));
    RequireUsable(*tabs.tabBar());
    // The tab's rectangle is in the coordinates of the tab bar, so the click goes to the bar and
    // not to the tab widget.
    Input::Click(*tabs.tabBar(), tabs.tabBar()->tabRect(tabs.indexOf(&Find(page))).center());
}

void Desk::Reach(const QString& name)
{
    // The walk goes from the control outwards and prepends, so the outermost page comes first. For
    // a control on page B inside page A it turns to A, then to B, whose tab can't be clicked until
    // A is on show.
    QStringList pages;
    for (const QWidget* widget = &Find(name); widget; widget = widget->parentWidget()) {
        if (TabsOf(*widget))
            pages.prepend(widget->objectName());
    }
    for (const QString& page : pages)
        TurnTo(page);
}

void Desk::DoubleClick(QAbstractItemView& view, const QString& text)
{
    RequireUsable(view);
    const QModelIndex cell = FindCell(*view.model(), text);
    // A cell outside the visible part has to be scrolled in before it can be clicked.
    view.scrollTo(cell);
    Input::DoubleClick(view, cell);
}

void Desk::ChooseMenuItem(const QString& name)
{
    auto& item = Find<QAction>(name);
    auto* const menu = qobject_cast<QMenu*>(item.parent());
    auto& bar = *Front().findChild<QMenuBar*>();
    Require(menu && item.isVisible(), name + " is not on offer");
    RequireUsable(bar);
    // The menu is opened by a click on its title in the bar, so the item has to belong to a menu
    // that hangs directly from the bar.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.actionGeometry(menu->menuAction()).center());
    RequireUsable(*menu);
    menu->setActiveAction(&item);
    QTest::keyClick(menu, Qt::Key_Return);
    Input::Present(Front());
}

void Desk::InDialog(const Action& open, const Action& work)
{
    Input::InDialog(open, [&](QWidget&) { work(); });
}

void Desk::SwitchCompany(int company)
{
    auto& selector = Find<QComboBox>("cmbEmpresa");
    // Items are found by the company number they carry as data, not by their text.
    ClickItem(selector, selector.findData(company));
    Input::Present(Front());
}

void Desk::OpenPopulation(const QMap<QString, QString>& criteria)
{
    InDialog([this] { Click("VSDBQbe1"); },
             [&] {
                 // Clears what an earlier query left in the fields, so that only the given
                 // criteria count.
                 Click("BtnLimpiar");
                 for (const auto [field, value] : criteria.asKeyValueRange())
                     Write(field, value);
                 Click("BtnConsultar");
             });
}

void Desk::LookUp(const QString& button, const QString& cell)
{
    InDialog([&] { Click(button); }, [&] { DoubleClick(*Front().findChild<QTableView*>(), cell); });
}

void Desk::Substitute(const QString& outcome)
{
    // Both messages are announced before the click, because they appear while it is still being
    // handled.
    User().Expect("Se va a iniciar el proceso de sustitución patronal");
    User().Expect(outcome);
    Click("BitBtnAcepta");
    Require(User().AllShown(), "The run didn't come to its end");
}

QString Desk::ReadReport()
{
    QString text;
    InDialog([this] { Click("BitBtnErrores"); },
             [&] {
                 const auto* const preview = qobject_cast<ReportPreview*>(&Front());
                 Require(preview, "The dialog is no report");
                 // The text is copied before Escape closes the preview.
                 text = preview->Text();
                 QTest::keyClick(&Front(), Qt::Key_Escape);
             });
    return text;
}
