#include "platform/runtime/Files.h"

#include "tests/support/Testing.h"

#include <QDir>

namespace {

TEST(Files, DriveCLiesUnderItsRootInAnyLetterCase)
{
    ASSERT_TRUE(ForceDirectories("C:\\Vorela\\Version"));
    WriteFile("C:\\Vorela\\Version\\Textos.ini",
              "[Otra]\r\nFormato=x\r\n[FECHA]\r\n formato = mmm d, yyyy\r\n");

    EXPECT_TRUE(QFile::exists(TestFolder() + "/C/Vorela/Version/Textos.ini"));
    EXPECT_EQ(ReadIniValue("c:\\vorela\\version\\textos.ini", "Fecha", "Formato"), "mmm d, yyyy");
    EXPECT_EQ(ReadIniValue("c:\\vorela\\version\\textos.ini", "Fecha", "Otra", "65"), "65");
}

TEST(Files, NoFileIsReplacedUnlessAllCanBeWritten)
{
    const QString kept = TestFolder() + "/kept.xml";
    WriteFile(kept, "old");

    EXPECT_THAT(Raised([&] {
                    WriteFiles({{kept, "new"}, {TestFolder() + "/missing/other.xml", "new"}});
                }),
                HasText("other.xml"));
    EXPECT_EQ(ReadFile(kept), "old");
    EXPECT_EQ(QDir(TestFolder()).entryList(QDir::Files), QStringList{"kept.xml"});
}

TEST(Files, SettingAsideNeverOverwrites)
{
    const QString path = TestFolder() + "/a.xml";
    WriteFile(path, "first");
    const QString first = SetFileAside(path);
    WriteFile(path, "second");

    EXPECT_EQ(ReadFile(SetFileAside(path)), "second");
    EXPECT_EQ(ReadFile(first), "first");
    EXPECT_FALSE(FileExists(path));
}

} // namespace
