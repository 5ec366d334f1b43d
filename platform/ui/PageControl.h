#pragma once

#include <QTabWidget>

#include <functional>

/// Pages whose handlers run only when the user changes the page, by mouse or keyboard; setCurrentIndex and
/// setCurrentWidget run neither. What the handlers throw is shown.
class PageControl : public QTabWidget {
    Q_OBJECT

public:
    explicit PageControl(QWidget* parent = nullptr);

    /// Runs on the old page, after the focused editor has been committed. False or throwing keeps that page.
    std::function<bool()> OnChanging;
    /// Runs on the new page, and may choose another.
    std::function<void()> OnChange;

    /// Brings the first page that has a tab to the front. False when none has, and nothing changes.
    bool ShowFirstPage();
    /// Brings a page to the front, and hides the tabs of all the others.
    void ShowOnly(QWidget& page);

    // For a page of any page control.
    static void SetPageVisible(QWidget& page, bool visible);
    static QString PageCaption(QWidget& page);
    static void SetPageCaption(QWidget& page, const QString& caption);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandleTabBarEvent(const QEvent& event);
    void TurnTo(int index);
    bool CanTurnTo(int index) const;
    int Neighbour(int step) const;
};
