/*
 * Turns fuzzer bytes into a column, an operator and typed values, builds the filtered query and
 * runs it on an in-memory table with rows of two companies. The row of company 2 is the bait: it
 * must not come back, whatever was typed.
 */
#include "platform/data/Criteria.h"

#include "platform/data/DataSet.h"
#include "platform/data/SDatabase.h"
#include "platform/data/SelectText.h"
#include "tests/fuzz/Fuzz.h"

#include <QCoreApplication>

namespace {

constexpr auto Query = "SELECT S.COMPANY, S.NAME, S.SALARY, S.START FROM STAFF S";

struct Staff {
    Staff()
    {
        Database.Database = ":memory:";
        Database.ExecSQL(
            "CREATE TABLE STAFF (COMPANY smallint, NAME char(25), SALARY float, START datetime)");
        Database.ExecSQL("INSERT INTO STAFF VALUES (1, 'O''Brien', 1.5, '2024-03-05'), (2, 'Otra', 2, NULL)");
        Columns.Load(Database.Select(Query));
    }

    // QCoreApplication keeps a reference to this count, so it is a member declared ahead of the
    // application.
    int ArgumentCount = 0;
    QCoreApplication Application{ArgumentCount, nullptr};
    SDatabase Database;
    DataSet Columns;
};

} // namespace

/// Whatever is typed gives valid SQL without parameters, which never reaches another company's rows.
void Fuzz(const QByteArray& input)
{
    // Built on the first input and never destroyed, so later inputs reuse the database.
    static auto& staff = *new Staff;
    if (input.size() < 2)
        return;
    // Two bits pick one of the four columns; the next bit is passed to CriterionSql below.
    const Field& field = *staff.Columns.Fields()[input[0] & 3];
    const QList<Criterion::Operators> operators = OperatorsFor(field);
    const QString typed = QString::fromUtf8(input.sliced(2));
    // The first bar splits the text: "a|b|c" gives "a" and "b|c".
    const Criterion criterion{operators[quint8(input[1]) % operators.size()], typed.section(u'|', 0, 0),
                              typed.section(u'|', 1)};

    const SelectText base(Query);
    const QString sql = base.Where(
        {CriterionSql(base.ColumnFor(field.Name), field, criterion, input[0] & 4), "S.COMPANY = 1"});
    Require(PositionalSql(sql).Names.isEmpty());
    for (const VariantArray& row : WithoutRaising([&] { return staff.Database.Select(sql); }).Rows)
        Require(row[0] == 1);
}
