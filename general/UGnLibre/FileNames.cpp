/*
 * Finds a usable file name by adding a number of at least three digits to the one given. One
 * overload counts upwards from 001, the other tries 000 to 099 in random order, and both throw
 * once their numbers run out.
 */
#include "general/UGnLibre.h"
#include "platform/runtime/Format.h"

#include <QRandomGenerator>

#include <numeric>

namespace {

Exception SinNombreLibre(const QString& archivo)
{
    return Exception(Format("No hay un nombre libre para el archivo %s", archivo));
}

} // namespace

QString TDtmGnLibre::GenerarSecuenciaArchivo(const QString& pStFileName, bool pBoUseExist)
{
    const QString extension = ExtractFileExt(pStFileName);
    const QString base = pStFileName.chopped(extension.size());
    // The format sets a minimum width, so 1000 simply takes four digits.
    for (int numero = 1; numero <= std::numeric_limits<qint16>::max(); ++numero) {
        const QString candidato = base + "_" + Format("%.3d", numero) + extension;
        // With pBoUseExist an existing file will do if it is not in use; otherwise the name must
        // not exist yet.
        if (pBoUseExist ? !ArchivoenUso(candidato) : !FileExists(candidato))
            return candidato;
    }
    throw SinNombreLibre(pStFileName);
}

void TDtmGnLibre::GenerarSecuenciaArchivo(const QString& pStFileName, const QString& pStFileExt,
                                          QString& pStArchivoError)
{
    // Shuffling a full list tries each number at most once, which separate random draws would not
    // ensure.
    std::array<int, 100> numeros;
    std::iota(numeros.begin(), numeros.end(), 0);
    std::shuffle(numeros.begin(), numeros.end(), *QRandomGenerator::global());
    for (const int numero : numeros) {
        const QString candidato = pStFileName + Format("%.3d", numero) + "." + pStFileExt;
        if (!ArchivoenUso(candidato)) {
            pStArchivoError = candidato;
            return;
        }
    }
    throw SinNombreLibre(pStFileName);
}

bool TDtmGnLibre::ArchivoenUso(const QString& pStFileName)
{
    return IsFileInUse(pStFileName);
}
