/*
 * Draws each node from the tree's handlers at the moment Qt asks for it, so the nodes store no
 * text, icon or font. A double click on a node and the Enter key both end in ActivateFocusedNode,
 * which runs the owner's handler and then toggles the focused node.
 */
#include "platform/ui/TreeControl.h"

#include "platform/runtime/Events.h"

#include <QKeyEvent>

QVariant TreeNode::data(int column, int role) const
{
    const auto* tree = static_cast<const TreeControl*>(treeWidget());
    if (!tree || column != 0)
        return {};

    const TreeControl::Handlers& events = tree->Events;
    if (role == Qt::DisplayRole && events.OnGetText)
        return events.OnGetText(*this);
    // An index outside Images, such as -1, gives an empty icon.
    if (role == Qt::DecorationRole && events.OnGetImageIndex)
        return events.Images.value(events.OnGetImageIndex(*this, isSelected()));
    if (role == Qt::FontRole && events.OnPaintText) {
        QFont font = tree->font();
        events.OnPaintText(font);
        return font;
    }
    return {};
}

TreeControl::TreeControl(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setUniformRowHeights(true);
}

void TreeControl::Reveal(TreeNode& node)
{
    for (TreeNode* ancestor = node.Parent(); ancestor; ancestor = ancestor->Parent())
        ancestor->setExpanded(true);
    setCurrentItem(&node, 0, QItemSelectionModel::ClearAndSelect);
    scrollToItem(&node, PositionAtCenter);
}

void TreeControl::ClearFocusedNode()
{
    selectionModel()->clear();
}

void TreeControl::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint place = event->position().toPoint();
    QTreeWidgetItem* node = itemAt(place);
    // The rectangle leaves out the indentation, so a double click on the branch area goes to the
    // base. On the node itself the base is bypassed, since it would toggle the node too.
    if (event->button() != Qt::LeftButton || !node || !visualItemRect(node).contains(place))
        return QTreeWidget::mouseDoubleClickEvent(event);

    setCurrentItem(node);
    ActivateFocusedNode();
}

void TreeControl::keyPressEvent(QKeyEvent* event)
{
    if (FocusedNode() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
        ActivateFocusedNode();
    else
        QTreeWidget::keyPressEvent(event);
}

void TreeControl::ActivateFocusedNode()
{
    // Read before the handler runs, which may open or close nodes itself. The focused node is
    // looked up again afterwards, because this one may be gone.
    const bool wasOpen = FocusedNode()->isExpanded();
    // A copy: the handler may replace itself, and the nodes.
    if (const auto handler = Events.OnDblClick)
        Guarded(handler);
    if (TreeNode* node = FocusedNode())
        node->setExpanded(!wasOpen);
}
