#include "platform/ui/Application.h"

#include "platform/runtime/Events.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

HostApplication& Application()
{
    static HostApplication application;
    return application;
}

void PrepareApplication()
{
    const QLocale spanish(QLocale::Spanish, QLocale::Colombia);
    QLocale::setDefault(spanish);
    auto* translator = new QTranslator(qApp);
    if (translator->load(spanish, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);

    SetExceptionDisplay(
        [](const Exception& exception) { ShowMessage(exception.Message(), {}, Prompt::Error); });
}

bool CanFocus(const QWidget& control)
{
    return control.isEnabled() && control.isVisible();
}

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}
