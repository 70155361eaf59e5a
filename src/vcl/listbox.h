#pragma once
// TListBox: a list of texts. OnClick comes when the user picks an item with
// the mouse or the keyboard, not when the program sets ItemIndex.

#include "vcl/control.h"

#include <QListWidget>
#include <QStringList>

namespace vcl {

using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

class TListBox : public QListWidget, public TControl {
    Q_OBJECT
public:
    explicit TListBox(TComponent* owner);

    QStringList Items() const;
    void SetItems(const QStringList& items);
    void AddItem(const QString& item) { addItem(item); }
    void Delete(int i);
    void Clear() { clear(); }
    int Count() const { return count(); }
    QString Item(int i) const;

    // The focused item (-1: none).
    int ItemIndex() const;
    void SetItemIndex(int i);
    bool Selected(int i) const;
    void SetSelected(int i, bool s);
    int SelCount() const { return int(selectedItems().size()); }
    bool MultiSelect() const { return selectionMode() == ExtendedSelection; }
    void SetMultiSelect(bool m);

    TNotifyEvent OnDblClick;
    TMouseMoveEvent OnMouseMove;
    TKeyEvent OnKeyDown;

protected:
    QPalette::ColorRole ColorRole() const override { return QPalette::Base; }
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void FireClick();
};

}  // namespace vcl
