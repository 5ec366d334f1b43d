/*
 * Loads a module in steps: the file is checked, the library mapped, and its three entries
 * resolved, so that a constructed object can call each of them. Load passes the session to the
 * module as UTF-16 pointers and returns a window handle. Unloading first calls the module's own
 * entry, and only the destructor unmaps the code.
 */
#include "suite/host/ModuleLibrary.h"

#include "platform/runtime/Exception.h"
#include "platform/ui/Application.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <elf.h>

namespace {

constexpr auto Protocol = u"LOCAL";
constexpr auto ConnectionAlias = u"VORELA";

// The pointer is borrowed from the string. Load passes some temporaries, which live just until the
// entry returns, so a module must copy what it keeps.
const char16_t* Pointer(const QString& text)
{
    return reinterpret_cast<const char16_t*>(text.utf16());
}

/// The loader maps a library without looking at its length, and crashes on one that was cut short.
bool IsCutShort(const QString& path)
{
    // The section table must end within the file: at offset 10000, 30 entries of 64 bytes need
    // 11920 bytes. A file that can't be opened or is shorter than the header yields false, and is
    // left for the loader to reject.
    QFile file(path);
    Elf64_Ehdr header{};
    return file.open(QIODevice::ReadOnly) &&
           file.read(reinterpret_cast<char*>(&header), sizeof header) == sizeof header &&
           header.e_shoff + quint64(header.e_shnum) * header.e_shentsize > quint64(file.size());
}

} // namespace

template <typename Entry>
void ModuleLibrary::Resolve(Entry& entry, const char* name)
{
    entry = reinterpret_cast<Entry>(library_.resolve(name));
    if (!entry) {
        // A constructor that throws runs no destructor of its class, and QLibrary doesn't unload
        // by itself.
        library_.unload();
        throw Exception(
            QString("'%1' no es un módulo: le falta la entrada %2.").arg(library_.fileName(), name));
    }
}

ModuleLibrary::ModuleLibrary(const QString& file) : library_(file)
{
    if (!QFileInfo::exists(file))
        throw Exception(QString("No se encontró el módulo '%1'.").arg(file));
    if (IsCutShort(file))
        throw Exception(QString("El módulo '%1' está dañado.").arg(file));
    // Makes a missing symbol fail here, where it can be reported, instead of at its first call.
    library_.setLoadHints(QLibrary::ResolveAllSymbolsHint);
    if (!library_.load())
        throw Exception(QString("El módulo '%1' está dañado o no es de esta versión: %2")
                            .arg(file, library_.errorString()));
    Resolve(load_, "VOpLoadDllW");
    Resolve(resize_, "CambiarTamano");
    Resolve(unload_, "VOpUnLoadDll");
}

ModuleLibrary::~ModuleLibrary()
{
    // After a HostWindow has closed, this calls the entry a second time, so a module has to bear
    // that.
    Unload();
    // An object that awaits its deletion may still need the library's code.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    library_.unload();
}

QString ModuleLibrary::DefaultFile()
{
    return QCoreApplication::applicationDirPath() + "/CNmTrasg.lvdl";
}

quint32 ModuleLibrary::Load(const Launch& launch)
{
    Application().Tag = launch.Company;
    const QString version =
        VORELA_VERSION ";" +
        QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date().toString(Qt::ISODate);
    return load_(0, Protocol, ConnectionAlias, Pointer(launch.ServerAddress), Pointer(launch.User),
                 Pointer(launch.Password), Pointer(QString::number(launch.Company)), Pointer(launch.Params),
                 Pointer(version));
}

void ModuleLibrary::Resize(QSize size)
{
    resize_(size.width(), size.height());
}

void ModuleLibrary::Unload()
{
    unload_();
}
