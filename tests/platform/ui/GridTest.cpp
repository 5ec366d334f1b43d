/*
 * Checks that a grid and a navigator work on the data set's own cursor: moving in the grid moves
 * the current record, and moving the record moves the grid. Leaving a row first commits what was
 * typed and posts the record, so a refusal at either step has to keep the user on that row.
 */
#include "platform/ui/BoundEdit.h"
#include "platform/ui/TVNavegador.h"
#include "platform/ui/TVorelaDBgrid.h"
#include "tests/platform/ui/BoundForm.h"

#include <QSignalSpy>
#include <QToolButton>

using namespace Input;
using Grid = BoundForm;

TEST_F(Grid, SharesTheCursorOfALargeDataSetAndNeverEdits)
{
    auto& grid = Add<TVorelaDBgrid>("NAME;PAY", "columns");
    Table table = Data.ToTable();
    const auto first = table.Rows.first(); // resize reallocates what a reference would point into
    // The rows that exist stay as they are, so row 1 is still "Luis"; the new ones are copies of
    // the first.
    table.Rows.resize(100'000, first);
    table.Rows.last()[1] = QString(20, 'W');
    Data.Load(table);
    EXPECT_EQ(grid.FieldNames(), QStringList({"NAME", "PAY"}));
    // The widest text is in the last of 100,000 rows, and the column isn't sized to it.
    EXPECT_LT(grid.columnWidth(0), grid.fontMetrics().horizontalAdvance(QString(20, 'W')));

    const QSignalSpy doubleClicks(&grid, &TVorelaDBgrid::DblClick);
    DoubleClick(grid, grid.model()->index(1, 1));
    EXPECT_EQ(doubleClicks.size(), 1);
    EXPECT_EQ(Data.NAME.AsString(), "Luis");
    EXPECT_EQ(grid.currentIndex().data().toString(), "$ 2.000,00");
    Keys("7");
    EXPECT_FALSE(Data.IsEditing());

    Press(Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Data.RecNo(), 100'000);
    // RecNo counts from 1 and the model's rows from 0, so record 500 is row 499.
    Data.SetRecNo(500);
    EXPECT_EQ(grid.currentIndex().row(), 499);
    Data.Close();
    EXPECT_EQ(grid.model()->rowCount(), 0);
}

TEST_F(Grid, ARefusedPostKeepsTheRow)
{
    auto& grid = Add<TVorelaDBgrid>();
    // The click on the other row has to post the open edit first, and this makes that post fail.
    Data.BeforePost = [] { throw Exception("Incompleto"); };
    Data.Edit();
    Data.NAME.Set("Eva");

    User().Expect("Incompleto");
    Click(grid, grid.model()->index(1, 1));
    EXPECT_EQ(grid.currentIndex().data().toString(), "Eva");
    EXPECT_TRUE(Data.IsEditing());
}

TEST_F(Grid, TypingInAnEditableColumnReachesOnlyItsOwnRow)
{
    auto& grid = Add<TVorelaDBgrid>("NAME", "editableColumns");
    // Only the editable column was named, so the grid shows the others too and NAME is the model's
    // column 1.
    const auto cell = [&](int row) { return grid.model()->index(row, 1); };

    Click(grid, cell(0));
    const std::function<void()> waysOut[] = {[&] { Click(grid, cell(1)); }, [] { Press(Qt::Key_Down); },
                                             [&] { Click(Button); }};
    for (const auto& leave : waysOut) {
        Refuse(Data.NAME, "Malo");
        Keys("Malo");
        leave();
        EXPECT_EQ(Data.RecNo(), 1);
        EXPECT_EQ(cell(0).data().toString(), "Ana");
        Press(Qt::Key_Escape);
    }
    // The third way out clicked the button, but the refused commit kept the click from it.
    EXPECT_EQ(Clicks, 0);

    Keys("Eva");
    Press(Qt::Key_Down);
    Keys("Nadie");
    // Takes back "Nadie" on the second row; "Eva", committed by the move down, has to outlast it.
    Press(Qt::Key_Escape);
    Press(Qt::Key_Escape);
    EXPECT_EQ(cell(1).data().toString(), "Luis");
    Keys("Juan");
    Click(Button);
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(cell(0).data().toString(), "Eva");
    EXPECT_EQ(cell(1).data().toString(), "Juan");
}

TEST_F(Grid, TheNavigatorMovesEditsAndAsksBeforeDeleting)
{
    auto& name = Add<BoundEdit>("NAME");
    auto& navigator = Add<TVNavegador>();
    QList<TVNavegador::Buttons> done;
    QObject::connect(&navigator, &TVNavegador::Clicked, [&](TVNavegador::Buttons button) { done << button; });
    const auto press = [&](TVNavegador::Buttons button) { Click(*navigator.Button(button)); };

    // On the first record with nothing to post, these two presses do nothing, which is why the
    // final list begins with Last.
    press(TVNavegador::Prior);
    press(TVNavegador::Post);
    press(TVNavegador::Last);
    EXPECT_EQ(name.text(), "Luis");

    press(TVNavegador::Insert);
    Write(name, "Eva");
    press(TVNavegador::Post);
    EXPECT_EQ(Data.ToTable().Rows.last()[1], Variant("Eva"));

    // The insert made three records. A "no" keeps all three and isn't reported as a click, so
    // Delete is listed once for two presses.
    for (const bool answer : {false, true}) {
        User().Expect("¿Desea borrar el registro?", answer);
        press(TVNavegador::Delete);
        EXPECT_EQ(Data.RecordCount(), answer ? 2 : 3);
    }
    EXPECT_EQ(done, QList({TVNavegador::Last, TVNavegador::Insert, TVNavegador::Post, TVNavegador::Delete}));
}
