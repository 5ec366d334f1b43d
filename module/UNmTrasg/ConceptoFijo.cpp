/*
 * Keeps the captions of one fixed-concept tab in step with the company. The constructor copies the
 * texts found on the page, so it must run before the first Nombrar; from then on Nombrar writes
 * either texts built from the abbreviation or that copy.
 */
#include "module/UNmTrasg/ConceptoFijo.h"

#include "platform/data/Field.h"
#include "platform/ui/PageControl.h"

#include <QLabel>

TConceptoFijo::TConceptoFijo(int numero, QWidget* pagina, Etiquetas etiquetas, Field& campo)
    : Numero(numero), Pagina(pagina), FEtiquetas(etiquetas),
      FCampo(campo), FDiseno{PageControl::PageCaption(*pagina), etiquetas.Valor->text(),
                             etiquetas.Fecha->text(), etiquetas.Anterior->text(), campo.DisplayLabel}
{
}

void TConceptoFijo::Nombrar(const std::optional<QString>& abreviatura)
{
    // An empty abbreviation still counts as an existing concept; only nullopt means there is none.
    FExiste = abreviatura.has_value();
    const Textos textos = FExiste ? TextosDe(*abreviatura) : FDiseno;
    PageControl::SetPageCaption(*Pagina, textos.Pagina);
    FEtiquetas.Valor->setText(textos.Valor);
    FEtiquetas.Fecha->setText(textos.Fecha);
    FEtiquetas.Anterior->setText(textos.Anterior);
    FCampo.DisplayLabel = textos.Campo;
}

TConceptoFijo::Textos TConceptoFijo::TextosDe(const QString& abreviatura)
{
    // A single "&" would mark a shortcut.
    const QString rotulo = QString(abreviatura).replace("&", "&&");
    // "A&B" shows as "A&&B" on the tab and labels, but the field's label keeps the plain "A&B".
    return {rotulo, rotulo, "Fecha " + rotulo, rotulo + " Anterior", abreviatura};
}
