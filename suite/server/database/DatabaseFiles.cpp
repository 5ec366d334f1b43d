#include "suite/server/database/DatabaseFiles.h"

#include "platform/runtime/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>

static void LinkScripts()
{
    Q_INIT_RESOURCE(sql);
}

namespace {

constexpr int LockTimeout = 45'000;

QString Script(const QString& name)
{
    LinkScripts();
    QFile file(":/sql/" + name + ".sql");
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

/// SQLite would replay a journal that it finds into the next file of that name.
void RemoveWithJournals(const QString& file)
{
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(file + suffix);
}

void Fill(const QString& file, const QStringList& scripts)
{
    SqliteConnection connection(file);
    SqliteTransaction transaction(connection);
    for (const QString& script : scripts)
        connection.ExecuteScript(Script(script));
    transaction.Commit();
}

/// The file gets its name only once it is whole.
void CreateIfMissing(const QString& file, const QStringList& scripts)
{
    if (QFileInfo::exists(file))
        return;

    const QString draft = file + ".draft";
    RemoveWithJournals(draft);
    // SQLite gives the journals the mode of their database, and the rename keeps it.
    if (QFile created(draft); !OpenPrivate(created, QIODevice::WriteOnly | QIODevice::NewOnly))
        throw Exception("No se puede crear el archivo.");
    Fill(draft, scripts);
    RemoveWithJournals(file);
    if (!QFile::rename(draft, file))
        throw Exception("No se puede crear el archivo.");
}

void Require(const QString& file, const QStringList& tables)
{
    SqliteConnection connection(file);
    for (const QString& table : tables)
        if (connection.ColumnNames(table).isEmpty())
            throw Exception(QString("El archivo no tiene la tabla %1.").arg(table));
    connection.ExecuteScript("PRAGMA journal_mode = WAL");
}

void PrepareFile(const QString& file, const QStringList& scripts, const QStringList& requiredTables)
try {
    // Two servers may start on one file at the same moment.
    QLockFile lock(file + ".lock");
    if (!lock.tryLock(LockTimeout))
        throw Exception("Su carpeta no existe o no permite escribir.");
    CreateIfMissing(file, scripts);
    Require(file, requiredTables);
} catch (const Exception& error) {
    throw Exception(QString("No se puede usar la base de datos '%1'. %2").arg(file, error.Message()));
}

/// All the names of one file must lead to the same runs file.
QString RealPath(const QString& file)
{
    const QFileInfo info(file);
    return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

} // namespace

DatabaseFiles::DatabaseFiles(const QString& dataFile)
    : DataFile(RealPath(dataFile)), RunsFile(DataFile + ".runs")
{
}

void DatabaseFiles::Prepare() const
{
    PrepareFile(DataFile, {"catalogues", "contracts", "sample"}, {"GN_EMPRE", "GN_USUAR", "NM_SUSPG"});
    PrepareFile(RunsFile, {"runs"}, {"GN_SESIO", "GN_DLOGE", "GN_RGPRO"});
}

SqliteConnection DatabaseFiles::OpenBoth() const
{
    SqliteConnection connection = OpenData();
    connection.Execute("ATTACH :FILE AS runs", {{"FILE", RunsFile}});
    connection.ExecuteScript("PRAGMA runs.synchronous = NORMAL");
    return connection;
}

SqliteConnection DatabaseFiles::OpenData() const
{
    SqliteConnection connection(DataFile);
    // A commit is announced as a success, so it must have reached the disk. Sorts, temporary tables and
    // journals of statements stay in SQLite's heap, where each client's share bounds them: on disk nothing
    // would.
    connection.ExecuteScript("PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY");
    return connection;
}
