#pragma once

#include <QDateTime>

#include <compare>
#include <optional>

/// Local days since 1899-12-30; the fraction is the time of day, also before that date.
struct DateTime {
    static constexpr qint64 MillisecondsPerDay = 86'400'000;

    constexpr DateTime() = default;
    constexpr explicit DateTime(double days) : Days(days) {}
    explicit DateTime(QDate date, QTime time = QTime(0, 0));

    /// Raises when the parts make no date of the years 1 to 9999.
    static DateTime FromDate(int year, int month, int day);

    /// An empty date field reads as day 0.
    bool IsSet() const { return Days > 0; }
    DateTime DatePart() const;
    /// Rounded to the millisecond. The date is invalid outside the years 1 to 9999.
    QDate ToQDate() const;
    QTime ToQTime() const;

    friend auto operator<=>(DateTime, DateTime) = default;
    friend DateTime operator+(DateTime date, double days) { return DateTime(date.Days + days); }
    friend DateTime operator-(DateTime date, double days) { return DateTime(date.Days - days); }
    friend double operator-(DateTime end, DateTime start) { return end.Days - start.Days; }

    double Days = 0;
};

/// The form that the database stores: "2024-03-05", "2024-03-05 08:07:09" or "2024-03-05 08:07:09.500",
/// the shortest that loses nothing. These texts sort like the dates.
QString ToIsoText(DateTime value);
/// Reads those three forms, also with "T" for the blank and without the seconds.
std::optional<DateTime> TryFromIsoText(QStringView text);
