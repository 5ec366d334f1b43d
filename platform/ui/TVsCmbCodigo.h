#pragma once

#include "platform/data/Choice.h"

#include <QComboBox>

/// A combo box whose items stand for codes. The mouse wheel never changes it.
class TVsCmbCodigo : public QComboBox {
    Q_OBJECT

public:
    explicit TVsCmbCodigo(QWidget* parent = nullptr);

    /// Leaves none selected.
    virtual void SetChoices(const QList<Choice>& choices);
    /// Empty without a selection.
    QString Code() const { return currentData().toString(); }
    /// -1 when it doesn't list the code.
    int IndexOf(const QString& code) const { return findData(code); }

protected:
    void wheelEvent(QWheelEvent* event) override;
};
