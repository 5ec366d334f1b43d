#pragma once

#include "general/UGnLibre.h"
#include "tests/support/TestServer.h"
#include "tests/support/Testing.h"

/// The general library with the real server, and with a direct connection to the server's files.
struct GnLibreFixture : testing::Test {
    GnLibreFixture()
    {
        database.Database = server.DatabaseFile();
        database.AfterConnect = [this] {
            database.ExecSQL("ATTACH :FILE AS RUNS", {{"FILE", DataType::Text, server.RunsFile()}});
        };
    }

    void InicLog(qint32 thread = 1)
    {
        libre.InicLog(TestServer::Program, 1, session, database, TestServer::UserCode, processDate, {},
                      thread);
    }

    void InicLogCache()
    {
        libre.InicLogCache(TestServer::Program, 1, session, database, TestServer::UserCode, processDate, {},
                           1);
    }

    const DateTime processDate = DateTime::FromDate(2024, 3, 5);
    TestServer server;
    SDCOMConnection connection;
    const int session = server.LogIn(connection);
    SDatabase database;
    TDtmGnLibre libre;
};
