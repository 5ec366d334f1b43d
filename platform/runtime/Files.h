#pragma once

#include <QFile>
#include <QList>
#include <QString>

// Paths are texts with backslashes. Every function here takes them so, and native paths as well.
// What these functions create is its owner's alone (files 0600, folders 0700) whatever the umask, since it
// may hold payroll data; what exists keeps its mode.

/// The path for Qt and the system. One on "C:" lies under the folder that the environment variable
/// VORELA_DRIVE_C names ("Vorela/C" in the user's data folder when unset), in any letter case.
QString NativePath(const QString& path);

/// The folder with its trailing delimiter; empty for a bare name.
QString ExtractFilePath(const QString& path);
QString ExtractFileName(const QString& path);
/// The last extension with its dot; empty when the name has none.
QString ExtractFileExt(const QString& path);
QString ChangeFileExt(const QString& path, const QString& extension);
QString IncludeTrailingPathDelimiter(const QString& path);

/// LOCALAPPDATA, or the user's data folder when that is unset.
QString LocalAppDataFolder();

bool FileExists(const QString& path);
/// Creates the folder with its missing parents; false when it still doesn't exist.
bool ForceDirectories(const QString& folder);
/// QFile::open, which creates a missing file as its owner's alone.
bool OpenPrivate(QFile& file, QIODevice::OpenMode mode);
bool DeleteFile(const QString& path);
/// Renames a file to a free name beside it, and returns that name. Raises when it can't.
QString SetFileAside(const QString& path);
/// The file exists, and can't be opened for writing or somebody holds it (as an open TextFile does).
bool IsFileInUse(const QString& path);

/// Raises when the file can't be read.
QByteArray ReadFile(const QString& path);
/// UTF-8, or what its byte-order mark says; Latin-1 when it is not valid as such.
QString ReadTextFile(const QString& path);

struct FileContent {
    QString Path;
    QByteArray Bytes;
};

/// Writes every file in full beside its target, and only then replaces the targets, each atomically.
/// Raises when one can't be written; all the old files are then still there.
void WriteFiles(const QList<FileContent>& files);
void WriteFile(const QString& path, const QByteArray& bytes);

/// Section and key match in any letter case. A missing file, section or key gives the default.
QString ReadIniValue(const QString& path, const QString& section, const QString& key,
                     const QString& fallback = {});

/// A UTF-8 file that is written line by line, and is in use while it is open. Failures raise.
class TextFile {
public:
    void Rewrite(const QString& path);
    void WriteLine(const QString& line);
    void Close();

private:
    void RequireOpen() const;

    QFile file_;
};
