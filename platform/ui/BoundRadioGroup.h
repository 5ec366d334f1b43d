#pragma once

#include "platform/data/Choice.h"
#include "platform/ui/BoundControl.h"

#include <QGroupBox>

class QButtonGroup;
class QRadioButton;

/// One radio button per choice. A value that it doesn't list shows no selection, and survives.
class BoundRadioGroup : public QGroupBox, public FieldControl {
    Q_OBJECT

public:
    explicit BoundRadioGroup(QWidget* parent = nullptr);

    /// The buttons take the group's place in the tab order.
    void SetChoices(const QList<Choice>& choices);
    void SetCaption(int index, const QString& caption);

    /// Empty without a selection.
    QString Code() const { return choices_.value(itemIndex_).Code; }
    /// Null when it doesn't list the code.
    QRadioButton* Button(const QString& code) const;

signals:
    /// The selection changed, for whatever reason. For handlers that only enable or show other controls.
    void ValueShown();
    /// The user chose an item, perhaps the selected one again: the dataset is in edit and the field holds the
    /// code. For handlers that write.
    void Chosen();

protected:
    void ShowField() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Choose(int index);

    QButtonGroup* const buttons_;
    QList<Choice> choices_;
    int itemIndex_ = -1;
};
