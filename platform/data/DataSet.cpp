/*
 * Keeps a table's rows in memory with a cursor, an edit buffer, an index order and a filter. Open
 * and the packet loads pass a Table to Load, which converts, sorts and filters it before it
 * replaces the current content. rows_ holds all the rows in index order and view_ the places of
 * those that pass the filter, so PlaceOf must turn a row number into a place. Edit and Append fill
 * buffer_, Post checks it and stores it, and cursor moves post first. Notify tells the controls
 * what changed, unless they are silenced.
 */
#include "platform/data/DataSet.h"

#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

#include <QRegularExpression>

#include <algorithm>
#include <utility>

namespace {

void Run(const std::function<void()>& handler)
{
    if (handler)
        handler();
}

Exception FieldNotFound(const QString& name, const DataSet& dataSet)
{
    return Exception(Format("No se encontró el campo %s en %s.", QuotedStr(name), QuotedStr(dataSet.Name())));
}

/// Orders rows by some of their fields.
struct KeyOrder {
    QList<Field*> Key;

    std::partial_ordering Order(const VariantArray& left, const VariantArray& right) const
    {
        // The first field that differs decides. With an empty Key all rows are equivalent, and
        // Store relies on that when there is no index.
        for (const Field* field : Key)
            if (const auto order = left[field->Index()] <=> right[field->Index()]; order != 0)
                return order;
        return std::partial_ordering::equivalent;
    }

    bool operator()(const VariantArray& left, const VariantArray& right) const
    {
        return Order(left, right) < 0;
    }
};

Exception KeyViolation(const DataSet& dataSet)
{
    return Exception(
        Format("Ya existe un registro con la misma llave en %s (Key violation).", QuotedStr(dataSet.Name())));
}

/// Names a row by the fields that identify it, so that the user can find it where it comes from.
QString RowToMend(const QList<Field*>& fields, const VariantArray& row)
{
    QStringList values;
    for (const Field* field : fields) {
        if (!field->Identifies)
            continue;
        const Variant& value = row.at(field->Index());
        QString shown;
        try {
            // One of these values may be the very one that was refused, and then converting it
            // raises again; it is shown as it came.
            shown = field->DisplayText(field->Convert(value));
        } catch (const Exception&) {
            shown = Trim(value.AsString());
        }
        values << Trim(field->DisplayLabel) + " " + shown;
    }
    return values.isEmpty() ? QString() : " Corrija el registro de " + values.join(", ") + ".";
}

/// Gives every row one value per field, as that field stores it. Rows that are so already stay shared.
void Conform(Table& table, const QList<Field*>& fields, bool byName, const DataSet& dataSet)
{
    // Holds, for each field, the table column that feeds it. With fields A and B and columns B, X,
    // A it becomes 2, 0, so a row (b, x, a) turns into (a, b): extra columns are dropped, and a
    // missing one raises.
    QList<qsizetype> sources;
    bool inPlace = fields.size() == table.Columns.size();
    for (const Field* field : fields) {
        sources << (byName ? table.IndexOf(field->Name) : field->Index());
        if (sources.last() < 0)
            throw FieldNotFound(field->Name, dataSet);
        inPlace = inPlace && sources.last() == field->Index();
    }

    for (VariantArray& row : table.Rows) {
        if (row.size() != table.Columns.size())
            throw Exception(Format("Los datos de %s tienen una fila incompleta.", QuotedStr(dataSet.Name())));
        if (!inPlace) {
            VariantArray arranged;
            arranged.reserve(sources.size());
            for (const qsizetype source : std::as_const(sources))
                arranged << row.at(source);
            row = std::move(arranged);
        }
        try {
            // Only a value that the field doesn't hold yet is written, because writing to a shared
            // row makes a copy of it.
            for (const Field* field : fields)
                if (const Variant& value = row.at(field->Index()); !field->Holds(value))
                    row[field->Index()] = field->Convert(value);
        } catch (const Exception& refusal) {
            throw Exception(refusal.Message() + RowToMend(fields, row));
        }
    }
}

bool Matches(const Variant& stored, const Variant& wanted, DataSet::LocateOptions options)
{
    // Without options, and for values that aren't text, only an equal value matches. A wanted null
    // finds the nulls.
    if (!options || !stored.IsText() || !wanted.HasValue())
        return wanted.HasValue() ? stored == wanted : stored.IsNull();
    const auto sensitivity = options & DataSet::CaseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const QString text = stored.AsString();
    const QString key = wanted.AsString();
    return options & DataSet::PartialKey ? text.startsWith(Unpadded(key), sensitivity)
                                         : Unpadded(text).compare(Unpadded(key), sensitivity) == 0;
}

// A filter is a single comparison of a field with a quoted text or a number; there is no AND or
// OR. A quote inside the text is doubled: NOM = 'D''A' compares with D'A.
struct Comparison {
    explicit Comparison(const QString& condition)
    {
        static const QRegularExpression form(QRegularExpression::anchoredPattern(
            R"(\s*(\w+)\s*(<=|>=|<>|=|<|>)\s*(?:'((?:[^']|'')*)'|(-?\d+(?:\.\d+)?))\s*)"));
        const QRegularExpressionMatch match = form.match(condition);
        if (!match.hasMatch())
            throw Exception("El filtro no es válido: " + condition);
        FieldName = match.captured(1);
        Operator = match.captured(2);
        Literal = match.hasCaptured(4) ? Variant(match.captured(4).toDouble())
                                       : Variant(match.captured(3).replace("''", "'"));
    }

