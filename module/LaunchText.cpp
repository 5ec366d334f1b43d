#include "module/LaunchText.h"

#include "platform/host/Session.h"
#include "platform/runtime/Text.h"

namespace {

/// Takes the first entry off the text. A quote counts only at its start; an unclosed one takes the rest.
QString TomarEntrada(QString& texto)
{
    const qsizetype inicio = texto.startsWith(u'"') ? 1 : 0;
    qsizetype fin = texto.indexOf(inicio == 1 ? u'"' : u' ', inicio);
    if (fin < 0)
        fin = texto.size();
    QString entrada = Trim(texto.sliced(inicio, fin - inicio));
    texto = Trim(texto.mid(fin + 1));
    return entrada;
}

} // namespace

void SepararParametros(QString& texto)
{
    QStringList parametros;
    QStringList condiciones;
    for (QString resto = Trim(texto); !resto.isEmpty();) {
        const QString entrada = TomarEntrada(resto);
        (UpperCase(entrada).startsWith("AND") ? condiciones : parametros) << entrada;
    }
    gSlParams = parametros;
    texto = condiciones.value(0);
}
