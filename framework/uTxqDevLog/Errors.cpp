/*
 * Hands errors and warnings to the log's FxqLogErrores and returns the log, so that calls can be
 * chained. DebugMode isn't consulted here, unlike in Add, and the text lines are left alone;
 * Clear(true) empties both.
 */
#include "framework/uTxqDevLog.h"

TxqDevLog& TxqDevLog::ClearErrors()
{
    FxqLogErrores.Clear();
    return *this;
}

TxqDevLog& TxqDevLog::AddError(const QString& pMensaje, const QString& pClave, const QString& pParametros,
                               const QString& pModulo)
{
    FxqLogErrores.AddError(pMensaje, pClave, pParametros, pModulo);
    return *this;
}

TxqDevLog& TxqDevLog::AddWarning(const QString& pMensaje, const QString& pClave, const QString& pParametros,
                                 const QString& pModulo)
{
    FxqLogErrores.AddWarning(pMensaje, pClave, pParametros, pModulo);
    return *this;
}

TxqDevLog& TxqDevLog::AppendErrors(const QString& pXML)
{
    FxqLogErrores.AppendErrors(pXML);
    return *this;
}

TxqDevLog& TxqDevLog::ShowErrors(const QString& pNombreArchivo, const QString& pTipo)
{
    FxqLogErrores.ShowErrors(pNombreArchivo, pTipo);
    return *this;
}
