#include "platform/remote/Frame.h"

#include "platform/runtime/Exception.h"

#include <QLocalSocket>
#include <QtEndian>

#include <algorithm>
#include <utility>

// A value is its kind in one byte, then its content as QDataStream lays it out: big-endian numbers, and
// lengths of 32 bits before bytes (UTF-8 for a text) and before the elements of an array. The stream
// itself is not used: it costs a device call per number, and a population has millions of them.

namespace {

using Kind = Variant::Kind;
using Length = quint32;

constexpr int MaxDepth = 16;

// The budget counts the heap that decoding takes: the frame's own bytes, held while its values are made,
// and the block of each text, bytes or array, as glibc lays it out. A null in an array takes 32 bytes for its
// 1, its Variant in the array's block, and an array of one null 96 for its 6: its Variant, and a block of
// Qt's header and the null's. The budget is what lets an array be reserved whole at its declared count: a
// frame that declares more than it holds is refused as garbled, and one whose values would take more than
// the reader's multiple as too large, before the memory is taken.

[[noreturn]] void Garbled()
{
    throw Exception("Se recibió un mensaje dañado.");
}

[[noreturn]] void TooLarge()
{
    throw Exception("Se recibió un mensaje demasiado grande.");
}

/// What the heap takes for a block of Qt's header and so many elements of that size: glibc adds a header of
/// 8 bytes, rounds up to 16 and gives no less than 32.
constexpr qsizetype HeapBlock(qsizetype count, qsizetype size)
{
    return std::max<qsizetype>(32, (qsizetype(sizeof(QArrayData)) + count * size + 8 + 15) / 16 * 16);
}

class Encoder {
public:
    template <typename Number>
    void Put(Number number)
    {
        char bytes[sizeof number];
        qToBigEndian(number, bytes);
        Bytes.append(bytes, sizeof bytes);
    }

    void PutBytes(const QByteArray& bytes)
    {
        Put(Length(bytes.size()));
        Bytes += bytes;
    }

    void PutValue(const Variant& value)
    {
        Bytes += char(value.Type());
        switch (value.Type()) {
        case Kind::Empty:
        case Kind::Null: return;
        case Kind::Boolean: return Put(quint8(value.AsBoolean()));
        case Kind::SmallInt: return Put(qint16(value.AsInteger()));
        case Kind::Integer: return Put(value.AsInteger());
        case Kind::Int64: return Put(value.AsInt64());
        case Kind::Float:
        case Kind::DateTime: return Put(value.AsFloat());
        case Kind::Text:
        case Kind::Bytes: return PutBytes(value.AsBytes());
        case Kind::Array:
            Put(Length(value.Elements().size()));
            for (const Variant& element : value.Elements())
                PutValue(element);
        }
    }

    QByteArray Bytes;
};

class Decoder {
public:
    Decoder(QByteArrayView bytes, qsizetype memoryPerByte)
        : rest_(bytes), budget_(bytes.size() * memoryPerByte)
    {
    }

    bool AtEnd() const { return rest_.isEmpty(); }

    /// The first one, which no array holds, and whose own Variant is not on the heap.
    Variant TakeRoot()
    {
        Spend(rest_.size());
        return TakeValue(0);
    }

private:
    Variant TakeValue(int depth)
    {
        switch (Kind(Take<quint8>())) {
        case Kind::Empty: return {};
        case Kind::Null: return Null;
        case Kind::Boolean: return Take<quint8>() != 0;
        case Kind::SmallInt: return Take<qint16>();
        case Kind::Integer: return Take<qint32>();
        case Kind::Int64: return Take<qint64>();
        case Kind::Float: return Take<double>();
        case Kind::DateTime: return DateTime(Take<double>());
        // A text takes a unit for each byte at most, and a terminator.
        case Kind::Text: return QString::fromUtf8(TakeContent(sizeof(QChar)));
        case Kind::Bytes: return TakeContent(1).toByteArray();
        case Kind::Array: return TakeArray(depth + 1);
        }
        Garbled();
    }

    /// Raises when the memory that the frame may take would not cover so many more bytes.
    void Spend(qsizetype bytes)
    {
        if (bytes > budget_)
            TooLarge();
        budget_ -= bytes;
    }

    /// Of a text or bytes, whose block also holds a terminator; an empty one takes none.
    QByteArrayView TakeContent(qsizetype size)
    {
        const qsizetype count = Take<Length>();
        if (count > rest_.size())
            Garbled();
        if (count > 0)
            Spend(HeapBlock(count + 1, size));
        return TakeBytes(count);
    }

    QByteArrayView TakeBytes(qsizetype count)
    {
        if (count > rest_.size())
            Garbled();
        return std::exchange(rest_, rest_.sliced(count)).first(count);
    }

    template <typename Number>
    Number Take()
    {
        return qFromBigEndian<Number>(TakeBytes(sizeof(Number)).data());
    }

