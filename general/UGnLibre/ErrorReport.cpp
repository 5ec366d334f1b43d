#include "general/UGnLibre.h"

namespace {

QString TituloImpreso(const QString& titulo)
{
    return titulo == " " ? "Reporte Errores" : titulo;
}

} // namespace

void TDtmGnLibre::GenerarRptError(qint32 pInSessionID, SClientDataSet& pQryGnEmpre, bool /*pBoCliente*/)
{
    frxDtsGnEmpre.SetDataSet(&pQryGnEmpre);
    QryGnDloge.RemoteServer = pQryGnEmpre.RemoteServer;
    QryGnDloge.Close();
    QryGnDloge.ParamByName("PSM_COD_EMPR").Value = gSmCodigoEmpresa;
    QryGnDloge.ParamByName("PIN_RMT_LOGP").Value = pInSessionID;
    QryGnDloge.Open();
    pQryGnEmpre.Open();
    RptErrores.Title = TituloImpreso(gStTituloRpt);
    RptErrores.ShowReport();
}

void TDtmGnLibre::RptErroresGetValue(const QString& VarName, Variant& Value) const
{
    if (VarName == "gStCodUsua")
        Value = gStCodUsua;
    else if (VarName == "gStNomProg")
        Value = gStCodProg;
    else if (VarName == "gStTituloReporte")
        Value = TituloImpreso(gStTituloRpt);
    else if (VarName == "gStRptDefinicion")
        Value = gStRptDefinicion;
}
