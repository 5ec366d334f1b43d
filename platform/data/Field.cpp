/*
 * Reads, converts and shows the values of one column, which live in the owner's rows and edit
 * buffer, not here. Typed text passes through Parse on its way to Set, other values go to Set
 * directly, and Convert gives them the field's type, size and padding before they reach the
 * buffer. Set needs the dataset in edit, runs OnValidate with the new value already in place, and
 * restores the buffer when that rule throws. A value that can't be converted ends in Refuse, whose
 * message names the field.
 */
#include "platform/data/Field.h"

#include "platform/data/DataSet.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

#include <cmath>
#include <utility>

namespace {

// With size 8, a fixed "AB" gains six spaces and a plain "AB" stays as it is; ten letters are cut
// to eight in both. Size 0 sets no limit.
QString Fitted(QString text, FieldType type)
{
    // A cut between the halves of a surrogate pair would leave a broken character, so it moves
    // back by one: a pair at indexes 7 and 8 under size 8 leaves 7 units.
    if (type.Size > 0 && text.size() > type.Size)
        text.truncate(text.at(type.Size).isLowSurrogate() ? type.Size - 1 : type.Size);
    if (type.Kind != DataType::FixedText)
        return text;
    // Fixed text that is all padding becomes empty, the one length besides the full size that
    // Holds accepts.
    if (Unpadded(text).isEmpty())
        return {};
    return text.size() < type.Size ? text.leftJustified(type.Size) : text;
}

// Completes the sentence that Refuse begins, hence the leading article and the missing full stop.
QString Expectation(DataType type)
{
    switch (type) {
    case DataType::SmallInt: return "un número entero entre -32768 y 32767";
    case DataType::Integer: return "un número entero entre -2147483648 y 2147483647";
    case DataType::Float:
    case DataType::Currency: return "un número, como " + FloatToStr(1234.5);
    case DataType::Date:
    case DataType::DateTime: return "una fecha, como " + DateToStr(DateTime::FromDate(2025, 12, 31));
    case DataType::Boolean: return "un valor lógico";
    default: return "un texto";
    }
}

} // namespace

// The index is the column's place in each row array and in the edit buffer, so it must agree with
// the owner's column order while the field lives.
Field::Field(DataSet& owner, int index, const Column& column)
    : Name(column.Name), Type(column.Type), DisplayLabel(column.Name), Required(column.Required),
      owner_(owner), index_(index)
{
}

bool Field::IsText() const
{
    return Type.Kind == DataType::Text || Type.Kind == DataType::FixedText || Type.Kind == DataType::Memo;
}

Variant Field::Value() const
{
    // RecNo counts from 1 and rows from 0; with no record this asks for row -1, for which RowAt
    // must give null.
    return ValueAt(owner_.RecNo() - 1);
}

Variant Field::ValueAt(int row) const
{
    const VariantArray* values = owner_.RowAt(row);
    return values ? values->at(index_) : Null;
}

QString Field::Trimmed() const
{
    return Trim(AsString());
}

void Field::Set(const Variant& value)
{
    if (!owner_.IsEditing())
        throw Exception(Format("No se puede modificar el campo %s: el registro no está en edición.",
                               QuotedStr(Trim(DisplayLabel))));

    // Conversion comes before any change, so a value that doesn't fit throws with the buffer
    // untouched and no control told.
    Variant converted = Convert(value);
    const bool validates = validating_ && OnValidate;
    // What the rule writes into the record's other fields, such as a code's name, goes with a refusal too.
    VariantArray former = validates ? owner_.buffer_ : VariantArray();
    const int record = owner_.RecNo();
    owner_.buffer_[index_] = std::move(converted);
    bool refused = false;
    // Runs on either way out, after OnChange or during a throw, so controls hear once the record
    // has settled. A refusal reports null, for all fields, because the restored buffer may differ
    // in more than this one.
    const auto tellControls =
        qScopeGuard([this, &refused] { owner_.Notify(DataSet::RecordChange, refused ? nullptr : this); });
    try {
        if (validates)
            OnValidate();
    } catch (...) {
        refused = true;
        // A rule may post, cancel or move before it throws; the saved buffer would then overwrite
        // a different record.
        if (owner_.IsEditing() && owner_.RecNo() == record)
            owner_.buffer_ = std::move(former);
        throw;
    }
    // Outside the try, so a throw from OnChange reaches the caller while the accepted value stays.
    if (OnChange)
        OnChange();
}

