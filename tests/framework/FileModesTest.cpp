/*
 * Writes logs and error lists through TxqDevLog by three routes and checks that the folders come
 * out as 700 and the files as 600.
 */
#include "tests/support/FileModes.h"

#include "framework/FileUtils.h"
#include "framework/uTxqDevLog.h"
#include "platform/runtime/Files.h"
#include "tests/support/Testing.h"

#include <QDir>

namespace {

TEST(FileModes, TheDeveloperLogAndTheErrorListsAreTheirOwnersAlone)
{
    // This mask alone would yield 755 and 644, so the stricter modes can only come from the code
    // that creates the entries.
    const ScopedUmask umask(022);
    const ManualClock clock{DateTime(QDate(2024, 3, 5), QTime(14, 3, 7))};
    TxqDevLog log;
    log.DebugMode = true;
    // No path is set yet, so the list goes to Tmp under a name built from the fixed clock:
    // 14:03:07 gives 140307.
    log.AddError("sin archivo").ShowErrors();
    log.setRutaArchivo("P").Add("línea").GuardarLog().ShowErrors();
    const auto ephemeral = TxqDevLog::NewObj(teCliente, TestFolder() + "\\efimeros");
    ephemeral->Add("línea").GuardarLog("P");

    const QString application = NativePath(RutaAplicacion({}, false));
    EXPECT_EQ(ModeOf(qEnvironmentVariable("LOCALAPPDATA")), "700");
    for (const QString& folder :
         {application, application + "/Wrk", application + "/Tmp", TestFolder() + "/efimeros"})
        EXPECT_EQ(ModeOf(folder), "700") << folder.toStdString();
    for (const QString& file : {application + "/Tmp/ERRORS_20240305140307.ERR", application + "/Wrk/P.log",
                                application + "/Wrk/P.ERR"})
        EXPECT_EQ(ModeOf(file), "600") << file.toStdString();
    // The ephemeral file's name is not known here; counting first keeps the loop below from
    // passing over an empty folder.
    EXPECT_EQ(QDir(TestFolder() + "/efimeros").entryList(QDir::Files).size(), 1);
    for (const QString& file : QDir(TestFolder() + "/efimeros").entryList(QDir::Files))
        EXPECT_EQ(ModeOf(TestFolder() + "/efimeros/" + file), "600") << file.toStdString();
}

} // namespace
