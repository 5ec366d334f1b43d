#include "platform/ui/BoundEdit.h"

#include "platform/runtime/Events.h"

#include <QApplication>
#include <QKeyEvent>

namespace {

/// The one edit that holds typed text. While it does, it watches the application's input.
QPointer<BoundEdit> pendingEdit;

constexpr int NoLimit = 32767;

} // namespace

bool CommitFocusedEditor()
{
    return !pendingEdit || pendingEdit->Commit();
}

BoundEdit::BoundEdit(QWidget* parent) : QLineEdit(parent), FieldControl(static_cast<QWidget&>(*this))
{
    connect(this, &QLineEdit::textEdited, this, &BoundEdit::TextTyped);
}

bool BoundEdit::HasTypedText() const
{
    return pendingEdit == this;
}

bool BoundEdit::Commit()
{
    if (!HasTypedText())
        return true;

    // First of all, so that a message box that takes the focus finds nothing left to commit.
    SetTyped(false);
    const bool accepted = Guarded([this, typed = text()] {
        if (Field* field = BoundField()) {
            field->Owner().Edit();
            field->SetText(typed);
        }
    });
    ShowField();
    return accepted;
}

void BoundEdit::ShowField()
{
    if (startingEdit_)
        return;

    SetTyped(false);
    const Field* field = BoundField();
    const FieldType type = field ? field->Type : FieldType();
    setMaxLength(field && field->IsText() && type.Size > 0 ? type.Size : NoLimit);
    if (field && field->ShownAsMoney)
        setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    if (const QString shown = field ? field->DisplayText() : QString(); shown != text()) {
        setText(shown);
        if (!hasFocus())
            setCursorPosition(0);
    }
}

void BoundEdit::TextTyped()
{
    const bool allowed = Guarded([this] {
        const QScopedValueRollback keepTypedText(startingEdit_, true);
        if (OnKeyPress)
            OnKeyPress();
        if (DataSet* data = OpenData())
            data->Edit();
    });
    if (allowed && BoundField())
        SetTyped(true);
    else
        ShowField();
}

void BoundEdit::SetTyped(bool typed)
{
    if (typed == HasTypedText())
        return;

    pendingEdit = typed ? this : nullptr;
    if (typed)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void BoundEdit::keyPressEvent(QKeyEvent* event)
{
    if (HasTypedText() && event->key() == Qt::Key_Escape)
        return ShowField();
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !Commit())
        return;
    QLineEdit::keyPressEvent(event);
}

void BoundEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);

    // The user comes back from another window or a popup. A click moves the focus before it is delivered:
    // eventFilter commits then, when it can still be cancelled.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
        reason != Qt::MouseFocusReason)
        Commit();
}

bool BoundEdit::focusNextPrevChild(bool next)
{
    return !Commit() || QLineEdit::focusNextPrevChild(next);
}

void BoundEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() != QEvent::ReadOnlyChange)
        return;

    QPalette colours;
    if (isReadOnly())
        colours.setBrush(QPalette::Base, colours.window());
    setPalette(colours);
    setFocusPolicy(isReadOnly() ? Qt::ClickFocus : Qt::StrongFocus);
}

bool BoundEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (!LeavesEdit(watched, *event))
        return QLineEdit::eventFilter(watched, event);

    const Qt::MouseButtons held = QGuiApplication::mouseButtons();
    if (!Commit()) {
        setFocus();
        return true;
    }
    // When a rule asked a question, its box took the release, and the press alone would leave a button down.
    return QGuiApplication::mouseButtons() != held;
}

bool BoundEdit::LeavesEdit(QObject* receiver, const QEvent& event) const
{
    const auto elsewhere = [&] {
        const auto* widget = qobject_cast<QWidget*>(receiver);
        return widget && widget->window() == window() && !isAncestorOf(widget) ? widget : nullptr;
    };

    switch (event.type()) {
    case QEvent::Shortcut: return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: return elsewhere() != nullptr;
    // Keys that the edit ignores, such as Shift, pass through its ancestors.
    case QEvent::KeyPress: return elsewhere() && !elsewhere()->isAncestorOf(this);
    default: return false;
    }
}
