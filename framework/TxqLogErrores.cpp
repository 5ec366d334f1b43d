#include "framework/TxqLogErrores.h"

#include "framework/DataSetUtils.h"
#include "framework/FileUtils.h"
#include "framework/Utils.h"
#include "framework/uTxqDevLog.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

namespace {

constexpr const char* TipoError = "ERROR";
constexpr const char* TipoAviso = "WARNING";

/// The text between the two others, or nothing when it is empty.
QString Opcional(const char* pAntes, const QString& pTexto, const char* pDespues = "")
{
    return pTexto.isEmpty() ? pTexto : pAntes + pTexto + pDespues;
}

} // namespace

TxqLogErrores::TxqLogErrores(TxqDevLog* pXqDevLog) : FxqDevLog(pXqDevLog)
{
    Clear();
}

void TxqLogErrores::Clear()
{
    FcdsErrores.CreateDataSet();
}

TxqLogErrores& TxqLogErrores::AddError(const QString& pMensaje, const QString& pClave,
                                       const QString& pParametros, const QString& pModulo)
{
    return Agregar(TipoError, pMensaje, pClave, pParametros, pModulo);
}

TxqLogErrores& TxqLogErrores::AddWarning(const QString& pMensaje, const QString& pClave,
                                         const QString& pParametros, const QString& pModulo)
{
    return Agregar(TipoAviso, pMensaje, pClave, pParametros, pModulo);
}

TxqLogErrores& TxqLogErrores::Agregar(const QString& pTipo, const QString& pMensaje, const QString& pClave,
                                      const QString& pParametros, const QString& pModulo)
{
    // None of this can be refused: no field is required, and long texts are cut.
    FcdsErrores.Append();
    FcdsErrores.Fecha.Set(Now());
    FcdsErrores.Tipo.Set(pTipo);
    FcdsErrores.Clave.Set(pClave);
    FcdsErrores.Mensaje.Set(pMensaje);
    FcdsErrores.Parametros.Set(pParametros);
    FcdsErrores.Modulo.Set(pModulo);
    if (FxqDevLog)
        FcdsErrores.Entorno.Set(SiglaEntorno(FxqDevLog->Entorno));
    FcdsErrores.Post();

    if (FxqDevLog)
        FxqDevLog->Add(LineaCorta(FcdsErrores.RecNo() - 1));
    return *this;
}

TxqLogErrores& TxqLogErrores::AppendErrors(const QString& pXML)
{
    if (pXML.isEmpty() || SameText(pXML, u"NULL"))
        return *this;
    try {
        ClientDataSet recibidos;
        recibidos.SetXMLData(pXML);
        CopiarRegistros(FcdsErrores, recibidos);
    } catch (const Exception&) {
        FcdsErrores.Cancel();
    }
    return *this;
}

QString TxqLogErrores::GetXMLErrors() const
{
    return HayErrorOAviso() ? FcdsErrores.XMLData() : QString();
}

bool TxqLogErrores::HayErrores() const
{
    return !FilasDeTipo(TipoError).isEmpty();
}

bool TxqLogErrores::HayWarnings() const
{
    return !FilasDeTipo(TipoAviso).isEmpty();
}

QList<int> TxqLogErrores::FilasDeTipo(const QString& pTipo) const
{
    QList<int> filas;
    for (int fila = 0; fila < FcdsErrores.RecordCount(); ++fila)
        if (pTipo.isEmpty() || FcdsErrores.Tipo.ValueAt(fila).AsString() == pTipo)
            filas << fila;
    return filas;
}

QString TxqLogErrores::LineaCorta(int pFila) const
{
    const auto de = [pFila](const Field& campo) { return campo.ValueAt(pFila).AsString(); };
    return de(FcdsErrores.Tipo) + ": " + Opcional("[", de(FcdsErrores.Modulo), "] ") +
           Opcional("(", de(FcdsErrores.Clave), ") ") + de(FcdsErrores.Mensaje) +
           Opcional(" PARAMS = ", de(FcdsErrores.Parametros));
}

QString TxqLogErrores::LineaLarga(int pFila) const
{
    return "[" + FcdsErrores.Fecha.ValueAt(pFila).AsString() + "] " +
           Opcional("[", FcdsErrores.Entorno.ValueAt(pFila).AsString(), "] ") + LineaCorta(pFila);
}

QString TxqLogErrores::ArchivoPorDefecto() const
{
    if (FxqDevLog && !IsBlank(FxqDevLog->Archivo))
        return ChangeFileExt(FxqDevLog->Archivo, ".ERR");
    return RutaAplicacion("\\Tmp\\ERRORS_" + FechaHoraATexto(Now(), false) + ".ERR", true);
}

TxqLogErrores& TxqLogErrores::ShowErrors(const QString& pNombreArchivo, const QString& pTipo)
{
    QStringList lineas;
    for (const int fila : FilasDeTipo(UpperCase(Trim(pTipo))))
        lineas << LineaLarga(fila);
    if (lineas.isEmpty())
        return *this;

    const QString archivo = pNombreArchivo.isEmpty() ? ArchivoPorDefecto() : pNombreArchivo;
    ForceDirectories(ExtractFilePath(archivo));
    WriteFile(archivo, JoinLines(lineas).toLocal8Bit());
    AbrirArchivo(archivo, true);
    return *this;
}
