#pragma once

#include "forms/framework/ui_ufrmTxqProgreso.h"

#include <QDialog>

class TxqProcesoClient;

/// The progress display of a process client that was given no gauge.
class TfrmTxqProgreso : public QDialog, public Ui::frmTxqProgreso {
public:
    /// Without a process the buttons do nothing.
    explicit TfrmTxqProgreso(TxqProcesoClient* pxqProceso);

    /// Shows it as the content of another control.
    void Acoplar(QWidget& pParent);
};
