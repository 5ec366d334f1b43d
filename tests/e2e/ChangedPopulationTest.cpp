#include "tests/e2e/Desk.h"

namespace {

/// A clerk who opened the population in group, while the pending rows change behind the window.
class ChangedPopulation : public Desk {
protected:
    void SetUp() override
    {
        // Every contract of the sample can move, so that only the change can make the run fail.
        Server.Execute(MissingPost);
        Open();
        Choose("DBRdgPrcSust", "0");
    }

    void Prepare()
    {
        OpenPopulation();
        Type("DBEdtCodEsca", "ACT");
    }

    /// Runs, and expects the warning, nothing moved, and the reason in the report.
    void ExpectRefused(const QString& reason)
    {
        const auto unchanged = Server.ContractRows();
        Substitute(WithWarnings);
        EXPECT_EQ(Server.ContractRows(), unchanged);
        EXPECT_THAT(ReadReport(), HasText(reason + " Consulte la población de nuevo."));
    }
};

TEST_F(ChangedPopulation, ARowThatBecamePendingAfterTheOpeningStopsTheRun)
{
    Server.Execute("update NM_SUSPG set EST_ACTU = 'S' where COD_EMPL = 1010203040");
    Prepare();
    EXPECT_EQ(Text("tabRegistros"), "Registros a procesar: 19");
    Server.Execute("update NM_SUSPG set EST_ACTU = 'N' where COD_EMPL = 1010203040");

    ExpectRefused("La población tenía 19 registros cuando se consultó y ahora tiene 20 registros.");
}

TEST_F(ChangedPopulation, RowsThatAnotherWindowMovedStopTheRun)
{
    Prepare();
    EXPECT_EQ(Text("tabRegistros"), "Registros a procesar: 20");
    Server.Execute("update NM_SUSPG set EST_ACTU = 'S' where COD_EMPL <> 1032456789");

    ExpectRefused("La población tenía 20 registros cuando se consultó y ahora tiene 1 registro.");
}

TEST_F(ChangedPopulation, AContractSwappedForAnotherAfterTheOpeningStopsTheRun)
{
    Server.Execute("update NM_SUSPG set EST_ACTU = 'S' where COD_EMPL = 1010203040");
    Prepare();
    EXPECT_EQ(Text("tabRegistros"), "Registros a procesar: 19");
    Server.Execute("update NM_SUSPG set EST_ACTU = 'N' where COD_EMPL = 1010203040;"
                   "update NM_SUSPG set EST_ACTU = 'S' where COD_EMPL = 1032456789");

    ExpectRefused("Los registros de la población cambiaron desde que se consultó.");
}

} // namespace