    bool HoldsFor(const Variant& value) const
    {
        const auto order = value <=> Literal;
        // The operator's own characters list the results that it accepts: "<=" accepts less and
        // equal, "<>" less and greater. Values that can't be ordered give a question mark, which
        // no operator contains. A null passes no filter, not even "<>".
        return value.HasValue() && Operator.contains(order < 0    ? u'<'
                                                     : order > 0  ? u'>'
                                                     : order == 0 ? u'='
                                                                  : u'?');
    }

    QString FieldName;
    QString Operator;
    Variant Literal;
};

} // namespace

DataSet::DataSet(QObject* owner, const QString& name) : QObject(owner)
{
    setObjectName(name);
}

DataSet::~DataSet() = default;

Field& DataSet::Add(const QString& name, FieldType type, const QString& label, FieldOptions options)
{
    if (Active())
        throw Exception(Format("No se pueden agregar campos a %s mientras está abierto.", QuotedStr(Name())));
    // The field's index is its position in every row, which is why fields can't be added while
    // there may be rows.
    Field& field = *ownedFields_.emplace_back(
        std::make_unique<Field>(*this, int(fields_.size()), Column{name, type, options.testFlag(Required)}));
    if (!label.isEmpty())
        field.DisplayLabel = label;
    field.Visible = !options.testFlag(Hidden);
    field.ShownAsMoney |= options.testFlag(Money);
    field.Identifies = options.testFlag(Identifies);
    fields_ << &field;
    // From here on Load matches columns by name instead of making fields from them, and Close
    // keeps the fields.
    declared_ = true;
    return field;
}

Field* DataSet::FindField(const QString& name) const
{
    const auto found =
        std::ranges::find_if(fields_, [&](const Field* field) { return SameText(field->Name, name); });
    return found == fields_.end() ? nullptr : *found;
}

Field& DataSet::FieldByName(const QString& name) const
{
    if (Field* field = FindField(name))
        return *field;
    throw FieldNotFound(name, *this);
}

// Blank parts are skipped, so an empty text gives an empty key, which stands for no index. An
// unknown name raises.
QList<Field*> DataSet::FieldsNamed(const QString& names) const
{
    QList<Field*> fields;
    for (const QString& name : names.split(u';', Qt::SkipEmptyParts))
        fields << &FieldByName(Trim(name));
    return fields;
}

QList<Column> DataSet::Columns() const
{
    QList<Column> columns;
    for (const Field* field : fields_)
        columns << Column{field->Name, field->Type, field->Required};
    return columns;
}

void DataSet::RequireActive() const
{
    if (!Active())
        throw Exception(
            Format("No se puede realizar esta operación: %s no está abierto.", QuotedStr(Name())));
}

