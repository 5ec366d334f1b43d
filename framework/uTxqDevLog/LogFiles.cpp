#include "framework/DebugMenu.h"
#include "framework/FileUtils.h"
#include "framework/uTxqDevLog.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Text.h"

#include <QUuid>

#include <mutex>

namespace {

/// Where the ephemeral logs of all threads are saved.
struct {
    std::mutex Mutex;
    // Empty means that no ephemeral log can be saved; GuardarEfimero then returns false.
    QString Carpeta;
    // Kept between saves, so that appending goes on in the file started last for the same program.
    QString Id;
} gEfimeros;

void FijarCarpetaDeEfimeros(const QString& pCarpeta)
{
    const std::scoped_lock bloqueo(gEfimeros.Mutex);
    gEfimeros.Carpeta = pCarpeta;
}

QString SubRutaDelLog(const QString& pStCodProg)
{
    return "\\Wrk\\" + Trim(pStCodProg) + ".log";
}

} // namespace

void FinalizarDevLog()
{
    const std::scoped_lock bloqueo(gEfimeros.Mutex);
    gEfimeros.Carpeta.clear();
    gEfimeros.Id.clear();
}

TxqDevLog::TxqDevLog()
{
    // Every construction empties the shared folder, which is why NewObj sets it only after
    // make_unique.
    FijarCarpetaDeEfimeros({});
}

TxqDevLog::~TxqDevLog() = default;

std::unique_ptr<TxqDevLog> TxqDevLog::NewObj(TTipoEntorno pEntorno, const QString& pPath)
{
    auto log = std::make_unique<TxqDevLog>();
    log->DebugMode = true;
    log->Entorno = pEntorno;
    log->FEsEfimero = true;
    FijarCarpetaDeEfimeros(pPath.isEmpty() ? "C:\\Vorela\\vhcm\\logs\\devlog" : pPath);
    return log;
}

TxqDevLog& TxqDevLog::setRutaArchivo(const QString& pStCodProg)
{
    CodPrograma = pStCodProg;
    Archivo = RutaAplicacion(SubRutaDelLog(pStCodProg), true);
    return *this;
}

TxqDevLog& TxqDevLog::CheckDebugRequest()
{
    // The marker has the log's name with another extension: X.log is switched on by X.bgr.
    // Deleting it makes each request count once.
    if (const QString marca = ChangeFileExt(Archivo, ".bgr"); !IsBlank(Archivo) && FileExists(marca)) {
        DeleteFile(marca);
        DebugMode = true;
    }
    return *this;
}

bool TxqDevLog::GuardarEfimero(const QString& pStCodProg, bool pAppend) const
{
    // Held while writing too: two logs may append to the same file.
    const std::scoped_lock bloqueo(gEfimeros.Mutex);
    if (!FEsEfimero || gEfimeros.Carpeta.isEmpty())
        return false;
    // A save that doesn't append takes a new id and so a new file. With program ABC the name is
    // ABC_<id>.log, without one just <id>.log.
    if (!pAppend || gEfimeros.Id.isEmpty())
        gEfimeros.Id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const QString nombre = (pStCodProg.isEmpty() ? "" : pStCodProg + "_") + gEfimeros.Id + ".log";
    GuardarTextoEnArchivo(Text(), gEfimeros.Carpeta + "\\" + nombre, {.Anexar = pAppend, .UTF8 = true});
    return true;
}

TxqDevLog& TxqDevLog::GuardarLog(const QString& pStCodProg, bool pAppend)
{
    // GuardarEfimero stands last because it writes: it must not run for a log that is off or
    // empty, and true means the text is already saved.
    if (!DebugMode || !HayLog() || GuardarEfimero(pStCodProg, pAppend))
        return *this;
    if (!pStCodProg.isEmpty())
        Archivo = GuardarTextoEnArchivo(Text(), SubRutaDelLog(pStCodProg),
                                        {.Anexar = pAppend, .UTF8 = true, .EnCarpetaAplicacion = true});
    else if (!Archivo.isEmpty())
        GuardarTextoEnArchivo(Text(), Archivo, {.Anexar = pAppend, .UTF8 = true});
    return *this;
}

TxqDevLog& TxqDevLog::ShowLog()
{
    if (DebugMode)
        AbrirArchivo(Archivo, false);
    return *this;
}

bool TxqDevLog::AbrirLog(const QString& pStCodProg) const
{
    // The file of the last save wins; the path built from the program serves only when that file
    // doesn't exist.
    const QString ruta = FileExists(Archivo) ? Archivo : RutaAplicacion(SubRutaDelLog(pStCodProg), false);
    AbrirArchivo(ruta, false);
    return FileExists(ruta);
}

void TxqDevLog::ConfigurarMenuDebug(QMenuBar& pMainMenu)
{
    // Both callbacks hold this, so the log must outlive the menu.
    const auto abrirLog = [this] {
        if (!AbrirLog(CodPrograma))
            throw Exception(MensajeSinArchivoLog);
    };
    FMenuDebug = CrearMenuDebug(
        pMainMenu, [this](bool marcado) { DebugMode = marcado; }, abrirLog);
}
