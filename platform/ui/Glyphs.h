#pragma once

#include <QIcon>

#include <functional>

/// An icon drawn on a canvas of 16 by 16, sharp on any screen. The painter comes with a thin dark pen.
QIcon PaintedIcon(const std::function<void(QPainter&)>& paint);

QIcon SearchIcon();
QIcon CalendarIcon();

/// 138 by 48.
QPixmap SuiteLogo();
