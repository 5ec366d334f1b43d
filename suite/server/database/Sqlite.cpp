/*
 * Turns SQL text and Variant bindings into typed rows through SQLite's C interface, and SQLite's
 * error codes into exceptions. A statement is compiled and checked once, when its parameter names
 * and columns are recorded; each run then binds by name, steps, and copies the cells out while
 * counting their memory. The connection's one-shot methods build such a statement for a single
 * use, while scripts go to SQLite directly. Errors are read back from the connection, so Fail must
 * follow the failed call before another call replaces its error. A transaction belongs to a scope,
 * whose end rolls back what was not committed.
 */
#include "suite/server/database/Sqlite.h"

#include "platform/data/SqliteDialect.h"
#include "platform/runtime/Text.h"
#include "suite/server/database/SqliteHeap.h"
#include "suite/server/database/SqlitePrintf.h"

#include <QScopeGuard>

#include <sqlite3.h>

namespace {

constexpr int BusyMilliseconds = int(SqliteConnection::BusyTimeout.count());
// Milliseconds that SQLite itself waits in each try for the write lock, and so about how often a
// waiting transaction calls its function.
constexpr int WaitingSlice = 50;

// The module's statements are below 4 KB, and its values below 3 KB; a company's logo is the largest value
// that the suite stores. A statement that SQLite would blow up, such as a list of a million values or a
// text of a billion characters, is refused before it takes the memory.
constexpr int LongestStatement = 1 << 20;
constexpr int LongestValue = 16 << 20;

[[noreturn]] void TooBig()
{
    throw Exception(QString("La sentencia o uno de sus valores excede el tamaño permitido: %1 MB para una "
                            "sentencia y %2 MB para un valor.")
                        .arg(LongestStatement >> 20)
                        .arg(LongestValue >> 20));
}

// Blanks and comments compile to no statement without an error, so a trailing "; -- end" counts as
// nothing. Text that fails to compile counts as a statement, so that it is refused and not
// ignored.
bool HoldsStatement(sqlite3* connection, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    const int result = sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    const bool found = result != SQLITE_OK || statement != nullptr;
    sqlite3_finalize(statement);
    return found;
}

int BindText(sqlite3_stmt* statement, int index, const QString& text)
{
    // This buffer dies on return, before the statement runs, so SQLITE_TRANSIENT has SQLite take
    // its own copy.
    const QByteArray utf8 = text.toUtf8();
    return sqlite3_bind_text64(statement, index, utf8.constData(), utf8.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

int BindValue(sqlite3_stmt* statement, int index, const Variant& value)
{
    using Kind = Variant::Kind;
    switch (value.Type()) {
    case Kind::Empty:
    case Kind::Null: return sqlite3_bind_null(statement, index);
    case Kind::Boolean: return sqlite3_bind_int(statement, index, value.AsBoolean());
    case Kind::SmallInt:
    case Kind::Integer:
    case Kind::Int64: return sqlite3_bind_int64(statement, index, value.AsInt64());
    case Kind::Float: return sqlite3_bind_double(statement, index, value.AsFloat());
    // Dates are stored as ISO text, so a date must be bound in that form to compare equal with a
    // stored one.
    case Kind::DateTime: return BindText(statement, index, ToIsoText(value.AsDateTime()));
    case Kind::Bytes: {
        const QByteArray bytes = value.AsBytes();
        return sqlite3_bind_blob64(statement, index, bytes.constData(), bytes.size(), SQLITE_TRANSIENT);
    }
    default: return BindText(statement, index, value.AsString());
    }
}

[[noreturn]] void RefuseForMemory()
{
    throw Exception(
        QString("La base de datos no tiene memoria para la sentencia: cada conexión puede usar %1 MB, "
                "y todas juntas %2 MB. Restrinja sus criterios o inténtelo más tarde.")
            .arg(SqliteHeap::ClientShare >> 20)
            .arg(SqliteHeap::ProcessBound >> 20));
}

/// What the rows gathered so far take of the server's memory, counted before each value is taken, so that
/// one row of large values is refused before it takes that memory.
class GatheredMemory {
public:
    explicit GatheredMemory(qsizetype most) : most_(most) {}

    void Add(qsizetype bytes)
    {
        // A total equal to the bound still passes; only going beyond it raises.
        memory_ += bytes;
        if (memory_ > most_)
            throw Exception(
                QString("La consulta devuelve más datos de los que caben en una respuesta: más de "
                        "%1 MB. Restrinja sus criterios.")
                    .arg(most_ >> 20));
    }

private:
    const qsizetype most_;
    qsizetype memory_ = 0;
};

/// Counts what the value's text or bytes take at most, a UTF-16 unit for each byte of a text, before it
/// takes them: SQLite tells the size of a value without making it, such as a blob of zeros.
Variant ReadColumn(sqlite3_stmt* statement, int index, GatheredMemory& memory)
{
    const auto bytes = [&](qsizetype memoryPerByte) {
        const qsizetype size = sqlite3_column_bytes(statement, index);
        // A text of 1,000 UTF-8 bytes counts as 2,000 plus the block's overhead, since no UTF-8
        // text needs more UTF-16 units than it has bytes.
        memory.Add(size * memoryPerByte + BlockOverhead);
        // SQLite makes a blob of zeros only now, and may lack the memory for it.
        const void* data = sqlite3_column_blob(statement, index);
        // SQLite also gives a null pointer for an empty blob, so null means a failure only when
        // the size is above zero.
        if (!data && size > 0)
            RefuseForMemory();
        return QByteArrayView(static_cast<const char*>(data), size);
    };
    switch (sqlite3_column_type(statement, index)) {
    case SQLITE_INTEGER: {
        const qint64 number = sqlite3_column_int64(statement, index);
        // 2147483647 stays an integer, and 2147483648 becomes a double, which holds whole numbers
        // exactly up to 2^53.
        return std::in_range<qint32>(number) ? Variant(qint32(number)) : Variant(double(number));
    }
    case SQLITE_FLOAT: return sqlite3_column_double(statement, index);
    case SQLITE_TEXT: return QString::fromUtf8(bytes(sizeof(QChar)));
    case SQLITE_BLOB: return bytes(1).toByteArray();
    default: return Null;
    }
}

} // namespace

SqliteConnection::SqliteConnection(const QString& file) : handle_(nullptr, sqlite3_close_v2)
{
    sqlite3* handle = nullptr;
    // Without the CREATE flag a missing file is an error, not a new empty database. NOMUTEX leaves
    // out SQLite's own locking, so two threads must not use the connection at once.
    const int result = sqlite3_open_v2(file.toUtf8().constData(), &handle,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite usually hands out a handle even when opening fails. It is owned before the check
    // because Fail reads the error from it and it must still be closed.
    handle_.reset(handle);
    if (result != SQLITE_OK)
        Fail();
    RegisterFunctions(handle);
    sqlite3_busy_timeout(handle, BusyMilliseconds);
    sqlite3_limit(handle, SQLITE_LIMIT_SQL_LENGTH, LongestStatement);
    sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, LongestValue);
    ReplacePrintf(handle);
}

void SqliteConnection::ExecuteScript(const QString& script)
{
    // Runs the statements in order and stops at the first that fails. Those before it stay done
    // unless the caller holds a transaction around the script.
    if (sqlite3_exec(Handle(), script.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail();
}

void SqliteConnection::Execute(const QString& sql, const Bindings& values)
{
    SqliteStatement(*this, sql).Execute(values);
}

Table SqliteConnection::Select(const QString& sql, const Bindings& values, qsizetype mostMemory)
{
    SqliteStatement statement(*this, sql);
    Table table{statement.Columns(), statement.Rows(values, mostMemory)};
    SettleTypes(table);
    return table;
}

Variant SqliteConnection::Value(const QString& sql, const Bindings& values)
{
    // The query runs to its end and all its rows are gathered, though one cell is used. The
    // defaults of both value calls cover a result without rows.
    return Select(sql, values).Rows.value(0).value(0);
}

QStringList SqliteConnection::ColumnNames(const QString& table)
{
    SqliteStatement columns(*this, "SELECT upper(name) FROM pragma_table_info(:TABLE)");
    QStringList names;
    for (const VariantArray& row : columns.Rows({{"TABLE", table}}))
        names << row.first().AsString();
    return names;
}

void SqliteConnection::Fail() const
{
    // The text is copied out first, because SQLite may overwrite it at the next call on the
    // connection.
    const QString detail = QString::fromUtf8(sqlite3_errmsg(Handle()));
    switch (sqlite3_errcode(Handle())) {
    case SQLITE_CONSTRAINT: throw ConstraintViolation("Hay datos repetidos o incompletos: " + detail);
    case SQLITE_AUTH: throw Exception("La sentencia no está permitida.");
    case SQLITE_BUSY: throw Exception("La base de datos está ocupada por otro proceso.");
    case SQLITE_TOOBIG: TooBig();
    case SQLITE_NOMEM: RefuseForMemory();
    case SQLITE_FULL:
        throw Exception("El disco no tiene espacio para la base de datos o su trabajo temporal.");
    case SQLITE_CANTOPEN: throw Exception("No se puede abrir el archivo.");
    case SQLITE_NOTADB: throw Exception("El archivo no es una base de datos.");
    default: throw Exception("Error de la base de datos: " + detail);
    }
}

void SqliteConnection::CheckLength(const QString& sql)
{
    // Counts UTF-16 units, so this is only a first sieve: 600,000 letters "ñ" pass here, but make
    // 1,200,000 bytes, which SQLite's own limit then refuses.
    if (sql.size() > LongestStatement)
        TooBig();
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, const QString& sql)
    : connection_(connection), handle_(nullptr, sqlite3_finalize)
{
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* handle = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(connection.Handle(), text.constData(), -1, &handle, &rest) != SQLITE_OK)
        connection.Fail();
    // Owned before the check below, so that the throw there still finalizes the statement.
    handle_.reset(handle);
    // SQLite stops reading at a NUL, and would run the statement without the conditions behind it.
    if (!handle || text.contains('\0') || HoldsStatement(connection.Handle(), rest))
        throw Exception("El texto SQL debe contener exactamente una sentencia.");

    // SQLite numbers parameters from 1 but columns from 0. A name used twice, such as :PAIS, is
    // one parameter, and mid(1) drops its colon.
    for (int index = 1; index <= sqlite3_bind_parameter_count(handle); ++index)
        parameters_ << QString::fromUtf8(sqlite3_bind_parameter_name(handle, index)).mid(1);
    for (int index = 0; index < sqlite3_column_count(handle); ++index)
        columns_ << Column{QString::fromUtf8(sqlite3_column_name(handle, index)),
                           ParseDeclaration(QString::fromUtf8(sqlite3_column_decltype(handle, index)))};
}

void SqliteStatement::Execute(const Bindings& values)
{
    Rows(values);
}

QList<VariantArray> SqliteStatement::Rows(const Bindings& values, qsizetype mostMemory)
{
    // Runs after a throw too. A statement left in mid-run would keep its locks, and SQLite would
    // refuse to bind new values to it.
    const auto releaseLocks = qScopeGuard([this] { sqlite3_reset(handle_.get()); });
    Bind(values);

    // Each row's list, and its block of cells.
    const qsizetype rowMemory = sizeof(VariantArray) + columns_.size() * sizeof(Variant) + BlockOverhead;
    GatheredMemory memory(mostMemory);
    QList<VariantArray> rows;
    while (Step()) {
        // Charged even when all the cells are null, so that a great many empty rows still reach
        // the bound.
        memory.Add(rowMemory);
        VariantArray& row = rows.emplace_back();
        row.reserve(columns_.size());
        for (int index = 0; index < columns_.size(); ++index)
            row << ReadColumn(handle_.get(), index, memory);
    }
    return rows;
}

void SqliteStatement::Bind(const Bindings& values)
{
    // A client may send many values for many parameters: beyond a few, each is found by its key. The first
    // of a name stands.
    constexpr qsizetype FewValues = 8;
    // Points into the caller's list, which outlives this call.
    QHash<QString, const Binding*> byName;
    if (values.size() > FewValues)
        for (const Binding& value : values)
            if (const QString key = TextKey(value.Name); !byName.contains(key))
                byName.insert(key, &value);
    const auto valueOf = [&](const QString& name) -> const Binding* {
        if (values.size() > FewValues)
            return byName.value(TextKey(name));
        // Takes the first match, as the table of keys does, so a repeated name gives the same
        // value with 8 values or with 9.
        const auto found =
            std::ranges::find_if(values, [&](const Binding& value) { return SameText(value.Name, name); });
        return found == values.end() ? nullptr : &*found;
    };

    int index = 0;
    for (const QString& name : std::as_const(parameters_)) {
        const Binding* found = valueOf(name);
        if (!found)
            throw Exception(QString("Falta el valor del parámetro '%1'.").arg(name));
        // The increment comes first, so the first name binds at 1, in the order in which the
        // constructor listed them.
        if (BindValue(handle_.get(), ++index, found->Value) != SQLITE_OK)
            connection_.Fail();
    }
}

bool SqliteStatement::Step()
{
    const int result = sqlite3_step(handle_.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        connection_.Fail();
    return result == SQLITE_ROW;
}

SqliteTransaction::SqliteTransaction(SqliteConnection& connection) : connection_(connection)
{
    connection.ExecuteScript("BEGIN");
}

SqliteTransaction::SqliteTransaction(SqliteConnection& connection, const std::function<void()>& whileWaiting)
    : connection_(connection)
{
    sqlite3* handle = connection.Handle();
    sqlite3_busy_timeout(handle, WaitingSlice);
    // Restores the long wait also when the function throws; this object's destructor does not run
    // then, as its constructor never finished.
    const auto restoreTimeout = qScopeGuard([handle] { sqlite3_busy_timeout(handle, BusyMilliseconds); });

    // SQLITE_OK is 0 and ends the loop. IMMEDIATE takes the write locks now, so that waiting for
    // another writer happens here and not in the middle of the work.
    while (const int result = sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)) {
        if (result != SQLITE_BUSY)
            connection.Fail();
        whileWaiting();
    }
}

SqliteTransaction::~SqliteTransaction()
{
    // Autocommit is on again after a commit, or when SQLite has itself rolled back after a grave
    // error; a ROLLBACK would then have nothing to end. The result is ignored, since a destructor
    // must not throw.
    if (!sqlite3_get_autocommit(connection_.Handle()))
        sqlite3_exec(connection_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void SqliteTransaction::Commit()
{
    // If this raises with the transaction still open, as when the file is busy, the destructor
    // rolls it back.
    connection_.ExecuteScript("COMMIT");
}

QString QuotedName(QString name)
{
    // Doubling the inner quotes keeps the name in one piece: a"b becomes "a""b".
    return '"' + name.replace('"', "\"\"") + '"';
}
