#pragma once

#include "platform/runtime/DateTime.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <compare>
#include <optional>
#include <variant>

class Variant;
using VariantArray = QList<Variant>;

struct NullValue {};
inline constexpr NullValue Null;

/// A value of a field, a parameter or a remote call. Empty ("nothing was given") is not Null.
/// Write `Variant(x)`, and `VariantArray{a, b}` for an array.
class Variant {
public:
    /// The numbers travel in frames: add new kinds at the end.
    enum class Kind : quint8 {
        Empty,
        Null,
        Boolean,
        SmallInt,
        Integer,
        Int64,
        Float,
        DateTime,
        Text,
        Bytes,
        Array
    };

    Variant() = default;
    Variant(NullValue value) : value_(value) {}
    Variant(bool value) : value_(value) {}
    Variant(qint16 value) : value_(value) {}
    Variant(qint32 value) : value_(value) {}
    Variant(qint64 value) : value_(value) {}
    Variant(double value) : value_(value) {}
    Variant(DateTime value) : value_(value) {}
    Variant(QString value) : value_(std::move(value)) {}
    Variant(const char* utf8) : value_(QString::fromUtf8(utf8)) {}
    Variant(QByteArray value) : value_(std::move(value)) {}
    Variant(VariantArray value) : value_(std::move(value)) {}
    /// These would silently become a number or a Boolean.
    Variant(char) = delete;
    Variant(const void*) = delete;

    Kind Type() const { return static_cast<Kind>(value_.index()); }
    bool IsEmpty() const { return Type() == Kind::Empty; }
    bool IsNull() const { return Type() == Kind::Null; }
    /// Neither Empty nor Null.
    bool HasValue() const { return Type() > Kind::Null; }
    bool IsNumber() const { return Type() >= Kind::SmallInt && Type() <= Kind::Float; }
    bool IsText() const { return Type() == Kind::Text; }
    bool IsArray() const { return Type() == Kind::Array; }

    /// Empty and Null read as "", 0 or false. A value that doesn't convert raises. Numbers and dates
    /// become text, and text becomes them, by the format settings; a fraction rounds half to even.
    QString AsString() const;
    qint32 AsInteger() const;
    qint64 AsInt64() const;
    double AsFloat() const;
    bool AsBoolean() const;
    DateTime AsDateTime() const;
    QByteArray AsBytes() const;

    /// Nothing where the conversion would raise, and for Empty and Null.
    std::optional<qint32> TryAsInteger() const;
    std::optional<qint64> TryAsInt64() const;
    std::optional<double> TryAsFloat() const;
    std::optional<bool> TryAsBoolean() const;
    std::optional<DateTime> TryAsDateTime() const;

    /// No elements for a value that is not an array.
    const VariantArray& Elements() const;
    /// Raises unless this is an array with that element.
    const Variant& At(qsizetype index) const;

    /// Numbers and dates compare as numbers, also with a text that is one; texts compare without their
    /// padding; Empty and Null equal only themselves and sort first. Other mixtures are unordered.
    friend std::partial_ordering Compare(const Variant& left, const Variant& right);
    friend bool operator==(const Variant& left, const Variant& right) { return Compare(left, right) == 0; }
    friend std::partial_ordering operator<=>(const Variant& left, const Variant& right)
    {
        return Compare(left, right);
    }

private:
    std::variant<std::monostate, NullValue, bool, qint16, qint32, qint64, double, DateTime, QString,
                 QByteArray, VariantArray>
        value_;
};
