#pragma once

#include "platform/ui/BoundControl.h"

#include <QCheckBox>

/// Shows a Boolean field, or a text one that holds "S" or "N". Null shows unticked.
class BoundCheckBox : public QCheckBox, public FieldControl {
    Q_OBJECT

public:
    explicit BoundCheckBox(QWidget* parent = nullptr);

signals:
    /// The tick came or went, for whatever reason. For handlers that only enable or show other controls.
    void ValueShown();
    /// The user's click has been accepted by the field. For handlers that write.
    void Chosen();

protected:
    void ShowField() override;
    void nextCheckState() override;
};
