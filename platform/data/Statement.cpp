/*
 * Turns SQL text with named parameters into the positional form that a driver takes, and keeps a
 * dataset's parameter list in step with its text. SetSQL runs the text through PositionalSql and
 * carries types and values over by name; AddSQL goes through SetSQL, so an added line also closes
 * the dataset and has the whole text parsed again. SqlLiteral stands apart: it writes a value
 * straight into SQL text.
 */
#include "platform/data/Statement.h"

#include "platform/data/DataSet.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

#include <QHash>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace {

// The result points into the list itself, so it holds only until the list grows or is replaced.
Param* Find(QList<Param>& params, const QString& name)
{
    const auto found =
        std::ranges::find_if(params, [&](const Param& param) { return SameText(param.Name, name); });
    return found == params.end() ? nullptr : &*found;
}

bool IsNameCharacter(QChar character)
{
    return character.isLetterOrNumber() || character == u'_';
}

/// The length of the quoted text, quoted name or comment that the text begins with; else 1.
qsizetype OpaqueLength(QStringView sql)
{
    static constexpr std::pair<QStringView, QStringView> enclosures[] = {
        {u"'", u"'"}, {u"\"", u"\""}, {u"--", u"\n"}, {u"/*", u"*/"}};
    for (const auto& [opening, closing] : enclosures) {
        if (sql.startsWith(opening)) {
            const qsizetype end = sql.indexOf(closing, opening.size());
            // Without a closing mark, the rest of the text is opaque. The search starts after the
            // opening mark, so that a quote doesn't close itself. A doubled quote, as in 'it''s',
            // reads as two quoted texts side by side, which comes to the same.
            return end < 0 ? sql.size() : end + closing.size();
        }
    }
    return 1;
}

} // namespace

void Statement::SetSQL(const QString& text)
{
    dataSet_.Close();
    sql_ = text;
    // Built aside, because Find still needs the former list on each turn of the loop.
    QList<Param> rebuilt;
    for (const QString& name : PositionalSql(text).Names) {
        const Param* former = Find(Params, name);
        rebuilt << (former ? Param{name, former->Type, former->Value} : Param{name});
    }
    Params = rebuilt;
}

void Statement::AddSQL(const QString& line)
{
    SetSQL((sql_.isEmpty() || sql_.endsWith(u'\n') ? sql_ : sql_ + "\r\n") + line + "\r\n");
}

Param& Statement::ParamByName(const QString& name)
{
    if (Param* param = Find(Params, name))
        return *param;
    throw Exception(
        Format("No se encontró el parámetro %s en %s.", QuotedStr(name), QuotedStr(dataSet_.Name())));
}

Param& Statement::DeclareParam(const QString& name, DataType type)
{
    Param* param = Find(Params, name);
    // The reference given back points into Params, so a later addition or SetSQL may end its life.
    if (!param)
        param = &Params.emplaceBack(Param{name});
    param->Type = type;
    return *param;
}

PositionalSql::PositionalSql(const QString& sql)
{
    // A statement may name many parameters: each name is looked up once, whatever the number of others.
    QHash<QString, qsizetype> places;
    // Each turn takes one piece off the front. "a = :x or b = :y or c = :x" gives three "?", the
    // Names x and y, and the Places 0, 1, 0.
    for (QStringView rest = sql; !rest.isEmpty();) {
        const auto nameEnd = rest.front() == u':'
                                 ? std::find_if_not(rest.begin() + 1, rest.end(), IsNameCharacter)
                                 : rest.begin();
        qsizetype length = nameEnd - rest.begin();
        // A colon without a name after it has length 1 and is copied as it stands.
        if (length > 1) {
            const QStringView name = rest.sliced(1, length - 1);
            auto known = places.constFind(TextKey(name));
            if (known == places.cend()) {
                known = places.insert(TextKey(name), Names.size());
                Names << name.toString();
            }
            Places << *known;
            Text += u'?';
        } else {
            length = OpaqueLength(rest);
            Text += rest.first(length);
        }
        rest = rest.sliced(length);
    }
}

QString SqlLiteral(const Variant& value)
{
    switch (value.Type()) {
    case Variant::Kind::Empty:
    case Variant::Kind::Null: return "NULL";
    case Variant::Kind::Boolean:
    case Variant::Kind::SmallInt:
    case Variant::Kind::Integer:
    case Variant::Kind::Int64: return QString::number(value.AsInt64());
    case Variant::Kind::Float:
        // Leaving the switch leads to the exception below: infinity and NaN have no plain digits
        // to write.
        if (!std::isfinite(value.AsFloat()))
            break;
        return QString::number(value.AsFloat(), 'f', QLocale::FloatingPointShortest);
    case Variant::Kind::DateTime: return QuotedStr(ToIsoText(value.AsDateTime()));
    case Variant::Kind::Text:
        // A database would take the null character for the end of the statement.
        if (value.AsString().contains(QChar()))
            break;
        return QuotedStr(value.AsString());
    case Variant::Kind::Bytes:
    case Variant::Kind::Array: break;
    }
    throw Exception("El valor no se puede usar en una consulta.");
}
