#include "platform/runtime/DateTime.h"

#include "platform/runtime/Exception.h"

#include <cmath>

namespace {

constexpr qint64 JulianDayOfOrigin = 2'415'019;
constexpr double FirstDay = -693'593;
constexpr double LastDay = 2'958'465;

struct DayAndTime {
    qint64 Day = 0;
    int Milliseconds = 0;
};

std::optional<DayAndTime> Split(double days)
{
    if (!(days > FirstDay - 1 && days < LastDay + 1))
        return {};
    const auto day = qint64(days);
    const qint64 milliseconds = std::llround(std::abs(days - double(day)) * DateTime::MillisecondsPerDay);
    if (milliseconds < DateTime::MillisecondsPerDay)
        return DayAndTime{day, int(milliseconds)};
    if (double(day) == LastDay)
        return DayAndTime{day, int(milliseconds - 1)};
    return DayAndTime{day + 1, 0};
}

/// The number that these characters spell; -1 unless all are digits.
int DigitsAt(QStringView text, qsizetype position, qsizetype count)
{
    int number = 0;
    for (const QChar character : text.sliced(position, count)) {
        if (character < u'0' || character > u'9')
            return -1;
        number = number * 10 + (character.unicode() - u'0');
    }
    return number;
}

QTime TimeFromIsoText(QStringView text)
{
    const bool hasSeconds = text.size() >= 8 && text[5] == u':';
    const bool hasMilliseconds = hasSeconds && text.size() == 12 && text[8] == u'.';
    if (text.size() != (hasMilliseconds ? 12 : hasSeconds ? 8 : 5) || text[2] != u':')
        return {};
    return {DigitsAt(text, 0, 2), DigitsAt(text, 3, 2), hasSeconds ? DigitsAt(text, 6, 2) : 0,
            hasMilliseconds ? DigitsAt(text, 9, 3) : 0};
}

} // namespace

DateTime::DateTime(QDate date, QTime time)
{
    if (!date.isValid() || !time.isValid())
        throw Exception("La fecha u hora no es válida.");
    const auto day = double(date.toJulianDay() - JulianDayOfOrigin);
    const double fraction = double(time.msecsSinceStartOfDay()) / MillisecondsPerDay;
    Days = day < 0 ? day - fraction : day + fraction;
}

DateTime DateTime::FromDate(int year, int month, int day)
{
    if (year < 1 || year > 9999 || !QDate::isValid(year, month, day))
        throw Exception(QString("%1/%2/%3 no es una fecha válida.").arg(day).arg(month).arg(year));
    return DateTime(QDate(year, month, day));
}

DateTime DateTime::DatePart() const
{
    const auto parts = Split(Days);
    return parts ? DateTime(double(parts->Day)) : *this;
}

QDate DateTime::ToQDate() const
{
    const auto parts = Split(Days);
    return parts ? QDate::fromJulianDay(JulianDayOfOrigin + parts->Day) : QDate();
}

QTime DateTime::ToQTime() const
{
    return QTime::fromMSecsSinceStartOfDay(Split(Days).value_or(DayAndTime()).Milliseconds);
}

QString ToIsoText(DateTime value)
{
    const QDate date = value.ToQDate();
    if (!date.isValid())
        throw Exception("La fecha está fuera del rango permitido.");
    const QTime time = value.ToQTime();
    if (time == QTime(0, 0))
        return date.toString(Qt::ISODate);
    return date.toString(Qt::ISODate) + u' ' + time.toString(time.msec() ? Qt::ISODateWithMs : Qt::ISODate);
}

std::optional<DateTime> TryFromIsoText(QStringView text)
{
    constexpr qsizetype DateLength = 10;
    if (text.size() < DateLength || text[4] != u'-' || text[7] != u'-')
        return {};
    const int year = DigitsAt(text, 0, 4);
    const QDate date(year, DigitsAt(text, 5, 2), DigitsAt(text, 8, 2));

    QTime time(0, 0);
    if (text.size() > DateLength) {
        if (text[DateLength] != u' ' && text[DateLength] != u'T')
            return {};
        time = TimeFromIsoText(text.sliced(DateLength + 1));
    }
    if (year < 1 || !date.isValid() || !time.isValid())
        return {};
    return DateTime(date, time);
}
