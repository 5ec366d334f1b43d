/*
 * Checks parameters, column types, transactions and connection settings against real SQLite files.
 * The fixture creates a fresh STAFF table through the driver named by the test's parameter, so the
 * same expectations run once per driver name, and rows go in through Insert and come back through
 * SQuery or Codes. The tests outside the fixture set up a connection of their own for what
 * concerns one driver or a failed open.
 */
#include "platform/data/SQuery.h"
#include "platform/runtime/Files.h"
#include "tests/support/Testing.h"

#include <dlfcn.h>

using testing::ElementsAre;

namespace {

const DateTime Hired = DateTime(QDate(2024, 3, 5), QTime(8, 7, 9, 500));

/// The same file through Qt's own SQLite driver, and through the ODBC driver manager.
struct DatabaseTest : testing::TestWithParam<const char*> {
    DatabaseTest()
    {
        database.Database = TestFolder() + "/staff.db";
        database.OdbcDriver = "SQLite3";
        database.ExecSQL(
            "CREATE TABLE STAFF (CODE smallint PRIMARY KEY, NAME varchar(20), CARD float, HIRED datetime)");
        query.Connection = &database;
    }

    // The parameters are given in another order and case than in the statement, so they must be
    // matched by name. Returns the number of rows inserted.
    int Insert(qint16 code, const Variant& name)
    {
        return database.ExecSQL("INSERT INTO STAFF VALUES (:CODE, :NAME, :CARD, :HIRED)",
                                {{"name", DataType::Text, name},
                                 {"code", DataType::SmallInt, code},
                                 {"card", DataType::Float, 10324567891.0},
                                 {"hired", DataType::DateTime, Hired}});
    }

    QList<VariantArray> Codes() { return database.Select("SELECT CODE FROM STAFF ORDER BY CODE").Rows; }

    // Declared before the query, which points to it, and therefore destroyed after it.
    SDatabase database{nullptr, "Staff", GetParam()};
    SQuery query{nullptr, "Query"};
};

INSTANTIATE_TEST_SUITE_P(Drivers, DatabaseTest, testing::Values("SQLite", "ODBC", "MSSQL", "ora"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(DatabaseTest, ParametersKeepTheirValues)
{
    EXPECT_EQ(Insert(1, "Muñoz'); --"), 1);
    Insert(2, QString());
    Insert(3, Null);
    Insert(4, "Beyond");

    // FIRST is set once and used twice, giving codes 1 to 3 and leaving out 4. The ':x' in quotes
    // is text and must not be taken for a parameter.
    query.SetSQL(
        "SELECT * FROM STAFF WHERE CODE >= :FIRST AND CODE < :FIRST + 3 AND ':x' <> '' ORDER BY CODE");
    query.ParamByName("FIRST").Value = 1;
    query.Open();

    EXPECT_THAT(query.ToTable().Rows, ElementsAre(VariantArray{1, "Muñoz'); --", 10324567891.0, Hired},
                                                  VariantArray{2, "", 10324567891.0, Hired},
                                                  VariantArray{3, Null, 10324567891.0, Hired}));
}

TEST_P(DatabaseTest, ColumnsHaveTheirDeclaredTypesWithoutRows)
{
    // The table is empty, so the types can come only from the declaration, not from values.
    query.SetSQL("SELECT * FROM STAFF");
    query.Open();

    EXPECT_EQ(query["CODE"].Type, DataSet::SmallInt);
    EXPECT_EQ(query["NAME"].Type, DataSet::Text(20));
    EXPECT_EQ(query["CARD"].Type, DataSet::Float);
    EXPECT_EQ(query["HIRED"].Type, DataSet::Timestamp);
}

TEST_P(DatabaseTest, OnlyACommittedTransactionLasts)
{
    database.StartTransaction();
    Insert(1, "Rolled back");
    database.Rollback();
    database.StartTransaction();
    Insert(2, "Committed");
    EXPECT_THAT(Raised([&] { Insert(2, "Twice"); }), HasText("UNIQUE"));
    database.Commit();
    database.StartTransaction();
    Insert(3, "Left open");
    // Closing gives up the open transaction, and row 3 with it. The refused twin of row 2 did not
    // spoil the earlier commit, and Codes connects again by itself.
    database.Close();

    EXPECT_FALSE(database.InTransaction());
    EXPECT_THAT(Codes(), ElementsAre(VariantArray{2}));
}

TEST(SDatabase, SqliteTypesExpressionsByTheirValuesAndKnowsChr)
{
    SDatabase database;
    database.Database = ":memory:";

    // Expressions have no declared type, so the values decide: a date text beside a null makes a
    // Timestamp column, and 2 beside 2.5 makes a Float one.
    const Table table = database.Select(
        "SELECT 1, max('2024-03-05'), 'a' || CHR(241), 2 UNION ALL SELECT 2, NULL, CHR(NULL), 2.5");

    EXPECT_THAT(table.Rows,
                ElementsAre(VariantArray{1, Hired.DatePart(), "añ", 2}, VariantArray{2, Null, Null, 2.5}));
    EXPECT_EQ(table.Columns[1].Type, DataSet::Timestamp);
    EXPECT_EQ(table.Columns[3].Type, DataSet::Float);
}

TEST(SDatabase, ReachesADataSourceByItsName)
{
    // Each test has a list of data sources of its own.
    const QString sources = qEnvironmentVariable("ODBCINI");
    WriteFile(sources, ("[Payroll]\nDriver=SQLite3\nDatabase=" + TestFolder() + "/payroll.db\n").toUtf8());
    // The SQLite driver reads the data source through an installer library that it loads and unloads
    // again, and whose cache of the file is never freed. Kept loaded, the leak can be told apart.
    dlopen("libodbcinst.so.2", RTLD_NOW | RTLD_NODELETE);
    SDatabase database(nullptr, {}, "ODBC");
    // The name of the section written above; the file it points to must then appear on disk.
    database.Server = "Payroll";
    database.UserName = "NOMINA";

    database.ExecSQL("CREATE TABLE STAFF (CODE smallint)");

    EXPECT_TRUE(FileExists(TestFolder() + "/payroll.db"));
}

TEST(SDatabase, AFailedOpenLeavesItClosedAndKeepsThePasswordOutOfTheMessage)
{
    SDatabase database(nullptr, {}, "Paradox");
    EXPECT_THAT(Raised([&] { database.Open(); }), HasText("'Paradox'"));

    database.DriverName = "ODBC";
    database.Server = "Missing";
    // The semicolon also separates the parts of an ODBC connection string, so the check looks for
    // "cret", the piece that would show up if the password were split there.
    database.Password = "se;cret";
    EXPECT_THAT(Raised([&] { database.Open(); }),
                testing::AllOf(HasText("Error de la base de datos"), testing::Not(HasText("cret"))));
    EXPECT_FALSE(database.Connected());
}

} // namespace
