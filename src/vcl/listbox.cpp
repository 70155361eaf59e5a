/*
 * TListBox puts a list API over QListWidget. Index-based calls ignore out-of-range numbers. Mouse
 * and key events become OnClick, OnDblClick, OnMouseMove and OnKeyDown, with guarded pointers to
 * stop use after a handler deletes the list. Program changes to the selection run with signals
 * blocked.
 */
#include "vcl/listbox.h"

#include "vcl/accessible.h"
#include "vcl/application.h"
#include "vcl/keys.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>

namespace vcl {

TListBox::TListBox(TComponent* owner) : QListWidget(), TControl(owner, this) {
    InstallAccessibleInterfaces();
    setSelectionMode(SingleSelection);
    setMouseTracking(true);
    // Tracking is set on the viewport too, since that is where move events with no button held
    // arrive.
    viewport()->setMouseTracking(true);
}

QStringList TListBox::Items() const {
    QStringList l;
    for (int i = 0; i < count(); ++i) l << item(i)->text();
    return l;
}

void TListBox::SetItems(const QStringList& items) {
    clear();
    addItems(items);
}

void TListBox::Delete(int i) {
    // takeItem hands the item over, so it is deleted here.
    if (i >= 0 && i < count()) delete takeItem(i);
}

QString TListBox::Item(int i) const { return i >= 0 && i < count() ? item(i)->text() : QString(); }

// With single selection, a cleared selection gives -1 even while a current row remains; with
// multi-selection, the current row is returned.
int TListBox::ItemIndex() const {
    if (!MultiSelect()) {
        const auto sel = selectedItems();
        return sel.isEmpty() ? -1 : row(sel.first());
    }
    return currentRow();
}

void TListBox::SetItemIndex(int i) {
    // Signals are blocked so a program change gives no notification.
    const QSignalBlocker block(this);
    if (i < 0 || i >= count()) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
}

bool TListBox::Selected(int i) const { return i >= 0 && i < count() && item(i)->isSelected(); }

void TListBox::SetSelected(int i, bool s) {
    if (i < 0 || i >= count()) return;
    // Selecting in single mode goes through SetItemIndex, which clears the other selections.
    if (!MultiSelect() && s) SetItemIndex(i);
    else item(i)->setSelected(s);
}

void TListBox::SetMultiSelect(bool m) { setSelectionMode(m ? ExtendedSelection : SingleSelection); }

void TListBox::FireClick() { SafeCall([&] { if (OnClick) OnClick(this); }); }

void TListBox::mouseReleaseEvent(QMouseEvent* e) {
    QPointer<TListBox> alive(this);
    // Taken before the base handler runs; OnClick fires only for a left-button release over an
    // item.
    const bool onItem = itemAt(e->position().toPoint()) != nullptr;
    QListWidget::mouseReleaseEvent(e);
    if (alive && onItem && e->button() == Qt::LeftButton) FireClick();
    if (alive) FireMouseUp(e);
}

void TListBox::mouseDoubleClickEvent(QMouseEvent* e) {
    QPointer<TListBox> alive(this);
    QListWidget::mouseDoubleClickEvent(e);
    if (alive && e->button() == Qt::LeftButton) SafeCall([&] { if (OnDblClick) OnDblClick(this); });
}

void TListBox::mouseMoveEvent(QMouseEvent* e) {
    QListWidget::mouseMoveEvent(e);
    if (!OnMouseMove) return;
    TShiftState s;
    if (e->modifiers() & Qt::ShiftModifier) s |= TShiftFlag::Shift;
    if (e->modifiers() & Qt::ControlModifier) s |= TShiftFlag::Ctrl;
    if (e->buttons() & Qt::LeftButton) s |= TShiftFlag::Left;
    const QPoint p = e->position().toPoint();
    SafeCall([&] { OnMouseMove(this, s, p.x(), p.y()); });
}

void TListBox::keyPressEvent(QKeyEvent* e) {
    QPointer<TListBox> alive(this);
    // A handler that takes the key stops the list from moving.
    if (DispatchKeyDown(e, OnKeyDown)) {
        e->accept();
        return;
    }
    const int before = currentRow();
    QListWidget::keyPressEvent(e);
    // For example, Down on row 2 moves to row 3 and fires OnClick, while Down on the last row
    // leaves the row unchanged and fires nothing.
    if (alive && currentRow() != before) FireClick();
}

}  // namespace vcl
