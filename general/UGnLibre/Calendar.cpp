/*
 * Counts days between dates, adds units of time to a date and finds the ends of months and years,
 * without keeping any state. Both day counts go through ContarDias, which picks actual or
 * commercial days by the calendar's first letter. Code that needs a year, month or day gets it
 * through FechaDe, which raises for a value that is no valid date, and EncodeDateC puts the parts
 * together again after month and year arithmetic.
 */
#include "general/UGnLibre.h"
#include "platform/runtime/Format.h"

#include <cmath>

namespace {

constexpr int Febrero = 2;

QDate FechaDe(DateTime valor)
{
    const QDate fecha = valor.ToQDate();
    if (!fecha.isValid())
        throw Exception("La fecha está fuera del rango permitido");
    return fecha;
}

struct Partes {
    explicit Partes(QDate fecha)
        : Ano(quint16(fecha.year())), Mes(quint16(fecha.month())), Dia(quint16(fecha.day()))
    {
    }

    // Numbers days as if months had 30 of them; just the difference between two such numbers means
    // anything.
    int DiaComercial() const { return Ano * 360 + Mes * 30 + Dia; }

    quint16 Ano, Mes, Dia;
};

/// From February's last day to the day before another February's last: a whole number of years.
bool SonAnosDeFebrero(QDate inicio, QDate fin)
{
    // 28 February 2023 to 28 February 2024 qualifies, because 2024 has a 29th.
    return inicio.month() == Febrero && inicio.day() == inicio.daysInMonth() && fin.month() == Febrero &&
           fin.day() == fin.daysInMonth() - 1;
}

/// The two counts differ only in what they make of a start at February's end.
enum class Conteo { Normal, Consolidado };

qint32 DiasComerciales(QDate inicio, QDate fin, Conteo conteo)
{
    const bool deFebrero = SonAnosDeFebrero(inicio, fin);
    Partes desde(inicio);
    Partes hasta(deFebrero ? fin.addDays(1) : fin);
    // A start at February's end becomes day 30 only here. From 28 February 2023 to 28 February
    // 2024 the end moves to the 29th and then to 30; Normal also raises the start to 30 and gives
    // 360, while Consolidado leaves it at 28 and gives 362.
    if (deFebrero && conteo == Conteo::Normal)
        TDtmGnLibre::ValidarLimFecCalCom(desde.Ano, desde.Mes, desde.Dia);
    else
        TDtmGnLibre::ValidarLimFecCalComInic(desde.Ano, desde.Mes, desde.Dia);
    TDtmGnLibre::ValidarLimFecCalCom(hasta.Ano, hasta.Mes, hasta.Dia);
    // Adding 1 makes both ends count: 15 to 31 January is 30 - 15 + 1 = 16. An end already moved a
    // day ahead has that day included.
    return hasta.DiaComercial() - desde.DiaComercial() + (deFebrero ? 0 : 1);
}

/// Exact to the millisecond, so that equal times of day are whole days apart.
double DiasReales(DateTime inicio, DateTime fin)
{
    return std::round((fin - inicio) * DateTime::MillisecondsPerDay) / DateTime::MillisecondsPerDay;
}

qint32 ContarDias(DateTime inicio, DateTime fin, const QString& calendario, Conteo conteo)
{
    if (calendario.startsWith(u'C'))
        return DiasComerciales(FechaDe(inicio), FechaDe(fin), conteo);
    if (!calendario.startsWith(u'A'))
        return 0;
    const double dias = DiasReales(inicio, fin);
    // From the 10th back to the 8th, Normal gives 2 + 1 = 3 and Consolidado -2 + 1 = -1. The
    // conversion drops a part of a day, so 2.5 days give 3.
    return qint32((conteo == Conteo::Normal ? std::abs(dias) : dias) + 1);
}

int Dias31Entre(QDate inicio, QDate fin)
{
    int dias = 0;
    for (QDate dia = inicio; dia <= fin; dia = dia.addDays(1))
        dias += dia.day() == 31;
    return dias;
}

} // namespace

void TDtmGnLibre::ValidarLimFecCalComInic(quint16& /*pWoYear*/, quint16& /*pWoMonth*/, quint16& pWoDay)
{
    if (pWoDay == 31)
        pWoDay = 30;
}

void TDtmGnLibre::ValidarLimFecCalCom(quint16& pWoYear, quint16& pWoMonth, quint16& pWoDay)
{
    // The leap year decides which day is February's last: the 28th becomes 30 in 2023 but stays 28
    // in 2024.
    const int finDeFebrero = EsBisiesto(pWoYear) ? 29 : 28;
    if (pWoDay == (pWoMonth == Febrero ? finDeFebrero : 31))
        pWoDay = 30;
}

qint32 TDtmGnLibre::DiasEntre(DateTime pDTFechaIni, DateTime pDTFechaFin, const QString& pStTipoDeCalentario)
{
    return ContarDias(pDTFechaIni, pDTFechaFin, pStTipoDeCalentario, Conteo::Normal);
}

qint32 TDtmGnLibre::DiasEntreConsol(DateTime pDTFechaIni, DateTime pDTFechaFin,
                                    const QString& pStTipoDeCalentario)
{
    return ContarDias(pDTFechaIni, pDTFechaFin, pStTipoDeCalentario, Conteo::Consolidado);
}

