/*
 * Writes numbers as text by a pattern, and reads them back. FormatFloat picks one of the pattern's
 * sections, NumberPattern parses it, ScaledDigits rounds the number to a plain run of digits, and
 * Apply cuts that run into whole part and decimals and adds separators and literals. TryStrToFloat
 * reads a bare number, while TryReadTypedNumber first takes off the currency symbol and the
 * thousand separators. Both directions use the separators of the current format settings.
 */
#include "platform/runtime/Exception.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

#include <QRegularExpression>

#include <cmath>

namespace {

constexpr int SignificantDigits = 15;

/// One section of a number pattern.
struct NumberPattern {
    explicit NumberPattern(const QString& section)
    {
        bool inFraction = false;
        QChar quote;
        for (const QChar character : section) {
            // Literals before the first digit sign go in front of the number; those after it, even
            // between digit signs, go behind it.
            QString& literal = HasDigits ? Suffix : Prefix;
            if (!quote.isNull()) {
                if (character == quote)
                    quote = QChar();
                else
                    literal += character;
            } else if (character == u'\'' || character == u'"') {
                quote = character;
            } else if (character == u'.') {
                inFraction = true;
            } else if (character == u',') {
                Grouped = true;
            } else if (character == u'0' || character == u'#') {
                AddDigit(character == u'0', inFraction);
            } else {
                literal += character;
            }
        }
    }

    void AddDigit(bool always, bool inFraction)
    {
        HasDigits = true;
        if (!inFraction) {
            // A "#" counts once a "0" has come before it: "#,##0" asks for at least one whole
            // digit, "0,000" for four.
            if (always || LeastWhole > 0)
                ++LeastWhole;
            return;
        }
        ++MostDecimals;
        // A "0" also makes the decimals before it obligatory: "0.0#" needs one of its two
        // decimals, "0.#0" needs both.
        if (always)
            LeastDecimals = MostDecimals;
    }

    QString Prefix;
    QString Suffix;
    bool HasDigits = false;
    bool Grouped = false;
    int LeastWhole = 0;
    int LeastDecimals = 0;
    int MostDecimals = 0;
};

/// The digits of magnitude × 10^decimals, without leading zeros. It rounds the decimal form, so that 2.675,
/// which no double holds, goes up like any other half.
QString ScaledDigits(double magnitude, int decimals)
{
    const QString scientific = QString::number(magnitude, 'e', SignificantDigits - 1);
    const QString digits = scientific.section(u'e', 0, 0).remove(u'.');
    // How many digits stand before the cut. For 2.675 and two decimals it is 0 + 1 + 2 = 3: "267"
    // is kept, the next digit is 5, and the result is "268". For 0.005 it is 0, and the 5 still
    // rounds up to "1"; below 0 nothing can round up.
    const int kept = scientific.section(u'e', 1).toInt() + 1 + decimals;
    if (magnitude == 0 || kept < 0)
        return {};
    // There is nothing left to round here. Past this line the index of the next digit is in range,
    // and the kept digits fit a qint64.
    if (kept >= SignificantDigits)
        return digits.leftJustified(kept, u'0');
    const qint64 rounded = digits.first(kept).toLongLong() + (digits[kept] >= u'5' ? 1 : 0);
    // A number that rounds to nothing gives an empty text, by which Apply knows to leave out the
    // minus sign.
    return rounded == 0 ? QString() : QString::number(rounded);
}

QString Apply(const NumberPattern& pattern, double magnitude, bool minus)
{
    if (!pattern.HasDigits)
        return pattern.Prefix;

    const QString scaled = ScaledDigits(magnitude, pattern.MostDecimals);
    // The zeros make the run long enough to cut: under "0.00", 0.05 comes as "5" and becomes
    // "005", that is "0" and "05".
    const QString digits = scaled.rightJustified(pattern.LeastWhole + pattern.MostDecimals, u'0');
    QString whole = digits.chopped(pattern.MostDecimals);
    QString fraction = digits.last(pattern.MostDecimals);
    while (fraction.size() > pattern.LeastDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    if (!fraction.isEmpty())
        fraction.prepend(Formats().DecimalSeparator);
    // Working from the right keeps the remaining positions true while separators go in: "1234567"
    // is split at 4, then at 1.
    if (pattern.Grouped)
        for (qsizetype position = whole.size() - 3; position > 0; position -= 3)
            whole.insert(position, Formats().ThousandSeparator);
    return (minus && !scaled.isEmpty() ? "-" : "") + pattern.Prefix + whole + fraction + pattern.Suffix;
}

} // namespace

QString FloatToStr(double value)
{
    return QString::number(value == 0 ? 0 : value, 'g', SignificantDigits)
        .replace(u'.', Formats().DecimalSeparator);
}

QString FormatFloat(const QString& pattern, double value)
{
    const QStringList sections = pattern.split(u';');
    const qsizetype own = value < 0 ? 1 : value == 0 ? 2 : 0;
    // The sections serve positive, negative and zero values in that order, and a missing or empty
    // one falls back to the first. A negative section of its own brings its own sign: -5 is "(5)"
    // under "0;(0)" but "-5" under "0".
    const qsizetype chosen = sections.value(own).isEmpty() ? 0 : own;
    if (sections[chosen].isEmpty() || !std::isfinite(value))
        return FloatToStr(value);
    return Apply(NumberPattern(sections[chosen]), std::abs(value), value < 0 && chosen == 0);
}

QString FormatMoney(double value)
{
    // The quotes keep a point or comma in the symbol from being read as a pattern sign.
    return FormatFloat('"' + Formats().CurrencySymbol + " \"#,##0.00", value);
}

std::optional<double> TryStrToFloat(QStringView text)
{
    QString plain = text.trimmed().toString();
    for (QChar& character : plain) {
        if (character == Formats().DecimalSeparator)
            character = u'.';
        else if (!QStringView(u"0123456789+-eE").contains(character))
            return {};
    }
    bool valid = false;
    const double number = plain.toDouble(&valid);
    return valid ? std::optional(number) : std::nullopt;
}

double StrToFloat(const QString& text)
{
    // Variant reads the text through TryStrToFloat and raises if that fails, also for an empty
    // text.
    return Variant(text).AsFloat();
}

std::optional<qint32> TryStrToInt(QStringView text)
{
    bool valid = false;
    const qint32 number = text.toInt(&valid);
    return valid ? std::optional(number) : std::nullopt;
}

qint32 StrToInt(const QString& text)
{
    if (const auto number = TryStrToInt(text))
        return *number;
    throw Exception(QuotedStr(text) + " no es un número entero válido.");
}

std::optional<double> TryReadTypedNumber(const QString& text)
{
    const auto escaped = [](const QString& literal) { return QRegularExpression::escape(literal); };
    const FormatSettings& formats = Formats();
    // Only whole groups: under a decimal comma, "1.5" is a slip and must not become 15.
    const QRegularExpression number(
        QRegularExpression::anchoredPattern(R"(([-+]?)\s*(?:%1\s*)?(\d*|[1-9]\d{0,2}(?:%2\d{3})+)(%3\d*)?)")
            .arg(escaped(formats.CurrencySymbol), escaped(formats.ThousandSeparator),
                 escaped(formats.DecimalSeparator)));
    const QRegularExpressionMatch match = number.match(Trim(text));
    if (!match.hasMatch())
        return {};
    // The pattern lets a lone sign or symbol through, and TryStrToFloat refuses it for want of
    // digits.
    return TryStrToFloat(match.captured(1) + match.captured(2).remove(formats.ThousandSeparator) +
                         match.captured(3));
}
