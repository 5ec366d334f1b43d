#pragma once

#include <QProgressBar>

/// A progress bar in a colour of its own. With a maximum of 0 it is empty and still.
class TGauge : public QProgressBar {
    Q_OBJECT
    Q_PROPERTY(QColor foreColor READ ForeColor WRITE SetForeColor)

public:
    explicit TGauge(QWidget* parent = nullptr);

    QColor ForeColor() const { return foreColor_; }
    void SetForeColor(const QColor& colour);
    /// A value outside the range shows as the nearest end.
    void SetProgress(int progress);

protected:
    void initStyleOption(QStyleOptionProgressBar* option) const override;

private:
    QColor foreColor_ = Qt::green;
};
