/*
 * Writes a table as an XML data packet and reads one back. Both directions share PacketTypes,
 * which ties a column's type to its name and subtype in the XML. WritePacket settles the attribute
 * names first and then writes the rows' values under them. ReadPacket makes a PacketReader for one
 * packet: it pulls tokens from a single stream, takes the fields before the rows, and hands its
 * table over at the end. Its checks end in Fail, which throws, so that no partial table gets out.
 */
#include "platform/data/XmlPacket.h"

#include "platform/runtime/Exception.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

#include <QHash>
#include <QLocale>
#include <QStringDecoder>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace {

struct PacketType {
    DataType Kind;
    QStringView Name;
    QStringView Subtype;
};

/// For each name, the entry without a subtype comes last: it also takes the subtypes that we don't know.
constexpr PacketType PacketTypes[] = {
    {DataType::SmallInt, u"i2", {}},
    {DataType::Integer, u"i4", {}},
    {DataType::Currency, u"r8", u"Money"},
    {DataType::Float, u"r8", {}},
    {DataType::FixedText, u"string", u"FixedChar"},
    {DataType::Text, u"string", {}},
    {DataType::Boolean, u"boolean", {}},
    {DataType::Date, u"date", {}},
    {DataType::DateTime, u"dateTime", {}},
    {DataType::Memo, u"bin.hex", u"Text"},
    {DataType::Blob, u"bin.hex", {}},
};

// Writing

QString DateText(DateTime value)
{
    const QDate date = value.ToQDate();
    const QTime time = value.ToQTime();
    // The date's parts make one number: 5 March 2024 is 2024 * 10000 + 3 * 100 + 5 = 20240305, and
    // the padding keeps eight digits for early years. Midnight is left out; 14:30:15.250 adds
    // T14:30:15250, without a point before the milliseconds.
    const QString day =
        QString::number(date.year() * 10000 + date.month() * 100 + date.day()).rightJustified(8, u'0');
    return time == QTime(0, 0) ? day : day + time.toString(u"'T'HH:mm:sszzz");
}

QString FloatText(double value)
{
    // A whole number below 1e15 has at most 15 digits, which fit a qint64 and which PlainInteger
    // takes on the way back.
    const bool whole = std::abs(value) < 1e15 && value == std::trunc(value);
    return whole ? QString::number(qint64(value))
                 : QString::number(value, 'g', QLocale::FloatingPointShortest);
}

QString ValueText(const Variant& value, DataType type)
{
    switch (type) {
    case DataType::Float:
    case DataType::Currency: return FloatText(value.AsFloat());
    case DataType::Boolean: return value.AsBoolean() ? "TRUE" : "FALSE";
    case DataType::Date:
    case DataType::DateTime: return DateText(value.AsDateTime());
    case DataType::Blob: return QString::fromLatin1(value.AsBytes().toHex());
    // Memo goes out as plain text, although PacketTypes names it bin.hex; ReadValue reads it back
    // as plain text too.
    default: return value.AsString();
    }
}

/// A column such as "max(fec_nove)" has a name that no attribute can have.
QString AttributeName(const Column& column, qsizetype index)
{
    const auto allowed = [](QChar character) {
        return character < u'\x7f' && (character.isLetterOrNumber() || character == u'_');
    };
    const QString& name = column.Name;
    // An XML name can't begin with a digit. As the third column, "max(fec_nove)" becomes COLUMN_3.
    const bool usable = !name.isEmpty() && !name.front().isDigit() && std::ranges::all_of(name, allowed);
    return usable ? name : "COLUMN_" + QString::number(index + 1);
}

void WriteField(QXmlStreamWriter& xml, const Column& column, const QString& attribute)
{
    const auto typeOf = [](DataType kind) { return std::ranges::find(PacketTypes, kind, &PacketType::Kind); };
    const PacketType* type = typeOf(column.Type.Kind);
    // Unknown is the one type without an entry. It is described as a string, which is also how
    // ValueText writes it.
    if (type == std::end(PacketTypes))
        type = typeOf(DataType::Text);

    xml.writeEmptyElement("FIELD");
    // The real name is written only where the attribute stands in for it; ReadField otherwise
    // takes the attribute as the name.
    if (attribute != column.Name)
        xml.writeAttribute("fieldname", column.Name);
    xml.writeAttribute("attrname", attribute);
    xml.writeAttribute("fieldtype", type->Name.toString());
    if (column.Required)
        xml.writeAttribute("required", "true");
    if (!type->Subtype.isEmpty())
        xml.writeAttribute("SUBTYPE", type->Subtype.toString());
    if (column.Type.Size > 0)
        xml.writeAttribute("WIDTH", QString::number(column.Type.Size));
}

