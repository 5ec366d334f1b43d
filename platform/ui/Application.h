#pragma once

#include <QObject>
#include <QString>

class QWidget;

/// The host's application object. It owns the data modules, which are found under it by name.
class HostApplication : public QObject {
public:
    /// The current company.
    int Tag = 0;
    QString Title = "Sustitución patronal";
};

HostApplication& Application();

/// Once the QApplication exists: Qt's own texts in Spanish and its settings files private, and failures
/// shown in message boxes.
void PrepareApplication();

/// False for a control that is disabled, hidden, or on a page that is not in front.
bool CanFocus(const QWidget& control);

/// Shows the wait cursor while it lives.
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    Q_DISABLE_COPY_MOVE(WaitCursor)
};
