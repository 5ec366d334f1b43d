#pragma once

#include "platform/data/Table.h"

#include <QStringList>

class DataSet;

struct Param {
    /// Without the colon.
    QString Name;
    DataType Type = DataType::Unknown;
    /// Empty until it is given one; it is then sent as Null.
    Variant Value;
};

/// The SQL text and the parameters of a dataset that runs a query.
class Statement {
public:
    /// In order of first appearance in the text. They keep their values while the dataset is closed.
    QList<Param> Params;

    const QString& SQL() const { return sql_; }
    /// Closes the dataset and rebuilds the parameters; those that remain keep their types and values.
    void SetSQL(const QString& text);
    /// The same, with one more line.
    void AddSQL(const QString& line);

    /// Matches in any letter case, and raises when there is none.
    Param& ParamByName(const QString& name);
    /// Gives a parameter its type, adding it when the text doesn't name it (a provider's own parameter).
    Param& DeclareParam(const QString& name, DataType type);

protected:
    explicit Statement(DataSet& dataSet) : dataSet_(dataSet) {}
    ~Statement() = default;

private:
    DataSet& dataSet_;
    QString sql_;
};

/// A statement as a driver takes it. A colon inside quotes or a comment is no parameter.
struct PositionalSql {
    explicit PositionalSql(const QString& sql);

    /// With "?" for every parameter.
    QString Text;
    /// Each name once, in order of first appearance.
    QStringList Names;
    /// For each "?", its place in Names.
    QList<qsizetype> Places;
};

/// The one way a value gets into SQL text. It never follows the format settings.
QString SqlLiteral(const Variant& value);
