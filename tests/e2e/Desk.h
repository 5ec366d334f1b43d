#pragma once

#include "suite/host/HostWindow.h"
#include "tests/support/Input.h"
#include "tests/support/TestServer.h"
#include "tests/support/Testing.h"

#include <QMap>

/// What the window says when a run ends.
inline const QString Satisfactory = "El proceso ha finalizado satisfactoriamente.";
inline const QString WithWarnings = "El proceso ha finalizado con adveretencias y/o errores.";
/// The one post of the sample that the destination lacks: with it, every pending contract can move.
inline const QString MissingPost =
    "INSERT INTO BI_CARGO VALUES (2, 'DIS01', 'Diseñador', 3, 2, 'A', 2, 0, 9000000)";

/// A clerk's desk: the built module in the real host's window, against the real server. Everything is done
/// with keys and clicks, on controls that are enabled and on show; any other attempt fails the test.
class Desk : public testing::Test {
protected:
    using Action = std::function<void()>;

    Desk() = default;
    /// Against a database that the test made.
    explicit Desk(const QString& databaseFile) : Server(databaseFile) {}
    ~Desk() override;

    ManualClock Time{DateTime::FromDate(2026, 6, 30)};
    TestServer Server;

    // The window

    void Open(int company = 1, const QString& user = TestServer::UserCode, const QString& launchText = {});
    /// False when the module refuses.
    bool Close();
    HostWindow& Window() const { return *window_; }

    // Controls, by name: those of the modal dialog while there is one

    template <typename Control = QWidget>
    Control& Find(const QString& name) const
    {
        return Input::Find<Control>(Front(), name);
    }
    /// What an edit, a label, a button or a combo reads; for a page, its tab.
    QString Text(const QString& name) const;
    bool IsEnabled(const QString& name) const { return Find(name).isEnabled(); }
    bool IsShown(const QString& name) const { return Find(name).isVisible(); }
    bool HasTab(const QString& page) const;
    /// The texts of a grid's column.
    QStringList Column(const QString& grid, const QString& title) const;

    void Click(const QString& name) { Click(Find(name)); }
    /// Alt and the button's underlined letter, which clicks it a moment later; returns after that click.
    void PressAlt(const QString& button, Qt::Key letter);
    void Click(QWidget& control);
    /// Replaces an edit's text and leaves it uncommitted.
    void Write(const QString& name, const QString& text);
    /// The same, followed by Tab.
    void Type(const QString& name, const QString& text);
    /// The item of a radio group or a code combo.
    void Choose(const QString& name, const QString& code);
    /// The item of a plain combo that reads so.
    void ChooseItem(const QString& name, const QString& text);
    /// Clicks a page's tab.
    void TurnTo(const QString& page);
    /// Clicks the tabs of all the pages that hold a control.
    void Reach(const QString& name);
    /// On the first cell, or tree node, that reads so.
    void DoubleClick(QAbstractItemView& view, const QString& text);
    /// Through the menu that holds the item.
    void ChooseMenuItem(const QString& name);
    /// Does the first, which must open a modal dialog, and inside that dialog the second, which must close
    /// it.
    void InDialog(const Action& open, const Action& work);

    // A clerk's steps

    void SwitchCompany(int company);
    /// The criteria are values by field name.
    void OpenPopulation(const QMap<QString, QString>& criteria = {});
    /// Clicks a lookup button and takes the row with that cell.
    void LookUp(const QString& button, const QString& cell);
    /// Starts the substitution, confirms it, and expects a message with that text.
    void Substitute(const QString& outcome);
    QString ReadReport();

private:
    /// The modal dialog, or else the host's window.
    QWidget& Front() const;

    std::unique_ptr<HostWindow> window_;
};
