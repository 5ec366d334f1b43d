/*
 * Gives SQLite results firm column types and adds SQL functions to a connection. ParseDeclaration
 * turns a declared type into a kind and a width. Where a column's kind is still Unknown,
 * SettleTypes derives it from the values, and then converts the values that fit their column's
 * kind. SQLite keeps functions per connection, so RegisterFunctions has to run on each one that
 * uses them.
 */
#include "platform/data/SqliteDialect.h"

#include <QHash>
#include <QRegularExpression>

#include <sqlite3.h>

namespace {

DataType KindOf(const Variant& value)
{
    switch (value.Type()) {
    case Variant::Kind::Integer: return DataType::Integer;
    case Variant::Kind::Float: return DataType::Float;
    case Variant::Kind::Bytes: return DataType::Blob;
    // Text counts as a date only when it parses as one, so a column of ISO dates becomes DateTime,
    // and a single other text among them makes it Text.
    default: return TryFromIsoText(value.AsString()) ? DataType::DateTime : DataType::Text;
    }
}

DataType KindOfValues(const Table& table, qsizetype column)
{
    QList<DataType> kinds;
    for (const VariantArray& row : table.Rows)
        if (row[column].HasValue() && !kinds.contains(KindOf(row[column])))
            kinds.append(KindOf(row[column]));
    if (kinds.size() == 1)
        return kinds.first();
    // Integers mixed with floats make a Float column: 1 and 2.5 give Float. Other mixtures, and a
    // column without values, give Text.
    const bool numbers =
        kinds.size() == 2 && kinds.contains(DataType::Integer) && kinds.contains(DataType::Float);
    return numbers ? DataType::Float : DataType::Text;
}

/// SQLite lets a column hold anything: what doesn't fit is left for the field to refuse by name. Nothing
/// when the value stays as it is.
std::optional<Variant> Typed(const Variant& value, DataType kind)
{
    if (kind == DataType::DateTime && value.IsText()) {
        if (const std::optional<DateTime> date = TryFromIsoText(value.AsString()))
            return *date;
        return {};
    }
    // From here on only integers are converted; a float in an Integer column, for one, stays a
    // float.
    if (value.Type() != Variant::Kind::Integer)
        return {};
    const qint32 number = value.AsInteger();
    switch (kind) {
    case DataType::SmallInt:
        // In a smallint column 12 becomes a qint16, while 40000 is out of range and stays as it
        // is.
        if (std::in_range<qint16>(number))
            return qint16(number);
        return {};
    case DataType::Float:
    case DataType::Currency: return double(number);
    case DataType::Boolean: return number != 0;
    default: return {};
    }
}

void Chr(sqlite3_context* context, int /*count*/, sqlite3_value** arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    const auto code = char32_t(sqlite3_value_int(arguments[0]));
    const QByteArray text = QString::fromUcs4(&code, 1).toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes before it returns, which it must, as text is
    // freed at the end of the function.
    sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

void Upper(sqlite3_context* context, int /*count*/, sqlite3_value** arguments)
{
    const auto* given = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    // SQLite gives a null pointer for a NULL argument, so UPPER of NULL is NULL.
    if (!given)
        return sqlite3_result_null(context);
    const QByteArray text = QString::fromUtf8(given).toUpper().toUtf8();
    sqlite3_result_text(context, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

} // namespace

FieldType ParseDeclaration(const QString& declaration)
{
    using enum DataType;
    // Names are looked up in lower case, and one that isn't listed gives Unknown. As bigint is a
    // Float, Typed turns its integers into doubles, so that the column holds a single kind.
    static const QHash<QString, DataType> kinds{
        {"tinyint", SmallInt},   {"smallint", SmallInt}, {"int", Integer},     {"integer", Integer},
        {"bigint", Float},       {"float", Float},       {"real", Float},      {"double", Float},
        {"numeric", Float},      {"decimal", Float},     {"money", Currency},  {"varchar", Text},
        {"nvarchar", Text},      {"char", FixedText},    {"nchar", FixedText}, {"text", Memo},
        {"bit", Boolean},        {"boolean", Boolean},   {"date", DateTime},   {"datetime", DateTime},
        {"timestamp", DateTime}, {"blob", Blob},         {"image", Blob},
    };
    static const QRegularExpression form(R"(^(\w+)\s*(?:\(\s*(\d+))?)");
    const QRegularExpressionMatch match = form.match(declaration);
    const DataType kind = kinds.value(match.captured(1).toLower(), Unknown);
    const int size = match.captured(2).toInt();
    // Only Text and FixedText keep a width: "varchar(40)" gives 40, but "numeric(10,2)" gives 0,
    // as does a text wider than MaxSize.
    return {kind, (kind == Text || kind == FixedText) && size <= FieldType::MaxSize ? size : 0};
}

void SettleTypes(Table& table)
{
    QList<DataType> kinds;
    for (qsizetype i = 0; i < table.Columns.size(); ++i) {
        DataType& kind = table.Columns[i].Type.Kind;
        if (kind == DataType::Unknown)
            kind = KindOfValues(table, i);
        kinds << kind;
    }
    // Row by row, where each row's values lie together; most values keep their type and are not touched.
    for (VariantArray& row : table.Rows)
        for (qsizetype i = 0; i < kinds.size(); ++i)
            if (std::optional<Variant> typed = Typed(std::as_const(row)[i], kinds[i]))
                row[i] = std::move(*typed);
}

void RegisterFunctions(sqlite3* connection)
{
    // Both take one argument, and this UPPER replaces the built-in one on the connection. The
    // deterministic flag promises the same result for the same argument, so a function without
    // that property can't join this list.
    for (const auto& [name, function] : {std::pair("CHR", &Chr), std::pair("UPPER", &Upper)})
        sqlite3_create_function(connection, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, function,
                                nullptr, nullptr);
}