TArrayVar TDtmGnLibre::IntersecRangNum(const Variant& pVrRango1Izq, const Variant& pVrRango1Der,
                                       const Variant& pVrRango2Izq, const Variant& pVrRango2Der)
{
    // The larger start and the smaller end bound the overlap: 1 to 10 and 5 to 20 give 5 to 10.
    // Ranges that merely touch give a single point.
    const Variant& izquierda = std::max(pVrRango1Izq, pVrRango2Izq);
    const Variant& derecha = std::min(pVrRango1Der, pVrRango2Der);
    return izquierda <= derecha ? TArrayVar{izquierda, derecha} : TArrayVar{Null, Null};
}

DateTime TDtmGnLibre::EncodeDateC(int pSmAno, int pSmMes, int pSmDia)
{
    // Rounding down, rather than toward zero, is what makes months below 1 work: month 0 of 2023
    // carries -1 and becomes December 2022, and month 14 carries 1 and becomes February 2024.
    const int acarreo = int(std::floor((pSmMes - 1.0) / 12));
    const int ano = pSmAno + acarreo;
    const int mes = pSmMes - acarreo * 12;
    return DateTime::FromDate(ano, mes,
                              pSmDia > 31 ? pSmDia : std::min(pSmDia, QDate(ano, mes, 1).daysInMonth()));
}

DateTime TDtmGnLibre::SumaAFecha(int pSmCantidad, QChar pChUnidad, DateTime pTDFecha, bool pBoAjusteUnDia)
{
    // The extra day comes before the unit: 31 January 2023 plus one month is 28 February, but with
    // the adjustment it is 1 March.
    const DateTime base = pBoAjusteUnDia ? pTDFecha + 1 : pTDFecha;
    switch (pChUnidad.toUpper().unicode()) {
    case 'D': return base + pSmCantidad;
    case 'S': return base + 7.0 * pSmCantidad;
    case 'M': return EncodeDateC(Year(base), Month(base) + pSmCantidad, Day(base));
    case 'A':
    case 'Y': return EncodeDateC(Year(base) + pSmCantidad, Month(base), Day(base));
    default: throw Exception("Unidad de Tiempo inválida para la función SumaAFecha");
    }
}

DateTime TDtmGnLibre::SumaAFechaComerc(int pSmCantidad, QChar pChUnidad, DateTime pTDFecha,
                                       bool pBoAjusteUnDia, QChar pChTipoCalen)
{
    const DateTime fin = SumaAFecha(pSmCantidad, pChUnidad, pTDFecha, pBoAjusteUnDia);
    if (pChUnidad.toUpper() != u'D' || pChTipoCalen != u'C')
        return fin;
    // Subtracting the amount again gives the start with its adjustment included. 30 January 2023
    // plus 5 days is 4 February; one 31st lies between, so the result is 5 February.
    return fin + Dias31Entre(FechaDe(fin - pSmCantidad), FechaDe(fin));
}

bool TDtmGnLibre::EsFecha(const Variant& pVrFecha)
{
    return pVrFecha.TryAsDateTime().has_value();
}

quint16 TDtmGnLibre::Year(DateTime pTDFecha)
{
    return Partes(FechaDe(pTDFecha)).Ano;
}

quint16 TDtmGnLibre::Month(DateTime pTDFecha)
{
    return Partes(FechaDe(pTDFecha)).Mes;
}

quint16 TDtmGnLibre::Day(DateTime pTDFecha)
{
    return Partes(FechaDe(pTDFecha)).Dia;
}

DateTime TDtmGnLibre::EneroPrimero(DateTime pTDFecha)
{
    return DateTime::FromDate(Year(pTDFecha), 1, 1);
}

DateTime TDtmGnLibre::DiciembreUltimo(DateTime pTDFecha)
{
    return DateTime::FromDate(Year(pTDFecha), 12, 31);
}

DateTime TDtmGnLibre::PrimerDiaDelMes(DateTime pTDFecha)
{
    return DateTime::FromDate(Year(pTDFecha), Month(pTDFecha), 1);
}

DateTime TDtmGnLibre::UltimoDiaDelMes(DateTime pTDFecha)
{
    // Day 31 relies on EncodeDateC to stop at the month's real end.
    return EncodeDateC(Year(pTDFecha), Month(pTDFecha), 31);
}

bool TDtmGnLibre::EsBisiesto(quint16 Year)
{
    return QDate::isLeapYear(Year);
}

QString TDtmGnLibre::FormatearFecha(DateTime pTDFecha, const QString& pStFormato)
{
    return FormatDateTime(pStFormato.toLower(), pTDFecha);
}

QString TDtmGnLibre::NombreMes(int pSmMes, QChar pChTipo)
{
    static constexpr std::array meses{"ENERO", "FEBRERO", "MARZO",      "ABRIL",   "MAYO",      "JUNIO",
                                      "JULIO", "AGOSTO",  "SEPTIEMBRE", "OCTUBRE", "NOVIEMBRE", "DICIEMBRE"};
    if (pSmMes < 1 || pSmMes > 12)
        return {};
    const QString nombre = meses[pSmMes - 1];
    return pChTipo == u'C' ? nombre : nombre.first(3);
}
