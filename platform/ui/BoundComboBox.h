#pragma once

#include "platform/ui/BoundControl.h"
#include "platform/ui/TVsCmbCodigo.h"

/// A code combo on a field. A value that it doesn't list shows no selection, and survives.
class BoundComboBox : public TVsCmbCodigo, public FieldControl {
    Q_OBJECT

public:
    explicit BoundComboBox(QWidget* parent = nullptr);

    /// Goes on showing the field.
    void SetChoices(const QList<Choice>& choices) override;
    /// Takes its choices from the rows of a dataset, now and whenever they change. It never moves the cursor.
    void ListFrom(DataSet& list, const QString& codeField, const QString& captionField);

signals:
    /// The selection changed, for whatever reason. For handlers that only enable or show other controls.
    void ValueShown();
    /// The user chose an item, perhaps the selected one again: the dataset is in edit and the field holds the
    /// code. For handlers that write.
    void Chosen();

protected:
    void ShowField() override;

private:
    QString shownCode_;
};
