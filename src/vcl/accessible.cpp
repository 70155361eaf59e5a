/*
 * Describes the layer's combo boxes and list boxes to Qt's accessibility system through a factory
 * that Qt consults by class name. The combo box description wraps the widget, gives its popup view
 * and, when it is editable, its line edit as children, and puts the open-list actions ahead of the
 * inherited ones. The list box description makes one entry object per row when it is first asked
 * for, registers it with Qt and keeps its id by row. Each entry reads its text, place and state
 * from the list on every call. InstallAccessibleInterfaces registers the factory, and the list
 * box's destructor unregisters its entries.
 */
#include "vcl/accessible.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHash>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

namespace vcl {

namespace {

// A combo box as Qt describes one (its list and, when it is editable, its
// edit as children; the shown text as its value; opening the list as its
// actions), with the set-focus action of every other control.
class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {}

    // The list view is child 0 in every style; the edit is child 1 only while the box is editable.
    int childCount() const override { return Box()->isEditable() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0) return QAccessible::queryAccessibleInterface(Box()->view());
        if (index == 1 && Box()->isEditable()) return QAccessible::queryAccessibleInterface(Box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child) return -1;
        if (child->object() == Box()->view()) return 0;
        if (Box()->isEditable() && child->object() == Box()->lineEdit()) return 1;
        return -1;
    }
    // Only the edit is hit-tested, in global coordinates; a point anywhere else, the list
    // included, gives no child.
    QAccessibleInterface* childAt(int x, int y) const override {
        QLineEdit* edit = Box()->isEditable() ? Box()->lineEdit() : nullptr;
        if (edit && QRect(edit->mapToGlobal(QPoint(0, 0)), edit->size()).contains(x, y)) return child(1);
        return nullptr;
    }

    QString text(QAccessible::Text t) const override {
        QString s;
        switch (t) {
            // On Linux the label names a box through a relation; its name
            // is its text.
            case QAccessible::Name:
            // Name falls through to here, so both read the edit's text in an editable box and the
            // current entry's text otherwise.
            case QAccessible::Value:
                s = Box()->isEditable() ? Box()->lineEdit()->text() : Box()->currentText();
                break;
            case QAccessible::Accelerator: s = QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText); break;
            default: break;
        }
        // An empty result, such as a box with no current entry or a text kind not handled above,
        // falls back to the widget's default text.
        return s.isEmpty() ? QAccessibleWidget::text(t) : s;
    }

    // The open-list actions come first, followed by the inherited ones, which include set-focus.
    QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    QString localizedActionDescription(const QString& action) const override {
        if (action == showMenuAction() || action == pressAction())
            return QComboBox::tr("Open the combo box selection popup");
        return QAccessibleWidget::localizedActionDescription(action);
    }
    void doAction(const QString& action) override {
        // Toggles the popup: an open list closes and a closed one opens, so the same action both
        // opens and dismisses.
        if (action == showMenuAction() || action == pressAction()) {
            if (Box()->view()->isVisible()) Box()->hidePopup();
            else Box()->showPopup();
            return;
        }
        QAccessibleWidget::doAction(action);  // the set-focus action
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* Box() const { return static_cast<QComboBox*>(widget()); }
};

// One entry of a list box: its text, place and selection. It refers to its
// row, so a list filled anew (another folder) shows the new entry there.
class ListItemAccessible : public QAccessibleInterface {
public:
    // Holds the list through a QPointer and the row by number, so it never owns the widget or an
    // item.
    ListItemAccessible(QListWidget* list, int row) : list_(list), row_(row) {}

    int Row() const { return row_; }
    // False once the list is gone or has shrunk below this row; every reader below checks this
    // before touching the item.
    bool isValid() const override { return list_ && row_ < list_->count(); }
    // An entry has no QObject of its own, so Qt must reach it through the list's child and
    // indexOfChild.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(list_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::ListItem; }

