/*
 * Dresses a button that has an icon but no text, so its tooltip doubles as the accessible name.
 */
#include "platform/ui/TVPField.h"

#include "platform/ui/Glyphs.h"

TVPField::TVPField(QWidget* parent) : QToolButton(parent)
{
    setIcon(SearchIcon());
    setToolTip("Buscar en la lista de valores");
    setAccessibleName(toolTip());
}
