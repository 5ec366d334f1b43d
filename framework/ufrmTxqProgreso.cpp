#include "framework/ufrmTxqProgreso.h"

#include "framework/uTxqProcesoClient.h"
#include "platform/runtime/Events.h"

#include <QStyle>
#include <QVBoxLayout>

TfrmTxqProgreso::TfrmTxqProgreso(TxqProcesoClient* pxqProceso)
{
    setupUi(this);
    BitBtnActualizar->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    if (!pxqProceso)
        return;
    Connect(BitBtnActualizar, &QPushButton::clicked, pxqProceso,
            [pxqProceso] { pxqProceso->ActualizarEstado(); });
    Connect(BitBtn1, &QPushButton::clicked, pxqProceso, [pxqProceso] { pxqProceso->SolicitarCancelacion(); });
}

void TfrmTxqProgreso::Acoplar(QWidget& pParent)
{
    if (!pParent.layout())
        (new QVBoxLayout(&pParent))->setContentsMargins({});
    setParent(&pParent, Qt::Widget);
    pParent.layout()->addWidget(this);
    show();
}
