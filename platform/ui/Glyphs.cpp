/*
 * Paints the icons and the logo in code, all in one ink. The drawing functions use logical
 * coordinates, and the doubled resolution is set up before they draw.
 */
#include "platform/ui/Glyphs.h"

#include <QPainter>

namespace {
constexpr QColor Ink(0x2f, 0x4b, 0x6e);
}

QIcon PaintedIcon(const std::function<void(QPainter&)>& paint)
{
    QIcon icon;
    // Paints the same drawing at 16 and at 32 pixels, and the icon picks the image that suits the
    // screen. The scaled painter maps a line from 10 to 14 onto pixels 20 to 28. The callback runs
    // once per size, each time with a fresh painter.
    for (const int scale : {1, 2}) {
        QImage image(QSize(16, 16) * scale, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        painter.setPen(Ink);
        paint(painter);
        // Drawing must be finished before the image is converted.
        painter.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

QIcon SearchIcon()
{
    return PaintedIcon([](QPainter& painter) {
        painter.setPen(QPen(Ink, 1.8, Qt::SolidLine, Qt::RoundCap));
        painter.drawEllipse(QPointF(6.5, 6.5), 4.3, 4.3);
        painter.drawLine(QPointF(10, 10), QPointF(14, 14));
    });
}

QIcon CalendarIcon()
{
    return PaintedIcon([](QPainter& painter) {
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(1.5, 2.5, 13, 12));
        painter.fillRect(2, 3, 12, 3, Ink);
        // Six day marks, 2 by 2, below the header band: columns at 4, 7 and 10 leave gaps of 1.
        for (const int y : {7, 11})
            for (const int x : {4, 7, 10})
                painter.fillRect(x, y, 2, 2, Ink);
    });
}

QPixmap SuiteLogo()
{
    constexpr int Scale = 2;
    QPixmap logo(QSize(138, 48) * Scale);
    // The pixmap has 276 by 96 pixels; with the ratio set before the painter opens, drawing still
    // uses 138 by 48.
    logo.setDevicePixelRatio(Scale);
    logo.fill(Qt::transparent);

    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);
    painter.drawRoundedRect(2, 6, 36, 36, 8, 8);
    painter.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygon({{11, 16}, {20, 33}, {29, 16}}));

    QFont font = painter.font();
    font.setPixelSize(23);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Ink);
    painter.drawText(QRect(45, 0, 93, 48), Qt::AlignVCenter, "Vorela");
    return logo;
}
