#pragma once

#include "framework/uTxqProcesoClient.h"
#include "platform/data/SDatabase.h"
#include "tests/support/TestServer.h"
#include "tests/support/Testing.h"

#include <QTimer>

/// A process client that is ready to move company 1's twenty pending contracts on the real server.
struct ClientFixture : testing::Test {
    ClientFixture();
    ~ClientFixture() override;

    /// Logs in and creates the client.
    void OpenClient(const TestServer& server);
    /// Reads the pending rows again, and sets the client up as the module does.
    void PrepareRun();
    /// Runs the action once, when the client has launched its workers and waits for them.
    void WhileWaiting(const std::function<void()>& action);
    /// Keeps the server's packages from starting their work until Writer rolls back.
    void HoldDatabase();
    /// Waits until there are such rows ("GN_DLOGE WHERE ..."); false when they never come.
    bool ServerWrote(const QString& rows) const;

    int Pending() const;
    QStringList ReportLines() const;
    /// The run ended in exactly this one OnTerminate, and left nothing running.
    void ExpectEnd(bool error, bool cancelled = false);

    ManualClock Time;
    TestServer Server;
    SDCOMConnection Connection;
    SClientDataSet Population;
    SDatabase Writer;
    TGauge Gauge;
    QLabel LastRecord;
    QLabel Elapsed;
    QLabel Count;
    QLabel Activity;
    std::unique_ptr<TxqProcesoClient> Client;

private:
    QList<std::pair<bool, bool>> ends_;
    QTimer watcher_;
};
