/*
 * Collects error lines in the table CdsRptErrores, one row per message. Text given to the
 * GrabarLog methods loses its driver prefixes, is trimmed and raises gBoIndErro before
 * AgregarErrorCli appends it. Lines copied from another run's XML go straight to AgregarErrorCli,
 * so they are neither cleaned nor raise the flag.
 */
#include "general/UGnLibre.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

QString TDtmGnLibre::LimpiarMensajeError(QString pStMensaje)
{
    // Matches go wherever they occur, whatever their case: "[ODBC][SQL Server]Invalid dbo.X"
    // becomes "Invalid X".
    for (const char* prefijo : {"[Phys]", "[ODBC]", "[Microsoft]", "[SQL Server Native Client 10.0]",
                                "[SQL Server Native Client 11.0]", "[SQL Server Native Client 12.0]",
                                "[SQL Server]", "dbo.", "[Firedac]"})
        pStMensaje.remove(QLatin1String(prefijo), Qt::CaseInsensitive);
    return pStMensaje;
}

QString TDtmGnLibre::LineaConCodigo(const Variant& pVaCodigo, const QString& pStMensaje)
{
    // A code that reads as a number is printed without decimals, so 547.0 becomes "547"; anything
    // else is printed as text.
    const QString codigo = EsNumero(pVaCodigo) ? FormatFloat("0", pVaCodigo.AsFloat()) : pVaCodigo.AsString();
    return "<b>" + codigo + ":</b>  " + pStMensaje;
}

void TDtmGnLibre::InicLog()
{
    gBoCacheLogErrores = false;
    gBoIndErro = false;
    CdsRptErrores.CreateDataSet();
}

void TDtmGnLibre::GrabarLogCli(const Variant& pVaCodigo, const QString& pStMenErro)
{
    gBoIndErro = true;
    AgregarErrorCli(LineaConCodigo(pVaCodigo, Trim(LimpiarMensajeError(pStMenErro))));
}

void TDtmGnLibre::GrabarLogQ2Cli(const QString& pStMenErro)
{
    gBoIndErro = true;
    AgregarErrorCli(Trim(LimpiarMensajeError(pStMenErro)));
}

void TDtmGnLibre::CopiarErrores(const QString& pStErrores)
{
    CdsRptErrorAux.SetXMLData(pStErrores);
    for (CdsRptErrorAux.First(); !CdsRptErrorAux.Eof(); CdsRptErrorAux.Next())
        AgregarErrorCli(CdsRptErrorAux.TEX_EROR.AsString());
}

void TDtmGnLibre::AgregarErrorCli(const QString& pStLinea)
{
    // Lines may arrive before InicLog has created the table.
    if (!CdsRptErrores.Active())
        CdsRptErrores.CreateDataSet();
    CdsRptErrores.Append();
    CdsRptErrores.TXT_ERRO.Set(pStLinea);
    CdsRptErrores.Post();
}