// Opening

Table DataSet::Fetch()
{
    return {Columns(), {}};
}

void DataSet::Open()
{
    if (Active())
        return;
    Load(Fetch());
    Run(AfterOpen);
}

// An edit that is still open is dropped, not posted.
void DataSet::Close()
{
    if (!Active())
        return;
    rows_.clear();
    view_.clear();
    passes_ = nullptr;
    // Fields made from the data stay alive in this local until the method returns, because
    // controls may still point to them when Reset notifies.
    const auto retired = declared_ ? decltype(ownedFields_)() : std::exchange(ownedFields_, {});
    if (!declared_)
        fields_.clear();
    Reset(States::Inactive);
}

void DataSet::Load(Table table)
{
    std::vector<std::unique_ptr<Field>> made;
    QList<Field*> fields = declared_ ? fields_ : QList<Field*>();
    if (!declared_)
        for (const Column& column : std::as_const(table.Columns))
            fields << made.emplace_back(std::make_unique<Field>(*this, int(fields.size()), column)).get();
    // Refuses bad data while the dataset still has its former content.
    Conform(table, fields, declared_, *this);

    // Arrange looks the index and filter fields up in fields_, so the new ones must be in place
    // before it runs. If it raises, the former ones come back.
    QScopedValueRollback newFields(fields_, fields);
    Arrange(std::move(table.Rows));
    newFields.commit();
    // The swap leaves the former fields in made, which outlives the notice that Reset sends.
    if (!declared_)
        ownedFields_.swap(made);
    Reset(States::Browse);
}

// The edit buffer is not included, and neither are the rows that the filter hides.
Table DataSet::ToTable() const
{
    if (!passes_)
        return {Columns(), rows_};
    Table table{Columns(), {}};
    for (const qsizetype place : view_)
        table.Rows << rows_[place];
    return table;
}

// Discards any open edit and goes to the first row, without running AfterScroll.
void DataSet::Reset(States state)
{
    state_ = state;
    buffer_.clear();
    current_ = 0;
    eof_ = false;
    Notify(RowsChange | StateChange);
}

// The cursor

int DataSet::RecordCount() const
{
    return int(passes_ ? view_.size() : rows_.size());
}

int DataSet::RecNo() const
{
    // Counts from one; an empty dataset gives min(0 + 1, 0) = 0.
    return state_ == States::Insert ? RowCount() : std::min(current_ + 1, RecordCount());
}

qsizetype DataSet::PlaceOf(int row) const
{
    return passes_ ? view_[row] : row;
}

const VariantArray* DataSet::RowAt(int row) const
{
    // The row being edited is read from the buffer, so its unposted values are the ones seen.
    if (IsEditing() && row == RecNo() - 1)
        return &buffer_;
    return row >= 0 && row < RecordCount() ? &rows_[PlaceOf(row)] : nullptr;
}

// When the post raises, so does this, and the caller's move doesn't take place.
void DataSet::Browse()
{
    RequireActive();
    Post();
}

// Takes a row counted from zero. With five rows, 5 sets eof_ and leaves the cursor on row 4, the
// last one.
void DataSet::MoveTo(int row)
{
    eof_ = row >= RecordCount();
    current_ = std::max(0, std::min(row, RecordCount() - 1));
    Notify(RecordChange);
    Run(AfterScroll);
}

void DataSet::SetRecNo(int number)
{
    Browse();
    // A number that is too high stops on the last row without setting eof_.
    MoveTo(std::min(number, RecordCount()) - 1);
}

void DataSet::First()
{
    SetRecNo(1);
}

void DataSet::Last()
{
    Browse();
    MoveTo(RecordCount());
}

void DataSet::MoveBy(int distance)
{
    Browse();
    // The limit keeps a huge distance from overflowing the sum: with five rows and the cursor on
    // 3, it becomes 3 + 5 = 8, which is still past the end.
    MoveTo(current_ + std::min(distance, RecordCount()));
}

