/*
 * Implements a three-level tree in which depth decides what a node is: top-level items are the
 * root, their children are type nodes, and items below those are system nodes whose number sits in
 * SystemRole. Reordering only happens among siblings under one type. Drag and drop and
 * Ctrl+Up/Down both end in DropOn, which moves the item, selects it and emits SystemsMoved.
 * startDrag keeps the dragged node in Dragged while the drag runs, and the drag events accept
 * nothing without it. Enter on a system node emits SystemEditRequested.
 */
#include "wizard/SystemsTree.h"

#include <QDropEvent>
#include <QKeyEvent>

namespace dravent::gui {

TSystemsTree::TSystemsTree(QWidget* Parent) : QTreeWidget(Parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    // A top-level node that collapses is expanded again at once, so the root stays open; type
    // nodes may still collapse.
    connect(this, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* Item) {
        if (Item != nullptr && Item->parent() == nullptr)
            expandItem(Item);
    });
}

bool TSystemsTree::IsSystemNode(const QTreeWidgetItem* Item) const {
    // An item counts as a system node when it has both a parent and a grandparent, so the root and
    // the type nodes both fail the test.
    return Item != nullptr && Item->parent() != nullptr && Item->parent()->parent() != nullptr;
}

int TSystemsTree::SystemOf(const QTreeWidgetItem* Item) {
    // A node with nothing stored in SystemRole reads as 0, because toInt on an invalid QVariant
    // gives 0.
    return Item == nullptr ? 0 : Item->data(0, SystemRole).toInt();
}

QTreeWidgetItem* TSystemsTree::FindSystemNode(int Number) const {
    // Walks every node in display order, so the cost grows with the tree's size. If a number
    // repeats, the first match in display order is returned.
    for (QTreeWidgetItemIterator It(const_cast<TSystemsTree*>(this)); *It; ++It)
        if (IsSystemNode(*It) && SystemOf(*It) == Number)
            return *It;
    return nullptr;
}

std::vector<int> TSystemsTree::SystemsInDisplayOrder() const {
    std::vector<int> Order;
    // The iterator visits items depth-first, so the numbers come out type by type, each type in
    // its child order.
    for (QTreeWidgetItemIterator It(const_cast<TSystemsTree*>(this)); *It; ++It)
        if (IsSystemNode(*It))
            Order.push_back(SystemOf(*It));
    return Order;
}

bool TSystemsTree::CanDrop(const QTreeWidgetItem* From, const QTreeWidgetItem* Target) const {
    return IsSystemNode(From) && IsSystemNode(Target) && From->parent() == Target->parent();
}

bool TSystemsTree::DropOn(QTreeWidgetItem* From, QTreeWidgetItem* Target) {
    // Refused when either node is not a system node or the two have different type parents.
    // Dropping a node on itself also returns false, so no SystemsMoved is emitted.
    if (!CanDrop(From, Target) || From == Target)
        return false;
    QTreeWidgetItem* Category = From->parent();
    // With children A B C D: B (1) dropped on D (3) is taken out, leaving D at 2, and inserted at
    // 3, after D. D (3) dropped on B (1) is inserted at 1, before B.
    const int FromIndex = Category->indexOfChild(From);
    const int TargetIndex = Category->indexOfChild(Target);
    Category->takeChild(FromIndex);
    // Coming from above, the node goes after the target (which moved up by one when the node
    // was taken out); from below, before it. Both are the target's former index.
    Category->insertChild(TargetIndex, From);
    // The moved node stays current, so repeated Ctrl+arrow presses keep moving the same system.
    setCurrentItem(From);
    emit SystemsMoved();
    return true;
}

void TSystemsTree::startDrag(Qt::DropActions Actions) {
    // Only a system node may start a drag. Dragged is cleared once the base startDrag returns,
    // which happens after the drag has finished, so the drop handlers see it set.
    Dragged = IsSystemNode(currentItem()) ? currentItem() : nullptr;
    if (Dragged != nullptr)
        QTreeWidget::startDrag(Actions);
    Dragged = nullptr;
}

void TSystemsTree::dragEnterEvent(QDragEnterEvent* Event) {
    // Drags coming from other widgets, or without a dragged system, are refused on entry.
    if (Event->source() == this && Dragged != nullptr)
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TSystemsTree::dragMoveEvent(QDragMoveEvent* Event) {
    // Over empty space itemAt gives null, and CanDrop then refuses.
    QTreeWidgetItem* Target = itemAt(Event->position().toPoint());
    if (Event->source() == this && CanDrop(Dragged, Target))
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TSystemsTree::dropEvent(QDropEvent* Event) {
    QTreeWidgetItem* Target = itemAt(Event->position().toPoint());
    // The tree moves the node itself; the drag must not remove anything afterwards.
    Event->setDropAction(Qt::CopyAction);
    if (Event->source() == this && DropOn(Dragged, Target))
        Event->accept();
    else
        Event->ignore();
}

void TSystemsTree::keyPressEvent(QKeyEvent* Event) {
    QTreeWidgetItem* Item = currentItem();
    if ((Event->modifiers() & Qt::ControlModifier) && IsSystemNode(Item) &&
        (Event->key() == Qt::Key_Up || Event->key() == Qt::Key_Down)) {
        QTreeWidgetItem* Category = Item->parent();
        // Ctrl+Down from index 2 targets index 3. Because the node came from above, DropOn puts it
        // after that neighbour, at index 3. Ctrl+Up from 2 puts it before index 1.
        const int Index = Category->indexOfChild(Item) + (Event->key() == Qt::Key_Up ? -1 : 1);
        // At the first or last place the index falls outside the children and nothing moves. The
        // key is still accepted, so the base view does not move the selection instead.
        if (Index >= 0 && Index < Category->childCount())
            DropOn(Item, Category->child(Index));
        Event->accept();
        return;
    }
    // Enter on a system opens it, as a double click does (not the dialog's default button).
    if ((Event->key() == Qt::Key_Return || Event->key() == Qt::Key_Enter) &&
        (Event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && IsSystemNode(Item)) {
        Event->accept();
        emit SystemEditRequested();
        return;
    }
    // Other keys, and Enter on the root or on type nodes, get QTreeWidget's own handling.
    QTreeWidget::keyPressEvent(Event);
}

} // namespace dravent::gui
