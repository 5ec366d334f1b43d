/*
 * Searches, paints and reads back the pages of a prepared report. Find and Text work from the same
 * placed lines that Paint draws. FindInLine looks at one wrapped line at a time, while TextLines
 * puts a page's paragraphs back together as plain text.
 */
#include "platform/report/PreparedReport.h"

#include "platform/runtime/Text.h"

#include <QPainter>

namespace {

QList<QRectF> FindInLine(const PlacedLine& placed, const QString& text)
{
    const QTextLine line = placed.Line();
    const int lineEnd = line.textStart() + line.textLength();
    const int length = int(text.size());
    // A match may begin on the line before, or end on the next.
    const QString searched = placed.Paragraph->text().left(lineEnd + length - 1);
    QList<QRectF> boxes;
    // Starts early enough to catch a match that has only its last letter on this line. For a line
    // that begins at 10 and a text of 4 letters, the search starts at 7, and the box is cut to
    // begin at 10.
    int from = std::max(line.textStart() - length + 1, 0);
    while ((from = int(searched.indexOf(text, from, Qt::CaseInsensitive))) >= 0) {
        QRectF box = line.rect();
        box.setLeft(line.cursorToX(std::max(from, line.textStart())));
        box.setRight(line.cursorToX(std::min(from + length, lineEnd)));
        boxes.append(box.translated(placed.Origin));
        from += length;
    }
    return boxes;
}

QStringList TextLines(const ReportPage& page)
{
    QStringList lines;
    std::optional<double> top;
    for (const PlacedLine& line : page.Lines) {
        if (line.Number > 0)
            continue;
        // Paragraphs that begin at exactly the same height, such as the columns of a row, share
        // one line. The optional is empty at first and so equals no height, which makes the first
        // paragraph start a line before lines.last() is ever used.
        if (std::exchange(top, line.Origin.y()) == line.Origin.y())
            lines.last() += "    " + line.Paragraph->text();
        else
            lines.append(line.Paragraph->text());
    }
    return lines;
}

} // namespace

QList<QRectF> ReportPage::Find(const QString& text) const
{
    QList<QRectF> boxes;
    if (!text.isEmpty())
        for (const PlacedLine& line : Lines)
            boxes += FindInLine(line, text);
    return boxes;
}

void ReportPage::Paint(QPainter& painter, const QString& highlighted) const
{
    // The order matters: fills and highlights painted later would cover the text.
    for (const PlacedFill& fill : Fills)
        painter.fillRect(fill.Box, fill.Colour);
    for (const QRectF& match : Find(highlighted))
        painter.fillRect(match, Qt::yellow);
    for (const PlacedPicture& picture : Pictures)
        painter.drawImage(picture.Box, picture.Picture);
    for (const PlacedLine& line : Lines)
        line.Line().draw(&painter, line.Origin);
}

QString PreparedReport::Text() const
{
    QStringList pages;
    for (const ReportPage& page : Pages)
        pages.append(JoinLines(TextLines(page)));
    return pages.join("\r\n");
}
