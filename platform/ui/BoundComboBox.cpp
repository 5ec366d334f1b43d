/*
 * Keeps a combo's selection in step with a field, and refills its choices when the rows of a list
 * dataset change.
 */
#include "platform/ui/BoundComboBox.h"

#include "platform/runtime/Events.h"

BoundComboBox::BoundComboBox(QWidget* parent)
    : TVsCmbCodigo(parent), FieldControl(static_cast<QWidget&>(*this))
{
    connect(this, &QComboBox::activated, this, [this] {
        if (Write(Code()))
            emit Chosen();
    });
}

void BoundComboBox::SetChoices(const QList<Choice>& choices)
{
    TVsCmbCodigo::SetChoices(choices);
    ShowField();
}

void BoundComboBox::ListFrom(DataSet& list, const QString& codeField, const QString& captionField)
{
    const auto fill = [this, &list, codeField, captionField] {
        SetChoices(ChoicesOf(list, codeField, captionField));
    };
    Connect(&list, &DataSet::RowsChanged, this, fill);
    fill();
}

void BoundComboBox::ShowField()
{
    const Field* field = BoundField();
    setCurrentIndex(field && !field->IsNull() ? IndexOf(field->Trimmed()) : -1);
    // The new code is stored before the signal goes out, so a handler that leads back here finds
    // no change and the signal does not repeat.
    if (std::exchange(shownCode_, Code()) != Code())
        emit ValueShown();
}
