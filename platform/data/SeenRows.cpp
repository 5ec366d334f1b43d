#include "platform/data/SeenRows.h"

#include "platform/data/DataSet.h"
#include "platform/data/XmlPacket.h"
#include "platform/runtime/Text.h"

#include <QCryptographicHash>
#include <QSysInfo>
#include <QtEndian>

#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

namespace {

constexpr auto Algorithm = QCryptographicHash::Blake2b_256;
constexpr qsizetype DigestSize = 32;

/// The rows of a range, kept within the table, as a run goes through them.
QList<VariantArray> Range(const QList<VariantArray>& rows, int first, int last)
{
    const qsizetype before = std::max(first, 1) - 1;
    return rows.mid(before, std::max<qsizetype>(std::min<qsizetype>(last, rows.size()) - before, 0));
}

/// Gives each value one form, whatever holds it: a fixed text without its padding, a number as the double
/// that it is, a date to the millisecond. A tag before each value, and a length before each text, bytes or
/// array, keep one value from running into the next.
class Digest {
public:
    void AddRow(const VariantArray& row)
    {
        // The values are gathered a few rows at a time: handing the hash each one alone costs more than it.
        constexpr qsizetype Batch = 64 * 1024;
        for (const Variant& value : row)
            Add(value);
        if (batch_.size() >= Batch)
            Flush();
    }

    QByteArray Result()
    {
        Flush();
        return hash_.result();
    }

private:
    void Add(const Variant& value)
    {
        using Kind = Variant::Kind;
        switch (value.Type()) {
        case Kind::Empty:
        case Kind::Null: return Tag('N');
        case Kind::Boolean: return Tag(value.AsBoolean() ? '1' : '0');
        case Kind::SmallInt:
        case Kind::Integer:
        case Kind::Int64:
        case Kind::Float: Tag('F'); return Put(value.AsFloat());
        case Kind::DateTime:
            Tag('D');
            return Put(std::round(value.AsDateTime().Days * DateTime::MillisecondsPerDay));
        case Kind::Text: Tag('T'); return Put(Unpadded(value.AsString()));
        case Kind::Bytes: Tag('X'); return Put(value.AsBytes());
        case Kind::Array:
            Tag('A');
            Put(quint64(value.Elements().size()));
            for (const Variant& element : value.Elements())
                Add(element);
            return;
        }
    }

    void Tag(char tag) { batch_.append(tag); }

    void Put(quint64 number)
    {
        const quint64 stored = qToLittleEndian(number);
        batch_.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    }

    void Put(double number)
    {
        // Zero has two signs, and NaN many forms.
        if (number == 0)
            number = 0;
        if (std::isnan(number))
            number = std::numeric_limits<double>::quiet_NaN();
        Put(std::bit_cast<quint64>(number));
    }

    void Put(QStringView text)
    {
        Put(quint64(text.size()));
        if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian)
            batch_.append(reinterpret_cast<const char*>(text.utf16()),
                          text.size() * qsizetype(sizeof(char16_t)));
        else
            for (const QChar character : text) {
                const char16_t unit = qToLittleEndian(character.unicode());
                batch_.append(reinterpret_cast<const char*>(&unit), sizeof unit);
            }
    }

    void Put(const QByteArray& bytes)
    {
        Put(quint64(bytes.size()));
        batch_.append(bytes);
    }

    void Flush()
    {
        hash_.addData(batch_);
        batch_.resize(0);
    }

    QByteArray batch_;
    QCryptographicHash hash_{Algorithm};
};

/// Where a table read anew has each column seen: by place while the names agree, so that a name given twice
/// stands for each of its columns. Nothing when it lacks one.
std::optional<QList<qsizetype>> Sources(const QList<Column>& seen, const Table& read)
{
    QList<qsizetype> sources;
    for (qsizetype place = 0; place < seen.size(); ++place) {
        const QString& name = seen[place].Name;
        const bool inPlace = place < read.Columns.size() && SameText(read.Columns[place].Name, name);
        sources << (inPlace ? place : read.IndexOf(name));
        if (sources.last() < 0)
            return {};
    }
    return sources;
}

/// Gives a value read anew what the client's field of its column made of it. A fixed text stays unpadded,
/// which is all that the digest and every comparison take of it: the size that a client declares costs no
/// memory.
class AsHeld {
public:
    explicit AsHeld(QList<Column> columns)
    {
        for (Column& column : columns)
            if (column.Type.Kind == DataType::FixedText)
                column.Type.Kind = DataType::Text;
        fields_.Load({std::move(columns), {}});
    }

