/*
 * Finds a module's form among this process's top-level windows by the handle that the load entry
 * returns, and makes it a child. After that, the window's size goes to the module, and the form's
 * minimum size comes back on layout requests.
 */
#include "suite/host/HostWindow.h"

#include "platform/runtime/Exception.h"

#include <QApplication>
#include <QCloseEvent>

namespace {

QWidget& WindowOf(quint32 handle)
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (handle != 0 && quint32(window->internalWinId()) == handle)
            return *window;
    throw Exception("El módulo no entregó su ventana.");
}

} // namespace

HostWindow::HostWindow(const QString& libraryFile, const Launch& launch)
    : module_(libraryFile), form_(&WindowOf(module_.Load(launch)))
{
    setWindowTitle(form_->windowTitle());
    form_->setParent(this);
    form_->move(0, 0);
    form_->show();
    setMinimumSize(form_->minimumSizeHint());
    resize(1280, 690);
}

bool HostWindow::event(QEvent* event)
{
    if (form_ && event->type() == QEvent::LayoutRequest)
        setMinimumSize(form_->minimumSizeHint());
    return QWidget::event(event);
}

void HostWindow::resizeEvent(QResizeEvent* event)
{
    module_.Resize(event->size());
}

void HostWindow::closeEvent(QCloseEvent* event)
{
    if (form_ && !form_->close())
        return event->ignore();
    module_.Unload();
}
