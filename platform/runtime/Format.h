#pragma once

#include "platform/runtime/Variant.h"

/// How numbers and dates are shown and typed. SQL and XML never follow these.
struct FormatSettings {
    QChar DecimalSeparator = u',';
    QChar ThousandSeparator = u'.';
    QString CurrencySymbol = "$";
    QString ShortDateFormat = "dd/MM/yyyy";
    QString LongTimeFormat = "hh:nn:ss";
};

/// The settings of the process, Colombian at first. Only the main thread changes them, between runs.
FormatSettings& Formats();

/// Puts the arguments, in order, for "%s", "%d" and "%.3d" (zero-padded); "%%" is a percent sign.
QString FormatWith(const QString& pattern, const VariantArray& arguments);

template <typename... Arguments>
QString Format(const QString& pattern, const Arguments&... arguments)
{
    return FormatWith(pattern, {Variant(arguments)...});
}

/// At most 15 significant digits and no grouping; whole numbers of up to 15 digits have no exponent.
QString FloatToStr(double value);
/// Patterns are made of "0", "#", "." and ",", between literal texts; ";" parts the forms for positive,
/// negative and zero. Halves round away from zero.
QString FormatFloat(const QString& pattern, double value);
/// "$ 2.500.000,00".
QString FormatMoney(double value);

/// A plain number, with no grouping.
std::optional<double> TryStrToFloat(QStringView text);
double StrToFloat(const QString& text);
std::optional<qint32> TryStrToInt(QStringView text);
qint32 StrToInt(const QString& text);
/// A number as a person types it: also with the currency symbol and with whole groups of thousands.
std::optional<double> TryReadTypedNumber(const QString& text);

/// Patterns, in either case: d dd ddd dddd, m mm mmm mmmm (minutes right after an hour), yy yyyy, h hh,
/// n nn, s ss, z zzz, am/pm, and literal text between quotes.
QString FormatDateTime(const QString& pattern, DateTime value);
QString DateToStr(DateTime value);
QString TimeToStr(DateTime value);
/// The date, and the time unless it is midnight.
QString DateTimeToStr(DateTime value);
/// A date in the order of the short format, with a four-digit year, and optionally a time.
std::optional<DateTime> TryStrToDateTime(const QString& text);
