/*
 * Checks which company each lookup's SQL filters on: five need the population's destination and
 * raise SinEmpresaDestino without it, while Cargos stays with the origin.
 */
#include "module/UNmTrasg/LookupQueries.h"

#include "module/DNmTrasg/Mensajes.h"
#include "tests/module/RulesFixture.h"

namespace {

using Sql = QStringList (*)(TDtmNmTrasg&);

class Lookups : public RulesFixture {};

TEST_F(Lookups, OfTheDestinationNeedThePopulationsDestination)
{
    using namespace SqlBusqueda;
    const std::pair<const char*, Sql> lookups[] = {{"Sucursales", Sucursales},
                                                   {"SucursalesDistribucion", SucursalesDistribucion},
                                                   {"Proyectos", Proyectos},
                                                   {"Areas", Areas},
                                                   {"CentrosCostoDistribucion", CentrosCostoDistribucion}};
    // No population is open yet, so there is no destination to filter by.
    for (const auto& [name, sql] : lookups)
        EXPECT_EQ(Raised([&, lookup = sql] { lookup(dm); }), SinEmpresaDestino) << name;

    ASSERT_EQ(Open(), Nothing);
    // The word boundary keeps a company such as 20 from passing for 2.
    for (const auto& [name, sql] : lookups)
        EXPECT_THAT(sql(dm).join("\n").toStdString(), testing::ContainsRegex("(EMP_CODI|cod_empr) = 2\\b"))
            << name;
    // Positions are listed from company 1, even with destination 2 known.
    EXPECT_THAT(SqlBusqueda::Cargos(dm).join("\n").toStdString(), testing::EndsWith(" and cod_empr = 1"));
}

} // namespace
