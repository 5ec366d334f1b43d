#pragma once

#include <QTreeWidget>

#include <functional>

/// A node of a TreeControl. Its user derives from it to add the node's data.
class TreeNode : public QTreeWidgetItem {
public:
    TreeNode() : QTreeWidgetItem(UserType) {}

    TreeNode* Parent() const { return static_cast<TreeNode*>(parent()); }
    QVariant data(int column, int role) const override;
};

/// A tree of one column, which asks its owner how each node looks. It works the same while it isn't shown.
class TreeControl : public QTreeWidget {
    Q_OBJECT

public:
    explicit TreeControl(QWidget* parent = nullptr);

    struct Handlers {
        /// Also for Enter. What it throws is shown. The focused node then opens or closes.
        std::function<void()> OnDblClick;
        std::function<QString(const TreeNode&)> OnGetText;
        /// A place in Images.
        std::function<int(const TreeNode&, bool selected)> OnGetImageIndex;
        std::function<void(QFont&)> OnPaintText;
        QList<QIcon> Images;
    };
    Handlers Events;

    TreeNode* FocusedNode() const { return static_cast<TreeNode*>(currentItem()); }
    /// Opens the path to a node, focuses and selects it, and scrolls it to the centre.
    void Reveal(TreeNode& node);
    void ClearFocusedNode();

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ActivateFocusedNode();
};
