#pragma once

#include <QString>

/// Opens a file with the text editor or with its associated program; nothing happens when it is missing.
void AbrirArchivo(const QString& pRuta, bool pConEditor);

/// Collapses the doubled backslashes of the folder part; a network path keeps its leading pair.
QString NormalizarRuta(const QString& pRuta);

/// The shell's numbers for the user's folders.
enum class TCarpetaEspecial { Documentos = 0x05, DatosLocales = 0x1C };

QString CarpetaEspecial(TCarpetaEspecial pCarpeta, bool pCrear);

// These three create, when asked, the path up to its last backslash, and ignore a failure to do so.
QString RutaCarpetaEspecial(TCarpetaEspecial pCarpeta, const QString& pSubRuta, bool pCrear);
QString RutaDatosLocales(const QString& pSubRuta, bool pCrear);
/// Below the per-user application folder.
QString RutaAplicacion(const QString& pSubRuta, bool pCrear);

struct TOpcionesGuardado {
    /// The text follows the file's lines, after an empty one.
    bool Anexar = false;
    /// With a byte-order mark; otherwise the system's encoding.
    bool UTF8 = false;
    /// The name lies below the application folder. Otherwise a bare name goes to "Tmp" in that folder.
    bool EnCarpetaAplicacion = false;
};

/// Creates the folder, and returns the path written. A failure raises and leaves the old file whole.
QString GuardarTextoEnArchivo(const QString& pTexto, const QString& pArchivo,
                              TOpcionesGuardado pOpciones = {});
