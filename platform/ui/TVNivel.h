#pragma once

#include "platform/remote/SDCOMConnection.h"

#include <QPointer>
#include <QPushButton>

/// The button of the level picker; its click handler calls EjecutarFrmNiveles.
class TVNivel : public QPushButton {
    Q_OBJECT

public:
    explicit TVNivel(QWidget* parent = nullptr);

    QPointer<SDCOMConnection> Servidor;
    /// The user must go down to this level at least.
    int NivelCaptura = 1;

    /// Shows the modal dialog "FrmNiveles": one combo per level ("CmbNivel1" and so on), each listing the
    /// children of the node chosen above it.
    void EjecutarFrmNiveles(int company, int tree, const QString& treeKind);

    // Left by the dialog.
    bool Aceptado = false;
    qint32 RmtNivel = 0;
};
