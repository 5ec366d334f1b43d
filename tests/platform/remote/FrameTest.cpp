#include "platform/remote/Frame.h"

#include "platform/remote/SClientDataSet.h"
#include "tests/support/Testing.h"

#include <QtEndian>

#include <malloc.h>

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

/// What glibc's heap holds, in bytes; nothing under a sanitizer, which has a heap of its own.
qsizetype HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return qsizetype(heap.uordblks + heap.hblkhd);
}

TEST(Frame, RefusesAsTooLargeWhatWouldTakeMoreMemoryThanItsMultiple)
{
    const auto content = [](Variant::Kind kind, const QByteArray& bytes) {
        QByteArray value(5, char(kind));
        qToBigEndian(quint32(bytes.size()), value.data() + 1);
        return value + bytes;
    };
    const auto array = [&](const QByteArray& element, quint32 count) {
        QByteArray value = content(Variant::Kind::Array, element.repeated(count));
        qToBigEndian(count, value.data() + 1);
        return value;
    };
    const QByteArray null(1, char(Variant::Kind::Null));
    const QByteArray elements[] = {null,
                                   array(null, 1),
                                   array(null, 3),
                                   array({}, 0),
                                   content(Variant::Kind::Text, "x"),
                                   content(Variant::Kind::Text, "Peña"),
                                   content(Variant::Kind::Bytes, "x")};
    for (const QByteArray& element : elements) {
        // Few enough that every block comes from the heap, not from pages of their own.
        const QByteArray payload = array(element, 2'000);
        const qsizetype before = HeapInUse();
        const Variant value = DecodeFrame(payload, 100);
        const qsizetype taken = HeapInUse() - before + payload.size();
        if (taken == payload.size())
            GTEST_SKIP() << "The heap is not glibc's";

        // Just short of what it takes, and with room of a byte for each of its bytes. A block that the heap
        // takes from a free one a little larger than asked is not split, so what the heap holds also depends
        // on what came before: up to a fiftieth more.
        EXPECT_EQ(Raised([&] { DecodeFrame(payload, (taken - taken / 50) / payload.size()); }),
                  "Se recibió un mensaje demasiado grande.")
            << element.toHex().toStdString();
        EXPECT_EQ(DecodeFrame(payload, taken / payload.size() + 2), value) << element.toHex().toStdString();
    }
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
