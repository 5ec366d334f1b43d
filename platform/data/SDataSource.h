#pragma once

#include "platform/data/DataSet.h"

#include <QPointer>

/// The name under which controls reach a dataset, which may be given later or replaced.
class SDataSource : public QObject {
    Q_OBJECT

public:
    SDataSource(QObject* owner, const QString& name, DataSet* dataSet = nullptr);

    /// Null when there is none, or it has been destroyed.
    DataSet* Data() const { return dataSet_; }
    void SetDataSet(DataSet* dataSet);

signals:
    // As the dataset's; all three are sent when it is replaced.
    void RowsChanged();
    void StateChanged();
    void DataChanged(Field* field);

private:
    QPointer<DataSet> dataSet_;
};
