#pragma once

#include "platform/data/Criteria.h"

#include <QDialog>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QScrollArea;

/// Asks for a criterion per column; one left blank asks nothing of it. For the field X the controls are named
/// "X", "X_operator" and "X_upper"; the buttons are "BtnConsultar" (the default), "BtnLimpiar" and
/// "BtnCancelar". It stays open while a value doesn't suit its field.
class CriteriaDialog : public QDialog {
    Q_OBJECT

public:
    CriteriaDialog(QWidget* parent, bool anyCase);

    /// The column is the field's name in SQL.
    void AddColumn(const Field& field, const QString& column, const Criterion& initial);

    // Known once it has been accepted.
    QString Condition() const { return conditions_.join(" AND "); }
    /// By field name.
    QHash<QString, Criterion> Criteria() const;

    void accept() override;
    QSize sizeHint() const override;

private:
    struct Row {
        const Field* Source;
        QString Column;
        QComboBox* Operator;
        QLineEdit* Value;
        QLineEdit* UpperValue;

        Criterion Read() const;
        void Show(const Criterion& criterion) const;
    };

    QWidget* NewButtons();

    const bool anyCase_;
    QScrollArea* const list_;
    QGridLayout* const grid_;
    QList<Row> rows_;
    QStringList conditions_;
};
