#include "platform/runtime/Files.h"

#include "platform/runtime/Exception.h"
#include "platform/runtime/Text.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <sys/file.h>

#include <algorithm>
#include <cstdio>
#include <list>

namespace {

Exception FileError(const QString& action, const QFileDevice& file)
{
    return Exception(
        QString("No fue posible %1 el archivo '%2': %3").arg(action, file.fileName(), file.errorString()));
}

qsizetype NameStart(const QString& path)
{
    return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/')) + 1;
}

QString DriveRoot()
{
    const QString root = qEnvironmentVariable("VORELA_DRIVE_C");
    return root.isEmpty() ? LocalAppDataFolder() + "/Vorela/C" : root;
}

/// The name as the folder spells it, or as given when the folder has no such entry.
QString EntryNamed(const QDir& folder, const QString& name)
{
    if (name.isEmpty() || folder.exists(name))
        return name;
    const QStringList entries = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const QString& entry) { return SameText(entry, name); });
    return found == entries.end() ? name : *found;
}

constexpr QFile::Permissions PrivateFile = QFile::ReadOwner | QFile::WriteOwner;
constexpr QFile::Permissions PrivateFolder = PrivateFile | QFile::ExeOwner;

bool Lock(QFile& file)
{
    return ::flock(file.handle(), LOCK_EX | LOCK_NB) == 0;
}

/// A copy of a file that is about to be replaced, kept beside it so that going back needs no free space.
class FormerFile {
public:
    explicit FormerFile(const QString& path) : path_(path), copy_(path + ".XXXXXX")
    {
        if (!FileExists(path))
            return;
        const QByteArray bytes = ReadFile(path);
        // Asking for the name is what makes a temporary file take one.
        if (!copy_.open() || copy_.write(bytes) != bytes.size() || !copy_.flush() ||
            copy_.fileName().isEmpty())
            throw FileError("escribir", copy_);
        copy_.setPermissions(QFile::permissions(path));
    }

    void Restore()
    {
        if (!copy_.isOpen()) {
            QFile::remove(path_);
            return;
        }
        copy_.setAutoRemove(false);
        std::rename(QFile::encodeName(copy_.fileName()), QFile::encodeName(path_));
    }

private:
    QString path_;
    QTemporaryFile copy_;
};

} // namespace

QString NativePath(const QString& path)
{
    QString slashed = QString(path).replace(u'\\', u'/');
    if (!slashed.startsWith("C:/", Qt::CaseInsensitive))
        return slashed;
    QString native = DriveRoot();
    for (const QString& name : slashed.sliced(3).split(u'/'))
        native += u'/' + EntryNamed(QDir(native), name);
    return native;
}

QString ExtractFilePath(const QString& path)
{
    return path.first(NameStart(path));
}

QString ExtractFileName(const QString& path)
{
    return path.sliced(NameStart(path));
}

QString ExtractFileExt(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot < NameStart(path) ? QString() : path.sliced(dot);
}

QString ChangeFileExt(const QString& path, const QString& extension)
{
    return path.chopped(ExtractFileExt(path).size()) + extension;
}

QString IncludeTrailingPathDelimiter(const QString& path)
{
    return path.endsWith(u'\\') || path.endsWith(u'/') ? path : path + u'\\';
}

QString LocalAppDataFolder()
{
    const QString folder = qEnvironmentVariable("LOCALAPPDATA");
    return folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) : folder;
}

bool FileExists(const QString& path)
{
    return QFileInfo(NativePath(path)).isFile();
}

bool ForceDirectories(const QString& folder)
{
    if (folder.isEmpty())
        return true;
    const QString target = QDir::cleanPath(QFileInfo(NativePath(folder)).absoluteFilePath());
    QStringList missing;
    for (QString path = target; !QFileInfo::exists(path); path = QFileInfo(path).path())
        missing.prepend(path);
    // The umask may have taken bits from the mode that mkdir was given. A folder that somebody else
    // made meanwhile is theirs, and is left as it is.
    for (const QString& path : missing)
        if (QDir().mkdir(path, PrivateFolder))
            QFile::setPermissions(path, PrivateFolder);
    return QFileInfo(target).isDir();
}

