#pragma once

#include "tests/support/TestServer.h"
#include "tests/support/Testing.h"

/// What a function of the server answered.
struct FunctionReply {
    int Result = 0;
    QString Error;
    VariantArray Output;
};

inline FunctionReply CallFunction(SDCOMConnection& connection, const QString& name,
                                  const VariantArray& input = {})
{
    Variant reply;
    const int result = connection.AppServer().Generic(VariantArray{name} + input, reply);
    return {result, reply.At(0).AsString(), reply.Elements().mid(1)};
}

/// A server, and a client logged in to company 1.
class ServerFixture : public testing::Test {
protected:
    Table Query(const QString& sql, const QList<Param>& params = {})
    {
        return client.AppServer().GetRecords("DtsPTemporal", sql, params);
    }

    FunctionReply ExecuteSql(const VariantArray& statementAndValues)
    {
        FunctionReply reply;
        Variant output;
        reply.Result = client.AppServer().EjecutarSQL(statementAndValues, output, reply.Error);
        return reply;
    }

    int Count(const QString& rows) const { return server.Value("SELECT count(*) FROM " + rows).AsInteger(); }

    TestServer server;
    SDCOMConnection client;
    /// A server restarted over the same files knows only the sessions that it hands out itself.
    int session = server.LogIn(client);
};