// Looks from the first row among those that pass the filter. Without a match the cursor stays
// where it was, though an open edit has been posted by then.
bool DataSet::Locate(const QString& fieldNames, const Variant& values, LocateOptions options)
{
    Browse();
    const QList<Field*> key = FieldsNamed(fieldNames);
    const VariantArray wanted = values.IsArray() ? values.Elements() : VariantArray{values};
    if (wanted.size() != key.size())
        throw Exception(Format("La búsqueda por %s necesita un valor por campo.", QuotedStr(fieldNames)));

    for (int row = 0; row < RecordCount(); ++row) {
        const VariantArray& stored = rows_.at(PlaceOf(row));
        const auto matches = [&](const Field* field, const Variant& value) {
            return Matches(stored[field->Index()], value, options);
        };
        if (std::equal(key.begin(), key.end(), wanted.begin(), matches)) {
            MoveTo(row);
            return true;
        }
    }
    return false;
}

// Editing

void DataSet::Edit()
{
    RequireActive();
    if (IsEditing())
        return;
    // An empty dataset has no row to copy, so editing it starts a new one.
    if (IsEmpty())
        return Append();
    buffer_ = *RowAt(current_);
    state_ = States::Edit;
    Notify(StateChange);
}

void DataSet::Append()
{
    Browse();
    buffer_ = VariantArray(fields_.size(), Null);
    state_ = States::Insert;
    eof_ = false;
    Notify(RowsChange | StateChange);
    try {
        // When the handler raises, the new row is cancelled, so no half-filled one stays open.
        Run(OnNewRecord);
    } catch (...) {
        Cancel();
        throw;
    }
    Run(AfterScroll);
}

void DataSet::Post()
{
    if (IsEditing())
        Run(BeforePost);
    // BeforePost may have ended the edit itself, so the state is tested again.
    if (!IsEditing())
        return;
    try {
        CheckRecord();
    } catch (const Exception& failure) {
        // The handler is told, but the failure is still raised. State and buffer are untouched, so
        // the user can mend the row and post again.
        if (OnPostError)
            OnPostError(failure);
        throw;
    }

    const bool inserted = state_ == States::Insert;
    const int formerRow = current_;
    const qsizetype place = Store();
    state_ = States::Browse;
    RebuildView();
    // view_ is in ascending order. If the stored row no longer passes the filter, this finds the
    // next one that does: with places 0, 2, 5 and a row stored at 3, the cursor goes to place 5.
    const qsizetype row = passes_ ? std::ranges::lower_bound(view_, place) - view_.begin() : place;
    current_ = std::max(0, std::min(int(row), RecordCount() - 1));
    // Only an edit that stays in its row of an unfiltered dataset spares the controls a new list
    // of rows.
    Notify(inserted || passes_ || current_ != formerRow ? RowsChange | StateChange : StateChange);
}

void DataSet::CheckRecord() const
{
    for (const Field* field : fields_)
        if (field->Required && field->IsNull())
            throw Exception(Format("El campo %s debe tener un valor.", QuotedStr(Trim(field->DisplayLabel))));

    if (!index_.Unique)
        return;
    const auto [first, last] =
        std::equal_range(rows_.begin(), rows_.end(), buffer_, KeyOrder{FieldsNamed(index_.FieldNames)});
    // An edited row whose key is unchanged finds its own stored copy, which is no duplicate. As
    // the index is unique, there can be no second match behind it.
    const bool itself = state_ == States::Edit && first - rows_.begin() == PlaceOf(current_);
    if (first != last && !itself)
        throw KeyViolation(*this);
}

/// Moves the edit buffer into the rows, and returns its place there.
qsizetype DataSet::Store()
{
    const KeyOrder order{FieldsNamed(index_.FieldNames)};
    if (state_ == States::Edit) {
        const qsizetype place = PlaceOf(current_);
        // With the same key, or with no index, the row is replaced where it is. Otherwise it is
        // taken out and put in again below, after the rows with an equal key; without an index a
        // new row goes to the end.
        if (order.Order(rows_.at(place), buffer_) == 0) {
            rows_[place] = std::exchange(buffer_, {});
            return place;
        }
        rows_.remove(place);
    }
    const qsizetype place = std::upper_bound(rows_.cbegin(), rows_.cend(), buffer_, order) - rows_.cbegin();
    rows_.insert(place, std::exchange(buffer_, {}));
    return place;
}

