#pragma once

#include "platform/runtime/Variant.h"

/// Beside its elements, a block of Qt's list or text takes a header of 16 bytes, and the heap another 8 and
/// a rounding up to 16. What rows take of memory is counted with it.
inline constexpr qsizetype BlockOverhead = 40;

/// The numbers travel in frames: add new types at the end. Date is for parameters only.
enum class DataType : quint8 {
    Unknown,
    SmallInt,
    Integer,
    Float,
    Currency,
    Text,
    FixedText,
    Memo,
    Boolean,
    Date,
    DateTime,
    Blob
};

struct FieldType {
    /// Outside input may declare no wider a text: every fixed one is padded to its size.
    static constexpr int MaxSize = 32'767;

    DataType Kind = DataType::Unknown;
    /// The most characters that a text holds; 0 sets no limit.
    int Size = 0;

    friend bool operator==(FieldType, FieldType) = default;
};

struct Column {
    QString Name;
    FieldType Type;
    bool Required = false;
};

/// Rows outside a dataset: the result of a query, or the content of a data packet. Copies share the rows.
struct Table {
    QList<Column> Columns;
    /// One value per column, Null for none.
    QList<VariantArray> Rows;

    /// Names match in any letter case; -1 when there is no such column.
    qsizetype IndexOf(QStringView name) const;
};
