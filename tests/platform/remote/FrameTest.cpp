#include "platform/remote/Frame.h"

#include "platform/remote/SClientDataSet.h"
#include "tests/support/Testing.h"

namespace {

TEST(Frame, KeepsEveryKindOfValueAndRefusesEveryTruncation)
{
    const VariantArray values{Variant(),
                              Null,
                              true,
                              qint16(-2),
                              3,
                              qint64(1) << 60,
                              0.1,
                              DateTime(45356.5),
                              "Peña",
                              "",
                              QByteArray("\0\1", 2),
                              VariantArray()};
    const QByteArray payload = EncodeFrame(values).sliced(4);

    const Variant decoded = DecodeFrame(payload);
    EXPECT_EQ(decoded.Elements(), values);
    for (qsizetype index = 0; index < values.size(); ++index)
        EXPECT_EQ(decoded.At(index).Type(), values[index].Type());
    for (qsizetype size = 0; size < payload.size(); ++size)
        EXPECT_THROW(DecodeFrame(payload.first(size)), Exception) << size;
}

TEST(Frame, RefusesWhatWouldExhaustTheStackOrTheMemory)
{
    const char array = char(Variant::Kind::Array);
    EXPECT_THROW(DecodeFrame((array + QByteArray("\0\0\0\1", 4)).repeated(100'000) + '\0'), Exception);
    EXPECT_THROW(DecodeFrame(array + QByteArray("\xff\xff\xff\xff")), Exception);
    const Table padded{{{"A", DataSet::FixedText(2'000'000'000)}}, {{"x"}}};
    EXPECT_THROW(TableFromVariant(TableToVariant(padded)), Exception);
}

TEST(Statement, ANewTextRebuildsTheParametersAndKeepsTheTypesOfThoseThatRemain)
{
    SClientDataSet query(nullptr, "Qry", "select 1 where a = :A and b = :B",
                         {DataType::SmallInt, DataType::Text});
    query.SetSQL("select ':no', 'it''s :not' -- :nor\n where b = :b and c = :C and d = :B");

    ASSERT_EQ(query.Params.size(), 2);
    EXPECT_EQ(query.Params[0].Type, DataType::Text);
    EXPECT_EQ(query.Params[1].Name, "C");
    EXPECT_EQ(PositionalSql(query.SQL()).Places, (QList<qsizetype>{0, 1, 0}));
}

} // namespace
