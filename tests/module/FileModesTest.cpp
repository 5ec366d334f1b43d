/*
 * Checks that the folders and files of saved templates can be reached by their owner alone.
 */
#include "tests/support/FileModes.h"

#include "platform/runtime/Files.h"
#include "tests/module/RulesFixture.h"

#include <QDir>

namespace {

using FileModes = LoadedFixture;

TEST_F(FileModes, SavedTemplatesAreTheirUsersAlone)
{
    // This mask would by itself give 755 and 644, so the stricter modes below must come from the
    // saving code.
    const ScopedUmask umask(022);
    ASSERT_EQ(Raised([this] { dm.FinaCdsProc(false, true); }), Nothing);

    QString folder = qEnvironmentVariable("LOCALAPPDATA");
    // Goes down one level at a time, because every folder on the path must be closed.
    for (const char* name : {"Lumaris", "Vorela", "Vesk", "NM", "Wrk", "VNmTrasg"}) {
        folder += QString("/") + name;
        EXPECT_EQ(ModeOf(folder), "700") << name;
    }
    const QStringList files = QDir(folder).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 6);
    for (const QString& file : files)
        EXPECT_EQ(ModeOf(folder + "/" + file), "600") << file.toStdString();
}

} // namespace
