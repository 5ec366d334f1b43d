/*
 * Sends the server packages that carry the population as the client held it, with the client's own
 * column types, so that the server can compare it with what it reads. One test checks that each
 * type of field gets through the comparison; the other, that wide declared columns don't make the
 * server allocate their full width.
 */
#include "platform/data/DataSet.h"
#include "tests/suite/RunFixture.h"
#include "tests/suite/ServerWatch.h"

#include <iostream>

namespace {

using testing::Contains;
using testing::Lt;

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer pads each block and keeps freed ones a while.
constexpr qint64 MemoryShare = 3;
#else
// Multiplies the limit of 48 MB on the rise in memory; with the address sanitizer's 3 it is 144
// MB, still well below what padded texts would take.
constexpr qint64 MemoryShare = 1;
#endif

/// Packages whose client says how it held the population: in which types, and with which columns.
using HeldRows = RunFixture;

TEST_F(HeldRows, EveryTypeThatAWindowsFieldHoldsSurvivesThePackage)
{
    // The same date is read twice, to be held once with a time and once without, and the binary
    // value has a zero byte, which would end it early if it were handled as a C string.
    population = "SELECT S.COD_EMPR, S.COD_EMPL, S.NRO_CONT, NOM_EMPL, APE_EMPL, S.COD_EMDE, S.FEC_PROC,"
                 " S.FEC_PROC AS DIA_PROC, 1 AS MARCA, X'00FF' AS FIRMA, 12.5 AS VALOR"
                 " FROM NM_SUSPG S JOIN BI_EMPLE USING (COD_EMPR, COD_EMPL)"
                 " WHERE EST_ACTU = 'N' AND S.COD_EMPR = 1";
    const std::pair<const char*, FieldType> fields[] = {
        {"COD_EMPR", DataSet::SmallInt},      {"COD_EMPL", DataSet::Float},
        {"NRO_CONT", DataSet::FixedText(12)}, {"NOM_EMPL", DataSet::Text(10)},
        {"APE_EMPL", DataSet::Memo},          {"COD_EMDE", DataSet::Integer},
        {"FEC_PROC", DataSet::Timestamp},     {"DIA_PROC", {DataType::Date}},
        {"MARCA", DataSet::Boolean},          {"FIRMA", DataSet::Blob},
        {"VALOR", DataSet::Currency}};
    DataSet window;
    for (const auto& [name, type] : fields)
        window.Add(name, type);
    // Loading converts the rows to the types above, so a name longer than 10 characters is held
    // cut. The server has to convert its own rows likewise, or they would seem changed.
    window.Load(Query(population));

    const FunctionReply reply = CallFunction(client, "Procesar", Package(1, 1, 20, {}, window.ToTable()));
    EXPECT_THAT(reply.Output, Contains("<%REGPROC%>20")) << reply.Error.toStdString();
    // One of the 20 records is processed without its contract being moved, hence 19.
    EXPECT_EQ(Count("NM_SUSPG WHERE EST_ACTU = 'S'"), 19);
}

TEST_F(HeldRows, WhatAClientDeclaresTakesTheServerNoMemoryBeyondTheRowsThatItReads)
{
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "The sanitizer's shadow takes the memory";
#endif
    const ServerWatch watch(server);
    const Column widest{"NRO_CONT", {DataType::FixedText, FieldType::MaxSize}};
    // Both shapes declare 5,000 wide texts, as 5,000 rows of one or 10 rows of 500, so one limit
    // serves for both.
    const struct {
        const char* Shape;
        int Rows;
        int WideColumns;
    } cases[] = {{"one text as wide as a field may be", 5'000, 1},
                 {"a text held five hundred times", 10, 500}};
    for (const auto& [shape, rows, wideColumns] : cases) {
        population = QString("WITH RECURSIVE N (I) AS (SELECT 1 UNION ALL SELECT I + 1 FROM N WHERE I < %1)"
                             " SELECT 1 AS COD_EMPR, I AS COD_EMPL, 'C' || I AS NRO_CONT FROM N")
                         .arg(rows);
        Table held = Query(population);
        // Declares the column as wide as possible while its values stay as short as "C1": only the
        // declaration is large.
        held.Columns[2] = widest;
        // Starts at 1 because the column just replaced is the first wide one. Each added column
        // also adds a value to every row, so that the rows keep as many values as there are
        // columns.
        for (int column = 1; column < wideColumns; ++column) {
            held.Columns << widest;
            for (VariantArray& row : held.Rows)
                row << row[2];
        }
        // The last row was another, so that the package is refused once it has compared them all.
        held.Rows.last()[1] = -1;

        FunctionReply reply;
        const qint64 rise = watch.PeakRise(
            [&] { reply = CallFunction(client, "Procesar", Package(1, 1, rows, rows, held)); });
        // Closes the run in this session, so that the second shape doesn't meet what the first one
        // left.
        CallFunction(client, "&CerrarProceso", {session});
        std::cout << "      " << shape << ": " << rise << " kB\n";
        // Shows that the package was refused by the comparison and not earlier, which would make
        // the small rise in memory mean nothing.
        EXPECT_THAT(reply.Error, HasText("Los registros de la población cambiaron")) << shape;
        // Padded to their widths, the texts would take 320 MB.
        EXPECT_THAT(rise, Lt(MemoryShare * 48 * 1024)) << shape;
    }
}

} // namespace
