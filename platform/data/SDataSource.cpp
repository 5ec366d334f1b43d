/*
 * Relays a dataset's three signals to controls, so that replacing the dataset only means moving
 * the connections here and announcing everything as changed.
 */
#include "platform/data/SDataSource.h"

SDataSource::SDataSource(QObject* owner, const QString& name, DataSet* dataSet) : QObject(owner)
{
    setObjectName(name);
    SetDataSet(dataSet);
}

void SDataSource::SetDataSet(DataSet* dataSet)
{
    if (dataSet_)
        dataSet_->disconnect(this);
    dataSet_ = dataSet;
    if (dataSet) {
        connect(dataSet, &DataSet::RowsChanged, this, &SDataSource::RowsChanged);
        connect(dataSet, &DataSet::StateChanged, this, &SDataSource::StateChanged);
        connect(dataSet, &DataSet::DataChanged, this, &SDataSource::DataChanged);
    }
    // Sent for a null dataset too, in the dataset's own order.
    emit RowsChanged();
    emit StateChanged();
    emit DataChanged(nullptr);
}
