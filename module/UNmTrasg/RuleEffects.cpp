// What the templates' rules change on their pages.

#include "general/DGnArbol.h"
#include "module/UNmTrasg/Controles.h"
#include "platform/ui/Application.h"

void TFrmNmTrasg::SetUITipCont(QChar TipCont, QChar)
{
    Habilitar({ui->DBEdtDiaConf, ui->DBEdtFecVenc}, TipCont != u'I' && TipCont != u'P');
}

void TFrmNmTrasg::MostrarModalidad(bool visible)
{
    ui->lblModAlid->setVisible(visible);
    ui->DBCmbModAlid->setVisible(visible);
}

void TFrmNmTrasg::HabilitarClaseCuenta(bool habilitar)
{
    ui->DBCcbClaCuen->setEnabled(habilitar);
}

void TFrmNmTrasg::MostrarArbol()
{
    const TCdsNmContr& contrato = FDatos.CdsNmContr;
    DtmGnArbol->CargarArbol(
        TDtmGnArbol::CargaRaices, DCOMCnction, *ui->VirtualStringTree1, qint16(FDatos.EmpresaDestino()),
        qint16(contrato.COD_ARBO.AsInteger()), [this] { VirtualStringTree1DblClick(); },
        contrato.IDE_ARBO.AsString());
}

void TFrmNmTrasg::MostrarNodo()
{
    if (CanFocus(*ui->VirtualStringTree1))
        UbicarNodoContrato();
}

void TFrmNmTrasg::UbicarNodoContrato()
{
    const TCdsNmContr& contrato = FDatos.CdsNmContr;
    DtmGnArbol->UbicarNodo(
        DCOMCnction, *ui->VirtualStringTree1, qint16(FDatos.EmpresaDestino()),
        qint16(contrato.COD_ARBO.AsInteger()), [this] { VirtualStringTree1DblClick(); },
        contrato.RMT_NIVE.AsInteger(), contrato.IDE_ARBO.AsString());
}
