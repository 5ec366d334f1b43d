#include "tests/framework/ClientFixture.h"

#include "general/UGnLibre.h"
#include "platform/data/XmlPacket.h"

#include <QTest>

namespace {

constexpr int PatienceMilliseconds = 60'000;

QString RunParameters()
{
    return WritePacket({{{"PRC_SUST", DataSet::SmallInt},
                         {"IND_CCED", DataSet::Boolean},
                         {"COD_ESCA", DataSet::Text(3)},
                         {"IND_ICEO", DataSet::Boolean},
                         {"COD_MDEJ", DataSet::Text(3)},
                         {"COD_ESC2", DataSet::Text(3)},
                         {"PER_SCNA", DataSet::Boolean},
                         {"VAL_INTC", DataSet::Boolean}},
                        {{0, true, "ACT", true, "SUS", Null, false, false}}});
}

} // namespace

ClientFixture::ClientFixture()
{
    Writer.Database = Server.DatabaseFile();
    Population.RemoteServer = &Connection;
    Population.SetSQL("SELECT S.COD_EMPR, S.COD_EMPL, S.NRO_CONT, B.NOM_EMPL, B.APE_EMPL"
                      " FROM NM_SUSPG S JOIN BI_EMPLE B USING (COD_EMPR, COD_EMPL)"
                      " WHERE S.COD_EMPR = 1 AND S.EST_ACTU = 'N' ORDER BY S.COD_EMPL");
    OpenClient(Server);
}

void ClientFixture::OpenClient(const TestServer& server)
{
    Client.reset();
    server.OpenSession(Connection);
    Client = std::make_unique<TxqProcesoClient>(nullptr, Connection);
    Client->OnTerminate = [this](QObject*, bool error, bool cancelled) {
        ends_.append({error, cancelled});
        EXPECT_FALSE(Client->HayHilosEnEjecucion());
        EXPECT_EQ(Time.ActiveTimers(), 0);
    };
    PrepareRun();
}

ClientFixture::~ClientFixture()
{
    LiberarEstTimer();
}

void ClientFixture::PrepareRun()
{
    Population.Close();
    Population.Open();
    Client->Init().setManejaTrnx(true).setManejaLogCache(true).setConsulta(Population);
    Client->setBarraProgreso(&Gauge, 6, &LastRecord, &Elapsed, &Count, &Activity);
    Client->xqParams.SetParam("CDSPARAMS", RunParameters());
}

void ClientFixture::WhileWaiting(const std::function<void()>& action)
{
    watcher_.callOnTimeout([this, action] {
        // The state timer and the watchdog.
        if (Time.ActiveTimers() < 2)
            return;
        watcher_.stop();
        action();
    });
    watcher_.start(1);
}

void ClientFixture::HoldDatabase()
{
    Writer.StartTransaction();
    Writer.ExecSQL("UPDATE NM_SUSPG SET EST_ACTU = EST_ACTU");
}

bool ClientFixture::ServerWrote(const QString& rows) const
{
    return QTest::qWaitFor([&] { return !Server.Rows("SELECT 1 FROM " + rows).isEmpty(); },
                           PatienceMilliseconds);
}

int ClientFixture::Pending() const
{
    return Server.Value("SELECT count(*) FROM NM_SUSPG WHERE COD_EMPR = 1 AND EST_ACTU = 'N'").AsInteger();
}

QStringList ClientFixture::ReportLines() const
{
    QStringList lines;
    for (const VariantArray& row : Client->gDtmLibre().CdsRptErrores.ToTable().Rows)
        lines << row.at(0).AsString();
    return lines;
}

void ClientFixture::ExpectEnd(bool error, bool cancelled)
{
    EXPECT_THAT(std::exchange(ends_, {}), testing::ElementsAre(std::pair(error, cancelled)));
    EXPECT_FALSE(watcher_.isActive()) << "The client never waited.";
    EXPECT_FALSE(Client->EnEjecucion());
    EXPECT_EQ(Time.ActiveTimers(), 0);
}
