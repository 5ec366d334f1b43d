/*
 * Rounds numbers and turns them into text. The decimal rounding goes through Escalar, which moves
 * the decimal point and removes binary noise, so that halves are judged on the decimal digits a
 * user sees. Results that are not finite end in an exception instead of spreading. The remaining
 * methods format numbers or fit strings to a fixed length.
 */
#include "general/UGnLibre.h"
#include "platform/runtime/Format.h"

#include <cmath>

namespace {

double Finito(double numero)
{
    if (!std::isfinite(numero))
        throw Exception("Operación de punto flotante no válida");
    return numero;
}

/// The number times a power of ten, as decimal arithmetic gives it. In binary, 1.005 makes 100.4999...
/// hundredths, and would lose its cent.
double Escalar(double numero, int potencia)
{
    // A negative power divides by 100 rather than multiplying by 0.01, which binary cannot hold
    // exactly.
    const double factor = Finito(std::pow(10.0, std::abs(potencia)));
    const double escalado = Finito(potencia < 0 ? numero / factor : numero * factor);
    return QByteArray::number(escalado, 'g', std::numeric_limits<double>::digits10).toDouble();
}

double Fraccion(double numero)
{
    return numero - std::trunc(numero);
}

double MitadArriba(double numero)
{
    return std::trunc(numero) + (Fraccion(numero) < 0.5 ? 0 : 1);
}

} // namespace

// The power names the decimal place to keep. With -2, 1.005 becomes 100.5, then 101, then 1.01;
// with 3, 1500 becomes 1.5, then 2, then 2000.
double TDtmGnLibre::RedondearFloat(double pExNumero, int pSmPotenciaDiez)
{
    return Escalar(MitadArriba(Escalar(pExNumero, -pSmPotenciaDiez)), pSmPotenciaDiez);
}

double TDtmGnLibre::RedondearValor(double pNumeroARedondear, qint32 pNumeroDeRedondeo,
                                   TTipoRedondeo pTipoRedondeo)
{
    // A divisor of zero gives infinity or NaN here, which Finito turns into an exception.
    const double unidades = Finito(pNumeroARedondear / pNumeroDeRedondeo);
    // Exact multiples and negative quotients come back unchanged, whatever the rounding type.
    if (Fraccion(unidades) <= 0)
        return pNumeroARedondear;
    // For 1240 in steps of 100 the quotient is 12.4: up gives 1300, down and nearest give 1200.
    switch (pTipoRedondeo) {
    case trPorArriba: return pNumeroDeRedondeo * std::ceil(unidades);
    case trPorAbajo: return pNumeroDeRedondeo * std::floor(unidades);
    default: return pNumeroDeRedondeo * MitadArriba(unidades);
    }
}

double TDtmGnLibre::RedondearVenez(double pExNumero)
{
    const double centavos = Escalar(pExNumero, 2);
    // The thousandths are themselves rounded first, so later decimals can lift the cent: 1.0049
    // gives 4.9, hence 5, and the result is 1.01, where RedondearFloat with -2 gives 1.
    const double milesima = std::nearbyint(Escalar(pExNumero, 3) - std::trunc(centavos) * 10);
    return (milesima >= 5 ? std::trunc(centavos) + 1 : std::round(centavos)) / 100;
}

double TDtmGnLibre::FormatearFloat(const QString& pStFormato, double pExNumero)
{
    return StrToFloat(FormatFloat(pStFormato, pExNumero));
}

bool TDtmGnLibre::EsNumero(const Variant& pVrNumero)
{
    return pVrNumero.TryAsFloat().has_value();
}

QString TDtmGnLibre::FormatFloatDef(const QString& Format, const Variant& Value, double Default)
{
    // Default stands in for a value that cannot be read as a number.
    return FormatFloat(Format, Value.TryAsFloat().value_or(Default));
}

QString TDtmGnLibre::FStFormatearFlotante(double PExValFlot)
{
    return FloatToStr(PExValFlot).replace(u',', u'.');
}

QString TDtmGnLibre::FormatearNumero(double pExNumero, const QString& pStSeparador, int pSmDecimales)
{
    const QString formato = pSmDecimales > 0 ? "0." + QString(pSmDecimales, u'0') : "0";
    return FormatFloat(formato, pExNumero).replace(Formats().DecimalSeparator, pStSeparador);
}

QString TDtmGnLibre::CorregirLongitud(int pSmLongitud, const QString& pStCadena, QChar pChTruncamiento,
                                      QChar pChRelleno, QChar pChJustificacion)
{
    const int largo = std::max(pSmLongitud, 0);
    if (pStCadena.size() == largo)
        return pStCadena;
    const bool sobra = pStCadena.size() > largo;
    // To length 3, truncating "12345" with 'D' keeps "123" and with 'I' keeps "345". Filling "7"
    // with '0' gives "007" with 'D' and "700" with 'I'. Any other letter yields an empty string.
    switch ((sobra ? pChTruncamiento : pChJustificacion).unicode()) {
    case 'D': return sobra ? pStCadena.first(largo) : pStCadena.rightJustified(largo, pChRelleno);
    case 'I': return sobra ? pStCadena.last(largo) : pStCadena.leftJustified(largo, pChRelleno);
    default: return {};
    }
}
