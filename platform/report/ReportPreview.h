#pragma once

#include "platform/report/PreparedReport.h"

#include <QDialog>
#include <QPrinter>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPrintPreviewWidget;
class QSpinBox;
class QToolBar;
class Report;

/// The window in which a report is read, searched, printed and exported. Escape closes it.
class ReportPreview : public QDialog {
    Q_OBJECT

public:
    /// Raises when the report can't be prepared.
    explicit ReportPreview(const Report& report);
    ~ReportPreview() override;

    /// The report as it is exported to a text file: no tags, and no line broken by wrapping.
    QString Text() const { return prepared_.Text(); }

private:
    struct Match {
        int Page;
        QRectF Box;
    };

    QToolBar* OutputBar();
    QToolBar* ViewBar();
    QAction* AddCommand(QToolBar& bar, const char* name, const QString& text, const QKeySequence& key,
                        const std::function<void()>& command);

    void Print();
    void SetUpPage();
    /// Nothing when the user gives up.
    std::optional<QString> AskForFile(const QString& kind, const QString& extension);
    void Zoom(double factor);
    void ShowPageNumber();
    void FindNext();
    void Highlight(const QString& text);
    void ScrollTo(const Match& match);

    const Report& report_;
    PreparedReport prepared_;
    /// Only describes the paper to the view; printing has a printer of its own.
    QPrinter paper_;
    QPrintPreviewWidget* view_ = nullptr;
    QSpinBox* const pageNumber_;
    QLineEdit* const search_;
    QLabel* const searchResult_;
    QString highlighted_;
    QList<Match> matches_;
    qsizetype nextMatch_ = 0;
};
