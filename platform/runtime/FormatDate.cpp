/*
 * Writes dates and times as text by a pattern of letter runs, and reads such text back.
 * FormatDateTime cuts the pattern into tokens and asks PartText for the value of a letter run.
 * DateToStr and TimeToStr hand it the patterns of the format settings, and DateTimeToStr joins
 * their results. An empty pattern leads from FormatDateTime to DateTimeToStr and so back again,
 * which is why a blank setting is replaced before the call.
 */
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

QString Padded(int number, qsizetype width)
{
    return QString::number(number).rightJustified(width, u'0');
}

/// The text for a run of one pattern letter, given in lower case; nothing for any other character.
std::optional<QString> PartText(char16_t letter, qsizetype count, QDate date, QTime time)
{
    const auto names = count == 3 ? QLocale::ShortFormat : QLocale::LongFormat;
    const auto spanish = [] { return QLocale(QLocale::Spanish, QLocale::Colombia); };
    const qsizetype width = std::min<qsizetype>(count, 2);
    switch (letter) {
    case u'd': return count > 2 ? spanish().dayName(date.dayOfWeek(), names) : Padded(date.day(), width);
    case u'm': return count > 2 ? spanish().monthName(date.month(), names) : Padded(date.month(), width);
    // One or two letters give the last two digits, so 2049 becomes "49"; from three letters on the
    // year has four.
    case u'y': return count > 2 ? Padded(date.year(), 4) : Padded(date.year() % 100, 2);
    case u'h': return Padded(time.hour(), width);
    case u'n': return Padded(time.minute(), width);
    case u's': return Padded(time.second(), width);
    case u'z': return Padded(time.msec(), count > 1 ? 3 : 1);
    default: return {};
    }
}

} // namespace

QString FormatDateTime(const QString& pattern, DateTime value)
{
    // Quoted text may lack its closing quote. The am/pm marker is tried before the single
    // character, or its "a" would be taken alone. The dot must match a line break too, which would
    // otherwise drop out of the result.
    static const QRegularExpression token(R"re("([^"]*)"?|'([^']*)'?|(am/pm)|(.)\4*)re",
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    if (pattern.isEmpty())
        return DateTimeToStr(value);

    const QDate date = value.ToQDate();
    QTime time = value.ToQTime();
    const bool afternoon = time.hour() >= 12;
    // Hour 0 becomes (0 + 11) % 12 + 1 = 12, and 13 becomes 1. The half of the day is read above,
    // before this step loses it.
    if (pattern.contains("am/pm", Qt::CaseInsensitive))
        time.setHMS((time.hour() + 11) % 12 + 1, time.minute(), time.second(), time.msec());

    QString text;
    bool afterHour = false;
    for (const QRegularExpressionMatch& match : token.globalMatch(pattern)) {
        if (match.hasCaptured(3)) {
            text += match.captured(3).section(u'/', afternoon, afternoon);
        } else if (match.hasCaptured(4)) {
            char16_t letter = match.capturedView(4).front().toLower().unicode();
            // In "hh:mm" the flag outlasts the colon, for which PartText has no value, so "mm"
            // gives the minutes; in "dd/mm" it gives the month.
            if (letter == u'm' && afterHour && match.capturedLength() <= 2)
                letter = u'n';
            const auto part = PartText(letter, match.capturedLength(), date, time);
            text += part.value_or(match.captured());
            if (part)
                afterHour = letter == u'h';
        } else {
            text += match.captured(1) + match.captured(2);
        }
    }
    return text;
}

QString DateToStr(DateTime value)
{
    const QString& pattern = Formats().ShortDateFormat;
    return FormatDateTime(IsBlank(pattern) ? FormatSettings().ShortDateFormat : pattern, value);
}

QString TimeToStr(DateTime value)
{
    const QString& pattern = Formats().LongTimeFormat;
    return FormatDateTime(IsBlank(pattern) ? FormatSettings().LongTimeFormat : pattern, value);
}

QString DateTimeToStr(DateTime value)
{
    return value.ToQTime() == QTime(0, 0) ? DateToStr(value) : DateToStr(value) + u' ' + TimeToStr(value);
}

std::optional<DateTime> TryStrToDateTime(const QString& text)
{
    static const QRegularExpression parts(QRegularExpression::anchoredPattern(
        R"((\d{1,4})[-/.](\d{1,2})[-/.](\d{1,4})(?:\s+(\d{1,2}):(\d{1,2})(?::(\d{1,2}))?)?)"));
    const QRegularExpressionMatch match = parts.match(Trim(text));
    if (!match.hasMatch())
        return {};

    const QString order = Trim(Formats().ShortDateFormat).toLower();
    const bool yearFirst = match.capturedLength(1) == 4;
    const bool monthFirst = order.startsWith(u'm');
    // With "mm/dd/yyyy" in the settings "03/05/2024" is 5 March, with "dd/mm/yyyy" 3 May;
    // "2024-03-05" is 5 March under both.
    const int yearAt = yearFirst ? 1 : 3;
    const int monthAt = !yearFirst && monthFirst ? 1 : 2;
    const int dayAt = yearFirst ? 3 : monthFirst ? 2 : 1;

    // A group that took no part in the match reads as 0, so a date without a time means midnight.
    const auto number = [&](int group) { return match.capturedView(group).toInt(); };
    const QDate date(number(yearAt), number(monthAt), number(dayAt));
    const QTime time(number(4), number(5), number(6));
    // Guessing the century of "05/03/49" could make a birth date or an end date wrong by a hundred years.
    if (match.capturedLength(yearAt) != 4 || !date.isValid() || !time.isValid())
        return {};
    return DateTime(date, time);
}
