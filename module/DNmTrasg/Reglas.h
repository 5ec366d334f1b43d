#pragma once

// The vocabulary in which the data module's rules are written.

#include "forms/Choices.h"
#include "framework/Utils.h"
#include "module/DNmTrasg.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Text.h"

/// ReConsultar for the values of fields. There a Null keeps the parameter of the former lookup, whose row
/// would then pass for this one's; here it stands for 0 or the empty text.
SClientDataSet& Consultar(SClientDataSet& consulta, VariantArray valores, bool siempre = false);

/// Null, or nothing but blanks.
bool EnBlanco(const Field& campo);
/// Its first character, in upper case, is one of the letters.
bool EmpiezaPor(const Field& campo, const QString& letras);
QStringList Codigos(const QList<Choice>& opciones);

void AsignarSinValidar(Field& campo, const Variant& valor);
