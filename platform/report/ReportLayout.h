#pragma once

#include <QColor>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QString>

struct ReportObject {
    enum Option {
        Bold = 1,
        Italic = 2,
        /// The text wraps, and pushes down what lies below it. Otherwise no line wraps.
        Grows = 4,
        /// The tags b, i, u and br take effect; anything else prints as it stands.
        Tags = 8,
        RightAligned = 16,
        VerticallyCentred = 32,
        /// The content is a single field that holds a picture, which is fitted and centred in the box.
        Picture = 64
    };
    Q_DECLARE_FLAGS(Options, Option)

    /// Millimetres from the band's top left.
    QRectF Box;
    /// Text with expressions: [Dataset."FIELD"], [PAGE#], [DATE], [TIME] and [variable].
    QString Content;
    int Points = 10;
    Options Style;
};
Q_DECLARE_OPERATORS_FOR_FLAGS(ReportObject::Options)

/// A strip across the page. It stretches to hold its objects.
struct ReportBand {
    /// Millimetres.
    double Height = 0;
    /// An object comes after those that may push it down.
    QList<ReportObject> Objects;
};

/// Text printed once per row of its dataset, and continued on the next page when it doesn't fit.
struct ReportDataBand {
    QString DataSet;
    ReportBand Band;
    /// The background of the odd rows, counted from 0.
    QColor OddRows;
};

struct ReportLayout {
    /// The page that the bands are measured for. On another one, their widths follow in proportion.
    QPageLayout Page;
    QString FontFamily;
    ReportBand PageHeader;
    QList<ReportDataBand> DataBands;
    ReportBand PageFooter;
};