/// QXmlStreamWriter drops, and only flags, the control characters but the tab and the line breaks, and the
/// last two characters of the first plane.
bool Writable(QChar character)
{
    const char16_t code = character.unicode();
    return code >= u' ' ? code < 0xFFFE : code == u'\t' || code == u'\n' || code == u'\r';
}

// Reading

std::optional<DateTime> ReadDate(QStringView text)
{
    constexpr qsizetype DateLength = 8;
    constexpr qsizetype SecondsEnd = 17;
    if (text.size() < DateLength)
        return {};
    // Undoes DateText: 20240305T14:30:15250 becomes 2024-03-05T14:30:15.250. The insertions go
    // from the back to the front, because each one shifts what follows it.
    QString iso = text.toString();
    if (text.size() > SecondsEnd)
        iso.insert(SecondsEnd, u'.');
    return TryFromIsoText(iso.insert(6, u'-').insert(4, u'-'));
}

/// Nearly every number of a packet is plain digits, which need none of the locale's parsing. So many
/// digits are exact in a double too.
std::optional<qint64> PlainInteger(QStringView text)
{
    constexpr qsizetype MostDigits = 15;
    const QStringView digits = text.startsWith(u'-') ? text.sliced(1) : text;
    if (digits.isEmpty() || digits.size() > MostDigits)
        return {};
    qint64 value = 0;
    for (const QChar digit : digits) {
        // Compared with the plain digits, since isDigit would also let those of other scripts
        // through. Fifteen of them can't overflow the qint64.
        if (digit < u'0' || digit > u'9')
            return {};
        value = value * 10 + (digit.unicode() - u'0');
    }
    // The sizes differ only when a minus sign was cut off. No result isn't an error yet: ReadValue
    // then leaves the text to Qt's parsing, which decides.
    if (digits.size() == text.size())
        return value;
    // A double tells -0 from 0.
    return value == 0 ? std::nullopt : std::optional(-value);
}

std::optional<Variant> ReadValue(QStringView text, DataType type)
{
    bool valid = true;
    Variant value;
    switch (type) {
    case DataType::SmallInt:
        // The cast shows whether the number fits: 40000 as a qint16 is -25536, so it goes on to
        // toShort, which refuses it.
        if (const auto plain = PlainInteger(text); plain && qint16(*plain) == *plain)
            return qint16(*plain);
        value = qint16(text.toShort(&valid));
        break;
    case DataType::Integer:
        if (const auto plain = PlainInteger(text); plain && qint32(*plain) == *plain)
            return qint32(*plain);
        value = text.toInt(&valid);
        break;
    case DataType::Float:
    case DataType::Currency:
        if (const auto plain = PlainInteger(text))
            return double(*plain);
        value = text.toDouble(&valid);
        valid = valid && std::isfinite(value.AsFloat());
        break;
    case DataType::Boolean:
        value = SameText(text, u"TRUE");
        // Any other text is invalid rather than false.
        valid = value.AsBoolean() || SameText(text, u"FALSE");
        break;
    case DataType::Date:
    case DataType::DateTime: return ReadDate(text);
    case DataType::Blob: return QByteArray::fromHex(text.toLatin1());
    default: return text.toString();
    }
    return valid ? std::optional(value) : std::nullopt;
}

/// More than the widest table's columns take in a row, four times over. The stream reader compares each of an
/// element's attributes with all those before it, so that an element's work grows with the square of their
/// number.
constexpr qsizetype MostAttributes = 500;

char16_t Unit(QChar character)
{
    return character.unicode();
}

char16_t Unit(char byte)
{
    // Through uchar, since a plain char may be signed and a byte above 127 would then widen to
    // 0xFF80 or more.
    return uchar(byte);
}

