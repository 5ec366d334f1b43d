/*
 * Converts a Variant from the kind it holds to the one asked for, and compares two of them. Most
 * of the raising conversions pass the result of their Try counterpart to Converted, which decides
 * between the value, a default and an exception. Kinds without a direct reading go through
 * TryAsFloat, where a Boolean, a date or a numeric text becomes a double. Compare falls back on
 * the same route for mixed kinds, so a change there affects conversions and ordering alike.
 */
#include "platform/runtime/Variant.h"

#include "platform/runtime/Exception.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

template <typename T>
T Converted(const Variant& value, const std::optional<T>& result, const char* wanted)
{
    if (result)
        return *result;
    if (!value.HasValue())
        return T();
    // AsString raises for an array, which would replace this message with another one.
    const QString shown = value.IsArray() ? QString("Un arreglo") : QuotedStr(Trim(value.AsString()));
    throw Exception(shown + " no es " + wanted + ".");
}

} // namespace

QString Variant::AsString() const
{
    switch (Type()) {
    case Kind::Empty:
    case Kind::Null: return {};
    case Kind::Boolean: return std::get<bool>(value_) ? "True" : "False";
    case Kind::SmallInt:
    case Kind::Integer:
    case Kind::Int64: return QString::number(AsInt64());
    case Kind::Float: return FloatToStr(std::get<double>(value_));
    case Kind::DateTime: return DateTimeToStr(std::get<DateTime>(value_));
    case Kind::Text: return std::get<QString>(value_);
    case Kind::Bytes: return QString::fromUtf8(std::get<QByteArray>(value_));
    case Kind::Array: break;
    }
    throw Exception("Un arreglo no es un texto.");
}

qint32 Variant::AsInteger() const
{
    return Converted(*this, TryAsInteger(), "un número entero válido");
}

qint64 Variant::AsInt64() const
{
    return Converted(*this, TryAsInt64(), "un número entero válido");
}

double Variant::AsFloat() const
{
    return Converted(*this, TryAsFloat(), "un número válido");
}

bool Variant::AsBoolean() const
{
    return Converted(*this, TryAsBoolean(), "un valor lógico válido");
}

DateTime Variant::AsDateTime() const
{
    return Converted(*this, TryAsDateTime(), "una fecha válida");
}

QByteArray Variant::AsBytes() const
{
    return Type() == Kind::Bytes ? std::get<QByteArray>(value_) : AsString().toUtf8();
}

std::optional<qint32> Variant::TryAsInteger() const
{
    const auto number = TryAsInt64();
    // A number outside 32 bits gives nothing instead of wrapping round: 3000000000 has no qint32.
    return number && std::in_range<qint32>(*number) ? std::optional(qint32(*number)) : std::nullopt;
}

std::optional<qint64> Variant::TryAsInt64() const
{
    // Whole numbers skip the detour through double, which is exact only up to 2^53:
    // 9007199254740993 would come back as 9007199254740992.
    switch (Type()) {
    case Kind::SmallInt: return std::get<qint16>(value_);
    case Kind::Integer: return std::get<qint32>(value_);
    case Kind::Int64: return std::get<qint64>(value_);
    default: break;
    }
    const auto number = TryAsFloat();
    // The bound comes first because llrint has no defined result outside the range of a qint64;
    // NaN fails the comparison too. A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives
    // 4.
    return number && std::abs(*number) < 0x1p63 ? std::optional<qint64>(std::llrint(*number)) : std::nullopt;
}

std::optional<double> Variant::TryAsFloat() const
{
    switch (Type()) {
    case Kind::Boolean: return std::get<bool>(value_) ? 1 : 0;
    case Kind::SmallInt: return std::get<qint16>(value_);
    case Kind::Integer: return std::get<qint32>(value_);
    case Kind::Int64: return double(std::get<qint64>(value_));
    case Kind::Float: return std::get<double>(value_);
    case Kind::DateTime: return std::get<DateTime>(value_).Days;
    case Kind::Text: return TryStrToFloat(std::get<QString>(value_));
    default: return {};
    }
}

std::optional<bool> Variant::TryAsBoolean() const
{
    // The words are the ones AsString writes, in either case. Other text must be a number, so "0"
    // is false and "2" true, while "S" gives nothing.
    if (IsText())
        for (const bool value : {true, false})
            if (SameText(Trim(AsString()), Variant(value).AsString()))
                return value;
    const auto number = TryAsFloat();
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<DateTime> Variant::TryAsDateTime() const
{
    if (IsText()) {
        const QString text = Trim(AsString());
        const auto stored = TryFromIsoText(text);
        return stored ? stored : TryStrToDateTime(text);
    }
    // A number counts as days, and is refused if they lead to no valid date.
    const auto days = TryAsFloat();
    return days && DateTime(*days).ToQDate().isValid() ? std::optional(DateTime(*days)) : std::nullopt;
}

const VariantArray& Variant::Elements() const
{
    // Static, so that the reference returned for other kinds outlives the call.
    static const VariantArray none;
    return IsArray() ? std::get<VariantArray>(value_) : none;
}

const Variant& Variant::At(qsizetype index) const
{
    // A value that is no array has no elements, so every index raises.
    if (index < 0 || index >= Elements().size())
        throw Exception(QString("El índice %1 está fuera de los límites del arreglo.").arg(index));
    return Elements()[index];
}

std::partial_ordering Compare(const Variant& left, const Variant& right)
{
    using Kind = Variant::Kind;
    const auto both = [&](Kind kind) { return left.Type() == kind && right.Type() == kind; };

    // The order of the kinds decides: Empty before Null, and both before a real value.
    if (!left.HasValue() || !right.HasValue())
        return left.Type() <=> right.Type();
    // Two texts compare as texts, with case: "10" sorts before "9", though it is greater than the
    // number 9.
    if (both(Kind::Text))
        return Unpadded(std::get<QString>(left.value_)).compare(Unpadded(std::get<QString>(right.value_))) <=>
               0;
    // As doubles, two large neighbours could seem equal.
    if (both(Kind::Int64))
        return left.AsInt64() <=> right.AsInt64();
    if (both(Kind::Bytes))
        return left.AsBytes().compare(right.AsBytes()) <=> 0;
    if (both(Kind::Array)) {
        const VariantArray& a = left.Elements();
        const VariantArray& b = right.Elements();
        // The first elements that differ decide; if one array begins with the whole of the other,
        // the shorter sorts first.
        return std::lexicographical_compare_three_way(a.data(), a.data() + a.size(), b.data(),
                                                      b.data() + b.size());
    }

    const auto a = left.TryAsFloat();
    const auto b = right.TryAsFloat();
    // Unordered makes ==, < and > all false, as for "abc" against 5.
    return a && b ? *a <=> *b : std::partial_ordering::unordered;
}
