/*
 * Small helpers for texts, Variant arrays and one-letter fields, which keep no state between
 * calls. They settle the edge cases for their callers: a blank text, a missing element or a
 * negative length gives a defined result. LeerCaracter and EscribirCaracter are a pair, with the
 * null character standing for a blank field in both.
 */
#include "framework/Utils.h"

#include "platform/data/Field.h"
#include "platform/runtime/Text.h"

namespace {

QString DosCifras(int pNumero)
{
    return RellenarIzquierda(QString::number(pNumero), 2, u'0');
}

QChar Inicial(const QString& pTexto)
{
    const QString texto = UpperCase(Trim(pTexto));
    return texto.isEmpty() ? QChar() : texto.front();
}

} // namespace

QString FechaHoraATexto(DateTime pFechaHora, bool pSeparadores, bool pFecha, bool pHora)
{
    const auto unir = [pSeparadores](const QStringList& partes, const char* separador) {
        return partes.join(pSeparadores ? separador : "");
    };
    const QDate fecha = pFechaHora.ToQDate();
    const QTime hora = pFechaHora.ToQTime();

    QStringList partes;
    if (pFecha)
        partes << unir({QString::number(fecha.year()), DosCifras(fecha.month()), DosCifras(fecha.day())},
                       "-");
    if (pHora)
        partes << unir({DosCifras(hora.hour()), DosCifras(hora.minute()), DosCifras(hora.second())}, ":");
    return unir(partes, " ");
}

TIniciales ConjuntoDeIniciales(const QStringList& pLista, TIniciales pIniciales)
{
    // Blank items are skipped. cell() keeps the low byte, which leaves characters up to U+00FF,
    // such as Ñ, as they are.
    for (const QString& elemento : pLista)
        if (const QChar inicial = Inicial(elemento); !inicial.isNull())
            pIniciales << QChar(inicial.cell());
    return pIniciales;
}

QStringList DividirTexto(const QString& pTexto, const QString& pDelimitador)
{
    // Without this, split would return one empty item. Empty parts inside a text do stay: "a,,b"
    // gives three items.
    if (pTexto.isEmpty())
        return {};
    return pTexto.split(pDelimitador.isEmpty() ? QChar(u' ') : pDelimitador.front());
}

QString RellenarIzquierda(const QString& pTexto, int pLongitud, QChar pRelleno)
{
    // "7" to length 2 gives "07", and "123" gives "23". The limit of 0 matters because right()
    // returns the whole text for a negative length.
    return pTexto.rightJustified(pLongitud, pRelleno).right(std::max(pLongitud, 0));
}

QString RecortarTexto(const QString& pTexto, int pMaximo)
{
    const QString puntos = "...";
    // The dots count towards the maximum: "abcdefgh" cut to 6 is "abc...".
    return pTexto.size() <= pMaximo ? pTexto : pTexto.left(pMaximo - puntos.size()) + puntos;
}

int LongitudArregloVariant(const Variant& pValor)
{
    return int(pValor.Elements().size());
}

bool TieneElementos(const Variant& pValor)
{
    return LongitudArregloVariant(pValor) > 0;
}

bool VarVacio(const Variant& pValor)
{
    return !pValor.HasValue();
}

bool ArreglosIguales(const Variant& pUno, const Variant& pOtro)
{
    return TieneElementos(pUno) && pUno.Elements() == pOtro.Elements();
}

VariantArray CrearArregloVariant(int pLimiteSuperior)
{
    // A bound of 2 gives 3 elements, and -1 gives none.
    return VariantArray(std::max(pLimiteSuperior + 1, 0));
}

Variant ObtenerValorDef(const Variant& pArreglo, int pIndice, const Variant& pDefecto)
{
    // value() returns an empty Variant for an index out of range, a negative one included, so that
    // case falls to the default as well.
    const Variant elemento = pArreglo.Elements().value(pIndice);
    return VarVacio(elemento) ? pDefecto : elemento;
}

QChar LeerCaracter(const Field& pCampo)
{
    return Inicial(pCampo.AsString());
}

void EscribirCaracter(Field& pCampo, QChar pCaracter)
{
    // The null character is how a blank field reads, and no data packet could carry it.
    pCampo.Set(pCaracter.isNull() ? QString() : QString(pCaracter));
}
