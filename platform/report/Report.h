#pragma once

#include "platform/report/ReportLayout.h"
#include "platform/runtime/Variant.h"

#include <QObject>
#include <QPointer>

#include <functional>

struct PreparedReport;
class QWidget;

/// A banded report. It reads its datasets through the SDataSource objects that it owns, by their names, and
/// never moves their cursors.
class Report : public QObject {
    Q_OBJECT

public:
    Report(QObject* owner, const QString& name, ReportLayout layout);

    const ReportLayout Layout;
    /// The preview's caption and the exported document's properties.
    QString Title;
    QString Subject;
    QString Author;
    /// Gives a variable its value; one left Empty prints nothing.
    std::function<void(const QString& name, Variant& value)> OnGetValue;
    QPointer<QWidget> PreviewParent;

    PreparedReport Prepare(const QPageLayout& paper) const;
    /// Prepares the report anew and shows it in a modal ReportPreview.
    void ShowReport() const;
};
