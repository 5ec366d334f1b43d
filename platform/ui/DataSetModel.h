#pragma once

#include "platform/data/DataSet.h"

#include <QAbstractTableModel>
#include <QPointer>

/// A dataset as a table. It copies nothing: every cell is read when it is asked for.
class DataSetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    /// The fields to show; all the visible ones when empty.
    QStringList Columns;
    /// The fields whose cell in the current row is editable.
    QStringList EditableColumns;

    /// Takes the rows and fields that the dataset, which may be null, has now.
    void Reset(DataSet* dataSet);
    /// Null when the dataset has lost it since.
    const Field* FieldAt(int column) const;
    /// -1 without one.
    int CurrentRow() const { return dataSet_ ? dataSet_->RecNo() - 1 : -1; }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QPointer<DataSet> dataSet_;
    /// Places among the dataset's fields. A silenced dataset may replace its fields before it says so.
    QList<int> shown_;
    int rows_ = 0;
};
