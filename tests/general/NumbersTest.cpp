#include "general/UGnLibre.h"
#include "platform/runtime/Format.h"
#include "tests/support/Testing.h"

namespace {

using Libre = TDtmGnLibre;

TEST(Numbers, RoundsToAPowerOfTen)
{
    const struct {
        double Numero;
        int Potencia;
        double Resultado;
    } casos[] = {{1234.5, 1, 1230}, {1235, 1, 1240},    {7.5, 0, 8},    {7.49, 0, 7},
                 {1.005, -2, 1.01}, {-0.29, -2, -0.29}, {-270, 2, -200}};
    for (const auto& [numero, potencia, resultado] : casos)
        EXPECT_EQ(Libre::RedondearFloat(numero, potencia), resultado) << numero;
    EXPECT_THROW(Libre::RedondearFloat(1, 5000), Exception);
}

TEST(Numbers, RoundsToAMultiple)
{
    const struct {
        double Numero, Normal, Arriba, Abajo;
    } casos[] = {{1234, 1200, 1300, 1200}, {1250, 1300, 1300, 1200}, {1201, 1200, 1300, 1200},
                 {1299, 1300, 1300, 1200}, {1200, 1200, 1200, 1200}, {-1234, -1234, -1234, -1234}};
    for (const auto& [numero, normal, arriba, abajo] : casos) {
        EXPECT_EQ(Libre::RedondearValor(numero, 100, trNormal), normal);
        EXPECT_EQ(Libre::RedondearValor(numero, 100, trPorArriba), arriba);
        EXPECT_EQ(Libre::RedondearValor(numero, 100, trPorAbajo), abajo);
    }
    EXPECT_THROW(Libre::RedondearValor(5, 0, trNormal), Exception);
}

TEST(Numbers, RoundsToCentsInTwoStages)
{
    for (const auto& [numero, resultado] : {std::pair{1.0055, 1.01},
                                            {1.0045, 1.0},
                                            {1.00451, 1.01},
                                            {2.5, 2.5},
                                            {2500000.0045, 2500000.0},
                                            {1.29, 1.29},
                                            {-1.00451, -1.0},
                                            {-1.005, -1.01}})
        EXPECT_EQ(Libre::RedondearVenez(numero), resultado) << numero;
}

TEST(Numbers, FormatsUnderEitherDecimalSeparator)
{
    for (const auto& [decimal, miles] : {std::pair{',', '.'}, {'.', ','}}) {
        Formats().DecimalSeparator = decimal;
        Formats().ThousandSeparator = miles;
        const auto local = [separator = decimal](QString texto) { return texto.replace(u'.', separator); };

        EXPECT_EQ(Libre::FStFormatearFlotante(1.5), "1.5");
        EXPECT_EQ(Libre::FormatFloatDef("0.00", "abc", 7), local("7.00"));
        EXPECT_EQ(Libre::FormatFloatDef("0.00", local("2.5"), 7), local("2.50"));
        EXPECT_EQ(Libre::FormatearFloat("0.0", 1234.56), 1234.6);
        EXPECT_THROW(Libre::FormatearFloat("#,##0.0", 1234.56), Exception);
        for (const auto& [numero, texto] : {std::pair{2.7, "2,70"},
                                            {2.05, "2,05"},
                                            {2.999, "3,00"},
                                            {-2.25, "-2,25"},
                                            {-0.5, "-0,50"},
                                            {-0.001, "0,00"},
                                            {1234567.0, "1234567,00"}})
            EXPECT_EQ(Libre::FormatearNumero(numero, ",", 2), texto);
        EXPECT_EQ(Libre::FormatearNumero(12, "", 2), "1200");
        EXPECT_EQ(Libre::FormatearNumero(12.6, ",", 0), "13");
    }
}

TEST(Numbers, FitsATextToALength)
{
    EXPECT_EQ(Libre::CorregirLongitud(5, "12", 'D', '0', 'D'), "00012");
    EXPECT_EQ(Libre::CorregirLongitud(5, "12", 'D', '0', 'I'), "12000");
    EXPECT_EQ(Libre::CorregirLongitud(5, "12", 'D', '0', 'd'), "");
    EXPECT_EQ(Libre::CorregirLongitud(3, "ABCDE", 'D', '0', 'I'), "ABC");
    EXPECT_EQ(Libre::CorregirLongitud(3, "ABCDE", 'I', '0', 'D'), "CDE");
    EXPECT_EQ(Libre::CorregirLongitud(3, "ABCDE", 'X', '0', 'D'), "");
    EXPECT_EQ(Libre::CorregirLongitud(3, "ABC", 'X', '0', 'X'), "ABC");
}

} // namespace
