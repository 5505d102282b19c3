#pragma once

#include <QTreeWidget>

namespace dravent::gui {

/// The systems tree of a multi-system project: the project at the root, one node per
/// application type under it and the systems under their types. A system node carries its
/// system number. Systems can be reordered within their type, by drag and drop or with
/// Ctrl+Up / Ctrl+Down; the root cannot collapse.
class TSystemsTree : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr int SystemRole = Qt::UserRole;

    explicit TSystemsTree(QWidget* Parent = nullptr);

    /// Whether `Item` is a system node (a child of a type node).
    bool IsSystemNode(const QTreeWidgetItem* Item) const;
    /// Number of the system a node stands for; 0 for the root and the type nodes.
    static int SystemOf(const QTreeWidgetItem* Item);
    /// The system node of system `Number`, or null.
    QTreeWidgetItem* FindSystemNode(int Number) const;
    /// The system numbers in display order.
    std::vector<int> SystemsInDisplayOrder() const;

    /// Whether `Dragged` may be dropped on `Target`: both system nodes of the same type.
    bool CanDrop(const QTreeWidgetItem* Dragged, const QTreeWidgetItem* Target) const;
    /// Moves `Dragged` to `Target`'s place (after it when it came before it, else before
    /// it), selects it and reports `SystemsMoved`. False when the drop is refused.
    bool DropOn(QTreeWidgetItem* Dragged, QTreeWidgetItem* Target);

signals:
    /// The display order of the systems changed.
    void SystemsMoved();
    /// Enter was pressed on a system: the user asks to edit it.
    void SystemEditRequested();

protected:
    void startDrag(Qt::DropActions Actions) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;

private:
    QTreeWidgetItem* Dragged = nullptr;
};

} // namespace dravent::gui
