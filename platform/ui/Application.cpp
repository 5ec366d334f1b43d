#include "platform/ui/Application.h"

#include "platform/runtime/Events.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Prompts.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>
#include <QWidget>

namespace {

/// Qt keeps the file dialogs' state in a settings file of its own, which it would make, and its folder, at
/// the umask's modes. Made here first, both are their owner's alone; Qt keeps the mode of a file that it
/// replaces.
void PrepareQtSettings()
{
    QFile file(QSettings(QSettings::UserScope, "QtProject").fileName());
    if (ForceDirectories(QFileInfo(file).path()) && !file.exists())
        OpenPrivate(file, QIODevice::WriteOnly | QIODevice::NewOnly);
}

} // namespace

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

    PrepareQtSettings();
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
