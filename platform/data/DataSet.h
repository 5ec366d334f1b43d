#pragma once

#include "platform/data/Field.h"
#include "platform/runtime/Exception.h"

#include <QFlags>
#include <QObject>
#include <QScopeGuard>

#include <functional>
#include <memory>
#include <vector>

/// Rows in memory with a cursor. Its fields are either declared, and then outlive every close:
///
///     struct TCdsNmDecon : ClientDataSet {
///         using ClientDataSet::ClientDataSet;
///         Field& COD_VARI = Add("COD_VARI", FixedText(8), "Codigo Variable");
///     };
///
/// or, when it declares none, made from the data at each open and destroyed at the close.
class DataSet : public QObject {
    Q_OBJECT

public:
    enum class States { Inactive, Browse, Edit, Insert };
    /// A field that Identifies a row is named with its value when one of the row's values is refused.
    enum FieldOption { Required = 1, Hidden = 2, Money = 4, Identifies = 8 };
    Q_DECLARE_FLAGS(FieldOptions, FieldOption)
    enum LocateOption { CaseInsensitive = 1, PartialKey = 2 };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)

    static constexpr FieldType SmallInt{DataType::SmallInt};
    static constexpr FieldType Integer{DataType::Integer};
    static constexpr FieldType Float{DataType::Float};
    static constexpr FieldType Currency{DataType::Currency};
    static constexpr FieldType Boolean{DataType::Boolean};
    static constexpr FieldType Timestamp{DataType::DateTime};
    static constexpr FieldType Memo{DataType::Memo};
    static constexpr FieldType Blob{DataType::Blob};
    static constexpr FieldType Text(int size) { return {DataType::Text, size}; }
    static constexpr FieldType FixedText(int size) { return {DataType::FixedText, size}; }

    explicit DataSet(QObject* owner = nullptr, const QString& name = {});
    ~DataSet() override;

    /// When it throws, the dataset stays open and on show.
    std::function<void()> AfterOpen;
    /// When it throws, the row is not added.
    std::function<void()> OnNewRecord;
    /// When it throws, the record stays in edit.
    std::function<void()> BeforePost;
    /// Hears of a missing required value or a broken key, and may throw a better message.
    std::function<void(const Exception&)> OnPostError;
    std::function<void()> AfterScroll;

    QString Name() const { return objectName(); }

    // Fields. Names match in any letter case.

    /// Declares a field, while the dataset is closed.
    Field& Add(const QString& name, FieldType type, const QString& label = {}, FieldOptions options = {});
    const QList<Field*>& Fields() const { return fields_; }
    Field* FindField(const QString& name) const;
    /// Raises when there is no such field.
    Field& FieldByName(const QString& name) const;
    Field& operator[](const QString& name) const { return FieldByName(name); }

    // Opening

    States State() const { return state_; }
    bool Active() const { return state_ != States::Inactive; }
    /// Nothing happens when it is open.
    void Open();
    /// Drops the rows and any pending edit.
    void Close();
    /// Replaces the content and opens, running no handler. Declared fields take the columns of their names.
    /// When a column is missing or a value doesn't fit, it raises and the dataset stays as it was.
    void Load(Table table);
    /// The posted rows that pass the filter, in order.
    Table ToTable() const;

    // The cursor. Every move posts a pending edit first.

    /// Posted rows that pass the filter; 0 when closed.
    int RecordCount() const;
    /// The same, plus the row being inserted, which comes last: the rows that Field::ValueAt reaches.
    int RowCount() const { return RecordCount() + (state_ == States::Insert ? 1 : 0); }
    /// True also when closed; false while a row is being inserted.
    bool IsEmpty() const { return RowCount() == 0; }
    /// From 1; 0 when there is no row.
    int RecNo() const;
    /// Stays within the rows.
    void SetRecNo(int number);
    /// True after a move past the last row, which stays the current one.
    bool Eof() const { return eof_ || IsEmpty(); }
    void First();
    void Last();
    void Next() { MoveBy(1); }
    void Prior() { MoveBy(-1); }
    void MoveBy(int distance);
    /// Moves to the first row whose fields ("A;B") hold the value, or the array of values. Stays where it
    /// is when there is none.
    bool Locate(const QString& fieldNames, const Variant& values, LocateOptions options = {});

    // Editing

    bool IsEditing() const { return state_ == States::Edit || state_ == States::Insert; }
    /// Appends on an empty dataset; nothing happens while editing.
    void Edit();
    void Append();
    /// Post and Cancel do nothing unless a record is in edit.
    void Post();
    void Cancel();
    /// Removes the current row, or abandons the one being inserted.
    void Delete();
    /// Removes every row and any pending edit.
    void EmptyDataSet();

    // Order and filter. Both outlive a close.

    struct Index {
        QString Name;
        /// "A;B"; empty keeps the rows in the order they came.
        QString FieldNames;
        bool Unique = false;
    };
    const Index& ActiveIndex() const { return index_; }
    void SetIndex(Index index);
    /// One comparison of a field with a literal, such as "cod_pais > 0" or "TIPO = 'ERROR'"; empty for none.
    void SetFilter(const QString& condition);

    /// No signal is sent while the result lives; those that were due follow at its end.
    [[nodiscard]] auto DisableControls()
    {
        ++silenced_;
        return qScopeGuard([this] { EnableControls(); });
    }

signals:
    // For controls, and sent in this order. Connect handlers that may throw with Connect().

    /// Rows came, went or changed places, or the fields were replaced: keep no Field* across it.
    void RowsChanged();
    void StateChanged();
    /// That field of the current record may read differently now; null stands for all, as after a move.
    void DataChanged(Field* field);

protected:
    /// The data that Open loads. Here: none, under the declared fields.
    virtual Table Fetch();
    /// None when its fields come with its data.
    QList<Column> DeclaredColumns() const { return declared_ ? Columns() : QList<Column>(); }

private:
    friend class Field;
    using RowTest = std::function<bool(const VariantArray&)>;
    enum Change { RecordChange = 1, StateChange = 2, RowsChange = 4 };

    const VariantArray* RowAt(int row) const;
    QList<Column> Columns() const;
    QList<Field*> FieldsNamed(const QString& names) const;
    void RequireActive() const;
    void Reset(States state);
    /// Where a row that passes the filter lies in rows_.
    qsizetype PlaceOf(int row) const;
    /// Requires an open dataset, and posts a pending edit.
    void Browse();
    void MoveTo(int row);
    void CheckRecord() const;
    qsizetype Store();
    void Rearrange();
    void Arrange(QList<VariantArray> rows);
    void RebuildView();
    void Notify(int changes, Field* field = nullptr);
    void EnableControls();

    std::vector<std::unique_ptr<Field>> ownedFields_;
    QList<Field*> fields_;
    bool declared_ = false;
    States state_ = States::Inactive;
    Index index_;
    QString filter_;
    RowTest passes_;
    /// In index order.
    QList<VariantArray> rows_;
    /// The places in rows_ of those that pass the filter; unused without one.
    QList<qsizetype> view_;
    VariantArray buffer_;
    int current_ = 0;
    bool eof_ = false;
    int silenced_ = 0;
    int pendingChanges_ = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(DataSet::FieldOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(DataSet::LocateOptions)
