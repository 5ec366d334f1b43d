#pragma once

#include <QImage>
#include <QPageLayout>
#include <QTextLayout>

#include <memory>

class QPainter;

/// Pages are measured in tenths of a point: text then breaks at the same places on every device.
inline constexpr double ReportUnitsPerInch = 720;

/// One line of a wrapped paragraph.
struct PlacedLine {
    std::shared_ptr<const QTextLayout> Paragraph;
    int Number = 0;
    /// Where the paragraph would begin if all of it were on this page.
    QPointF Origin;

    QTextLine Line() const { return Paragraph->lineAt(Number); }
    QRectF Box() const { return Line().rect().translated(Origin); }
};

struct PlacedPicture {
    QRectF Box;
    QImage Picture;
};

struct PlacedFill {
    QRectF Box;
    QColor Colour;
};

/// Its positions count from the paper's top left corner.
struct ReportPage {
    QList<PlacedFill> Fills;
    QList<PlacedPicture> Pictures;
    QList<PlacedLine> Lines;

    /// Where the text stands on this page, in any letter case; one box for each line that it touches.
    QList<QRectF> Find(const QString& text) const;
    /// The painter measures in report units.
    void Paint(QPainter& painter, const QString& highlighted) const;
};

/// A report cut into pages, which no longer needs its datasets.
struct PreparedReport {
    QPageLayout Paper;
    QList<ReportPage> Pages;

    /// Page by page, without tags; a wrapped paragraph is one line, on the page where it begins.
    QString Text() const;
};
