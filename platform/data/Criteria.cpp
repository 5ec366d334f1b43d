/*
 * Turns what a user typed about one column into an SQL condition. CriterionSql trims the typed
 * values, wraps the column to match them and chooses the form of the condition by operator. SpanOf
 * supplies the literals as a lowest and a highest value, which differ only for dates, so that the
 * comparisons can treat a day as a range.
 */
#include "platform/data/Criteria.h"

#include "platform/data/Statement.h"
#include "platform/runtime/Text.h"

namespace {

/// The lowest and the highest stored value that a typed one stands for, as literals.
struct Span {
    QString Low;
    QString High;
};

Span SpanOf(const Field& field, const QString& typed)
{
    // A text is not read through the field, which would cut it to something that may match.
    const Variant value = field.IsText() ? Variant(typed) : field.Parse(typed);
    if (field.Type.Kind != DataType::DateTime)
        return {SqlLiteral(value), SqlLiteral(value)};

    const QDate day = value.AsDateTime().ToQDate();
    // A typed time is dropped: the span runs from 00:00:00.000 to 23:59:59.999 of that day.
    return {SqlLiteral(DateTime(day)), SqlLiteral(DateTime(day, QTime(23, 59, 59, 999)))};
}

QString Within(const QString& column, const Span& span)
{
    if (span.Low == span.High)
        return column + " = " + span.Low;
    return column + " BETWEEN " + span.Low + " AND " + span.High;
}

QString Like(const QString& column, const QString& before, QString text, const QString& after)
{
    // The escape sign itself must come first: "5%!" becomes "5%!!" and then "5!%!!". Done last, it
    // would double the signs just added and turn the wildcards loose again.
    for (const QChar special : QStringView(u"!%_["))
        text.replace(special, QString('!') + special);
    return column + " LIKE " + SqlLiteral(before + text + after) + " ESCAPE '!'";
}

// One end may be empty but not both, which CriterionSql rules out before it calls this.
QString Range(const QString& column, const Field& field, const QString& from, const QString& to)
{
    if (to.isEmpty())
        return column + " >= " + SpanOf(field, from).Low;
    if (from.isEmpty())
        return column + " <= " + SpanOf(field, to).High;
    return Within(column, {SpanOf(field, from).Low, SpanOf(field, to).High});
}

} // namespace

QList<Criterion::Operators> OperatorsFor(const Field& field)
{
    using enum Criterion::Operators;
    if (field.Type.Kind == DataType::Blob)
        return {};
    if (field.Type.Kind == DataType::Boolean)
        return {Equal, NotEqual};

    QList<Criterion::Operators> operators{Equal, NotEqual};
    if (field.IsText())
        operators << Contains << StartsWith << EndsWith;
    return operators << Less << LessOrEqual << Greater << GreaterOrEqual << Between;
}

QString CriterionSql(const QString& column, const Field& field, const Criterion& criterion, bool anyCase)
{
    const bool folded = anyCase && field.IsText();
    const auto read = [folded](const QString& typed) { return Trim(folded ? typed.toUpper() : typed); };
    const QString value = read(criterion.Value);
    const QString upper = criterion.Operator == Criterion::Between ? read(criterion.UpperValue) : QString();
    // A range with one end typed goes on; upper is empty for the other operators.
    if (value.isEmpty() && upper.isEmpty())
        return {};

    // Padding in a stored text would defeat EndsWith: "AB  " does not end in "AB".
    const QString unpadded = field.IsText() ? "RTRIM(" + column + ')' : column;
    const QString subject = folded ? "UPPER(" + unpadded + ')' : unpadded;
    switch (criterion.Operator) {
    case Criterion::Equal: return Within(subject, SpanOf(field, value));
    case Criterion::NotEqual:
        // In SQL a comparison with NULL is neither true nor false, so empty columns need their own
        // test to count as different.
        return '(' + column + " IS NULL OR NOT (" + Within(subject, SpanOf(field, value)) + "))";
    // Less takes the start of a typed day and Greater its end, so both leave that day out.
    case Criterion::Less: return subject + " < " + SpanOf(field, value).Low;
    case Criterion::LessOrEqual: return Range(subject, field, {}, value);
    case Criterion::Greater: return subject + " > " + SpanOf(field, value).High;
    case Criterion::GreaterOrEqual:
    case Criterion::Between: return Range(subject, field, value, upper);
    case Criterion::Contains: return Like(subject, "%", value, "%");
    case Criterion::StartsWith: return Like(subject, {}, value, "%");
    case Criterion::EndsWith: return Like(subject, "%", value, {});
    }
    Q_UNREACHABLE();
}
