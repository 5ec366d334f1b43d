/*
 * Shows a field as a tick and writes the user's click back to it.
 */
#include "platform/ui/BoundCheckBox.h"

#include "platform/runtime/Text.h"

BoundCheckBox::BoundCheckBox(QWidget* parent) : QCheckBox(parent), FieldControl(static_cast<QWidget&>(*this))
{
}

void BoundCheckBox::ShowField()
{
    const Field* field = BoundField();
    const bool ticked = field && (field->IsText() ? SameText(field->Trimmed(), u"S") : field->AsBoolean());
    if (ticked == isChecked())
        return;
    setChecked(ticked);
    emit ValueShown();
}

// Leaves the tick alone: Write ends in ShowField, which moves it if the field has taken the value.
void BoundCheckBox::nextCheckState()
{
    const Field* field = BoundField();
    const bool ticked = !isChecked();
    if (field && Write(field->IsText() ? Variant(ticked ? "S" : "N") : Variant(ticked)))
        emit Chosen();
}
