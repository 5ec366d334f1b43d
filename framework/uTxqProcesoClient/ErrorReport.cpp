/*
 * Records a run's errors through the process's data module and has the report made from them.
 * PrepararInforme comes first, before the run, to identify the user, program and session's company
 * and to remove old errors.
 */
#include "framework/Utils.h"
#include "framework/uTxqProcesoClient.h"
#include "general/UGnLibre.h"

namespace {

constexpr int LargoMaximoDeError = 4000;

} // namespace

void TxqProcesoClient::PrepararInforme()
{
    TDtmGnLibre& libre = gDtmLibre();
    libre.gSmCodigoEmpresa = Empresa();
    libre.gStCodUsua = StCodiUsua;
    libre.gStCodProg = StNombProg;
    libre.gStTituloRpt = StTituloRpt;
    libre.gStRptDefinicion.clear();
    // Errors left under the same session, user and program would otherwise mix with those of the
    // new run.
    LimpiarLogErrores();
    libre.InicLog();
}

void TxqProcesoClient::GenerarReporteErrores(SClientDataSet& pQryGnEmpre)
{
    TDtmGnLibre& libre = gDtmLibre();
    libre.gStTituloRpt = StTituloRpt;
    libre.gStRptDefinicion = StDefinicRpt;
    libre.GenerarRptError(InSessionID, pQryGnEmpre, false);
}

TxqProcesoClient& TxqProcesoClient::LimpiarLogErrores()
{
    TDtmGnLibre::LimpiarLogErrores(xqDCOM.Conexion(), Empresa(), InSessionID, StCodiUsua, StNombProg);
    return *this;
}

TxqProcesoClient& TxqProcesoClient::GrabarError(const Variant& pCodigo, const QString& pError)
{
    // The developer log gets the whole text; only the copy for the report is cut to
    // LargoMaximoDeError.
    xqLog().SetLog(pError);
    gDtmLibre().GrabarLogCli(pCodigo, RecortarTexto(pError, LargoMaximoDeError));
    return *this;
}

TxqProcesoClient& TxqProcesoClient::GrabarError(const QString& pError)
{
    xqLog().SetLog(pError);
    gDtmLibre().GrabarLogQ2Cli(RecortarTexto(pError, LargoMaximoDeError));
    return *this;
}
