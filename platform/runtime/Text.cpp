#include "platform/runtime/Text.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

bool IsSpace(QChar character)
{
    return character <= u' ';
}

QString Enclosed(QString text, QChar quote)
{
    return quote + text.replace(quote, QString(2, quote)) + quote;
}

} // namespace

QString Trim(const QString& text)
{
    const auto first = std::find_if_not(text.begin(), text.end(), IsSpace);
    const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), IsSpace).base();
    return text.mid(first - text.begin(), last - first);
}

bool IsBlank(QStringView text)
{
    return std::all_of(text.begin(), text.end(), IsSpace);
}

QStringView Unpadded(QStringView text)
{
    qsizetype length = text.size();
    while (length > 0 && text[length - 1] == u' ')
        --length;
    return text.first(length);
}

QString UpperCase(QString text)
{
    for (QChar& character : text)
        if (character >= u'a' && character <= u'z')
            character = character.toUpper();
    return text;
}

bool SameText(QStringView left, QStringView right)
{
    return left.size() == right.size() && left.compare(right, Qt::CaseInsensitive) == 0;
}

QString QuotedStr(QString text)
{
    return Enclosed(std::move(text), u'\'');
}

QStringList SplitLines(const QString& text)
{
    QStringList lines = QString(text).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString JoinLines(const QStringList& lines)
{
    return lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n";
}

QString JoinCommaText(const QStringList& items)
{
    const auto special = [](QChar character) {
        return IsSpace(character) || character == u',' || character == u'"';
    };
    QStringList written;
    for (const QString& item : items)
        written << (item.isEmpty() || std::any_of(item.begin(), item.end(), special) ? Enclosed(item, u'"')
                                                                                     : item);
    return written.join(u',');
}

QStringList SplitCommaText(const QString& text)
{
    static const QRegularExpression item(R"re(^\s*(?:"((?:[^"]|"")*+)"[^,]*|([^,]*)))re");
    QStringList items;
    if (text.isEmpty())
        return items;
    for (qsizetype position = 0; position <= text.size();) {
        const QRegularExpressionMatch match = item.match(text.sliced(position));
        const bool quoted = match.hasCaptured(1);
        items << (quoted ? match.captured(1).replace("\"\"", "\"") : Trim(match.captured(2)));
        position += match.capturedLength() + 1;
    }
    return items;
}
