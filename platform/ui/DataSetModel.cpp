/*
 * Gives Qt's views a live window on a dataset. Reset fixes the number of rows and the places of
 * the shown fields, while cells, captions and the current row are read from the dataset on demand.
 * Reset must therefore run again whenever rows or fields change.
 */
#include "platform/ui/DataSetModel.h"

namespace {

// The order of the names sets the order of the columns. Unknown and invisible names are skipped,
// and a list of nothing else shows no columns rather than all.
QList<int> ShownFields(const DataSet& dataSet, const QStringList& names)
{
    QList<int> shown;
    for (const QString& name : names)
        if (const Field* field = dataSet.FindField(name); field && field->Visible)
            shown << field->Index();
    if (names.isEmpty())
        for (const Field* field : dataSet.Fields())
            if (field->Visible)
                shown << field->Index();
    return shown;
}

Qt::Alignment AlignmentOf(const Field& field)
{
    // Depends on the order of DataType: the kinds from SmallInt to Currency count as numbers.
    const bool number = field.Type.Kind >= DataType::SmallInt && field.Type.Kind <= DataType::Currency;
    return Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft);
}

} // namespace

void DataSetModel::Reset(DataSet* dataSet)
{
    beginResetModel();
    dataSet_ = dataSet;
    shown_ = dataSet ? ShownFields(*dataSet, Columns) : QList<int>();
    rows_ = dataSet ? dataSet->RowCount() : 0;
    endResetModel();
}

const Field* DataSetModel::FieldAt(int column) const
{
    // A column out of range becomes place -1, and a place that the dataset lacks yields null, so a
    // stale index reads nothing.
    return dataSet_ ? dataSet_->Fields().value(shown_.value(column, -1)) : nullptr;
}

int DataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(shown_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const
{
    const Field* field = FieldAt(index.column());
    if (field && role == Qt::DisplayRole)
        return field->DisplayText(field->ValueAt(index.row()));
    if (field && role == Qt::TextAlignmentRole)
        return AlignmentOf(*field).toInt();
    return {};
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const Field* field = orientation == Qt::Horizontal ? FieldAt(section) : nullptr;
    return field && role == Qt::DisplayRole ? field->DisplayLabel : QVariant();
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const
{
    // RecNo counts from 1 and rows from 0: at record 5 only cells of row 4 can be editable.
    const Field* field = FieldAt(index.column());
    const bool editable =
        field && index.row() == CurrentRow() && EditableColumns.contains(field->Name, Qt::CaseInsensitive);
    return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsEditable, editable);
}
