#pragma once

#include "platform/data/Table.h"

#include <QScopedValueRollback>

#include <functional>

class DataSet;

/// One column of a dataset, read and written on its current record.
class Field {
public:
    Field(DataSet& owner, int index, const Column& column);
    Q_DISABLE_COPY_MOVE(Field)

    const QString Name;
    const FieldType Type;
    /// The name, unless it is given another.
    QString DisplayLabel;
    bool Required = false;
    /// Whether grids show it.
    bool Visible = true;
    /// A currency field always is; another number may be, without changing its type in a packet.
    bool ShownAsMoney = Type.Kind == DataType::Currency;
    /// Part of what names a row to the user, as in a message about a value of the row that can't be read.
    bool Identifies = false;
    int Tag = 0;

    /// Runs on every assignment, while the field already reads as the new value; throwing refuses it, and
    /// leaves the record as it was before the assignment.
    std::function<void()> OnValidate;
    /// Runs once the value has been accepted.
    std::function<void()> OnChange;

    DataSet& Owner() const { return owner_; }
    int Index() const { return index_; }
    bool IsText() const;

    /// Null also when the dataset is closed or empty.
    Variant Value() const;
    /// The value in a row (from 0) without moving there; the row in edit gives its pending value.
    Variant ValueAt(int row) const;
    bool IsNull() const { return Value().IsNull(); }

    /// A fixed text comes with its padding.
    QString AsString() const { return Value().AsString(); }
    QString Trimmed() const;
    qint32 AsInteger() const { return Value().AsInteger(); }
    double AsFloat() const { return Value().AsFloat(); }
    bool AsBoolean() const { return Value().AsBoolean(); }
    DateTime AsDateTime() const { return Value().AsDateTime(); }

    /// Assigns on a dataset in edit. The value is converted first, as by Convert.
    void Set(const Variant& value);
    void Clear() { Set(Null); }
    /// Assigns what the user typed, as read by Parse.
    void SetText(const QString& text) { Set(Parse(text)); }
    /// Assignments skip OnValidate while the result lives.
    [[nodiscard]] QScopedValueRollback<bool> WithoutValidation()
    {
        return QScopedValueRollback(validating_, false);
    }

    /// The value as this field stores it: cut, padded, of its type. Empty is Null, and so is a blank text
    /// for a field that is no text. A value that doesn't fit raises a message that names the field.
    Variant Convert(const Variant& value) const;
    /// Convert would change nothing.
    bool Holds(const Variant& value) const;
    /// Converts typed text: nothing typed is Null, and money may come with its symbol and grouping.
    Variant Parse(const QString& text) const;
    /// A value of this field for showing: without padding, and money as money.
    QString DisplayText(const Variant& value) const;
    QString DisplayText() const { return DisplayText(Value()); }

private:
    std::optional<Variant> TryConvert(const Variant& value) const;
    [[noreturn]] void Refuse(const Variant& value) const;

    DataSet& owner_;
    int index_;
    bool validating_ = true;
};