bool OpenPrivate(QFile& file, QIODevice::OpenMode mode)
{
    if (!mode.testFlag(QIODevice::WriteOnly) || mode.testFlag(QIODevice::ExistingOnly))
        return file.open(mode);
    if (file.open(mode | QIODevice::NewOnly, PrivateFile)) {
        // The umask may have taken bits from the mode that open was given. Some file systems keep no
        // modes at all, and refuse.
        file.setPermissions(PrivateFile);
        return true;
    }
    return !mode.testFlag(QIODevice::NewOnly) && file.exists() && file.open(mode | QIODevice::ExistingOnly);
}

bool DeleteFile(const QString& path)
{
    return QFile::remove(NativePath(path));
}

QString SetFileAside(const QString& path)
{
    QFile file(NativePath(path));
    QString aside = file.fileName() + ".dañado";
    for (int number = 2; QFileInfo::exists(aside); ++number)
        aside = file.fileName() + ".dañado" + QString::number(number);
    if (!file.rename(aside))
        throw FileError("renombrar", file);
    return aside;
}

bool IsFileInUse(const QString& path)
{
    QFile file(NativePath(path));
    return file.exists() && !(file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly) && Lock(file));
}

QByteArray ReadFile(const QString& path)
{
    QFile file(NativePath(path));
    QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFile::NoError)
        throw FileError("leer", file);
    return bytes;
}

QString ReadTextFile(const QString& path)
{
    const QByteArray bytes = ReadFile(path);
    QStringDecoder decoder(QStringConverter::encodingForData(bytes).value_or(QStringConverter::Utf8),
                           QStringConverter::Flag::Stateless);
    const QString text = decoder(bytes);
    return decoder.hasError() ? QString::fromLatin1(bytes) : text;
}

void WriteFiles(const QList<FileContent>& files)
{
    std::list<QSaveFile> written;
    for (const auto& [path, bytes] : files) {
        QSaveFile& file = written.emplace_back(NativePath(path));
        const bool replacing = QFileInfo::exists(file.fileName());
        if (!file.open(QIODevice::WriteOnly))
            throw FileError("escribir", file);
        // One that is replaced passes its mode on; a new one would have the umask's, already while it is
        // written.
        if (!replacing)
            file.setPermissions(PrivateFile);
        // Without the flush, a full disk would show only once other files had been replaced.
        if (file.write(bytes) != bytes.size() || !file.flush())
            throw FileError("escribir", file);
    }
    // A replacement can still fail, and then those before it are undone.
    std::list<FormerFile> replaced;
    auto undo = qScopeGuard([&] { std::ranges::for_each(replaced, &FormerFile::Restore); });
    for (QSaveFile& file : written) {
        if (&file != &written.back())
            replaced.emplace_back(file.fileName());
        if (!file.commit())
            throw FileError("escribir", file);
    }
    undo.dismiss();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    WriteFiles({{path, bytes}});
}

// QSettings would read a value with a comma as a list, drop its quotes, and tell letter cases apart.
QString ReadIniValue(const QString& path, const QString& section, const QString& key, const QString& fallback)
{
    if (!FileExists(path))
        return fallback;
    bool inSection = false;
    for (const QString& line : SplitLines(ReadTextFile(path))) {
        if (Trim(line).startsWith(u'['))
            inSection = SameText(Trim(line), '[' + section + ']');
        else if (inSection && line.contains(u'=') && SameText(Trim(line.section(u'=', 0, 0)), key))
            return Trim(line.section(u'=', 1));
    }
    return fallback;
}

void TextFile::Rewrite(const QString& path)
{
    file_.close();
    file_.setFileName(NativePath(path));
    if (!OpenPrivate(file_, QIODevice::ReadWrite))
        throw FileError("abrir", file_);
    if (!Lock(file_) || !file_.resize(0)) {
        file_.close();
        throw Exception("El archivo '" + file_.fileName() + "' está en uso.");
    }
}

void TextFile::WriteLine(const QString& line)
{
    RequireOpen();
    if (file_.write(line.toUtf8() + "\r\n") < 0 || !file_.flush())
        throw FileError("escribir", file_);
}

void TextFile::Close()
{
    RequireOpen();
    file_.close();
}

void TextFile::RequireOpen() const
{
    if (!file_.isOpen())
        throw Exception("Error de entrada/salida: el archivo no está abierto.");
}
