#pragma once

#include "suite/host/ModuleLibrary.h"

#include <QPointer>
#include <QWidget>

/// The suite's window around one module's form. Closing it closes the form, which may refuse, and then
/// unloads the module.
class HostWindow : public QWidget {
public:
    /// Loads the library, calls its load entry and takes in its form. Raises when any of that fails.
    HostWindow(const QString& libraryFile, const Launch& launch);

    /// Null once the module is unloaded.
    QWidget* Form() const { return form_; }

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    ModuleLibrary module_;
    QPointer<QWidget> form_;
};
