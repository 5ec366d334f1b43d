/*
 * Ties the widgets of a form to data sources named in their properties. BindControls finds the
 * source for a control and calls Bind, after which DataChanged brings field values in through
 * ShowField and Write takes the user's input out.
 */
#include "platform/ui/BoundControl.h"

#include "platform/runtime/Events.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"
#include "platform/ui/BoundEdit.h"

void BoundControl::Bind(SDataSource& source)
{
    source_ = &source;
}

DataSet* BoundControl::OpenData() const
{
    DataSet* data = Data();
    return data && data->Active() ? data : nullptr;
}

void BoundControl::RequireField(const QString& name) const
{
    // A dataset that has no fields yet passes unchecked; BoundField then gives null if the name is
    // not found.
    const DataSet* data = Data();
    if (data && !data->Fields().isEmpty() && !data->FindField(name))
        throw Exception(Format("El control %s usa el campo '%s', que no existe en %s.", widget_.objectName(),
                               name, data->Name()));
}

void FieldControl::Bind(SDataSource& source)
{
    BoundControl::Bind(source);
    fieldName_ = widget_.property("dataField").toString();
    RequireField(fieldName_);
    Connect(&source, &SDataSource::DataChanged, &widget_, [this](const Field* changed) {
        // Null stands for a change not limited to one field.
        if (!changed || SameText(changed->Name, fieldName_))
            ShowField();
    });
    ShowField();
}

Field* FieldControl::BoundField() const
{
    const DataSet* data = OpenData();
    return data ? data->FindField(fieldName_) : nullptr;
}

bool FieldControl::Write(const Variant& value)
{
    const auto assign = [&] {
        Field& field = *BoundField();
        field.Owner().Edit();
        // Compared after conversion to the field's own kind, so an equal value is not set again.
        if (field.Convert(value) != field.Value())
            field.Set(value);
    };
    // The field is looked up after the commit, and assign relies on that check.
    const bool written = CommitFocusedEditor() && BoundField() && Guarded(assign);
    // Runs after a failure too, so refused input gives way to the field's value.
    ShowField();
    return written;
}

void BindControls(QWidget& root, const QList<SDataSource*>& sources)
{
    for (QWidget* widget : root.findChildren<QWidget*>()) {
        auto* control = dynamic_cast<BoundControl*>(widget);
        const QString name = widget->property("dataSource").toString();
        if (!control || name.isEmpty())
            continue;

        const auto source = std::ranges::find_if(
            sources, [&](const SDataSource* candidate) { return SameText(candidate->objectName(), name); });
        if (source == sources.end())
            throw Exception(Format("El control %s usa el origen de datos '%s', que no existe.",
                                   widget->objectName(), name));
        control->Bind(**source);
    }
}