void DataSet::Cancel()
{
    if (!IsEditing())
        return;
    // Append doesn't move current_, so cancelling a new row returns to the one that was current
    // before.
    const bool inserted = std::exchange(state_, States::Browse) == States::Insert;
    buffer_.clear();
    Notify(inserted ? RowsChange | StateChange : StateChange);
}

void DataSet::Delete()
{
    RequireActive();
    // Read before Cancel changes the state. Deleting a row that is being inserted only drops it,
    // and the stored row under the cursor stays.
    const bool inserted = state_ == States::Insert;
    Cancel();
    if (inserted || IsEmpty())
        return;
    rows_.remove(PlaceOf(current_));
    RebuildView();
    // The next row moves under the cursor. After the last of five is deleted, it steps back from 4
    // to 3.
    current_ = std::max(0, std::min(current_, RecordCount() - 1));
    Notify(RowsChange);
    Run(AfterScroll);
}

void DataSet::EmptyDataSet()
{
    RequireActive();
    rows_.clear();
    view_.clear();
    Reset(States::Browse);
}

// Order and filter

void DataSet::SetIndex(Index index)
{
    Post();
    // When the rows break the new index, the exception puts the former one back.
    QScopedValueRollback newIndex(index_, std::move(index));
    Rearrange();
    newIndex.commit();
}

void DataSet::SetFilter(const QString& condition)
{
    Post();
    // A blank condition removes the filter. While the dataset is closed the condition is kept
    // unchecked, and the next load tests it.
    QScopedValueRollback newFilter(filter_, Trim(condition));
    Rearrange();
    newFilter.commit();
}

void DataSet::Rearrange()
{
    if (!Active())
        return;
    // Arrange works on its own copy, so rows_ is intact if it raises.
    Arrange(rows_);
    Reset(States::Browse);
}

/// Takes these rows, in index order and filtered. When they break the index, nothing changes.
void DataSet::Arrange(QList<VariantArray> rows)
{
    if (const KeyOrder order{FieldsNamed(index_.FieldNames)}; !order.Key.isEmpty()) {
        std::stable_sort(rows.begin(), rows.end(), order);
        // In sorted rows, a neighbour that is not less than the next one has the same key.
        if (index_.Unique && std::adjacent_find(rows.begin(), rows.end(), std::not_fn(order)) != rows.end())
            throw KeyViolation(*this);
    }

    RowTest passes;
    if (!filter_.isEmpty()) {
        const Comparison comparison(filter_);
        // The test keeps the position of the column and not its name, so it must be built again
        // when the fields change, as Load does through here.
        passes = [comparison, column = FieldByName(comparison.FieldName).Index()](const VariantArray& row) {
            return comparison.HoldsFor(row[column]);
        };
    }

    rows_ = std::move(rows);
    passes_ = std::move(passes);
    RebuildView();
}

void DataSet::RebuildView()
{
    view_.clear();
    // Without a filter view_ stays empty and places equal row numbers. With one, the places come
    // out in ascending order, which Post's search needs.
    for (qsizetype place = 0; passes_ && place < rows_.size(); ++place)
        if (passes_(rows_.at(place)))
            view_ << place;
}

// Controls

void DataSet::Notify(int changes, Field* field)
{
    if (silenced_ > 0) {
        // Only the kinds of change are kept while silenced, not the field, so the later notice
        // can't name one.
        pendingChanges_ |= changes;
        return;
    }
    if (changes & RowsChange)
        emit RowsChanged();
    if (changes & StateChange)
        emit StateChanged();
    emit DataChanged(field);
}

void DataSet::EnableControls()
{
    // Calls nest, and only the one that brings the count to zero sends the collected changes, as a
    // single notice.
    if (--silenced_ == 0 && pendingChanges_ != 0)
        Notify(std::exchange(pendingChanges_, 0));
}
