#pragma once

#include "platform/ui/BoundControl.h"

#include <QTableView>

class DataSetModel;

/// A view on a dataset, whose current row is the dataset's. It shows the visible fields, only those that the
/// property columns names when it is set, and lets the user type only in those of editableColumns.
class TVorelaDBgrid : public QTableView, public BoundControl {
    Q_OBJECT

public:
    explicit TVorelaDBgrid(QWidget* parent = nullptr);

    void Bind(SDataSource& source) override;
    /// Reads the fields' labels again, and fits the columns to them and to the first rows.
    void LayOutColumns();
    /// Of the columns, in order.
    QStringList FieldNames() const;

signals:
    /// On a row, which is the current one by then, or on the empty space below the rows.
    void DblClick();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void ShowCurrentRow();

    DataSetModel* const model_;
    int column_ = 0;
    bool moving_ = false;
};
