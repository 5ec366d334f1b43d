/*
 * Verifies that a group run refuses to move anything when its population changed after the window
 * opened it. OpenPopulation loads the rows as the window holds them, a test then changes the
 * server's tables directly, and Run starts the process with the stale rows. One plain test sets
 * the baseline without a change. The parameterized one repeats the run for one changed column at a
 * time, so a column left out of the comparison shows up under its own name.
 */
#include "platform/data/XmlPacket.h"
#include "tests/module/RulesFixture.h"

namespace {

/// One change to a contract's rows, in one column of the population, made after the clerk opened it.
struct ColumnChange {
    const char* Column;
    // One or more statements in which %R marks the place of the WHERE clause. Numbers that may be
    // null go through coalesce, since NULL + 1 is still NULL in SQL and the row would not change
    // at all.
    const char* Change;
};

// GoogleTest finds this by the argument's type and prints the column's name instead of the bytes
// of the struct.
void PrintTo(const ColumnChange& change, std::ostream* out)
{
    *out << change.Column;
}

/// A group run of the population as the window holds it, whose rows changed since the opening.
class ChangedPopulation : public RulesFixture, public testing::WithParamInterface<ColumnChange> {
protected:
    /// Moves every pending contract of company 1, and of company 9, where none is.
    void Run()
    {
        using enum DataType;
        // A PRC_SUST of 0 makes this a run by group, which needs no contract templates, so the
        // parameters are the one packet sent.
        const QString parameters = WritePacket({{{"PRC_SUST", {Integer}},
                                                 {"IND_CCED", {Boolean}},
                                                 {"COD_ESCA", {Text, 5}},
                                                 {"IND_ICEO", {Boolean}}},
                                                {{0, true, "ACT", false}}});
        error = RunPopulation(20, [&](TxqParametros& bag) { bag.SetParam("CDSPARAMS", parameters); });
    }

    void OpenPopulation()
    {
        // Company 9 has no rows yet but must be in the filter: the COD_EMPR case moves a row
        // there, and without it the population would shrink to 19 instead of changing in one
        // column.
        dm.QryNmSuspg.SetSQL(populationSql_ + " AND S.COD_EMPR IN (1, 9)");
        dm.QryNmSuspg.Open();
        // ASSERT leaves just this method, so the calling test goes on even when the count is
        // wrong.
        ASSERT_EQ(dm.QryNmSuspg.RecordCount(), 20);
    }

