#include "platform/runtime/Files.h"
#include "tests/suite/ServerFixture.h"

#include <QDir>

#include <future>

namespace {

TEST(ServerProcess, KeepsAnExistingDatabaseAndNeverRepeatsASessionNumber)
{
    TestServer server;
    SDCOMConnection client;
    const int first = server.LogIn(client);
    server.Execute("DELETE FROM GN_EMPRE WHERE COD_EMPR > 2");

    server.Kill();
    EXPECT_THAT(Raised([&] { client.AppServer().BuscarFechaServidor(); }),
                HasText("servidor de aplicaciones"));
    server.Restart();

    EXPECT_GT(server.LogIn(client), first);
    EXPECT_EQ(client.AppServer().GetRecords("DtsPTemporal", "SELECT * FROM GN_EMPRE", {}).Rows.size(), 2);
}

TEST(ServerProcess, SeveralMayStartOnOneMissingFile)
{
    const QString folder = TestFolder() + "/data";
    ASSERT_TRUE(QDir().mkdir(folder));

    std::vector<std::future<bool>> starts;
    starts.reserve(4);
    for (int i = 0; i < 4; ++i)
        starts.push_back(
            std::async(std::launch::async, [&] { return ServerProcess(folder + "/new.db").Stop(); }));
    for (auto& start : starts)
        EXPECT_TRUE(start.get());

    EXPECT_EQ(QDir(folder).entryList({"*.db", "*.runs", "*.draft*", "*.lock"}),
              QStringList({"new.db", "new.db.runs"}));
}

TEST(ServerProcess, RefusesWhatIsNoDatabaseOfTheSuiteAndLeavesItAlone)
{
    const QString file = TestFolder() + "/other.db";
    const std::pair<QByteArray, QString> cases[] = {
        {QByteArray("A letter, and no database. ").repeated(40), "no es una base de datos"},
        {"", "no tiene la tabla GN_EMPRE"},
    };
    for (const auto& [content, reason] : cases) {
        WriteFile(file, content);
        const QString line = Raised([&] { ServerProcess{file}; });
        EXPECT_THAT(line, testing::AllOf(HasText("other.db"), HasText(reason), testing::Not(HasText("\n"))));
        EXPECT_EQ(ReadFile(file), content);
        EXPECT_FALSE(FileExists(file + ".runs"));
    }
    EXPECT_THAT(Raised([] { ServerProcess{TestFolder() + "/nowhere/a.db"}; }), HasText("carpeta no existe"));
}

} // namespace
