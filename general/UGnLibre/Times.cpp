/*
 * Measures and calculates times: a set of stopwatches, a sum on a time of day and a readable text
 * for an elapsed span. IniciarCronometro and GetTiempoCronometro are shorthands for the two
 * actions of Cronometro.
 */
#include "general/UGnLibre.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Format.h"

using namespace std::chrono;

namespace {

// Start times, shared by all instances of TDtmGnLibre. Callers number them from 1 to 5.
std::array<DateTime, 5> cronometros;

milliseconds Unidad(QChar letra)
{
    switch (letra.toUpper().unicode()) {
    case 'H': return 1h;
    case 'M': return 1min;
    case 'S': return 1s;
    case 'L': return 1ms;
    // An unknown letter counts as nothing, so SumaATiempo then returns the time of day unchanged.
    default: return 0ms;
    }
}

} // namespace

DateTime TDtmGnLibre::Cronometro(quint8 pByCronometro, QChar pChAccion)
{
    if (pByCronometro < 1 || pByCronometro > cronometros.size())
        throw Exception(Format("No existe el cronómetro %d", qint32(pByCronometro)));
    DateTime& inicio = cronometros[pByCronometro - 1];
    switch (pChAccion.unicode()) {
    case 'I': return inicio = Now();
    // Reading does not stop the stopwatch; later readings still count from the same start.
    case 'R': return DateTime(Now() - inicio);
    default: throw Exception("Accion inválida para la función Cronometro");
    }
}

void TDtmGnLibre::IniciarCronometro(quint8 pByCronometro)
{
    Cronometro(pByCronometro, u'I');
}

DateTime TDtmGnLibre::GetTiempoCronometro(quint8 pByCronometro)
{
    return Cronometro(pByCronometro, u'R');
}

DateTime TDtmGnLibre::SumaATiempo(int pSmCantidad, QChar pChUnidad, DateTime pTDTiempo)
{
    // Only the time of day enters the sum and the date is dropped. 10:30 plus 90 'M' gives 12:00,
    // returned as 0.5 of a day; 23:30 plus 45 'M' passes midnight and throws.
    const milliseconds hora =
        milliseconds(pTDTiempo.ToQTime().msecsSinceStartOfDay()) + pSmCantidad * Unidad(pChUnidad);
    if (hora < 0h || hora >= 24h)
        throw Exception("El resultado de la suma no es una hora válida");
    return DateTime(double(hora.count()) / DateTime::MillisecondsPerDay);
}

QString TDtmGnLibre::TimeEllapsed(DateTime pDtHorInic, DateTime pDtHorFina)
{
    // Rounded, since a whole second seldom is an exact fraction of a day: cut, it would often lose one.
    const milliseconds lapso(qRound64((pDtHorFina - pDtHorInic) * DateTime::MillisecondsPerDay));
    // Each unit shows what the larger ones leave over, without leading zeros: 93784 seconds read
    // "1D:2H:3M:4S."
    return QString("%1D:%2H:%3M:%4S.")
        .arg(lapso / 24h)
        .arg(lapso / 1h % 24)
        .arg(lapso / 1min % 60)
        .arg(lapso / 1s % 60);
}
