/*
 * Operates the host's window through simulated mouse and key events. Names are looked up in
 * whatever window is in front, the active modal dialog or else the main one, so the same calls
 * serve both. A modal dialog blocks the call that opens it, and therefore InDialog does its work
 * from a timer. Failed expectations are raised as exceptions through Require.
 */
#include "bench/Desk.h"

#include "platform/runtime/Exception.h"
#include "platform/ui/BoundRadioGroup.h"
#include "platform/ui/PageControl.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

namespace {

void Present(QWidget& window)
{
    window.show();
    window.activateWindow();
    // Type sends its keys to the focus window, so nothing may go on until this one has the focus.
    // The wait ends after 60 seconds.
    Require(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == window.windowHandle(); }, 60'000),
            window.objectName() + " never became active");
}

void ClickAt(QWidget& control, QPoint place)
{
    // Delivers pending layouts first, so that the place is worked out from the control's final
    // geometry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    Require(control.isVisible() && control.isEnabled(), control.objectName() + " is not usable");
    QWidget* const window = control.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control.mapTo(window, place));
}

} // namespace

void Require(bool condition, const QString& failure)
{
    if (!condition)
        throw Exception(failure);
}

Desk::Desk(const QString& databaseFile) : server_(databaseFile), former_(SetPrompter(*this))
{
    window_ = std::make_unique<HostWindow>(ModuleLibrary::DefaultFile(),
                                           Launch{server_.Address(), "NOMINA", server_.Password(), 1, {}});
    window_->resize(1280, 900);
    Present(*window_);
}

Desk::~Desk()
{
    // The window goes first, while its prompter and its server still exist. Only then is the
    // former prompter put back and the server stopped.
    window_.reset();
    SetPrompter(former_);
    server_.Stop();
}

QWidget& Desk::Front() const
{
    QWidget* const dialog = QApplication::activeModalWidget();
    return dialog ? *dialog : *window_;
}

QString Desk::Caption(const QString& page) const
{
    return PageControl::PageCaption(Find(page));
}

void Desk::Click(const QString& name)
{
    QWidget& control = Find(name);
    // Near the left edge at half height: a control 24 pixels high is clicked at (8, 12).
    ClickAt(control, {8, control.height() / 2});
}

void Desk::Type(const QString& name, const QString& text)
{
    auto& edit = Find<QLineEdit>(name);
    ClickAt(edit, {8, edit.height() / 2});
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Delete);
    // Qt's key codes for letters are those of the capitals, so "a" is sent as Key_A with the text
    // "a".
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, QGuiApplication::focusWindow(),
                            Qt::Key(character.toUpper().unicode()), QString(character), {});
    QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Tab);
}

void Desk::Choose(const QString& group, const QString& code)
{
    QRadioButton* const button = Find<BoundRadioGroup>(group).Button(code);
    Require(button, group + " has no item " + code);
    ClickAt(*button, {8, button->height() / 2});
}

void Desk::InDialog(const std::function<void()>& open, const std::function<void()>& work)
{
    // A dialog may already be open; remembering it keeps the timer from taking it for the new one.
    const QWidget* const outer = QApplication::activeModalWidget();
    std::optional<Exception> failure;
    bool opened = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* const dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == outer)
            return;
        // Stopped before the work, which handles events itself and would otherwise let the timer
        // start it again.
        watch.stop();
        opened = true;
        try {
            Present(*dialog);
            work();
        } catch (const Exception& error) {
            // An exception must not pass through Qt's event loop, so it is kept here and raised
            // once open() has returned.
            failure = error;
        }
        // After a failure, or work that leaves the dialog open, this closes it; open() would not
        // return otherwise.
        if (dialog->isVisible())
            dialog->reject();
    });
    watch.start(0);
    open();
    watch.stop();
    if (failure)
        throw *failure;
    Require(opened, "No dialog opened");
    Present(*window_);
}

void Desk::OpenPopulation(const QMap<QString, QString>& criteria, const std::function<void()>& clocked)
{
    InDialog([this] { Click("VSDBQbe1"); },
             [&] {
                 Click("BtnLimpiar");
                 for (const auto [field, value] : criteria.asKeyValueRange())
                     Type(field, value);
                 if (clocked)
                     clocked();
                 Click("BtnConsultar");
             });
}

void Desk::Settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Unlike update(), repaint() paints at once, so the painting falls within the caller's timing.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            window->repaint();
}

bool Desk::Show(const Prompt& prompt)
{
    Shown << prompt.Text;
    return true;
}

std::optional<QString> Desk::Input(const QString&, const QString&, const QString& text)
{
    // Accepts the proposed text unchanged.
    return text;
}

bool Desk::Start(const QString&, const QStringList&)
{
    // Reports success without starting a program.
    return true;
}
