/*
 * Fills a combo box with captions that carry their codes as item data, and leaves wheel events to
 * its parent.
 */
#include "platform/ui/TVsCmbCodigo.h"

#include <QAbstractItemView>
#include <QWheelEvent>

TVsCmbCodigo::TVsCmbCodigo(QWidget* parent) : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // A long caption widens the list, not the form.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(12);
}

void TVsCmbCodigo::SetChoices(const QList<Choice>& choices)
{
    clear();
    for (const Choice& choice : choices)
        addItem(choice.Caption, choice.Code);
    // Adding to an empty combo box selects its first item, which would make Code() return a code
    // nobody chose.
    setCurrentIndex(-1);
    view()->setMinimumWidth(std::max(0, view()->sizeHintForColumn(0)));
}

void TVsCmbCodigo::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}