    /// Raises when the value doesn't fit the column.
    Variant operator()(qsizetype column, const Variant& value) const
    {
        const Field& field = *fields_.Fields().at(column);
        return field.Holds(value) ? value : field.Convert(value);
    }

private:
    DataSet fields_;
};

} // namespace

SeenRows::SeenRows(const Table& held, int first, int last, const QString& order) : columns_(held.Columns)
{
    for (const QString& name : order.split(u';', Qt::SkipEmptyParts)) {
        order_ << held.IndexOf(Trim(name));
        if (order_.last() < 0)
            throw Exception(QString("Los registros no tienen el campo %1.").arg(Trim(name)));
    }
    Digest digest;
    for (const VariantArray& row : Range(held.Rows, first, last))
        digest.AddRow(row);
    digest_ = digest.Result();
}

SeenRows::SeenRows(QList<Column> columns, QList<qsizetype> order, QByteArray digest)
    : columns_(std::move(columns)), order_(std::move(order)), digest_(std::move(digest))
{
}

SeenRows SeenRows::FromText(const QString& text)
{
    const auto damaged = [] { return Exception("El resumen de los registros no es válido."); };
    const QString hex = text.left(2 * DigestSize);
    QByteArray digest = QByteArray::fromHex(hex.toLatin1());
    if (digest.size() != DigestSize || QString::fromLatin1(digest.toHex()) != hex)
        throw damaged();
    // The numbers of the ordering columns, if any, lie between the digest and the packet.
    const QStringView rest = QStringView(text).sliced(2 * DigestSize);
    const qsizetype packet = std::max<qsizetype>(rest.indexOf(u'<'), 0);
    // It describes the columns alone; a row's cells would only take memory.
    constexpr qsizetype MostMemory = qsizetype(16) << 20;
    QList<Column> columns = ReadPacket(rest.sliced(packet).toString(), {}, MostMemory).Columns;
    QList<qsizetype> order;
    for (const QStringView number : rest.first(packet).split(u',', Qt::SkipEmptyParts)) {
        bool valid = false;
        order << number.toInt(&valid) - 1;
        if (!valid || order.last() < 0 || order.last() >= columns.size())
            throw damaged();
    }
    return {std::move(columns), std::move(order), std::move(digest)};
}

QString SeenRows::ToText() const
{
    QStringList order;
    for (const qsizetype place : order_)
        order << QString::number(place + 1);
    return QString::fromLatin1(digest_.toHex()) + order.join(',') + WritePacket({columns_, {}});
}

Table SeenRows::Arranged(Table read) const
{
    const std::optional<QList<qsizetype>> sources = Sources(columns_, read);
    if (order_.isEmpty() || !sources)
        return read;
    const AsHeld asHeld(columns_);
    QList<VariantArray> keys;
    keys.reserve(read.Rows.size());
    try {
        for (const VariantArray& row : std::as_const(read.Rows)) {
            VariantArray& key = keys.emplace_back();
            for (const qsizetype column : order_)
                key << asHeld(column, row.at(sources->at(column)));
        }
    } catch (const Exception&) {
        // A value that the client's field can't hold is a difference, which the comparison finds.
        return read;
    }

    // As an index orders its rows.
    QList<qsizetype> places(read.Rows.size());
    std::iota(places.begin(), places.end(), 0);
    std::ranges::stable_sort(places, [&keys](qsizetype left, qsizetype right) {
        for (qsizetype field = 0; field < keys[left].size(); ++field)
            if (const auto order = keys[left][field] <=> keys[right][field]; order != 0)
                return order < 0;
        return false;
    });
    QList<VariantArray> rows;
    rows.reserve(places.size());
    for (const qsizetype place : std::as_const(places))
        rows << read.Rows.at(place);
    read.Rows = std::move(rows);
    return read;
}

bool SeenRows::SameAs(const Table& read, int first, int last) const
{
    const std::optional<QList<qsizetype>> sources = Sources(columns_, read);
    if (!sources || columns_.size() > read.Columns.size())
        return false;

    // The client's fields stored what they were sent as their types: cut, or as another kind.
    const AsHeld asHeld(columns_);
    Digest digest;
    VariantArray values;
    try {
        for (const VariantArray& row : Range(read.Rows, first, last)) {
            values.clear();
            for (qsizetype column = 0; column < sources->size(); ++column)
                values << asHeld(column, row.at(sources->at(column)));
            digest.AddRow(values);
        }
    } catch (const Exception&) {
        return false;
    }
    return digest.Result() == digest_;
}
