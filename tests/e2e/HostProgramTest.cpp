/*
 * Starts the built host program as a child process and checks its exit code, its two output
 * streams and the files that it leaves behind. RunHost launches it with a controlled environment,
 * and ExpectOneLine holds the outcome to one form of refusal. Several tests ask for company 99,
 * which is refused, so that the program gets past its start and then ends by itself. The last test
 * starts no process: it has ModuleLibrary open a missing file and two bad ones.
 */
#include "platform/runtime/Files.h"
#include "suite/host/ModuleLibrary.h"
#include "tests/support/FileModes.h"
#include "tests/support/Testing.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>

namespace {

struct Outcome {
    int ExitCode;
    QString Output;
    QString Errors;
};

Outcome RunHost(const QStringList& arguments, const char* platform = "offscreen")
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without DISPLAY the "xcb" platform has no screen to connect to, which is what the help test
    // and the "No hay una pantalla" case depend on.
    environment.remove("DISPLAY");
    environment.insert("QT_QPA_PLATFORM", platform);
    environment.insert("XDG_RUNTIME_DIR", TestFolder());

    QProcess host;
    host.setProcessEnvironment(environment);
    host.start(QCoreApplication::applicationDirPath() + "/vorela-host", arguments);
    // A host that stays open, for example with a window on show, fails here after two minutes
    // instead of blocking the run.
    EXPECT_TRUE(host.waitForFinished(120'000));
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
    return {host.exitCode(), host.readAllStandardOutput(), host.readAllStandardError()};
}

void ExpectOneLine(const Outcome& outcome, const QString& text)
{
    EXPECT_EQ(outcome.ExitCode, 1) << text.toStdString();
    EXPECT_THAT(outcome.Errors, HasText(text));
    // Counting line ends catches extra output too: a warning from Qt next to the expected message
    // would make the count 2.
    EXPECT_EQ(outcome.Errors.count(u'\n'), 1) << outcome.Errors.toStdString();
}

TEST(HostProgram, HelpNeedsNoDisplay)
{
    const Outcome outcome = RunHost({"--help"}, "xcb");
    EXPECT_EQ(outcome.ExitCode, 0);
    EXPECT_THAT(outcome.Output, HasText("--database ARCHIVO"));
}

TEST(HostProgram, BadInputEndsItWithOneClearLine)
{
    const QString letter = TestFolder() + "/carta.txt";
    const QByteArray text = QByteArray("Estimados señores: ").repeated(100);
    WriteFile(letter, text);

    ExpectOneLine(RunHost({"--colour"}), "Opción desconocida: 'colour'");
    ExpectOneLine(RunHost({"--company", "uno"}), "--company necesita un número");
    ExpectOneLine(RunHost({"--max-threads", "0"}), "--max-threads necesita un número entre 1 y");
    ExpectOneLine(RunHost({"--company", "99"}), "99");
    ExpectOneLine(RunHost({"--user", "NADIE"}), "NADIE");
    ExpectOneLine(RunHost({"--database", letter}), "vorela-host: No se puede usar la base de datos '" +
                                                       letter + "'. El archivo no es una base de datos.\n");
    ExpectOneLine(RunHost({}, "xcb"), "No hay una pantalla");
    EXPECT_EQ(ReadFile(letter), text);
}

TEST(HostProgram, MakesTheDefaultDatabaseAndItsFoldersItsUsersAlone)
{
    // With this mask a plain creation would give 755 and 644, so the 700 and 600 below have to
    // come from the program itself.
    const ScopedUmask umask(022);
    const QString folder = qEnvironmentVariable("LOCALAPPDATA");
    ASSERT_FALSE(QFileInfo::exists(folder));

    // The server makes the sample before the company is refused.
    ExpectOneLine(RunHost({"--company", "99"}), "99");
    for (const QString& made : {folder, folder + "/Vorela"})
        EXPECT_EQ(ModeOf(made), "700") << made.toStdString();
    for (const char* file : {"/Vorela/nomina.db", "/Vorela/nomina.db.runs"})
        EXPECT_EQ(ModeOf(folder + file), "600") << file;
}

TEST(HostProgram, MakesQtsOwnSettingsAndTheirFoldersItsUsersAloneWhateverTheUmask)
{
    const QString folder = TestFolder() + "/config/usuario";
    const QByteArray former = qgetenv("XDG_CONFIG_HOME");
    // The variable is changed in the test's own process because RunHost copies that environment
    // for the child. The guard puts it back even when an assertion leaves the test early.
    const auto restore = qScopeGuard([&] { qputenv("XDG_CONFIG_HOME", former); });
    qputenv("XDG_CONFIG_HOME", folder.toUtf8());
    const ScopedUmask umask(0);

    ExpectOneLine(RunHost({"--company", "99"}), "99");
    for (const QString& made : {TestFolder() + "/config", folder})
        EXPECT_EQ(ModeOf(made), "700") << made.toStdString();
    EXPECT_EQ(ModeOf(folder + "/QtProject.conf"), "600");
}

TEST(HostProgram, ADatabaseInAMissingFolderIsRefusedAndNothingIsMade)
{
    const QString missing = TestFolder() + "/falta/nomina";
    const Outcome outcome = RunHost({"--database", missing + "/nomina.db", "--company", "99"});
    ExpectOneLine(outcome, "No existe la carpeta");
    EXPECT_THAT(outcome.Errors, HasText(missing));
    EXPECT_FALSE(QFileInfo::exists(TestFolder() + "/falta"));
    EXPECT_FALSE(QFileInfo::exists(qEnvironmentVariable("LOCALAPPDATA")));
}

TEST(HostProgram, AMissingOrDamagedLibraryIsRefused)
{
    const QString file = TestFolder() + "/CNmTrasg.lvdl";
    const auto load = [&] { ModuleLibrary{file}; };
    EXPECT_THAT(Raised(load), HasText("No se encontró el módulo"));

    // The second content is the start of the real library, so a file that begins correctly but is
    // cut short has to be refused like plain rubbish.
    for (const QByteArray& content :
         {QByteArray("basura"), ReadFile(ModuleLibrary::DefaultFile()).first(20'000)}) {
        WriteFile(file, content);
        EXPECT_THAT(Raised(load), HasText("está dañado"));
    }
}

} // namespace
