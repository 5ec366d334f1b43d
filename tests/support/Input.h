#pragma once

// A user's hands. Clicks and keys go through the window, so they move the focus and reach only what a real
// one would.

#include "platform/runtime/Exception.h"

#include <QWidget>

#include <functional>

class QAbstractItemView;

namespace Input {

/// Shows a window, and waits until it is the active one.
void Present(QWidget& window);

template <typename Control = QWidget>
Control& Find(const QWidget& root, const QString& name)
{
    auto* const control = root.findChild<Control*>(name);
    if (!control)
        throw Exception("No control of that kind is named " + name);
    return *control;
}

/// Near its left edge, where a check box or a radio button is sure to feel it.
void Click(QWidget& control);
void Click(QWidget& control, QPoint place);
void Click(QAbstractItemView& view, const QModelIndex& cell);
void DoubleClick(QAbstractItemView& view, const QModelIndex& cell);

/// These go to whatever has the focus.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void Keys(const QString& text);
/// Focuses an edit and types over its text, without leaving it.
void Write(QWidget& edit, const QString& text);

/// Does the first, which must open a modal dialog, and inside that dialog the second, which must close it.
void InDialog(const std::function<void()>& open, const std::function<void(QWidget& dialog)>& work);

} // namespace Input