/// Whether an element of the packet has more attributes than the most, told in one pass over the text, before
/// the stream reader meets it. Each attribute has its equals sign outside quotes, within the element's tag;
/// comments, character data and instructions hold none.
template <typename View>
bool HasCrowdedElement(View text)
{
    // The markers take the form of the text searched, so that neither a string nor a file's bytes
    // need converting first.
    const auto literal = [](const char* marker) {
        if constexpr (std::is_same_v<View, QStringView>)
            return QLatin1StringView(marker);
        else
            return QByteArrayView(marker);
    };
    const auto skipTo = [&](qsizetype from, const char* end) {
        const qsizetype found = text.indexOf(literal(end), from);
        // A comment or section without an end runs to the end of the text. That isn't judged here:
        // the stream reader reports the damage.
        return found < 0 ? text.size() : found + qsizetype(std::strlen(end));
    };
    for (qsizetype position = text.indexOf(u'<'); position >= 0; position = text.indexOf(u'<', position)) {
        const View rest = text.sliced(position);
        if (rest.startsWith(literal("<!--")))
            position = skipTo(position + 4, "-->");
        else if (rest.startsWith(literal("<![CDATA[")))
            position = skipTo(position + 9, "]]>");
        else if (rest.startsWith(literal("<?")))
            position = skipTo(position + 2, "?>");
        else {
            qsizetype attributes = 0;
            char16_t quote = 0;
            // A quote is closed only by its own kind. In a="x='1'>" just the first equals sign
            // counts, and the ">" doesn't end the tag.
            for (++position; position < text.size(); ++position) {
                const char16_t character = Unit(text[position]);
                if (quote != 0)
                    quote = character == quote ? 0 : quote;
                else if (character == u'"' || character == u'\'')
                    quote = character;
                else if (character == u'=' && ++attributes > MostAttributes)
                    return true;
                else if (character == u'>')
                    break;
            }
        }
        if (position >= text.size())
            break;
    }
    return false;
}

// Good for one packet and one call of Read, which moves the table out. The packet is scanned for
// crowded elements during construction, and Read raises on the outcome before it takes the first
// token.
class PacketReader {
public:
    template <typename Source>
    PacketReader(const Source& packet, const QList<Column>& declared, qsizetype mostMemory)
        : xml_(packet), declared_(declared), mostMemory_(mostMemory),
          crowded_(HasCrowdedElement(
              std::conditional_t<std::is_same_v<Source, QString>, QStringView, QByteArrayView>(packet)))
    {
    }

    Table Read()
    {
        if (crowded_)
            Fail(QString("un elemento tiene más de %1 atributos").arg(MostAttributes));
        while (!xml_.atEnd()) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            // A DTD stands before the root element, so it is refused before any field or row is
            // read.
            if (token == QXmlStreamReader::DTD)
                Fail("contiene una DTD");
            if (token == QXmlStreamReader::StartElement)
                ReadRoot();
        }
        // The nested loops stop at damaged XML just as they do at a closing tag, so the difference
        // has to be told here, after them.
        if (xml_.hasError())
            Fail("el XML está dañado o incompleto");
        // ReadRow makes the same check, but a packet without any row never gets there and would
        // pass as an empty table.
        if (!hasFields_)
            Fail("no describe sus campos");
        return std::move(table_);
    }

