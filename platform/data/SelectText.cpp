/*
 * Splits a SELECT into its column list, the text before the WHERE, the condition and the later
 * clauses, and puts it together again with more conditions. Keywords are sought in an outline as
 * long as the text, so that a place found there cuts the real text at the same spot. The
 * constructor does all the splitting; ColumnFor and Where only read the parts.
 */
#include "platform/data/SelectText.h"

#include "platform/runtime/Text.h"

#include <QRegularExpression>

namespace {

QRegularExpression Pattern(const QString& text)
{
    return QRegularExpression(text, QRegularExpression::CaseInsensitiveOption |
                                        QRegularExpression::DotMatchesEverythingOption);
}

/// A statement without its comments, and its outline: the same, with the literals and whatever stands in
/// parentheses blotted out.
struct Outlined {
    explicit Outlined(const QString& sql);

    /// The end of the text when it isn't there.
    qsizetype Find(const QRegularExpression& keyword) const
    {
        const qsizetype place = Outline.indexOf(keyword);
        return place < 0 ? Outline.size() : place;
    }

    QString Text;
    QString Outline;
};

Outlined::Outlined(const QString& sql) : Text(sql), Outline(sql)
{
    // Whichever starts first wins: a -- inside a literal belongs to the literal, and a quote
    // inside a comment to the comment. Only a comment sets group 1. A doubled quote, as in 'a''b',
    // matches as two literals side by side.
    static const auto quotedOrComment = Pattern(R"('[^']*+'|"[^"]*+"|(--[^\r\n]*+|/\*.*?\*/))");
    for (const auto& match : quotedOrComment.globalMatch(sql)) {
        const bool comment = match.hasCaptured(1);
        const QString blot(match.capturedLength(), comment ? u' ' : u'#');
        Outline.replace(match.capturedStart(), blot.size(), blot);
        if (comment)
            Text.replace(match.capturedStart(), blot.size(), blot);
    }

    int depth = 0;
    for (QChar& character : Outline) {
        const int opened = character == u'(' ? 1 : character == u')' ? -1 : 0;
        // The depth changes only after the test, so the closing parenthesis is blotted too:
        // COUNT(*) becomes COUNT###.
        if (depth > 0 || opened > 0)
            character = u'#';
        depth += opened;
    }
}

QStringList SelectList(const Outlined& sql)
{
    static const auto list = Pattern(R"(\bSELECT\s+(?:(?:DISTINCT|ALL)\b)?(.*?)\bFROM\b)");
    const auto match = list.match(sql.Outline);
    QStringList columns;
    qsizetype start = match.capturedStart(1);
    // Commas within parentheses or literals are blotted by now, so only those between columns
    // split the list.
    for (const QStringView item : match.capturedView(1).split(u',')) {
        columns << sql.Text.mid(start, item.size()).trimmed();
        start += item.size() + 1;
    }
    return columns;
}

} // namespace

SelectText::SelectText(const QString& sql)
{
    static const auto where = Pattern(R"(\bWHERE\b)");
    static const auto laterClause = Pattern(R"(\b(GROUP\s+BY|HAVING|ORDER\s+BY|LIMIT)\b|;)");

    const Outlined outlined(sql);
    const qsizetype end = outlined.Find(laterClause);
    // Without a WHERE both places are the same, and the condition is empty.
    const qsizetype start = std::min(outlined.Find(where), end);
    columns_ = SelectList(outlined);
    head_ = outlined.Text.left(start).trimmed();
    condition_ = outlined.Text.mid(start, end - start);
    tail_ = outlined.Text.mid(end).trimmed();
}

QString SelectText::ColumnFor(const QString& fieldName) const
{
    static const auto plain = Pattern(R"(^(?:\w+\.)?(\w+)$)");
    // For "S.PRICE * 2 AS TOTAL", TOTAL gives "(S.PRICE * 2)", since a WHERE can't count on
    // knowing the alias. What precedes the alias must end like an operand, or "A + B" would pass
    // for "A +" named B.
    static const auto aliased = Pattern(R"(^(.*?[\w)'])\s+(?:AS\s+)?(\w+)$)");
    static const auto everything = Pattern(R"(^(\w+\.)?\*$)");

    for (const QString& column : columns_) {
        if (SameText(plain.match(column).capturedView(1), fieldName))
            return column;
        if (const auto match = aliased.match(column); SameText(match.capturedView(2), fieldName))
            return '(' + match.captured(1) + ')';
    }
    // A * doesn't tell its columns, so a plain name is taken on trust.
    return columns_.indexOf(everything) >= 0 && plain.match(fieldName).hasMatch() ? fieldName : QString();
}

QString SelectText::Where(const QStringList& conditions) const
{
    static const auto lead = Pattern(R"(^\s*(AND|WHERE)\b)");

    QStringList terms;
    // Each term gets its own parentheses, so that an OR stays inside it: "A=1 OR B=2" and "C=3"
    // give (A=1 OR B=2) AND (C=3).
    for (QString condition : QStringList{condition_} + conditions) {
        condition = condition.remove(lead).trimmed();
        if (!condition.isEmpty())
            terms << '(' + condition + ')';
    }

    QStringList lines{head_};
    if (!terms.isEmpty())
        lines << "WHERE " + terms.join("\r\n  AND ");
    if (!tail_.isEmpty())
        lines << tail_;
    return lines.join("\r\n");
}
