/*
 * Turns text into paragraphs, one for each line, either as it stands or with its b, i, u and br
 * tags turned into character formats and paragraph breaks.
 */
#include "platform/report/Markup.h"

#include "platform/runtime/Text.h"

#include <QRegularExpression>

namespace {

void Append(Paragraph& paragraph, QStringView text, const QTextCharFormat& format)
{
    // The range starts at the paragraph's length before the text is added: "a<b>c</b>" gives the
    // text "ac" and a bold range at 1 of length 1.
    if (!text.isEmpty() && format.propertyCount() > 0)
        paragraph.Formats.append({int(paragraph.Text.size()), int(text.size()), format});
    paragraph.Text += text;
}

void Apply(QTextCharFormat& format, QChar tag, bool opens)
{
    // Tags are not counted: one closing b ends bold however many were opened.
    switch (tag.toLower().unicode()) {
    case 'b': return format.setFontWeight(opens ? QFont::Bold : QFont::Normal);
    case 'i': return format.setFontItalic(opens);
    default: return format.setFontUnderline(opens);
    }
}

} // namespace

QList<Paragraph> PlainParagraphs(const QString& text)
{
    QList<Paragraph> paragraphs;
    for (const QString& line : SplitLines(text))
        paragraphs.append({line, {}});
    return paragraphs;
}

QList<Paragraph> TaggedParagraphs(const QString& text)
{
    static const QRegularExpression tags("<(/?)([biu])>|<br ?/?>", QRegularExpression::CaseInsensitiveOption);
    QList<Paragraph> paragraphs;
    // Declared outside the loop, so a tag left open goes on through later lines and br breaks.
    QTextCharFormat format;
    for (const QString& line : SplitLines(text)) {
        paragraphs.emplace_back();
        qsizetype done = 0;
        for (const QRegularExpressionMatch& tag : tags.globalMatch(line)) {
            Append(paragraphs.last(), QStringView(line).sliced(done, tag.capturedStart() - done), format);
            done = tag.capturedEnd();
            // Group 2 is the letter of b, i or u; a br leaves it unset and starts a new paragraph.
            if (tag.hasCaptured(2))
                Apply(format, tag.capturedView(2).front(), tag.capturedLength(1) == 0);
            else
                paragraphs.emplace_back();
        }
        Append(paragraphs.last(), QStringView(line).sliced(done), format);
    }
    return paragraphs;
}
