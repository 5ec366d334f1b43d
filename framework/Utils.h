#pragma once

#include "platform/runtime/Variant.h"

#include <QSet>
#include <QStringList>

class Field;

// Texts and dates

/// "2024-03-05 08:07:09" with separators, "20240305080709" without.
QString FechaHoraATexto(DateTime pFechaHora, bool pSeparadores, bool pFecha = true, bool pHora = true);

using TIniciales = QSet<QChar>;
/// The given set, and the upper-case initial of every item that isn't blank.
TIniciales ConjuntoDeIniciales(const QStringList& pLista, TIniciales pIniciales = {});

/// Splits at the first character of the delimiter, or at blanks without one. An empty text has no items.
QStringList DividirTexto(const QString& pTexto, const QString& pDelimitador);
/// A longer text loses its leftmost characters.
QString RellenarIzquierda(const QString& pTexto, int pLongitud, QChar pRelleno);
/// A longer text is cut to the maximum, which is at least 3, and ends in "...".
QString RecortarTexto(const QString& pTexto, int pMaximo);

// Variant arrays

/// 0 for anything that is no array.
int LongitudArregloVariant(const Variant& pValor);
bool TieneElementos(const Variant& pValor);
/// Empty or Null.
bool VarVacio(const Variant& pValor);
/// Two arrays without elements are not equal.
bool ArreglosIguales(const Variant& pUno, const Variant& pOtro);
/// Empty elements, numbered from 0 to the bound.
VariantArray CrearArregloVariant(int pLimiteSuperior);
/// The element, unless it is missing, Empty or Null.
Variant ObtenerValorDef(const Variant& pArreglo, int pIndice, const Variant& pDefecto);

// One-letter fields

/// The first character, trimmed and in upper case; the null character for a blank field.
QChar LeerCaracter(const Field& pCampo);
void EscribirCaracter(Field& pCampo, QChar pCaracter);
