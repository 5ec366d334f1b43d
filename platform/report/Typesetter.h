#pragma once

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportLayout.h"
#include "platform/runtime/Variant.h"

#include <functional>

/// A band with its values in place. Positions count from its top left, in report units.
struct FilledBand {
    double Height = 0;
    QList<PlacedPicture> Pictures;
    QList<PlacedLine> Lines;
};

/// Lays out the bands of a report for one page width.
class Typesetter {
public:
    /// The value of what stands between the brackets of an expression.
    using Evaluator = std::function<Variant(const QString& expression)>;

    Typesetter(const ReportLayout& layout, const QPageLayout& paper);

    FilledBand Fill(const ReportBand& band, const Evaluator& evaluate);

private:
    QRectF InUnits(const QRectF& millimetres) const;
    QFont FontOf(const ReportObject& object) const;
    void AddPicture(FilledBand& band, const QRectF& box, const QByteArray& bytes);
    /// Returns the height that the object takes.
    double AddText(FilledBand& band, const QRectF& box, const ReportObject& object,
                   const QString& text) const;

    const QString fontFamily_;
    const double widthRatio_;
    /// Decoded once, so that an exported document holds a header's picture only once.
    QHash<QByteArray, QImage> pictures_;
};

/// What the margins leave of the paper, in report units.
QRectF PrintableArea(const QPageLayout& paper);
