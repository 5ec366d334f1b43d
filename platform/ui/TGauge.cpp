/*
 * Paints a progress bar in its own colour by altering the style option just before drawing, so the
 * widget's palette and range stay as set.
 */
#include "platform/ui/TGauge.h"

#include <QStyleOptionProgressBar>

#include <algorithm>

TGauge::TGauge(QWidget* parent) : QProgressBar(parent)
{
    // A new QProgressBar holds -1, below its minimum, and counts as reset.
    setValue(0);
}

void TGauge::SetForeColor(const QColor& colour)
{
    foreColor_ = colour;
    update();
}

void TGauge::SetProgress(int progress)
{
    // QProgressBar ignores a value outside its range: unclamped, 120 of 100 would leave the bar
    // where it was.
    setValue(std::clamp(progress, minimum(), maximum()));
}

void TGauge::initStyleOption(QStyleOptionProgressBar* option) const
{
    QProgressBar::initStyleOption(option);
    option->palette.setColor(QPalette::Highlight, foreColor_);
    option->palette.setColor(QPalette::HighlightedText, Qt::black);
    // Styles draw an empty range as an endless animation.
    if (option->maximum == option->minimum)
        ++option->maximum;
}
