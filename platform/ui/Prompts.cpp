#include "platform/ui/Prompts.h"

#include "platform/runtime/Events.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>

#include <deque>
#include <memory>
#include <utility>

namespace {

Prompter systemPrompter;
Prompter* currentPrompter = &systemPrompter;

QMessageBox::Icon BoxIcon(Prompt::Icons icon)
{
    switch (icon) {
    case Prompt::Information: return QMessageBox::Information;
    case Prompt::Warning: return QMessageBox::Warning;
    case Prompt::Question: return QMessageBox::Question;
    case Prompt::Error: return QMessageBox::Critical;
    case Prompt::NoIcon: break;
    }
    return QMessageBox::NoIcon;
}

std::unique_ptr<QMessageBox> MakeBox(const Prompt& prompt, QWidget* parent)
{
    const bool question = prompt.Buttons != Prompt::Ok;
    auto box = std::make_unique<QMessageBox>(
        BoxIcon(prompt.Icon), prompt.Caption.isEmpty() ? Application().Title : prompt.Caption, QString(),
        question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setText(SplitLines(prompt.Text).join(u'\n'));
    box->setWindowFlag(Qt::WindowStaysOnTopHint, prompt.OnTop);
    if (question)
        box->setDefaultButton(prompt.Buttons == Prompt::DefaultYesOrNo ? QMessageBox::Yes : QMessageBox::No);
    return box;
}

/// Notices that don't wait are shown one at a time, in the order they came.
std::deque<Prompt> pendingNotices;
QPointer<QMessageBox> openNotice;
bool openNoticeWhileBusy = false;

/// Gives a box on show the keyboard. With no window manager to do that, the keys would go on to the window
/// that had them, or nowhere once that one closes.
void GiveKeyboard(QMessageBox& box)
{
    box.activateWindow();
}

void ShowNextNotice()
{
    if (openNotice || pendingNotices.empty())
        return;
    // Over the window that outlives the dialogs, which may close before the notice does.
    QWidget* owner = QApplication::activeWindow();
    while (owner && owner->parentWidget())
        owner = owner->parentWidget()->window();
    openNotice = MakeBox(pendingNotices.front(), owner).release();
    openNoticeWhileBusy = pendingNotices.front().WhileBusy;
    pendingNotices.pop_front();
    openNotice->setWindowModality(Qt::ApplicationModal);
    // Later, since the window that owned it may be on its way out too.
    const auto next = [] {
        if (QCoreApplication* const application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, ShowNextNotice, Qt::QueuedConnection);
    };
    // Answered, it is gone at once: a loop nested in the one that closed it may not delete it until it ends.
    QObject::connect(openNotice, &QDialog::finished, openNotice, [notice = openNotice.data(), next] {
        openNotice = nullptr;
        notice->deleteLater();
        next();
    });
    // Gone with its owner, unanswered: the pointer clears itself.
    QObject::connect(openNotice, &QObject::destroyed, next);
    openNotice->show();
    GiveKeyboard(*openNotice);
}

/// Before a box that waits: boxes show one at a time, so that none hides another and the keyboard reaches
/// the one on show. Notices that held only while work went on are no longer true once it is over, and close;
/// the others are answered first.
void AwaitNotices()
{
    if (!InNestedLoop()) {
        std::erase_if(pendingNotices, [](const Prompt& notice) { return notice.WhileBusy; });
        if (openNotice && openNoticeWhileBusy)
            openNotice->done(QMessageBox::Ok);
    }
    WaitUntil([] { return !openNotice && pendingNotices.empty(); });
}

int Execute(QDialog& dialog)
{
    const NestedLoop nested;
    const bool waiting = QApplication::overrideCursor() != nullptr;
    if (waiting)
        QApplication::setOverrideCursor(Qt::ArrowCursor);
    const int result = dialog.exec();
    if (waiting)
        QApplication::restoreOverrideCursor();
    return result;
}

/// Absolute, so that no program takes it for an option.
QString PathArgument(const QString& path)
{
    return QFileInfo(NativePath(path)).absoluteFilePath();
}

} // namespace

bool Prompter::Show(const Prompt& prompt)
{
    if (!prompt.Waits) {
        pendingNotices.push_back(prompt);
        ShowNextNotice();
        return true;
    }
    AwaitNotices();
    const std::unique_ptr<QMessageBox> box = MakeBox(prompt, QApplication::activeWindow());
    // Once it shows, from the loop of its own that it runs.
    QMetaObject::invokeMethod(
        box.get(), [&shown = *box] { GiveKeyboard(shown); }, Qt::QueuedConnection);
    return Execute(*box) == QMessageBox::Yes || prompt.Buttons == Prompt::Ok;
}

std::optional<QString> Prompter::Input(const QString& caption, const QString& label, const QString& text)
{
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    dialog.setLabelText(label);
    dialog.setTextValue(text);
    return ShowModal(dialog) ? std::optional(dialog.textValue()) : std::nullopt;
}

bool Prompter::Start(const QString& program, const QStringList& arguments)
{
    return QProcess::startDetached(program, arguments);
}

Prompter& SetPrompter(Prompter& prompter)
{
    return *std::exchange(currentPrompter, &prompter);
}

void ShowMessage(const QString& text, const QString& caption, Prompt::Icons icon)
{
    // From an event that interrupts a run, a load or a dialog, a box of its own would nest another loop
    // above theirs, and they could not go on until it closed.
    currentPrompter->Show({.Text = text, .Caption = caption, .Icon = icon, .Waits = !InNestedLoop()});
}

void ShowWhileBusy(const QString& text, const QString& caption, Prompt::Icons icon)
{
    currentPrompter->Show(
        {.Text = text, .Caption = caption, .Icon = icon, .Waits = !InNestedLoop(), .WhileBusy = true});
}

bool Confirm(Prompt question)
{
    if (question.Buttons == Prompt::Ok)
        question.Buttons = Prompt::YesOrDefaultNo;
    question.Waits = true;
    return currentPrompter->Show(question);
}

QString InputBox(const QString& caption, const QString& label, const QString& text)
{
    return currentPrompter->Input(caption, label, text).value_or(text);
}

bool ShowModal(QDialog& dialog)
{
    return Execute(dialog) == QDialog::Accepted;
}

bool StartProgram(const QString& program, const QStringList& arguments)
{
    return currentPrompter->Start(NativePath(program), arguments);
}

void OpenDocument(const QString& path)
{
    StartProgram("xdg-open", {PathArgument(path)});
}

void OpenDocumentWith(const QString& editor, const QString& path)
{
    if (!StartProgram(editor, {PathArgument(path)}))
        OpenDocument(path);
}
