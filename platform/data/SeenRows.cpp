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
    explicit Digest(const QList<VariantArray>& rows)
    {
        // The values are gathered a few rows at a time: handing the hash each one alone costs more than it.
        constexpr qsizetype Batch = 64 * 1024;
        for (const VariantArray& row : rows) {
            for (const Variant& value : row)
                Add(value);
            if (batch_.size() >= Batch)
                Flush();
        }
        Flush();
    }

    QByteArray Result() const { return hash_.result(); }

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

} // namespace

SeenRows::SeenRows(const Table& held, int first, int last)
    : SeenRows(held.Columns, Digest(Range(held.Rows, first, last)).Result())
{
}

SeenRows::SeenRows(QList<Column> columns, QByteArray digest)
    : columns_(std::move(columns)), digest_(std::move(digest))
{
}

SeenRows SeenRows::FromText(const QString& text)
{
    const QByteArray hex = text.left(2 * DigestSize).toLatin1();
    QByteArray digest = QByteArray::fromHex(hex);
    if (digest.size() != DigestSize || digest.toHex() != hex)
        throw Exception("El resumen de los registros no es válido.");
    return {ReadPacket(text.mid(2 * DigestSize)).Columns, std::move(digest)};
}

QString SeenRows::ToText() const
{
    return QString::fromLatin1(digest_.toHex()) + WritePacket({columns_, {}});
}

bool SeenRows::SameAs(const Table& read, int first, int last) const
{
    // By place while the names agree, so that a name given twice stands for each of its columns.
    QList<qsizetype> sources;
    for (qsizetype place = 0; place < columns_.size(); ++place) {
        const QString& name = columns_[place].Name;
        const bool inPlace = place < read.Columns.size() && SameText(read.Columns[place].Name, name);
        sources << (inPlace ? place : read.IndexOf(name));
        if (sources.last() < 0)
            return false;
    }

    Table asRead{columns_, {}};
    for (const VariantArray& row : Range(read.Rows, first, last)) {
        VariantArray& values = asRead.Rows.emplace_back();
        values.reserve(sources.size());
        for (const qsizetype source : std::as_const(sources))
            values << row.at(source);
    }
    // The client's fields stored what they were sent as their types: padded, cut, or as another kind.
    DataSet held;
    try {
        held.Load(std::move(asRead));
    } catch (const Exception&) {
        return false;
    }
    return Digest(held.ToTable().Rows).Result() == digest_;
}
