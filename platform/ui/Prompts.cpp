#include "platform/ui/Prompts.h"

#include "platform/runtime/Events.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Application.h"

#include <QApplication>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>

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
    const bool question = prompt.Buttons != Prompt::Ok;
    QMessageBox box(BoxIcon(prompt.Icon), prompt.Caption.isEmpty() ? Application().Title : prompt.Caption, {},
                    question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setText(SplitLines(prompt.Text).join(u'\n'));
    box.setWindowFlag(Qt::WindowStaysOnTopHint, prompt.OnTop);
    if (question)
        box.setDefaultButton(prompt.Buttons == Prompt::DefaultYesOrNo ? QMessageBox::Yes : QMessageBox::No);
    return Execute(box) == QMessageBox::Yes || !question;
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
    currentPrompter->Show({text, caption, icon});
}

bool Confirm(Prompt question)
{
    if (question.Buttons == Prompt::Ok)
        question.Buttons = Prompt::YesOrDefaultNo;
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