    QString text(QAccessible::Text t) const override {
        if (!isValid()) return QString();
        if (t == QAccessible::Name) return list_->item(row_)->text();
        if (t == QAccessible::Description) return list_->item(row_)->toolTip();
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The item's rectangle is relative to the viewport, so its corner is mapped to global
    // coordinates as Qt expects.
    QRect rect() const override {
        if (!isValid()) return QRect();
        const QRect r = list_->visualItemRect(list_->item(row_));
        return QRect(list_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const QListWidgetItem* item = list_->item(row_);
        s.selectable = true;
        s.focusable = true;
        s.selected = item->isSelected();
        s.active = list_->currentRow() == row_;
        s.focused = s.active && list_->hasFocus();
        s.disabled = !list_->isEnabled();
        // Offscreen when the item's rectangle misses the visible viewport, for example after
        // scrolling past it.
        s.offscreen = !list_->viewport()->rect().intersects(list_->visualItemRect(item));
        // Only the two multi-selection modes set a flag; single and no selection leave both clear.
        if (list_->selectionMode() == QAbstractItemView::ExtendedSelection) s.extSelectable = true;
        else if (list_->selectionMode() == QAbstractItemView::MultiSelection) s.multiSelectable = true;
        return s;
    }

private:
    QPointer<QListWidget> list_;
    int row_;
};

// A list box with its entries as children, and the set-focus action of
// every other control (Qt describes its item views as tables without it).
class ListBoxAccessible : public QAccessibleWidget {
public:
    explicit ListBoxAccessible(QListWidget* list) : QAccessibleWidget(list, QAccessible::List) {}
    // Unregisters every entry made for this list, so none outlives the list's own description.
    ~ListBoxAccessible() override {
        for (QAccessible::Id id : std::as_const(items_)) QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return List()->count(); }
    QAccessibleInterface* child(int index) const override {
        // Out-of-range rows give null and are never cached, so the cache holds only rows that
        // existed when asked for.
        if (index < 0 || index >= List()->count()) return nullptr;
        // A row not yet in the cache reads as id 0, which counts as not made yet.
        if (const QAccessible::Id id = items_.value(index)) return QAccessible::accessibleInterface(id);
        auto* item = new ListItemAccessible(List(), index);
        // Registering hands the entry to Qt; keeping its id lets later calls return the same
        // object for the row.
        items_.insert(index, QAccessible::registerAccessibleInterface(item));
        return item;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto* item = dynamic_cast<const ListItemAccessible*>(child);
        // Accepts only an entry whose id is the one cached for its row, so an entry from another
        // list gives -1.
        if (!item || items_.value(item->Row()) != QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child)))
            return -1;
        return item->Row();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        // Converts the global point to viewport coordinates, since itemAt works on the viewport.
        const QPoint p = List()->viewport()->mapFromGlobal(QPoint(x, y));
        const QListWidgetItem* item = List()->itemAt(p);
        return item ? child(List()->row(item)) : nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        // Reports the current row only while the list itself has focus and some row is current.
        return List()->hasFocus() && List()->currentRow() >= 0 ? child(List()->currentRow()) : nullptr;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const auto mode = List()->selectionMode();
        // Sets both flags from the selection mode each time, overriding whatever the inherited
        // state held.
        s.multiSelectable = mode == QAbstractItemView::MultiSelection;
        s.extSelectable = mode == QAbstractItemView::ExtendedSelection;
        return s;
    }

private:
    QListWidget* List() const { return static_cast<QListWidget*>(widget()); }
    // Row to the id of its registered entry, made when first asked for.
    mutable QHash<int, QAccessible::Id> items_;
};

// Returns null for any other class, so Qt keeps walking up the class chain to its own
// descriptions.
QAccessibleInterface* LayerAccessible(const QString& className, QObject* object) {
    // Asked for every class from the most derived one up: the layer's
    // controls pass here before Qt's QComboBox and QListView.
    if (className == QLatin1String("vcl::TComboBox"))
        if (auto* box = qobject_cast<QComboBox*>(object)) return new ComboBoxAccessible(box);
    if (className == QLatin1String("vcl::TListBox") || className == QLatin1String("vcl::TDirectoryListBox") ||
        className == QLatin1String("vcl::TFileListBox"))
        if (auto* list = qobject_cast<QListWidget*>(object)) return new ListBoxAccessible(list);
    return nullptr;
}

}  // namespace

void InstallAccessibleInterfaces() {
    // The static is initialised once per program, so later calls skip installFactory.
    static const bool installed = [] {
        QAccessible::installFactory(LayerAccessible);
        return true;
    }();
    (void)installed;
}

}  // namespace vcl
