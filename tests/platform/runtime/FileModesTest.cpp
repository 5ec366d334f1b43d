#include "tests/support/FileModes.h"

#include "platform/runtime/Files.h"
#include "tests/support/Testing.h"

#include <QDir>

namespace {

TEST(FileModes, WhatIsCreatedIsItsOwnersAloneWhateverTheUmask)
{
    for (const mode_t mask : {022, 0277}) {
        const ScopedUmask umask(mask);
        const QString top = TestFolder() + QString("/%1").arg(mask, 0, 8);
        ASSERT_TRUE(ForceDirectories(top + "\\Wrk\\Tmp\\"));
        WriteFiles({{top + "/Wrk/a.xml", "a"}, {top + "/Wrk/b.xml", "b"}});
        TextFile text;
        text.Rewrite(top + "/Wrk/Tmp/c.log");
        text.WriteLine("c");
        text.Close();

        for (const char* folder : {"", "/Wrk", "/Wrk/Tmp"})
            EXPECT_EQ(ModeOf(top + folder), "700") << folder << " with umask " << std::oct << mask;
        for (const char* file : {"/Wrk/a.xml", "/Wrk/b.xml", "/Wrk/Tmp/c.log"})
            EXPECT_EQ(ModeOf(top + file), "600") << file << " with umask " << std::oct << mask;
    }
}

TEST(FileModes, WhatExistsKeepsItsMode)
{
    const ScopedUmask umask(022);
    const QString folder = TestFolder() + "/shared";
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                  QFile::ReadGroup | QFile::ExeGroup));
    const QString file = folder + "/kept.txt";
    for (const QFile::Permissions mode :
         {QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup, QFile::ReadOwner | QFile::WriteOwner,
          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther}) {
        WriteFile(file, "old");
        ASSERT_TRUE(QFile::setPermissions(file, mode));
        const std::string before = ModeOf(file);

        WriteFile(file, "new");
        EXPECT_EQ(ModeOf(file), before) << "replaced";
        TextFile text;
        text.Rewrite(file);
        text.Close();
        EXPECT_EQ(ModeOf(file), before) << "rewritten";
    }
    ASSERT_TRUE(ForceDirectories(folder + "/new"));
    EXPECT_EQ(ModeOf(folder), "750");
    EXPECT_EQ(ModeOf(folder + "/new"), "700");
}

} // namespace
