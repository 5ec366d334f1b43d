/*
 * Carries values between Qt SQL and the program's own types. ReadResult takes the columns from the
 * query's description, then reads the rows, and last has SettleTypes work out the kinds still
 * unknown and fit the values to them. ValueToBind goes the other way, for a statement's
 * parameters. SQLite differs on both paths: its column types come from the declarations, and its
 * dates are bound as text.
 */
#include "platform/data/SqlResult.h"

#include "platform/data/SqliteDialect.h"

#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSqlResult>

#include <sqlite3.h>

namespace {

/// ODBC drivers describe a memo as a text of a huge width.
constexpr int WidestText = 8000;

bool IsSqlite(const QSqlQuery& query)
{
    return query.driver()->dbmsType() == QSqlDriver::SQLite;
}

FieldType DescribedType(const QSqlField& field)
{
    switch (field.metaType().id()) {
    case QMetaType::Bool: return {DataType::Boolean};
    case QMetaType::Short:
    case QMetaType::UShort: return {DataType::SmallInt};
    case QMetaType::Int:
    case QMetaType::UInt: return {DataType::Integer};
    // A 64-bit integer column counts as Float, which matches FromDriver: it gives a double for
    // what 32 bits can't hold.
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double: return {DataType::Float};
    case QMetaType::QDate:
    case QMetaType::QDateTime: return {DataType::DateTime};
    case QMetaType::QByteArray: return {DataType::Blob};
    case QMetaType::QString:
        // A width from 1 to 8000 is kept. With none known, or a greater one, the column is a Memo
        // without a width.
        if (field.length() > 0 && field.length() <= WidestText)
            return {DataType::Text, field.length()};
        return {DataType::Memo};
    default: return {};
    }
}

QList<Column> DeclaredColumns(const QSqlQuery& query)
{
    const QSqlRecord record = query.record();
    QList<Column> columns;
    for (int i = 0; i < record.count(); ++i)
        columns.append({record.fieldName(i), DescribedType(record.field(i))});
    if (IsSqlite(query)) {
        // Qt's driver takes most declared types for text, and drops the widths.
        auto* statement = *static_cast<sqlite3_stmt* const*>(query.result()->handle().constData());
        // An expression has no declaration: SQLite returns a null pointer, which parses as Unknown
        // and leaves the kind to SettleTypes.
        for (int i = 0; i < columns.size(); ++i)
            columns[i].Type = ParseDeclaration(sqlite3_column_decltype(statement, i));
    }
    return columns;
}

Variant FromDriver(const QVariant& value)
{
    if (value.isNull())
        return Null;
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool();
    // Dates that SQLite keeps as text pass through here unchanged; SettleTypes converts them once
    // the column's kind is known.
    case QMetaType::QString: return value.toString();
    case QMetaType::QByteArray: return value.toByteArray();
    case QMetaType::QDate:
    case QMetaType::QDateTime: return DateTime(value.toDateTime().date(), value.toDateTime().time());
    case QMetaType::QTime: return value.toString();
    case QMetaType::Double: return value.toDouble();
    // 3000000000 comes back from toInt as another number, so it becomes a double, exact for whole
    // numbers up to 2^53. 7 stays an integer.
    default: return value.toInt() == value.toLongLong() ? Variant(value.toInt()) : Variant(value.toDouble());
    }
}

/// Some drivers refuse a null that has another type than its column.
QMetaType TypeOfNull(DataType kind)
{
    switch (kind) {
    case DataType::SmallInt:
    case DataType::Integer:
    // The null of a Boolean is an int because ValueToBind also binds its values as integers.
    case DataType::Boolean: return QMetaType::fromType<int>();
    case DataType::Float:
    case DataType::Currency: return QMetaType::fromType<double>();
    case DataType::Date:
    case DataType::DateTime: return QMetaType::fromType<QDateTime>();
    case DataType::Blob: return QMetaType::fromType<QByteArray>();
    default: return QMetaType::fromType<QString>();
    }
}

} // namespace

QVariant ValueToBind(const QSqlQuery& query, const Param& param)
{
    const Variant& value = param.Value;
    switch (value.Type()) {
    case Variant::Kind::Empty:
    case Variant::Kind::Null: return QVariant(TypeOfNull(param.Type));
    case Variant::Kind::Boolean:
    case Variant::Kind::SmallInt:
    case Variant::Kind::Integer: return value.AsInteger();
    case Variant::Kind::Int64: return value.AsInt64();
    case Variant::Kind::Float: return value.AsFloat();
    case Variant::Kind::Bytes: return value.AsBytes();
    case Variant::Kind::DateTime:
        if (IsSqlite(query))
            return ToIsoText(value.AsDateTime());
        return QDateTime(value.AsDateTime().ToQDate(), value.AsDateTime().ToQTime());
    default:
        // Qt would send a default-constructed text as NULL.
        return value.AsString().isEmpty() ? QString("") : value.AsString();
    }
}

Table ReadResult(QSqlQuery& query)
{
    // The columns are read before any row, so an empty result still has them.
    Table table{DeclaredColumns(query), {}};
    while (query.next()) {
        VariantArray& row = table.Rows.emplace_back();
        for (int i = 0; i < table.Columns.size(); ++i)
            row.append(FromDriver(query.value(i)));
    }
    // This has to come last: a column of unknown kind is judged by all its values.
    SettleTypes(table);
    return table;
}
