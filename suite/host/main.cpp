/*
 * Starts the suite in a fixed order: options, environment, display, database folder, server and
 * finally the window with the module. Each step needs results of earlier ones, such as the
 * server's address and password for the session. Leaving Run destroys them in reverse, and
 * whatever Exception comes out of it ends as one line on stderr and a failure code.
 */
#include "platform/runtime/Exception.h"
#include "platform/runtime/Files.h"
#include "platform/ui/Application.h"
#include "suite/host/HostWindow.h"
#include "suite/host/Options.h"
#include "suite/host/ServerProcess.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace {

void Complain(const QString& message)
{
    std::fprintf(stderr, "vorela-host: %s\n", qUtf8Printable(message.simplified()));
}

/// Without a display Qt prints a page about its plug-ins and aborts; this leaves one line instead.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char** argv)
{
    // While this handler is installed, lesser messages are dropped. A fatal one exits at once with
    // _Exit, before Qt can abort.
    const QtMessageHandler former =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
            if (type == QtFatalMsg) {
                Complain("No hay una pantalla disponible. Revise la variable DISPLAY.");
                std::_Exit(EXIT_FAILURE);
            }
        });
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(former);
    return application;
}

/// Only the default location is made: a slip in a path that the user typed must not open a new sample in
/// place of the real database.
void PrepareDatabaseFolder(const Options& options)
{
    const QString folder = QFileInfo(options.DatabaseFile).absolutePath();
    // With --database the folder has to exist already, and only the check below applies.
    if (options.DefaultDatabase && !ForceDirectories(folder))
        throw Exception(QString("No se pudo crear la carpeta '%1' de la base de datos.").arg(folder));
    if (!QFileInfo(folder).isDir())
        throw Exception(QString("No existe la carpeta '%1' de la base de datos. Revise la opción --database.")
                            .arg(folder));
}

int Run(int argc, char** argv)
{
    Options options(QStringList(argv, argv + argc));
    if (options.WantsHelp) {
        std::fputs(qUtf8Printable(Options::HelpText()), stdout);
        return EXIT_SUCCESS;
    }
    // Set before the server starts, which inherits the environment.
    qputenv("LOCALAPPDATA", LocalAppDataFolder().toLocal8Bit());
    gProcessOptions = options.Process;

    // Qt sees just the program's name, so it doesn't interpret the host's options. QApplication
    // keeps a reference to this count, which therefore has to outlive it.
    int ownArguments = 1;
    const auto application = OpenDisplay(ownArguments, argv);
    PrepareApplication();

    PrepareDatabaseFolder(options);
    // Declared before the window, so the server still runs while the window's destruction unloads
    // the module.
    const ServerProcess server(options.DatabaseFile);
    options.Session.ServerAddress = server.Address();
    options.Session.Password = server.Password();

    HostWindow window(ModuleLibrary::DefaultFile(), options.Session);
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const Exception& failure) {
        Complain(failure.Message());
        return EXIT_FAILURE;
    }
}
