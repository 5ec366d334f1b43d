#include "framework/TCampos.h"
#include "tests/support/Testing.h"

namespace {

/// The packages of a population that has one record for each letter.
QString Packages(const QString& keys, const QString& keyFields, int threads)
{
    Table table{{{"K", DataSet::Text(1)}}, {}};
    for (const QChar key : keys)
        table.Rows << VariantArray{QString(key)};
    DataSet population;
    population.Load(table);

    TCampos package(population, keyFields, threads);
    QStringList bounds;
    do {
        package.GetNextMaxMin();
        bounds << QString("%1-%2").arg(package.Minimo).arg(package.Maximo);
    } while (package.Maximo < keys.size());
    return bounds.join(u' ');
}

TEST(Campos, CutsEvenlyButNeverInsideAKey)
{
    EXPECT_EQ(Packages(QString(30, u'a'), "", 4), "1-7 8-14 15-21 22-30");
    EXPECT_EQ(Packages("aabbbcdde", "K", 3), "1-5 6-8 9-9");
    EXPECT_EQ(Packages("abbbbbbbb", "K", 3), "1-9");
    EXPECT_EQ(Packages("aabbaa", "K", 3), "1-2 3-4 5-6");
    EXPECT_EQ(Packages("", "K", 1), "0-0");
}

} // namespace
