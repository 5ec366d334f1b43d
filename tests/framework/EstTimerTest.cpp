/*
 * Binds a TEstTimer to a gauge and four labels, feeds it polls under a manual clock and compares
 * what the controls then show. Start sets the expected total and must come before Register, which
 * stands for one poll.
 */
#include "framework/UEstProc.h"
#include "tests/support/Testing.h"

using namespace std::chrono_literals;

namespace {

struct StateTimer : testing::Test {
    void Start(int expected)
    {
        timer.Inicializar({gauge.get(), &lastRecord, &elapsed, &count, &activity}, expected, true);
        timer.ActualizarEstado(nullptr, 1, 7, Now());
    }

    void Register(int done, int total = 0, const QString& description = {})
    {
        timer.RegistrarProceso("U", "P", 7, 1, 1010203040, " <b>Ana ", done, "P", description, Now(), total);
    }

    QStringList Labels() const { return {lastRecord.text(), elapsed.text(), count.text(), activity.text()}; }

    ManualClock clock;
    std::unique_ptr<TGauge> gauge = std::make_unique<TGauge>();
    QLabel lastRecord;
    QLabel elapsed;
    QLabel count;
    QLabel activity;
    TEstTimer timer;
};

TEST_F(StateTimer, ShowsTheRegisterOnceARecordIsDone)
{
    Start(6);
    clock.Advance(61'500ms);
    Register(0, 20, "Leyendo");
    EXPECT_EQ(Labels(), QStringList({"", "0D:0H:0M:0S", "0 de 6", "Procesando..."}));

    Register(8, 20, " Moviendo ");
    // Total and description are left out, so the 20 and the trimmed "Moviendo" of the previous
    // poll must survive: 9 of 20 gives 45%.
    Register(9);
    EXPECT_EQ(Labels(), QStringList({"1010203040 <b>Ana", "0D:0H:1M:1S.", "9 de 20", "Moviendo"}));
    EXPECT_EQ(lastRecord.textFormat(), Qt::PlainText);
    EXPECT_EQ(gauge->text(), "45%");
    EXPECT_EQ(clock.ActiveTimers(), 0);
    EXPECT_THAT(clock.Pauses, testing::IsEmpty());
}

TEST_F(StateTimer, TurnsFromGreenToRedByOneStepPerPoll)
{
    Start(4);
    // With 4 records each one is worth 127.5 of the 510 colour levels: red rises until record 2,
    // then green falls. A count past the total stays red.
    const std::pair<int, QColor> polls[] = {{0, {0, 255, 0}},   {1, {127, 255, 0}}, {2, {255, 255, 0}},
                                            {2, {255, 255, 0}}, {3, {255, 127, 0}}, {4, {255, 0, 0}},
                                            {5, {255, 0, 0}}};
    for (const auto& [done, colour] : polls) {
        Register(done);
        EXPECT_EQ(gauge->ForeColor(), colour) << done;
    }

    Start(0);
    Register(1);
    Register(1, 4);
    EXPECT_EQ(gauge->ForeColor(), QColor(0, 255, 0));
}

TEST_F(StateTimer, OutlivesItsControls)
{
    Start(4);
    // The timer was given this gauge's address, so it must notice the deletion and go on updating
    // the labels.
    gauge.reset();
    Register(4);
    EXPECT_EQ(count.text(), "4 de 4");
    EXPECT_FALSE(timer.BarraLlena());
}

} // namespace
