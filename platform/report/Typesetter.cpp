/*
 * Turns a band's objects into lines and pictures with positions in report units, counted from the
 * band's top left corner. Fill takes the objects in order, substitutes their expressions through
 * the caller's evaluator, and passes each to AddText or AddPicture. An object that outgrows its
 * box pushes down those designed below it and stretches the band. The caller then moves the result
 * to its place on a page.
 */
#include "platform/report/Typesetter.h"

#include "platform/report/Markup.h"

#include <QRegularExpression>

namespace {

constexpr double UnitsPerMillimetre = ReportUnitsPerInch / 25.4;
// Ten units to a point, so a 10-point font is 100 units high.
constexpr double UnitsPerPoint = ReportUnitsPerInch / 72;
/// Between a box and its text.
constexpr QMarginsF Gap = QMarginsF(0.5, 0.3, 0.5, 0.3) * UnitsPerMillimetre;

/// In a single pass: brackets inside a value are no expression.
QString Substitute(const QString& content, const Typesetter::Evaluator& evaluate)
{
    // Needs at least one character between the brackets, so "[]" prints as it stands.
    static const QRegularExpression expression(R"(\[([^\]]+)\])");
    QString text;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : expression.globalMatch(content)) {
        text += content.sliced(done, match.capturedStart() - done) + evaluate(match.captured(1)).AsString();
        done = match.capturedEnd();
    }
    return text + content.sliced(done);
}

// Stacks the lines from 0 downwards, so the last one's bottom is the paragraph's height. Empty
// text still gets one line, which keeps a blank line's height and gives AddText a last line to
// measure.
std::shared_ptr<QTextLayout> BreakIntoLines(const Paragraph& paragraph, const QFont& font,
                                            ReportObject::Options style, double width)
{
    QTextOption option(style & ReportObject::RightAligned ? Qt::AlignRight : Qt::AlignLeft);
    option.setWrapMode(style & ReportObject::Grows ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                   : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    auto layout = std::make_shared<QTextLayout>(paragraph.Text, font);
    layout->setTextOption(option);
    layout->setFormats(paragraph.Formats);
    layout->beginLayout();
    double top = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition({0, top});
        top += line.height();
    }
    layout->endLayout();
    return layout;
}

bool IsAbove(const QRectF& upper, const QRectF& lower)
{
    // Boxes that touch top to bottom count as one above the other, but those that only share a
    // side edge don't: a box from 0 to 50 across pushes nothing that starts at 50.
    return upper.bottom() <= lower.top() && upper.left() < lower.right() && lower.left() < upper.right();
}

} // namespace

QRectF PrintableArea(const QPageLayout& paper)
{
    // Leaves out the margins but still counts from the paper's corner: margins of 36 points put
    // the area's top left at 360, 360.
    const QRectF points = paper.paintRect(QPageLayout::Point);
    return {points.topLeft() * UnitsPerPoint, points.size() * UnitsPerPoint};
}

// A layout made for 190 mm of printable width gets a ratio of about 1.46 on 277 mm. InUnits
// applies it across only; heights and font sizes stay as designed.
Typesetter::Typesetter(const ReportLayout& layout, const QPageLayout& paper)
    : fontFamily_(layout.FontFamily),
      widthRatio_(PrintableArea(paper).width() / PrintableArea(layout.Page).width())
{
}

FilledBand Typesetter::Fill(const ReportBand& band, const Evaluator& evaluate)
{
    FilledBand filled{band.Height * UnitsPerMillimetre};
    // For each object so far, how much lower than designed it ends.
    QList<double> overhangs;
    for (const ReportObject& object : band.Objects) {
        double push = 0;
        // Compares the boxes as designed, not as pushed. The largest overhang counts and not the
        // sum, since objects side by side grow next to each other.
        for (qsizetype i = 0; i < overhangs.size(); ++i)
            if (IsAbove(band.Objects[i].Box, object.Box))
                push = std::max(push, overhangs[i]);
        const QRectF box = InUnits(object.Box).translated(0, push);
        double height = box.height();
        // A picture's content must be one expression in brackets, which are cut off here. It skips
        // Substitute, which would turn the bytes into text.
        if (object.Style & ReportObject::Picture)
            AddPicture(filled, box, evaluate(object.Content.sliced(1).chopped(1)).AsBytes());
        else
            height = AddText(filled, box, object, Substitute(object.Content, evaluate));
        // Includes the object's own push, so the shift is handed down. If A ends 200 lower than
        // designed, B below it moves by 200, and C below B does too, even if B doesn't grow.
        overhangs.append(push + height - box.height());
        filled.Height = std::max(filled.Height, box.top() + height);
    }
    return filled;
}

QRectF Typesetter::InUnits(const QRectF& millimetres) const
{
    return QTransform::fromScale(UnitsPerMillimetre * widthRatio_, UnitsPerMillimetre).mapRect(millimetres);
}

QFont Typesetter::FontOf(const ReportObject& object) const
{
    QFont font(fontFamily_);
    font.setStyleHint(QFont::SansSerif);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Set in pixels because one layout unit is one pixel here; a size in points would depend on
    // the device's resolution.
    font.setPixelSize(qRound(object.Points * UnitsPerPoint));
    font.setBold(object.Style & ReportObject::Bold);
    font.setItalic(object.Style & ReportObject::Italic);
    return font;
}

void Typesetter::AddPicture(FilledBand& band, const QRectF& box, const QByteArray& bytes)
{
    // A picture repeated on many pages, such as one in the header, is decoded once. Bytes that
    // can't be decoded are kept as a null image, and their box stays blank.
    if (!pictures_.contains(bytes))
        pictures_.insert(bytes, QImage::fromData(bytes));
    const QImage picture = pictures_.value(bytes);
    if (picture.isNull())
        return;
    QRectF fitted({}, picture.size().toSizeF().scaled(box.marginsRemoved(Gap).size(), Qt::KeepAspectRatio));
    fitted.moveCenter(box.center());
    band.Pictures.append({fitted, picture});
}

double Typesetter::AddText(FilledBand& band, const QRectF& box, const ReportObject& object,
                           const QString& text) const
{
    const QRectF inner = box.marginsRemoved(Gap);
    const QFont font = FontOf(object);
    QList<PlacedLine> lines;
    double height = 0;
    for (const Paragraph& paragraph :
         object.Style& ReportObject::Tags ? TaggedParagraphs(text) : PlainParagraphs(text)) {
        const auto layout = BreakIntoLines(paragraph, font, object.Style, inner.width());
        // All lines of a paragraph get the same origin, because each line already knows its own
        // offset inside the layout. They share that layout, which lives as long as any of them is
        // kept.
        for (int number = 0; number < layout->lineCount(); ++number)
            lines.append({layout, number, inner.topLeft() + QPointF(0, height)});
        height += lines.last().Line().rect().bottom();
    }
    if (object.Style & ReportObject::VerticallyCentred)
        for (PlacedLine& line : lines)
            line.Origin.ry() += std::max(inner.height() - height, 0.0) / 2;
    band.Lines += lines;
    // Fill takes the excess over the box's height as the overhang, so the gaps around the text
    // count too.
    return std::max(box.height(), height + Gap.top() + Gap.bottom());
}
