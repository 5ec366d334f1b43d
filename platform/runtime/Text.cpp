#include "platform/runtime/Text.h"

#include <algorithm>

namespace {

bool IsSpace(QChar character)
{
    return character <= u' ';
}

/// What a regular expression takes for a blank.
bool IsAsciiBlank(QChar character)
{
    return character == u' ' || (character >= u'\t' && character <= u'\r');
}

struct CommaItem {
    QString Text;
    /// Its comma, or the end of the text.
    qsizetype End = 0;
};

/// The item that begins at the position. Each item is read once, so a list takes time in proportion to its
/// length: a quote left open to the end can only be the first of its kind, since the opening quote of any
/// later item would be one of a pair within it.
CommaItem ReadCommaItem(const QString& text, qsizetype position)
{
    const qsizetype size = text.size();
    const auto commaFrom = [&](qsizetype from) {
        const qsizetype comma = text.indexOf(u',', from);
        return comma < 0 ? size : comma;
    };
    while (position < size && IsAsciiBlank(text[position]))
        ++position;
    if (position < size && text[position] == u'"') {
        // A doubled quote stands for one; any other closes the text.
        qsizetype closing = position + 1;
        while (closing < size) {
            if (text[closing] != u'"')
                ++closing;
            else if (closing + 1 < size && text[closing + 1] == u'"')
                closing += 2;
            else
                break;
        }
        if (closing < size)
            return {text.sliced(position + 1, closing - position - 1)
                        .replace(QStringLiteral("\"\""), QStringLiteral("\"")),
                    commaFrom(closing + 1)};
    }
    const qsizetype comma = commaFrom(position);
    return {Trim(text.sliced(position, comma - position)), comma};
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

QString TextKey(QStringView text)
{
    return text.toString().toCaseFolded();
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

void AppendCommaItem(QString& list, const QString& item)
{
    const auto special = [](QChar character) {
        return IsSpace(character) || character == u',' || character == u'"';
    };
    if (!list.isEmpty())
        list += u',';
    list += item.isEmpty() || std::any_of(item.begin(), item.end(), special) ? Enclosed(item, u'"') : item;
}

QString JoinCommaText(const QStringList& items)
{
    QString list;
    for (const QString& item : items)
        AppendCommaItem(list, item);
    return list;
}

void ForEachCommaItem(const QString& text, const std::function<void(QString)>& take)
{
    if (text.isEmpty())
        return;
    for (qsizetype position = 0; position <= text.size();) {
        CommaItem item = ReadCommaItem(text, position);
        take(std::move(item.Text));
        position = item.End + 1;
    }
}

QStringList SplitCommaText(const QString& text)
{
    QStringList items;
    ForEachCommaItem(text, [&](QString item) { items << std::move(item); });
    return items;
}