    VariantArray TakeArray(int depth)
    {
        const qsizetype count = Take<Length>();
        if (depth > MaxDepth || count > rest_.size())
            Garbled();
        if (count > 0)
            Spend(HeapBlock(count, sizeof(Variant)));
        VariantArray elements;
        elements.reserve(count);
        while (elements.size() < count)
            elements.append(TakeValue(depth));
        return elements;
    }

    QByteArrayView rest_;
    /// The bytes of memory that the frame and its values may still take.
    qsizetype budget_;
};

[[noreturn]] void Interrupted(const QLocalSocket& socket)
{
    throw Exception(socket.state() == QLocalSocket::ConnectedState
                        ? "Se agotó el tiempo de espera de la conexión."
                        : "La conexión se cerró.");
}

/// Takes what the socket holds as it comes: a socket whose read buffer is full reads no more.
QByteArray ReadBytes(QLocalSocket& socket, qsizetype count, int timeout)
{
    QByteArray bytes;
    while (bytes.size() < count) {
        if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(timeout))
            Interrupted(socket);
        bytes += socket.read(count - bytes.size());
    }
    return bytes;
}

const VariantArray& ArrayOf(const Variant& value, std::optional<qsizetype> size = {})
{
    if (!value.IsArray() || (size && value.Elements().size() != *size))
        Garbled();
    return value.Elements();
}

DataType DataTypeOf(const Variant& value)
{
    const int number = value.AsInteger();
    if (number < 0 || number > int(DataType::Blob))
        Garbled();
    return DataType(number);
}

} // namespace

QByteArray EncodeFrame(const Variant& value)
{
    Encoder encoder;
    encoder.Put(Length(0));
    encoder.PutValue(value);
    const qsizetype size = encoder.Bytes.size() - qsizetype(sizeof(Length));
    if (size > MaxFrameSize)
        throw Exception("El mensaje es demasiado grande para ser enviado.");
    qToBigEndian(Length(size), encoder.Bytes.data());
    return std::move(encoder.Bytes);
}

Variant DecodeFrame(const QByteArray& payload, qsizetype memoryPerByte)
{
    Decoder decoder(payload, memoryPerByte);
    Variant value = decoder.TakeRoot();
    if (!decoder.AtEnd())
        Garbled();
    return value;
}

void WriteFrame(QLocalSocket& socket, const Variant& value, int timeout)
{
    WriteEncodedFrame(socket, EncodeFrame(value), timeout);
}

void WriteEncodedFrame(QLocalSocket& socket, QByteArray frame, int timeout)
{
    if (socket.state() != QLocalSocket::ConnectedState || socket.write(std::exchange(frame, {})) < 0)
        Interrupted(socket);
    // Each wait ends once some of it is written: the timeout is for a peer that takes nothing.
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(timeout))
            Interrupted(socket);
}

Variant ReadFrame(QLocalSocket& socket, int timeout, FrameLimits limits)
{
    const qsizetype size = qFromBigEndian<Length>(ReadBytes(socket, sizeof(Length), timeout).constData());
    if (size > limits.Largest)
        TooLarge();
    return DecodeFrame(ReadBytes(socket, size, timeout), limits.MemoryPerByte);
}

Variant TableToVariant(const Table& table)
{
    VariantArray columns;
    for (const Column& column : table.Columns)
        columns.emplaceBack(
            VariantArray{column.Name, int(column.Type.Kind), column.Type.Size, column.Required});
    return VariantArray{columns, VariantArray(table.Rows.begin(), table.Rows.end())};
}

Table TableFromVariant(const Variant& value)
{
    const VariantArray& parts = ArrayOf(value, 2);
    Table table;
    for (const Variant& element : ArrayOf(parts[0])) {
        const VariantArray& column = ArrayOf(element, 4);
        const FieldType type{DataTypeOf(column[1]), column[2].AsInteger()};
        if (type.Size < 0 || type.Size > FieldType::MaxSize)
            Garbled();
        table.Columns << Column{column[0].AsString(), type, column[3].AsBoolean()};
    }
    table.Rows.reserve(ArrayOf(parts[1]).size());
    for (const Variant& row : ArrayOf(parts[1]))
        table.Rows.append(ArrayOf(row, table.Columns.size()));
    return table;
}

Variant ParamsToVariant(const QList<Param>& params)
{
    VariantArray elements;
    for (const Param& param : params)
        elements.emplaceBack(
            VariantArray{param.Name, int(param.Type), param.Value.HasValue() ? param.Value : Null});
    return elements;
}

QList<Param> ParamsFromVariant(const Variant& value)
{
    QList<Param> params;
    for (const Variant& element : ArrayOf(value)) {
        const VariantArray& param = ArrayOf(element, 3);
        params << Param{param[0].AsString(), DataTypeOf(param[1]), param[2]};
    }
    return params;
}
