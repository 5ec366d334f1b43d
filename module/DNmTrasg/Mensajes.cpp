/*
 * Gathers the findings of a pass and raises them together as one text, so the user can correct
 * several at once. Blank texts are dropped on entry, which lets callers add a check's result
 * untested.
 */
#include "module/DNmTrasg/Mensajes.h"

#include "module/DNmTrasg/Reglas.h"

QString ValorRequerido(const Field& campo)
{
    return Format("Debe establecer un valor válido para el campo %s", QuotedStr(Trim(campo.DisplayLabel)));
}

void TMensajes::Agregar(const QString& mensaje)
{
    if (!IsBlank(mensaje))
        FLista << mensaje;
}

void TMensajes::RequeridoEntre(const Field& campo, const QList<Choice>& opciones, const QString& otras)
{
    if (!ConjuntoDeIniciales(Codigos(opciones), {otras.begin(), otras.end()}).contains(LeerCaracter(campo)))
        Requerido(campo);
}

void TMensajes::Lanzar() const
{
    if (!FLista.isEmpty())
        throw Exception(JoinLines(FLista));
}