private:
    [[noreturn]] void Fail(const QString& reason) const
    {
        throw Exception(
            Format("El paquete de datos no es válido (línea %d): %s.", xml_.lineNumber(), reason));
    }

    /// Calls the reader on each child of that name, which it must read to its end, and skips the others.
    void ForEach(QStringView name, const std::function<void()>& read)
    {
        while (xml_.readNextStartElement())
            xml_.name() == name ? read() : xml_.skipCurrentElement();
    }

    void ReadRoot()
    {
        if (xml_.name() != u"DATAPACKET")
            Fail("no es un DATAPACKET");
        // METADATA must come before ROWDATA, because ReadRow refuses a row while the fields are
        // unknown.
        while (xml_.readNextStartElement()) {
            if (xml_.name() == u"METADATA")
                ForEach(u"FIELDS", [this] { ReadFields(); });
            else if (xml_.name() == u"ROWDATA")
                ForEach(u"ROW", [this] { ReadRow(); });
            else
                xml_.skipCurrentElement();
        }
    }

    void ReadFields()
    {
        // A second description could add columns after rows were read, and those rows would then
        // be short of cells.
        if (std::exchange(hasFields_, true))
            Fail("describe sus campos dos veces");
        ForEach(u"FIELD", [this] { ReadField(); });
    }

    void ReadField()
    {
        const QXmlStreamAttributes attributes = xml_.attributes();
        const auto value = [&](const char* name) { return attributes.value(QLatin1String(name)); };

        const QString attribute = value("attrname").toString();
        const QString name = value("fieldname").isEmpty() ? attribute : value("fieldname").toString();
        // The first match wins: r8 with the subtype Money is Currency, and r8 with another subtype
        // or none is Float.
        const auto* type = std::ranges::find_if(PacketTypes, [&](const PacketType& known) {
            return SameText(known.Name, value("fieldtype")) &&
                   (known.Subtype.isEmpty() || SameText(known.Subtype, value("SUBTYPE")));
        });
        // A width that is no number becomes -1 and fails the check below. A missing one becomes 0,
        // which sets no limit.
        const auto width = value("WIDTH").isEmpty() ? 0 : TryStrToInt(value("WIDTH")).value_or(-1);
        // A repeated attribute is refused because columnOf_ can lead to only one column for each
        // key.
        if (attribute.isEmpty() || columnOf_.contains(TextKey(attribute)) || type == std::end(PacketTypes) ||
            width < 0 || width > FieldType::MaxSize)
            Fail("el campo " + QuotedStr(name) + " está mal descrito");

        // Bytes that a declared field takes as text must be text that the packet of that field can carry.
        const bool bytesAsText = type->Kind == DataType::Blob && TakenAsText(name);
        // Counted before anything is stored. For a field whose two names have 4 characters each,
        // the names come to (4 + 4) * 2 * 2 = 32 bytes and the blocks to 4 * 40 = 160, beside the
        // two structures.
        Take(qsizetype(sizeof(Column) + sizeof(QString)) +
             (attribute.size() + name.size()) * 2 * qsizetype(sizeof(QChar)) + 4 * BlockOverhead);
        // The three lists below grow together, so that one index serves them all. The key goes in
        // first, while the size of attributes_ is still the new column's index.
        columnOf_.insert(TextKey(attribute), attributes_.size());
        attributes_ << attribute;
        bytesAsText_ << bytesAsText;
        // Only string fields keep their width; for the others it is checked and then dropped.
        table_.Columns << Column{
            name,
            {bytesAsText ? DataType::Memo : type->Kind, type->Name == u"string" ? width : 0},
            SameText(value("required"), u"true")};
        xml_.skipCurrentElement();
    }

    bool TakenAsText(const QString& name) const
    {
        const auto field = std::ranges::find_if(
            declared_, [&](const Column& column) { return SameText(column.Name, name); });
        // A field that isn't declared gives false, so its column stays a Blob.
        return field != declared_.end() &&
               (field->Type.Kind == DataType::Text || field->Type.Kind == DataType::FixedText ||
                field->Type.Kind == DataType::Memo);
    }

    /// XML itself carries no character that the writer refuses, but bytes may.
    QString BytesAsText(QStringView hex, const QString& name) const
    {
        // Stateless makes a sequence cut off at the end an error, instead of keeping it for a next
        // call.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // The decoder does its work only when its result becomes a QString, so hasError has to be
        // asked after this line.
        QString text = utf8(QByteArray::fromHex(hex.toLatin1()));
        if (utf8.hasError())
            Fail("el valor del campo " + QuotedStr(name) + " no es un texto en UTF-8");
        if (!std::ranges::all_of(text, Writable))
            Fail("el campo " + QuotedStr(name) + " contiene un carácter que no se puede guardar");
        return text;
    }

    void ReadRow()
    {
        if (!hasFields_)
            Fail("no describe sus campos");
        // Every row holds a cell for each field, so that an empty row may take far more than its text.
        Take(qsizetype(sizeof(VariantArray)) + attributes_.size() * qsizetype(sizeof(Variant)) +
             BlockOverhead);
        // Cells start as Null, so an attribute that the row leaves out needs no further care.
        VariantArray row(attributes_.size(), Null);
        qsizetype expected = 0;
        // Const, so that the loop doesn't copy every attribute of every row.
        const QXmlStreamAttributes attributes = xml_.attributes();
        for (const QXmlStreamAttribute& attribute : attributes) {
            const qsizetype index = ColumnOf(attribute.qualifiedName(), expected);
            // An attribute that no field describes is ignored, and the expected column stays the
            // same for the next one.
            if (index < 0)
                continue;
            const Column& column = table_.Columns.at(index);
            auto value = bytesAsText_.at(index) ? BytesAsText(attribute.value(), column.Name)
                                                : ReadValue(attribute.value(), column.Type.Kind);
            // Numbers, dates and booleans have no value for an empty text: that is no error, and
            // the cell stays Null. For a text field, the empty text is a value.
            if (!value && !attribute.value().isEmpty())
                Fail("el valor del campo " + QuotedStr(column.Name) + " no es de su tipo");
            // Other values are taken to fit in the cell already counted. A text of 10 characters
            // adds 10 * 2 + 40 = 60 bytes; bytes are counted by their hex digits, which is more
            // than they take.
            if (value && (value->IsText() || value->Type() == Variant::Kind::Bytes))
                Take(attribute.value().size() * qsizetype(sizeof(QChar)) + BlockOverhead);
            if (value)
                row[index] = std::move(*value);
            expected = index + 1;
        }
        table_.Rows << std::move(row);
        // ForEach needs the element read to its end before it looks for the next row.
        xml_.skipCurrentElement();
    }

    /// Counts what the table being read takes, and refuses it before it would take more than the most.
    void Take(qsizetype bytes)
    {
        memory_ += bytes;
        // The shift turns bytes into MB: 67108864 reads as 64.
        if (memory_ > mostMemory_)
            Fail(QString("ocuparía más de %1 MB de memoria").arg(mostMemory_ >> 20));
    }

    /// Attributes nearly always come in column order, so the one after the last is tried first.
    qsizetype ColumnOf(QStringView attribute, qsizetype expected) const
    {
        // With the columns a, b and c, a row that leaves out b misses here at c, finds index 2 by
        // its key, and goes on expecting 3.
        if (expected < attributes_.size() && attributes_[expected] == attribute)
            return expected;
        return columnOf_.value(TextKey(attribute), -1);
    }

    QXmlStreamReader xml_;
    // Only referred to, so the caller's list must outlive the reader.
    const QList<Column>& declared_;
    const qsizetype mostMemory_;
    const bool crowded_;
    // An estimate in bytes that is never lowered; Take alone changes it.
    qsizetype memory_ = 0;
    Table table_;
    QStringList attributes_;
    // True where hex bytes are to be decoded as text; such a column is a Memo in the table.
    QList<bool> bytesAsText_;
    /// Each attribute's column, by its key: names differ in more than letter case.
    QHash<QString, qsizetype> columnOf_;
    // Set as soon as a FIELDS element begins, so an empty one counts as a description too.
    bool hasFields_ = false;
};

} // namespace

