#pragma once

#include "platform/data/Choice.h"
#include "platform/data/Field.h"

inline constexpr const char* SinPoblacion = "No ha seleccionado la población para este proceso.";
inline constexpr const char* SinEmpresaDestino = "No se ha establecido la empresa de destino.";

/// Asks for a valid value of the field, by its label.
QString ValorRequerido(const Field& campo);

/// The findings of one pass of the rule book, in their order.
class TMensajes {
public:
    /// A blank text is no finding.
    void Agregar(const QString& mensaje);
    void Requerido(const Field& campo) { Agregar(ValorRequerido(campo)); }
    /// Asks for a valid value unless the field starts like one of the choices, or with one of the letters.
    void RequeridoEntre(const Field& campo, const QList<Choice>& opciones, const QString& otras = {});
    /// Raises them as one text, when there is any.
    void Lanzar() const;

private:
    QStringList FLista;
};