    QString error;
};

TEST_F(ChangedPopulation, AnUnchangedOneMovesAllThatTheDestinationTakes)
{
    OpenPopulation();
    Run();
    EXPECT_THAT(error, HasText("Registros rechazados: 1 de 20."));
    // One of the 20 is rejected by the destination itself, so 19 is the full success against which
    // the refused runs are measured.
    EXPECT_EQ(server.Value("SELECT count(*) FROM NM_SUSPG WHERE EST_ACTU = 'S'"), 19);
}

TEST_P(ChangedPopulation, MovesNothing)
{
    OpenPopulation();
    // The last row, which stays last when its key grows.
    dm.QryNmSuspg.Last();
    // Uses company and employee alone, because the same clause also serves BI_EMPLE, which has no
    // contract number.
    const QString ofLast =
        " WHERE COD_EMPR = 1 AND COD_EMPL = " + SqlLiteral(dm.QryNmSuspg.COD_EMPL.AsFloat());
    // Every %R is filled in, so a key that lives in three tables changes in all three. Each
    // statement still matches, as it looks for the old key in its own table.
    server.Execute(QString(GetParam().Change).replace("%R", ofLast));
    // Running the population's own query again must still give 20 rows. If the change had broken a
    // join or a filter, the run would be refused for a missing row and the case would prove
    // nothing about its column.
    ASSERT_EQ(server.Value("SELECT count(*) FROM (" + dm.QryNmSuspg.CommandText() + ")"), 20);
    // Taken after the change and before the run, so any difference later comes from the run alone.
    const auto unchanged = server.ContractRows();

    Run();
    EXPECT_THAT(error, HasText("Los registros de la población cambiaron desde que se consultó."));
    // The one changed row holds back the other 19 too.
    EXPECT_EQ(server.ContractRows(), unchanged);
}

// Each column that the window shows, in its order. A key changes in every table that has it.
INSTANTIATE_TEST_SUITE_P(
    InOneColumn, ChangedPopulation,
    testing::Values(ColumnChange{"COD_EMPR",
                                 "UPDATE NM_SUSPG SET COD_EMPR = 9 %R; UPDATE NM_CONTR SET COD_EMPR = 9 %R;"
                                 "UPDATE BI_EMPLE SET COD_EMPR = 9 %R"},
                    ColumnChange{"COD_EMPL", "UPDATE NM_SUSPG SET COD_EMPL = COD_EMPL + 1 %R;"
                                             "UPDATE NM_CONTR SET COD_EMPL = COD_EMPL + 1 %R;"
                                             "UPDATE BI_EMPLE SET COD_EMPL = COD_EMPL + 1 %R"},
                    ColumnChange{"NRO_CONT", "UPDATE NM_SUSPG SET NRO_CONT = NRO_CONT || '9' %R;"
                                             "UPDATE NM_CONTR SET NRO_CONT = NRO_CONT || '9' %R"},
                    ColumnChange{"NOM_EMPL", "UPDATE BI_EMPLE SET NOM_EMPL = 'Ana Lucía' %R"},
                    ColumnChange{"APE_EMPL", "UPDATE BI_EMPLE SET APE_EMPL = 'Rodríguez Paz' %R"},
                    ColumnChange{"COD_INTE", "UPDATE BI_EMPLE SET COD_INTE = 'Z9' %R"},
                    ColumnChange{"COD_EMDE", "UPDATE NM_SUSPG SET COD_EMDE = 3 %R"},
                    ColumnChange{"COD_CCOS", "UPDATE NM_CONTR SET COD_CCOS = coalesce(COD_CCOS, 0) + 1 %R"},
                    ColumnChange{"COD_CARG", "UPDATE NM_CONTR SET COD_CARG = 'Z9' %R"},
                    ColumnChange{"COD_ESCA", "UPDATE NM_CONTR SET COD_ESCA = 'Z9' %R"},
                    ColumnChange{"COD_CENP", "UPDATE NM_CONTR SET COD_CENP = coalesce(COD_CENP, 0) + 1 %R"},
                    ColumnChange{"COD_GPRO", "UPDATE NM_CONTR SET COD_GPRO = coalesce(COD_GPRO, 0) + 1 %R"},
                    ColumnChange{"COD_TNOM", "UPDATE NM_CONTR SET COD_TNOM = coalesce(COD_TNOM, 0) + 1 %R"},
                    ColumnChange{"COD_ARBO", "UPDATE NM_CONTR SET COD_ARBO = coalesce(COD_ARBO, 0) + 1 %R"},
                    ColumnChange{"IDE_ARBO", "UPDATE NM_CONTR SET IDE_ARBO = 'Z9' %R"},
                    ColumnChange{"COD_NIV1", "UPDATE NM_CONTR SET COD_NIV1 = coalesce(COD_NIV1, 0) + 1 %R"},
                    ColumnChange{"COD_NIV2", "UPDATE NM_CONTR SET COD_NIV2 = coalesce(COD_NIV2, 0) + 1 %R"},
                    ColumnChange{"COD_NIV3", "UPDATE NM_CONTR SET COD_NIV3 = coalesce(COD_NIV3, 0) + 1 %R"},
                    ColumnChange{"COD_NIV4", "UPDATE NM_CONTR SET COD_NIV4 = coalesce(COD_NIV4, 0) + 1 %R"},
                    ColumnChange{"COD_NIV5", "UPDATE NM_CONTR SET COD_NIV5 = coalesce(COD_NIV5, 0) + 1 %R"},
                    ColumnChange{"COD_NIV6", "UPDATE NM_CONTR SET COD_NIV6 = coalesce(COD_NIV6, 0) + 1 %R"},
                    ColumnChange{"COD_NIV7", "UPDATE NM_CONTR SET COD_NIV7 = coalesce(COD_NIV7, 0) + 1 %R"},
                    ColumnChange{"RMT_NIVE", "UPDATE NM_CONTR SET RMT_NIVE = coalesce(RMT_NIVE, 0) + 1 %R"},
                    ColumnChange{"FEC_PROC", "UPDATE NM_SUSPG SET FEC_PROC = date(FEC_PROC, '+1 day') %R"}),
    [](const testing::TestParamInfo<ColumnChange>& info) { return std::string(info.param.Column); });

} // namespace
