/*
 * Checks the date and time functions of TDtmGnLibre against tables of exact results. Many
 * functions take a calendar letter: 'A' counts real days, 'C' counts months of 30 days. Dates are
 * written as ISO text and read by Fecha, and results are mostly compared as ISO text again, which
 * shows a time of day only where there is one.
 */
#include "general/UGnLibre.h"
#include "tests/support/Testing.h"

using namespace std::chrono_literals;
using testing::ElementsAre;

namespace {

using Libre = TDtmGnLibre;

DateTime Fecha(const QString& iso)
{
    // value() throws on a text that is not a date, so a mistyped case fails instead of comparing a
    // wrong date.
    return TryFromIsoText(iso).value();
}

TEST(Calendar, CountsDays)
{
    // Both ends are counted. Under 'C' day 31 counts as 30, so January gives 30 - 1 + 1 = 30, and
    // February ending on its last day also gives 30. With times, 1.5 days apart under 'A' gives 2,
    // where the dates alone would give 3. A lower-case or empty calendar gives 0.
    const struct {
        const char *Inicio, *Fin, *Calendario;
        // The two counts part when the range is reversed: from 31 to 1 January the first still
        // gives 31, while the second keeps the sign, -30 + 1 = -29.
        int Dias, Consolidados;
    } casos[] = {
        {"2024-01-01", "2024-01-31", "C", 30, 30},
        {"2024-01-01", "2024-12-31", "C", 360, 360},
        {"2024-02-01", "2024-02-29", "Comercial", 30, 30},
        {"2024-02-01", "2024-02-28", "C", 28, 28},
        {"2023-02-28", "2024-02-28", "C", 360, 362},
        {"2023-02-28", "2023-03-31", "C", 33, 33},
        {"2023-03-31", "2023-04-30", "C", 31, 31},
        {"2024-01-01", "2999-12-31", "C", 351360, 351360},
        {"2024-01-01", "2024-01-31", "A", 31, 31},
        {"2024-01-01", "2024-12-31", "A", 366, 366},
        {"2024-02-01", "2024-02-29", "A", 29, 29},
        {"2024-01-31", "2024-01-01", "A", 31, -29},
        {"2024-01-01 18:00:00", "2024-01-03 06:00:00", "A", 2, 2},
        {"2024-01-01", "2999-12-31", "A", 356477, 356477},
        {"2024-01-01", "2024-01-31", "c", 0, 0},
        {"2024-01-01", "2024-01-31", "", 0, 0},
    };
    for (const auto& [inicio, fin, calendario, dias, consolidados] : casos) {
        SCOPED_TRACE(testing::Message() << inicio << " to " << fin << ' ' << calendario);
        EXPECT_EQ(Libre::DiasEntre(Fecha(inicio), Fecha(fin), calendario), dias);
        EXPECT_EQ(Libre::DiasEntreConsol(Fecha(inicio), Fecha(fin), calendario), consolidados);
    }
}

TEST(Calendar, BuildsDatesCarryingMonthsAndClampingDays)
{
    // Months outside 1 to 12 carry into the year: month 0 of 2024 is December 2023 and month 25 is
    // January 2026. The day is then cut to the length of the resulting month.
    const struct {
        int Ano, Mes, Dia;
        const char* Resultado;
    } casos[] = {
        {2024, 2, 31, "2024-02-29"}, {2023, 2, 30, "2023-02-28"},  {2024, 13, 15, "2025-01-15"},
        {2024, 0, 10, "2023-12-10"}, {2024, -1, 10, "2023-11-10"}, {2024, -12, 1, "2022-12-01"},
        {2024, 25, 1, "2026-01-01"}, {2024, 4, 31, "2024-04-30"},  {2100, 2, 29, "2100-02-28"},
    };
    for (const auto& [ano, mes, dia, resultado] : casos)
        EXPECT_EQ(ToIsoText(Libre::EncodeDateC(ano, mes, dia)), resultado);
    // Clamping covers only days 1 to 31; anything outside raises, even in a month where it could
    // have been cut.
    EXPECT_THROW(Libre::EncodeDateC(2024, 1, 0), Exception);
    EXPECT_THROW(Libre::EncodeDateC(2024, 1, 32), Exception);
}

TEST(Calendar, AddsToDates)
{
    // Ajuste adds one more day after the sum: 1 day from 10 January gives the 12th, and a year
    // from 29 February 2024 gives 28 February, then 1 March. The time of day of the base is
    // dropped. Thirty days from 1 January end on 31 January by real days but on 1 February in the
    // commercial calendar.
    const struct {
        int Cantidad;
        char Unidad;
        const char* Base;
        bool Ajuste;
        const char *Real, *Comercial;
    } casos[] = {
        {1, 'm', "2024-01-31 10:00:00", false, "2024-02-29", "2024-02-29"},
        {-1, 'A', "2024-02-29", false, "2023-02-28", "2023-02-28"},
        {1, 'y', "2024-02-29", true, "2025-03-01", "2025-03-01"},
        {2, 'S', "2024-01-25", false, "2024-02-08", "2024-02-08"},
        {1, 'D', "2024-01-10", true, "2024-01-12", "2024-01-12"},
        {30, 'D', "2024-01-01", false, "2024-01-31", "2024-02-01"},
        {60, 'd', "2024-01-31", false, "2024-03-31", "2024-04-02"},
        {1, 'D', "2024-01-31", true, "2024-02-02", "2024-02-02"},
        {-5, 'D', "2024-02-02", false, "2024-01-28", "2024-01-28"},
    };
    for (const auto& [cantidad, unidad, base, ajuste, real, comercial] : casos) {
        EXPECT_EQ(ToIsoText(Libre::SumaAFecha(cantidad, unidad, Fecha(base), ajuste)), real);
        // With calendar 'A' the commercial function must agree with the plain one in each case.
        EXPECT_EQ(ToIsoText(Libre::SumaAFechaComerc(cantidad, unidad, Fecha(base), ajuste, 'A')), real);
        EXPECT_EQ(ToIsoText(Libre::SumaAFechaComerc(cantidad, unidad, Fecha(base), ajuste, 'C')), comercial);
    }
    const QString invalida = "Unidad de Tiempo inválida para la función SumaAFecha";
    EXPECT_EQ(Raised([] { Libre::SumaAFecha(1, 'X', Fecha("2024-01-01"), false); }), invalida);
    EXPECT_EQ(Raised([] { Libre::SumaAFechaComerc(1, 'X', Fecha("2024-01-01"), false, 'C'); }), invalida);
}

TEST(Calendar, KnowsTheLimitsAndNamesOfMonthsAndYears)
{
    const DateTime dia = Fecha("2024-02-10 15:30:00");
    EXPECT_EQ(Libre::PrimerDiaDelMes(dia), Fecha("2024-02-01"));
    EXPECT_EQ(Libre::UltimoDiaDelMes(dia), Fecha("2024-02-29"));
    EXPECT_EQ(Libre::UltimoDiaDelMes(Fecha("2024-12-05")), Libre::DiciembreUltimo(dia));
    EXPECT_EQ(Libre::EneroPrimero(dia), Fecha("2024-01-01"));
    EXPECT_TRUE(Libre::EsBisiesto(2024) && Libre::EsBisiesto(2000));
    EXPECT_FALSE(Libre::EsBisiesto(2023) || Libre::EsBisiesto(1900));
    // The format is taken in lower case as a whole, quoted text included, so 'Z' comes out as z.
    EXPECT_EQ(Libre::FormatearFecha(dia, "YYYY-MM-DD 'Z'"), "2024-02-10 z");
    EXPECT_EQ(Libre::NombreMes(9, 'C'), "SEPTIEMBRE");
    // The case of the letter chooses the form: 'C' gives the full name, 'c' the short one.
    EXPECT_EQ(Libre::NombreMes(9, 'c'), "SEP");
    EXPECT_EQ(Libre::NombreMes(13, 'C'), "");
    EXPECT_TRUE(Libre::EsFecha("29/02/2024"));
    EXPECT_FALSE(Libre::EsFecha("29/02/2023"));
}

TEST(Calendar, IntersectsRanges)
{
    EXPECT_THAT(Libre::IntersecRangNum(1, 10, 5, 20), ElementsAre(5, 10));
    // Ranges that share one end still meet in that single point; disjoint ones give two nulls.
    EXPECT_THAT(Libre::IntersecRangNum(1, 5, 5, 20), ElementsAre(5, 5));
    EXPECT_THAT(Libre::IntersecRangNum(1, 4, 5, 20), ElementsAre(Null, Null));
}

TEST(Times, ShowsElapsedTimeWithoutLosingASecond)
{
    const DateTime inicio = Fecha("2024-03-05 08:00:00");
    EXPECT_EQ(Libre::TimeEllapsed(inicio, Fecha("2024-03-06 10:03:04.900")), "1D:2H:3M:4S.");
    // A reversed pair puts the sign on each part, and the fraction of a second is cut off, so 4.9
    // shows as 4 both ways.
    EXPECT_EQ(Libre::TimeEllapsed(Fecha("2024-03-06 10:03:04.900"), inicio), "-1D:-2H:-3M:-4S.");
    EXPECT_EQ(Libre::TimeEllapsed(inicio, Fecha("2024-03-05 08:00:00.400")), "0D:0H:0M:0S.");
    // Each second of a minute is tried because a single sample could miss a value that truncation
    // pushes down by one.
    for (int segundo = 0; segundo < 60; ++segundo)
        EXPECT_EQ(Libre::TimeEllapsed(inicio, DateTime(inicio.ToQDate(), QTime(8, 0, segundo))),
                  QString("0D:0H:0M:%1S.").arg(segundo));
}

TEST(Times, AddsWithinTheDay)
{
    // The result carries only a time, so its date reads as the zero day, 1899-12-30, whatever day
    // was passed in.
    const auto suma = [](int cantidad, char unidad, const QString& hora) {
        return ToIsoText(Libre::SumaATiempo(cantidad, unidad, Fecha("2024-03-05 " + hora)));
    };
    EXPECT_EQ(suma(90, 'm', "10:45:00"), "1899-12-30 12:15:00");
    EXPECT_EQ(suma(1500, 'L', "10:00:59.800"), "1899-12-30 10:01:01.300");
    EXPECT_EQ(suma(-1, 's', "10:00:00"), "1899-12-30 09:59:59");
    // An unknown unit leaves the time as it was, unlike SumaAFecha, which raises.
    EXPECT_EQ(suma(5, 'X', "10:00:00"), "1899-12-30 10:00:00");
    // The sum must stay within the day: 10 + 15 = 25, exactly 24 and 10 - 11 = -1 are all refused.
    EXPECT_THROW(suma(15, 'H', "10:00:00"), Exception);
    EXPECT_THROW(suma(14, 'H', "10:00:00"), Exception);
    EXPECT_THROW(suma(-11, 'H', "10:00:00"), Exception);
}

TEST(Times, StopwatchesRunApart)
{
    ManualClock clock;
    // Stopwatch 4 starts 10 seconds before stopwatch 3, so after 5 more they must read 15 and 5; a
    // shared start would make them equal.
    Libre::IniciarCronometro(4);
    clock.Advance(10s);
    Libre::IniciarCronometro(3);
    clock.Advance(5s);

    EXPECT_EQ(Libre::GetTiempoCronometro(3).ToQTime(), QTime(0, 0, 5));
    EXPECT_EQ(Libre::GetTiempoCronometro(4).ToQTime(), QTime(0, 0, 15));
    EXPECT_EQ(Raised([] { Libre::Cronometro(3, 'i'); }), "Accion inválida para la función Cronometro");
    // Numbers 0 and 6 lie outside the available stopwatches and raise.
    EXPECT_THROW(Libre::IniciarCronometro(0), Exception);
    EXPECT_THROW(Libre::GetTiempoCronometro(6), Exception);
}

} // namespace
