/*
 * Paints six small icons in code, from four drawing routines, two of which take a colour to give a
 * plain and a highlighted picture.
 */
#include "general/Hojas.h"

#include "platform/ui/Glyphs.h"

#include <QPainter>

namespace {

constexpr QColor Verde(0x4c, 0x9a, 0x52);
constexpr QColor VerdeClaro(0x9b, 0xe0, 0x6c);
constexpr QColor Cielo(0xc9, 0xe4, 0xf7);
constexpr QColor Sol(0xff, 0xe0, 0x7a);
constexpr QColor Tronco(0x8a, 0x5a, 0x2b);

QIcon Paisaje(QColor cielo)
{
    return PaintedIcon([cielo](QPainter& pintor) {
        pintor.setBrush(cielo);
        pintor.drawRect(QRectF(1.5, 2.5, 13, 11));
        // The pen is dropped after the sky's box is drawn, so the hills get no outline of their
        // own.
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(Verde);
        pintor.drawPolygon(QPolygon({{2, 13}, {6, 6}, {9, 10}, {11, 8}, {14, 13}}));
    });
}

QIcon Arbol(QColor copa)
{
    return PaintedIcon([copa](QPainter& pintor) {
        // The trunk goes first: it spans 9 to 15 downwards, and the crown, which ends at 10.5,
        // covers its top.
        pintor.fillRect(7, 9, 2, 6, Tronco);
        pintor.setBrush(copa);
        pintor.drawEllipse(QRectF(2.5, 1.5, 11, 9));
    });
}

void Anillo(QPainter& pintor)
{
    pintor.drawEllipse(3, 3, 10, 10);
    pintor.setBrush(Sol);
    for (const QPointF esquina : {QPointF(5.5, 1.5), QPointF(1.5, 9.5), QPointF(9.5, 9.5)})
        pintor.drawRect(QRectF(esquina, QSizeF(5, 4)));
}

void Tarjeta(QPainter& pintor)
{
    pintor.setBrush(Qt::lightGray);
    pintor.drawRect(QRectF(1.5, 3.5, 13, 9));
    for (const double y : {6.5, 9.5})
        pintor.drawLine(QPointF(4, y), QPointF(12, y));
}

} // namespace

QList<QIcon> Hojas()
{
    // Callers pick a picture by its position, so a new one belongs at the end.
    return {Paisaje(Cielo),    Paisaje(Sol),        Arbol(Verde),
            Arbol(VerdeClaro), PaintedIcon(Anillo), PaintedIcon(Tarjeta)};
}
