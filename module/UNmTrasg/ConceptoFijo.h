#pragma once

#include <QString>

#include <optional>

class Field;
class QLabel;
class QWidget;

/// The tab of one of the contract's three fixed concepts, which each company names in its own way.
class TConceptoFijo {
public:
    struct Etiquetas {
        QLabel* Valor;
        QLabel* Fecha;
        QLabel* Anterior;
    };

    TConceptoFijo(int numero, QWidget* pagina, Etiquetas etiquetas, Field& campo);

    const int Numero;
    QWidget* const Pagina;

    /// Nothing stands for a company that lacks the concept: the design captions come back.
    void Nombrar(const std::optional<QString>& abreviatura);
    bool Existe() const { return FExiste; }

private:
    struct Textos {
        QString Pagina;
        QString Valor;
        QString Fecha;
        QString Anterior;
        QString Campo;
    };

    static Textos TextosDe(const QString& abreviatura);

    const Etiquetas FEtiquetas;
    Field& FCampo;
    const Textos FDiseno;
    bool FExiste = false;
};
