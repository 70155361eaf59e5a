#pragma once
// TRadioGroup: a group box of radio buttons, one per item, filled column by
// column. OnClick comes on every change of ItemIndex, by the user or the
// program; the focus goes to the checked button.

#include "vcl/control.h"

#include <QGroupBox>
#include <QStringList>
#include <QVector>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace vcl {

class TRadioGroup : public QGroupBox, public TControl {
    Q_OBJECT
public:
    explicit TRadioGroup(TComponent* owner);

    QString Caption() const { return title(); }
    void SetCaption(const QString& c) { setTitle(c); }
    QStringList Items() const { return items_; }
    void SetItems(const QStringList& items);
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int i);
    int Columns() const { return columns_; }
    void SetColumns(int c);
    QRadioButton* Button(int i) const { return buttons_.value(i); }

private:
    void Rebuild();
    void Changed(int i);
    QStringList items_;
    QVector<QRadioButton*> buttons_;
    QButtonGroup* group_;
    QGridLayout* layout_;
    int itemIndex_ = -1;
    int columns_ = 1;
};

}  // namespace vcl
