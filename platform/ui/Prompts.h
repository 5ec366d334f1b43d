#pragma once

#include <QStringList>

#include <optional>

class QDialog;

/// A message box. Its text is always plain text.
struct Prompt {
    enum Icons { NoIcon, Information, Warning, Question, Error };
    enum Choices { Ok, YesOrDefaultNo, DefaultYesOrNo };

    QString Text;
    /// The application's title when empty.
    QString Caption;
    Icons Icon = NoIcon;
    Choices Buttons = Ok;
    bool OnTop = false;
    /// False for a notice that comes while other work goes on, which must not wait behind it: the box then
    /// shows without holding its caller up, and counts as answered OK at once. A question always waits.
    bool Waits = true;
    /// For a notice that holds only while the work that it interrupts goes on: once that work is over, a box
    /// that waits closes it before it shows.
    bool WhileBusy = false;
};

/// The one route to message boxes and to other programs. Tests put their own in its place.
class Prompter {
public:
    virtual ~Prompter() = default;

    /// True for Yes and for OK.
    virtual bool Show(const Prompt& prompt);
    virtual std::optional<QString> Input(const QString& caption, const QString& label, const QString& text);
    /// Starts a program, without a shell; false when it didn't start.
    virtual bool Start(const QString& program, const QStringList& arguments);
};

/// Returns the former one.
Prompter& SetPrompter(Prompter& prompter);

/// A notice with OK alone. From an event that interrupts other work it doesn't wait (see InNestedLoop).
void ShowMessage(const QString& text, const QString& caption = {}, Prompt::Icons icon = Prompt::NoIcon);
/// The same, for a notice that holds only while the work that it interrupts goes on, such as a refusal to
/// close until it ends: the outcome of that work, or any box that waits once it is over, takes its place.
void ShowWhileBusy(const QString& text, const QString& caption = {}, Prompt::Icons icon = Prompt::NoIcon);
/// A Yes/No question, with No as its default unless the prompt says otherwise.
bool Confirm(Prompt question);
/// The answer, or the given text when the user cancels.
QString InputBox(const QString& caption, const QString& label, const QString& text);
/// `exec()` inside a NestedLoop, with the normal cursor. True when the dialog was accepted.
bool ShowModal(QDialog& dialog);

bool StartProgram(const QString& program, const QStringList& arguments = {});
/// Opens a file with its associated program.
void OpenDocument(const QString& path);
/// Opens a file with the given editor, or with its associated program where that editor doesn't exist.
void OpenDocumentWith(const QString& editor, const QString& path);
