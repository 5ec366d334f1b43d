#include "general/UGnLibre.h"
#include "platform/runtime/Text.h"

namespace {

void Borrar(SDCOMConnection& conexion, const QString& sentencia, VariantArray valores, const QString& siFalla)
{
    valores.prepend(sentencia);
    Variant salida;
    QString error;
    if (conexion.AppServer().EjecutarSQL(valores, salida, error) == 1)
        throw Exception(siFalla + error);
}

} // namespace

void TDtmGnLibre::LimpiarLogErrores(SDCOMConnection& pDcomCnction, qint16 pSmCodEmpr, qint32 pInSessionID,
                                    const QString& pStCodUsua, const QString& pStCodProg)
{
    const QString deLaSesion = " WHERE (COD_EMPR = :PSM_COD_EMPR) "
                               "   AND (RMT_LOGP = :PIN_RMT_LOGP) "
                               "   AND (UPPER(RTRIM(COD_USUA)) = UPPER(RTRIM(:PST_COD_USUA))) "
                               "   AND (UPPER(RTRIM(COD_PROG)) = UPPER(RTRIM(:PST_COD_PROG))) ";
    const VariantArray valores{pSmCodEmpr, pInSessionID, UpperCase(Trim(pStCodUsua)),
                               UpperCase(Trim(pStCodProg))};
    Borrar(pDcomCnction, " DELETE FROM GN_DLOGE " + deLaSesion, valores,
           "Error al Borrar el Detalle del Log de Errores: ");
    Borrar(pDcomCnction, " DELETE FROM GN_LOGPR " + deLaSesion, valores,
           "Error al Borrar el Log de Errores: ");
}

void TDtmGnLibre::LimpiarRegistroProc(SDCOMConnection& pDcomCnction, qint16 pSmCodEmpr, qint32 pInSessionID,
                                      const QString& pStCodUsua, const QString& pStCodProg)
{
    const QString delProceso = " WHERE (UPPER(COD_PROG) = UPPER(:PST_COD_PROG)) "
                               "   AND (UPPER(COD_USUA) = UPPER(:PST_COD_USUA)) "
                               "   AND (RMT_IPRO = :PIN_RMT_IPRO) "
                               "   AND (COD_EMPR = :PSM_COD_EMPR) ";
    for (const char* borrado : {" DELETE FROM GN_RGPRO ", " DELETE FROM GN_TOTRG "})
        Borrar(pDcomCnction, borrado + delProceso, {pStCodProg, pStCodUsua, pInSessionID, pSmCodEmpr},
               "Error al Borrar el Registro del Proceso: ");
}
