#include "platform/data/SeenRows.h"

#include "platform/data/DataSet.h"
#include "tests/support/Testing.h"

namespace {

/// Two pending contracts as a server reads them: in the types that the database declares, or that an
/// expression's values give, and with texts unpadded.
Table Read()
{
    using enum DataType;
    const ::DateTime day = ::DateTime::FromDate(2024, 3, 31);
    return {{{"COD_EMPR", {SmallInt}},
             {"COD_EMPL", {Float}},
             {"NRO_CONT", {FixedText, 12}},
             {"NOM_EMPL", {FixedText, 25}},
             {"COD_EMDE", {Integer}},
             {"FEC_PROC", {DateTime}},
             {"COD_CCOS", {SmallInt}}},
            {{qint16(1), 1010203040.0, "C-1", "Ana María", 2, day, Null},
             {qint16(1), 1032456789.0, "C-7", "Valentina", 2, day + 0.5, ""}}};
}

/// What a window holds of them: its fields pad and cut the texts, and convert the rest to their types.
Table Held(const Table& read)
{
    DataSet window;
    window.Add("COD_EMPR", DataSet::Integer);
    window.Add("COD_EMPL", DataSet::Float);
    window.Add("NRO_CONT", DataSet::FixedText(12));
    window.Add("NOM_EMPL", DataSet::FixedText(6));
    window.Add("COD_EMDE", DataSet::SmallInt);
    window.Add("FEC_PROC", DataSet::Timestamp);
    window.Add("COD_CCOS", DataSet::Text(4));
    window.Load(read);
    return window.ToTable();
}

SeenRows Sent(const Table& held, int first, int last)
{
    return SeenRows::FromText(SeenRows(held, first, last).ToText());
}

TEST(SeenRows, RowsReadAgainAreThoseThatTheWindowHeldWhateverTheTypes)
{
    const Table read = Read();
    EXPECT_TRUE(Sent(Held(read), 1, 2).SameAs(read, 1, 2));
    EXPECT_TRUE(Sent(Held(read), 0, 0).SameAs(read, 0, 0));
    // Beyond the part of a text that the window holds, and outside the range, nothing was seen.
    Table changed = read;
    changed.Rows[0][3] = "Ana Marta";
    changed.Rows[1][4] = 3;
    EXPECT_TRUE(Sent(Held(read), 1, 1).SameAs(changed, 1, 1));
}

TEST(SeenRows, AnyOtherRowOrValueInTheRangeIsADifference)
{
    const SeenRows seen = Sent(Held(Read()), 1, 2);
    const struct {
        const char* Change;
        std::function<void(Table&)> Make;
    } cases[] = {
        {"another destination", [](Table& read) { read.Rows[1][4] = 3; }},
        {"another contract in the place of one",
         [](Table& read) {
             read.Rows[1][1] = 1098765432.0;
             read.Rows[1][3] = "Camilo";
         }},
        {"the same contracts in another order", [](Table& read) { read.Rows.swapItemsAt(0, 1); }},
        {"one contract less", [](Table& read) { read.Rows.removeLast(); }},
        {"a text that was null", [](Table& read) { read.Rows[0][6] = ""; }},
        {"a text that was empty, null", [](Table& read) { read.Rows[1][6] = Null; }},
        {"a date a day later", [](Table& read) { read.Rows[0][5] = read.Rows[0][5].AsDateTime() + 1; }},
        {"a value that no longer fits its field", [](Table& read) { read.Rows[0][4] = 70'000; }},
        {"a column that the query no longer gives", [](Table& read) { read.Columns[4].Name = "COD_DEST"; }},
    };
    for (const auto& [change, make] : cases) {
        Table read = Read();
        make(read);
        EXPECT_FALSE(seen.SameAs(read, 1, 2)) << change;
    }
}

TEST(SeenRows, RowsReadAgainTakeTheOrderOfTheWindowsIndexAndNoMoreColumnsThanWereRead)
{
    // The window holds them by name, and its index cuts the names as its field does: both begin "Valent".
    Table read = Read();
    read.Rows << read.Rows[1];
    read.Rows[1][3] = "Valentino";
    read.Rows[1][1] = 1099999999.0;
    read.Rows.move(0, 2);
    DataSet window;
    window.Add("NOM_EMPL", DataSet::FixedText(6));
    window.Add("COD_EMPL", DataSet::Float);
    window.SetIndex({.FieldNames = "nom_empl"});
    window.Load(read);
    const Table held = window.ToTable();
    const SeenRows seen = SeenRows::FromText(SeenRows(held, 1, 3, "NOM_EMPL").ToText());

    const Table arranged = seen.Arranged(read);
    EXPECT_EQ(arranged.Rows.at(0).at(1), 1010203040.0);
    EXPECT_EQ(arranged.Rows.at(1).at(1), 1099999999.0);
    EXPECT_TRUE(seen.SameAs(arranged, 1, 3));
    EXPECT_FALSE(seen.SameAs(read, 1, 3));
    EXPECT_EQ(SeenRows(held, 1, 3).Arranged(read).Rows, read.Rows);

    // However wide it declares a text, and however often, the window can't have held more than was read.
    Table wide{{{"NOM_EMPL", {DataType::FixedText, FieldType::MaxSize}}}, {{"Ana"}, {"Valentina"}}};
    const Table names{{{"NOM_EMPL", {DataType::Text}}}, wide.Rows};
    EXPECT_TRUE(SeenRows(wide, 1, 2).SameAs(names, 1, 2));
    wide.Columns << wide.Columns[0];
    for (VariantArray& row : wide.Rows)
        row << row[0];
    EXPECT_FALSE(SeenRows(wide, 1, 2).SameAs(names, 1, 2));
    EXPECT_EQ(Raised([&] { SeenRows(held, 1, 3, "NOM_EMPL;FEC_PROC"); }),
              "Los registros no tienen el campo FEC_PROC.");
}

TEST(SeenRows, ADamagedTextRaises)
{
    const QString text = SeenRows(Held(Read()), 1, 2).ToText();
    for (const QString& damaged :
         {text.mid(1), "zz" + text.mid(2), text.left(64), text.left(64) + "<FIELDS/>",
          text.left(64) + "8" + text.mid(64), text.left(64) + "1,x" + text.mid(64)})
        EXPECT_NE(Raised([&] { SeenRows::FromText(damaged); }), "(nothing raised)") << damaged.toStdString();
}

} // namespace
