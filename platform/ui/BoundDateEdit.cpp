/*
 * Puts a drop-down calendar on top of the text editing inherited from BoundEdit. Clicks and keys
 * trigger the same action, whose handler DropCalendar commits typed text and then opens a popup on
 * the field's date. The day picked there goes to Pick, which writes it to the field.
 */
#include "platform/ui/BoundDateEdit.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Events.h"
#include "platform/ui/Glyphs.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QScreen>
#include <QToolButton>

namespace {

/// Under the edit, or above it where the screen ends.
QPoint PopupPlace(const QWidget& edit, QSize size)
{
    const QRect screen = edit.screen()->availableGeometry();
    QPoint place = edit.mapToGlobal(QPoint(0, edit.height()));
    place.setX(std::min(place.x(), screen.right() - size.width()));
    // With the screen's bottom at 1079, an edit 24 high ending at y 1000 and a popup 200 high
    // reach 1200, so y becomes 1000 - 224 = 776 and the popup ends at 976, the edit's top.
    if (place.y() + size.height() > screen.bottom())
        place.ry() -= edit.height() + size.height();
    return place;
}

} // namespace

BoundDateEdit::BoundDateEdit(QWidget* parent)
    : BoundEdit(parent), calendarButton_(addAction(CalendarIcon(), TrailingPosition))
{
    calendarButton_->setToolTip("Calendario (F4)");
    Connect(calendarButton_, &QAction::triggered, this, [this] { DropCalendar(); });
}

void BoundDateEdit::Bind(SDataSource& source)
{
    findChild<QToolButton*>()->setObjectName(property("calendarName").toString());
    BoundEdit::Bind(source);
}

void BoundDateEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F4 || event->keyCombination() == (Qt::ALT | Qt::Key_Down))
        calendarButton_->trigger();
    else
        BoundEdit::keyPressEvent(event);
}

void BoundDateEdit::changeEvent(QEvent* event)
{
    BoundEdit::changeEvent(event);
    if (event->type() == QEvent::ReadOnlyChange)
        calendarButton_->setVisible(!isReadOnly());
}

void BoundDateEdit::DropCalendar()
{
    // Commit comes before the field is read, so that the calendar opens on the date just typed;
    // refused text opens nothing.
    if (isReadOnly() || !Commit() || !BoundField())
        return;

    auto* calendar = new QCalendarWidget(this);
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setLocale(QLocale(QLocale::Spanish, QLocale::Colombia));
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    calendar->setGridVisible(true);
    const DateTime value = BoundField()->AsDateTime();
    calendar->setSelectedDate((value.IsSet() ? value : Today()).ToQDate());
    for (const auto picked : {&QCalendarWidget::clicked, &QCalendarWidget::activated}) {
        Connect(calendar, picked, this, [this, calendar](QDate date) {
            // The popup closes before the write, so that it no longer holds the input if a refusal
            // shows a message.
            calendar->close();
            Pick(date);
        });
    }

    calendar->move(PopupPlace(*this, calendar->sizeHint()));
    calendar->show();
    calendar->setFocus();
}

void BoundDateEdit::Pick(QDate date)
{
    // Only the day changes: 5 March 14:30 with the 9th picked becomes 9 March 14:30. The field is
    // looked up again because the dataset may have closed while the calendar was open.
    if (const Field* field = BoundField())
        Write(DateTime(date, field->AsDateTime().ToQTime()));
}
