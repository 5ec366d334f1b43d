#include "framework/FileUtils.h"

#include "platform/runtime/Exception.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Prompts.h"

#include <QStandardPaths>

namespace {

QString RutaDeDestino(const QString& pArchivo, bool pEnCarpetaAplicacion)
{
    if (pEnCarpetaAplicacion)
        return RutaAplicacion({}, true) + pArchivo.mid(pArchivo.startsWith(u'\\') ? 1 : 0);
    if (ExtractFilePath(pArchivo).isEmpty())
        return RutaAplicacion("\\Tmp", true) + "\\" + pArchivo;
    return pArchivo;
}

} // namespace

void AbrirArchivo(const QString& pRuta, bool pConEditor)
{
    if (!FileExists(pRuta))
        return;
    if (pConEditor)
        OpenDocumentWith("notepad.exe", pRuta);
    else
        OpenDocument(pRuta);
}

QString NormalizarRuta(const QString& pRuta)
{
    QString carpeta = Trim(ExtractFilePath(pRuta));
    const bool deRed = carpeta.startsWith("\\\\");
    carpeta.replace("\\\\", "\\");
    while (carpeta.endsWith("\\\\"))
        carpeta.chop(1);
    return (deRed ? "\\" : "") + carpeta + ExtractFileName(pRuta);
}

QString CarpetaEspecial(TCarpetaEspecial pCarpeta, bool pCrear)
{
    const QString carpeta = pCarpeta == TCarpetaEspecial::DatosLocales
                                ? LocalAppDataFolder()
                                : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (pCrear)
        ForceDirectories(carpeta);
    return carpeta;
}

QString RutaCarpetaEspecial(TCarpetaEspecial pCarpeta, const QString& pSubRuta, bool pCrear)
{
    const QString carpeta = CarpetaEspecial(pCarpeta, false);
    const QString ruta =
        NormalizarRuta(pSubRuta.isEmpty() ? carpeta : IncludeTrailingPathDelimiter(carpeta) + pSubRuta);
    if (pCrear)
        ForceDirectories(ExtractFilePath(ruta));
    return ruta;
}

QString RutaDatosLocales(const QString& pSubRuta, bool pCrear)
{
    return RutaCarpetaEspecial(TCarpetaEspecial::DatosLocales, pSubRuta, pCrear);
}

QString RutaAplicacion(const QString& pSubRuta, bool pCrear)
{
    return RutaDatosLocales("\\BrevantLabs\\Vorela\\" + pSubRuta, pCrear);
}

QString GuardarTextoEnArchivo(const QString& pTexto, const QString& pArchivo, TOpcionesGuardado pOpciones)
{
    const QString ruta = RutaDeDestino(pArchivo, pOpciones.EnCarpetaAplicacion);
    if (const QString carpeta = ExtractFilePath(ruta); !ForceDirectories(carpeta))
        throw Exception("No se pudo crear la carpeta " + NativePath(carpeta));

    QStringList lineas;
    if (pOpciones.Anexar && FileExists(ruta))
        lineas = SplitLines(ReadTextFile(ruta));
    if (!lineas.isEmpty())
        lineas << QString();
    const QString texto = JoinLines(lineas + SplitLines(pTexto));

    WriteFile(ruta, pOpciones.UTF8 ? "\xEF\xBB\xBF" + texto.toUtf8() : texto.toLocal8Bit());
    return NormalizarRuta(ruta);
}