Variant Field::Convert(const Variant& value) const
{
    // Blank text counts as no value for numbers, dates, logical values and blobs; text fields pass
    // it on to Fitted.
    if (!value.HasValue() ||
        (value.IsText() && !IsText() && Type.Kind != DataType::Unknown && IsBlank(value.AsString())))
        return Null;
    if (auto converted = TryConvert(value))
        return std::move(*converted);
    Refuse(value);
}

// Compares kinds strictly: a SmallInt value in an Integer field gives false although Convert takes
// it. False therefore means that Convert is needed, not that the value is refused.
bool Field::Holds(const Variant& value) const
{
    switch (value.Type()) {
    case Variant::Kind::Null: return true;
    case Variant::Kind::SmallInt: return Type.Kind == DataType::SmallInt;
    case Variant::Kind::Integer: return Type.Kind == DataType::Integer;
    case Variant::Kind::DateTime: return Type.Kind == DataType::DateTime && value.TryAsDateTime();
    case Variant::Kind::Float:
        return (Type.Kind == DataType::Float || Type.Kind == DataType::Currency) &&
               std::isfinite(value.AsFloat());
    case Variant::Kind::Text: {
        const QString text = value.AsString();
        if (Type.Kind == DataType::FixedText)
            return text.isEmpty() || (text.size() == Type.Size && !Unpadded(text).isEmpty());
        return IsText() && (Type.Size == 0 || text.size() <= Type.Size);
    }
    default: return false;
    }
}

std::optional<Variant> Field::TryConvert(const Variant& value) const
{
    // An array fits no field, not even one of Unknown type, which keeps other values as they come.
    if (value.IsArray())
        return {};
    switch (Type.Kind) {
    case DataType::SmallInt:
        // 40000 reads as an integer but lies above 32767, so the result is empty and Convert
        // refuses it.
        if (const auto number = value.TryAsInteger(); number && std::in_range<qint16>(*number))
            return qint16(*number);
        return {};
    case DataType::Integer: return value.TryAsInteger();
    case DataType::Float:
    case DataType::Currency:
        if (const auto number = value.TryAsFloat(); number && std::isfinite(*number))
            return *number;
        return {};
    case DataType::Text:
    case DataType::FixedText:
    case DataType::Memo: return Fitted(value.AsString(), Type);
    case DataType::Boolean: return value.TryAsBoolean();
    case DataType::Date: return value.TryAsDateTime();
    case DataType::DateTime: {
        // SQL text and packets keep a date-time to the millisecond, and so does the field with a number.
        const auto moment = value.TryAsDateTime();
        return moment && !value.IsText() ? std::optional(DateTime(moment->ToQDate(), moment->ToQTime()))
                                         : moment;
    }
    case DataType::Blob: return value.AsBytes();
    case DataType::Unknown: break;
    }
    return value;
}

Variant Field::Parse(const QString& text) const
{
    if (IsBlank(text))
        return Null;
    const bool whole = Type.Kind == DataType::SmallInt || Type.Kind == DataType::Integer;
    if (!whole && Type.Kind != DataType::Float && Type.Kind != DataType::Currency)
        return Convert(text);

    const auto number = TryReadTypedNumber(text);
    // Twelve and a half typed into a whole-number field is refused instead of rounded; the range
    // is left to Convert.
    if (!number || (whole && *number != std::trunc(*number)))
        Refuse(text);
    return Convert(*number);
}

QString Field::DisplayText(const Variant& value) const
{
    if (!value.HasValue() || Type.Kind == DataType::Blob)
        return {};
    if (ShownAsMoney)
        return FormatMoney(value.AsFloat());
    if (Type.Kind == DataType::Boolean)
        return value.AsBoolean() ? "Sí" : "No";
    return Unpadded(value.AsString()).toString();
}

void Field::Refuse(const Variant& value) const
{
    throw Exception(Format("El valor %s no es válido para el campo %s: se espera %s.",
                           QuotedStr(value.IsArray() ? QString("arreglo") : Trim(value.AsString())),
                           QuotedStr(Trim(DisplayLabel)), Expectation(Type.Kind)));
}
