/*
 * Keeps the view's current cell and the dataset's current record in step, in both directions. Bind
 * takes the columns from two properties, installs the delegate and subscribes to the source; from
 * then on changes of rows lay out the columns again, while changes of data only move the current
 * cell and repaint. A move made in the view arrives in currentChanged, which commits typed text
 * before it moves the dataset. Both directions share moving_, so that neither answers the changes
 * that the other causes.
 */
#include "platform/ui/TVorelaDBgrid.h"

#include "platform/runtime/Events.h"
#include "platform/ui/BoundEdit.h"
#include "platform/ui/DataSetModel.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

namespace {

// Measuring only the first rows keeps the cost of a layout independent of the dataset's size.
constexpr int SampledRows = 50;
constexpr int CellPadding = 18;
constexpr int WidestColumn = 380;
constexpr QColor InfoBackground(0xff, 0xff, 0xe1);

bool LeavesCell(const QEvent& event)
{
    static const QList<int> keys{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,    Qt::Key_Backtab,
                                 Qt::Key_Up,     Qt::Key_Down,  Qt::Key_PageUp, Qt::Key_PageDown};
    return event.type() == QEvent::KeyPress && keys.contains(static_cast<const QKeyEvent&>(event).key());
}

/// Highlights the dataset's current row, and edits a cell with a BoundEdit, which reads and writes by itself.
class CellDelegate : public QStyledItemDelegate {
public:
    CellDelegate(DataSetModel& model, SDataSource& source)
        : QStyledItemDelegate(&model), model_(model), source_(source)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override
    {
        auto* edit = new BoundEdit(parent);
        edit->setProperty("dataField", model_.FieldAt(index.column())->Name);
        edit->Bind(source_);
        return edit;
    }
    // Empty, so that the base doesn't copy values between model and editor as a second route
    // beside the edit's own.
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // The view itself selects nothing, so this state alone marks the row, and in every cell of
        // it.
        option->state.setFlag(QStyle::State_Selected, index.row() == model_.CurrentRow());
    }

    // The base would close the editor; while it holds typed text, the edit decides what becomes of that.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* edit = qobject_cast<BoundEdit*>(watched);
        // With typed text, keys that stay in the cell, and other events such as a loss of focus,
        // go on to the edit untouched. A key that leaves the cell commits first; when that fails,
        // returning true swallows the key and the editor stays open. Without typed text the base
        // decides.
        if (edit && edit->HasTypedText()) {
            if (!LeavesCell(*event))
                return false;
            if (!edit->Commit())
                return true;
        }
        return QStyledItemDelegate::eventFilter(watched, event);
    }

private:
    DataSetModel& model_;
    SDataSource& source_;
};

} // namespace

TVorelaDBgrid::TVorelaDBgrid(QWidget* parent)
    : QTableView(parent), BoundControl(static_cast<QWidget&>(*this)), model_(new DataSetModel(this))
{
    setModel(model_);
    setSelectionMode(NoSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setHorizontalScrollMode(ScrollPerPixel);
    setAlternatingRowColors(true);
    // Only one role is set on an empty palette, so the others are still inherited.
    QPalette colours;
    colours.setColor(QPalette::AlternateBase, InfoBackground);
    setPalette(colours);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsClickable(false);
    // A short list would otherwise leave an empty band beside its last column.
    horizontalHeader()->setStretchLastSection(true);
}

void TVorelaDBgrid::Bind(SDataSource& source)
{
    BoundControl::Bind(source);
    // Skipping empty parts turns an unset property into an empty list; otherwise it would hold one
    // empty name, which the loop below would look up as a field.
    model_->Columns = property("columns").toString().split(';', Qt::SkipEmptyParts);
    model_->EditableColumns = property("editableColumns").toString().split(';', Qt::SkipEmptyParts);
    for (const QString& name : model_->Columns + model_->EditableColumns)
        RequireField(name);

    setItemDelegate(new CellDelegate(*model_, source));
    Connect(&source, &SDataSource::RowsChanged, this, [this] { LayOutColumns(); });
    Connect(&source, &SDataSource::DataChanged, this, [this] { ShowCurrentRow(); });
    LayOutColumns();
}

void TVorelaDBgrid::LayOutColumns()
{
    model_->Reset(Data());
    for (int column = 0; column < model_->columnCount(); ++column) {
        // The widest of header and sampled texts counts, and the padding is added before the
        // limit: a header of 90 and a text of 120 give 138, while a text of 400 gives 418, cut to
        // 380. The last column may still stretch beyond that.
        int width = horizontalHeader()->sectionSizeHint(column);
        for (int row = 0; row < std::min(model_->rowCount(), SampledRows); ++row) {
            const QString text = model_->index(row, column).data().toString();
            width = std::max(width, fontMetrics().horizontalAdvance(text));
        }
        setColumnWidth(column, std::min(width + CellPadding, WidestColumn));
    }
    ShowCurrentRow();
}

// Columns without a field are skipped, so a position in this list need not be the column's number.
QStringList TVorelaDBgrid::FieldNames() const
{
    QStringList names;
    for (int column = 0; column < model_->columnCount(); ++column)
        if (const Field* field = model_->FieldAt(column))
            names << field->Name;
    return names;
}

void TVorelaDBgrid::ShowCurrentRow()
{
    if (moving_)
        return;

    // setCurrentIndex calls currentChanged, which must not take this for a move by the user and
    // send it back to the dataset.
    const QScopedValueRollback moving(moving_, true);
    // A layout may leave fewer columns than before: with column_ at 5 and three columns, the first
    // is used. column_ keeps its value for a later layout.
    const int column = column_ < model_->columnCount() ? column_ : 0;
    selectionModel()->setCurrentIndex(model_->index(model_->CurrentRow(), column),
                                      QItemSelectionModel::NoUpdate);
    // The highlight covers whole rows and comes from the dataset, so the change of current cell
    // alone wouldn't repaint all of it.
    viewport()->update();
}

void TVorelaDBgrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (moving_ || !current.isValid() || !OpenData())
        return QTableView::currentChanged(current, previous);

    {
        // Committing and moving the record can raise the source's signals. While this is set
        // ShowCurrentRow ignores them, and so can't pull the cell back halfway through.
        const QScopedValueRollback moving(moving_, true);
        const int row = current.row();
        column_ = current.column();
        // This has to come before the base's handler, which closes the editor of the previous
        // cell.
        const bool committed = CommitFocusedEditor();
        QTableView::currentChanged(current, previous);
        // Record numbers start at 1 and rows at 0, so row 4 is record 5. After a failed commit the
        // record stays, and a move within the row needs no change.
        if (committed && row != model_->CurrentRow())
            Guarded([&] { Data()->SetRecNo(row + 1); });
    }
    // The move may have been refused.
    ShowCurrentRow();
}

void TVorelaDBgrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    QTableView::mouseDoubleClickEvent(event);
    // rowAt gives -1 below the last row, which counts as a hit. If the first click's move was
    // refused, the row under the mouse isn't the current one, and no signal goes out.
    const int row = rowAt(event->position().toPoint().y());
    if (event->button() == Qt::LeftButton && (row < 0 || row == model_->CurrentRow()))
        emit DblClick();
}
