/*
 * Queries a dataset by the criteria that the user enters, always starting from a base SELECT kept
 * apart from the dataset's own SQL, so that conditions don't pile up from one query to the next.
 * SetDataset records that base; AskAndQuery then shows the dialog and hands its condition to
 * Vquery.
 */
#include "platform/ui/TVSDBQbe.h"

#include "platform/runtime/Events.h"
#include "platform/ui/Application.h"
#include "platform/ui/BoundEdit.h"
#include "platform/ui/CriteriaDialog.h"
#include "platform/ui/Glyphs.h"
#include "platform/ui/Prompts.h"

TVSDBQbe::TVSDBQbe(QWidget* parent) : QPushButton(SearchIcon(), "&Consultar...", parent)
{
    setAutoDefault(false);
    Connect(this, &QPushButton::clicked, this, [this] { AskAndQuery(); });
}

void TVSDBQbe::SetDataset(SClientDataSet* dataSet)
{
    dataSet_ = dataSet;
    Inicializar();
}

void TVSDBQbe::Inicializar()
{
    // Takes the SQL as it stands, so the owner should call this after setting a new text, not
    // after a Vquery.
    base_ = SelectText(dataSet_ ? dataSet_->SQL() : QString());
    criteria_.clear();
    narrowed_ = false;
}

void TVSDBQbe::Vquery(const QString& condition)
{
    if (!dataSet_)
        return;

    const WaitCursor wait;
    dataSet_->SetSQL(base_.Where({FixedCondition ? FixedCondition() : QString(), condition}));
    dataSet_->Open();
}

bool TVSDBQbe::AskAndQuery()
{
    // The dataset's after-open handler may let events run, and with them another click.
    if (!dataSet_ || asking_ || !CommitFocusedEditor())
        return false;
    // Reset on every way out, exceptions included; otherwise one failed query would block all
    // later clicks.
    const QScopedValueRollback asking(asking_, true);
    if (BeforeAsking)
        BeforeAsking();

    CriteriaDialog dialog(this, SQLUpperCase);
    for (const Field* field : dataSet_->Fields()) {
        const QString column = base_.ColumnFor(field->Name);
        if (!column.isEmpty() && !ExcludedFields.contains(field->Name, Qt::CaseInsensitive))
            dialog.AddColumn(*field, column, criteria_.value(field->Name));
    }
    if (!ShowModal(dialog))
        return false;

    // Kept before the query runs, so that the dialog offers them again even if opening the dataset
    // throws.
    criteria_ = dialog.Criteria();
    const QString condition = dialog.Condition();
    narrowed_ = !condition.isEmpty();
    Vquery(condition);
    return true;
}
