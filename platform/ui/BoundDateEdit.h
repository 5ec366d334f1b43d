#pragma once

#include "platform/ui/BoundEdit.h"

/// An edit for a date, with a button inside it that drops a calendar down, as F4 and Alt+Down do. The button
/// is enabled with the edit, and takes its object name from the property calendarName.
class BoundDateEdit : public BoundEdit {
    Q_OBJECT

public:
    explicit BoundDateEdit(QWidget* parent = nullptr);

    void Bind(SDataSource& source) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void DropCalendar();
    void Pick(QDate date);

    QAction* const calendarButton_;
};
