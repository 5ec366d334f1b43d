#pragma once

#include "platform/ui/BoundControl.h"

#include <QLineEdit>

/// Shows a field as text. Typing puts the dataset in edit; the text reaches the field on Enter, on leaving,
/// and before any click or shortcut elsewhere, which a refused value then cancels. Escape takes it back.
class BoundEdit : public QLineEdit, public FieldControl {
    Q_OBJECT

public:
    explicit BoundEdit(QWidget* parent = nullptr);

    /// Runs for every key or paste that changes the text, before the dataset hears of it. Throwing refuses
    /// it.
    std::function<void()> OnKeyPress;

    bool HasTypedText() const;
    /// Assigns what was typed, if anything. False when it was refused: its message has been shown, and the
    /// edit shows the field again.
    bool Commit();

protected:
    void ShowField() override;

    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TextTyped();
    void SetTyped(bool typed);
    bool LeavesEdit(QObject* receiver, const QEvent& event) const;

    bool startingEdit_ = false;
};

/// Commits the edit that holds typed text, if there is one. False when the value was refused: its message has
/// been shown, and the caller gives up. Clicks, keys and shortcuts do this by themselves; a close must call
/// it.
bool CommitFocusedEditor();