QString WritePacket(const Table& table)
{
    // The writer appends to this line. The packet is still a QString, so whoever turns it into
    // bytes must use the UTF-8 declared here.
    QString packet = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                     "\n";
    QXmlStreamWriter xml(&packet);
    xml.writeStartElement("DATAPACKET");
    xml.writeAttribute("Version", "2.0");

    QStringList attributes;
    xml.writeStartElement("METADATA");
    xml.writeStartElement("FIELDS");
    for (const Column& column : table.Columns) {
        QString attribute = AttributeName(column, attributes.size());
        // Letter case is ignored, so the columns Total and total become Total and COLUMN_2. An
        // empty column has no usable name, which makes AttributeName fall back on the number.
        if (attributes.contains(attribute, Qt::CaseInsensitive))
            attribute = AttributeName({}, attributes.size());
        attributes << attribute;
        WriteField(xml, column, attribute);
    }
    xml.writeEndElement();
    xml.writeEmptyElement("PARAMS");
    xml.writeEndElement();

    const QString rowElement = "ROW";
    xml.writeStartElement("ROWDATA");
    for (const VariantArray& row : table.Rows) {
        xml.writeEmptyElement(rowElement);
        for (qsizetype index = 0; index < row.size(); ++index) {
            // A cell without a value gets no attribute, and ReadRow turns that back into Null.
            if (!row[index].HasValue())
                continue;
            xml.writeAttribute(attributes.at(index), ValueText(row[index], table.Columns[index].Type.Kind));
            // The writer only sets a flag, so it is asked after each value, while the field to
            // name is still known.
            if (xml.hasError())
                throw Exception(Format("El campo %s contiene un carácter de control que no se puede guardar.",
                                       QuotedStr(table.Columns[index].Name)));
        }
    }
    // Closes ROWDATA and DATAPACKET, which are still open.
    xml.writeEndDocument();
    return packet;
}

Table ReadPacket(const QString& packet, const QList<Column>& declared, qsizetype mostMemory)
{
    return PacketReader(packet, declared, mostMemory).Read();
}

Table ReadPacket(const QByteArray& packet, const QList<Column>& declared, qsizetype mostMemory)
{
    return PacketReader(packet, declared, mostMemory).Read();
}
