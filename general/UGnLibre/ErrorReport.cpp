#include "general/UGnLibre.h"

namespace {

QString TituloImpreso(const QString& titulo)
{
    return titulo == " " ? "Reporte Errores" : titulo;
}

/// Takes the place of the server's lines, so that nobody takes the report for complete.
Table LogSinLeer(const Exception& falla)
{
    const QString linea =
        "<b>Informe incompleto:</b>  No se pudo leer el log del servidor. " + falla.Message();
    return {{{"TXT_ERRO", DataSet::Memo}}, {VariantArray{linea}}};
}

} // namespace

void TDtmGnLibre::GenerarRptError(qint32 pInSessionID, SClientDataSet& pQryGnEmpre, bool /*pBoCliente*/)
{
    frxDtsGnEmpre.SetDataSet(&pQryGnEmpre);
    QryGnDloge.RemoteServer = pQryGnEmpre.RemoteServer;
    QryGnDloge.Close();
    QryGnDloge.ParamByName("PSM_COD_EMPR").Value = gSmCodigoEmpresa;
    QryGnDloge.ParamByName("PIN_RMT_LOGP").Value = pInSessionID;
    try {
        QryGnDloge.Open();
    } catch (const Exception& falla) {
        // The client's lines are what explains a run that lost its server.
        if (CdsRptErrores.IsEmpty())
            throw;
        QryGnDloge.Load(LogSinLeer(falla));
    }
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
