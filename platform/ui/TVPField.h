#pragma once

#include "platform/remote/SDCOMConnection.h"

#include <QPointer>
#include <QToolButton>

class DataSet;

/// A lookup button. It only carries what the lookup form needs; its click handler opens that form.
class TVPField : public QToolButton {
    Q_OBJECT

public:
    explicit TVPField(QWidget* parent = nullptr);

    QString Name() const { return objectName(); }

    /// 0 opens the lookup with all its rows; any other value asks for criteria first.
    int Tag = 0;
    QPointer<SDCOMConnection> Servidor;
    QStringList SQL;
    QString Titulo;
    QStringList Titulos;
    /// The columns to take, and the fields of the dataset that receive them.
    QStringList Variables;
    QStringList Destino;
    ::DataSet* DataSet = nullptr;
    /// The column whose value goes to LookUpValue.
    QString LookUpField;

    // Left by the last accepted lookup.
    QStringList Valores;
    QString LookUpValue;
};
