/*
 * Deletes what a run left on the server: its error log, or its process record and totals. Each
 * method sends two statements one after the other through Borrar, which throws on failure, so a
 * failed first statement keeps the second from running.
 */
#include "general/UGnLibre.h"
#include "platform/runtime/Text.h"

namespace {

void Borrar(SDCOMConnection& conexion, const QString& sentencia, VariantArray valores, const QString& siFalla)
{
    // The server expects the statement first and its values behind it. The list is passed by
    // value, so the caller's own stays as it was.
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
    const VariantArray valores{pSmCodEmpr, pInSessionID, UpperCase(Trim(pStCodUsua)),
                               UpperCase(Trim(pStCodProg))};
    // The detail goes first: if that fails, the log entry it belongs to is still there.
    Borrar(pDcomCnction, SqlGnLibre::BorrarDetalleDelLog, valores,
           "Error al Borrar el Detalle del Log de Errores: ");
    Borrar(pDcomCnction, SqlGnLibre::BorrarLog, valores, "Error al Borrar el Log de Errores: ");
}

void TDtmGnLibre::LimpiarRegistroProc(SDCOMConnection& pDcomCnction, qint16 pSmCodEmpr, qint32 pInSessionID,
                                      const QString& pStCodUsua, const QString& pStCodProg)
{
    // Both statements take the values in this one order, which differs from the log's, and the
    // codes go as given, neither trimmed nor uppercased.
    for (const char* borrado : {SqlGnLibre::BorrarRegistro, SqlGnLibre::BorrarTotales})
        Borrar(pDcomCnction, borrado, {pStCodProg, pStCodUsua, pInSessionID, pSmCodEmpr},
               "Error al Borrar el Registro del Proceso: ");
}
