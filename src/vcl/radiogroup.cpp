/*
 * Builds one radio button per item in an exclusive button group and lays them on a grid column by
 * column. A user's click and SetItemIndex both arrive through the group's toggled signal and
 * Changed, so both raise OnClick, while Rebuild and unchecking set itemIndex_ quietly.
 */
#include "vcl/radiogroup.h"

#include "vcl/application.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace vcl {

TRadioGroup::TRadioGroup(TComponent* owner)
    : QGroupBox(), TControl(owner, this), group_(new QButtonGroup(this)), layout_(new QGridLayout(this)) {
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) Changed(id);
    });
}

void TRadioGroup::SetItems(const QStringList& items) {
    items_ = items;
    Rebuild();
}

void TRadioGroup::SetColumns(int c) {
    columns_ = qMax(1, c);
    Rebuild();
}

void TRadioGroup::Rebuild() {
    // The checked index survives a rebuild only while it still names an item; otherwise it drops
    // to -1.
    const int keep = itemIndex_ < items_.size() ? itemIndex_ : -1;
    qDeleteAll(buttons_);
    buttons_.clear();
    itemIndex_ = -1;
    // Rows round up: 5 items in 2 columns give 3 rows, putting items 0 to 2 in the first column
    // and 3 and 4 in the second.
    const int rows = (int(items_.size()) + columns_ - 1) / columns_;
    for (int i = 0; i < items_.size(); ++i) {
        auto* b = new QRadioButton(items_[i], this);
        group_->addButton(b, i);
        layout_->addWidget(b, rows ? i % rows : 0, rows ? i / rows : 0);
        buttons_.append(b);
    }
    setFocusProxy(nullptr);
    if (keep >= 0) {
        // The check is restored with signals blocked, so a rebuild raises no OnClick.
        const QSignalBlocker block(group_);
        buttons_[keep]->setChecked(true);
        itemIndex_ = keep;
        setFocusProxy(buttons_[keep]);
    }
}

void TRadioGroup::SetItemIndex(int i) {
    if (i < -1 || i >= items_.size() || i == itemIndex_) return;
    if (i == -1) {
        // An exclusive group never unchecks its last button on its own.
        group_->setExclusive(false);
        for (auto* b : buttons_) b->setChecked(false);
        group_->setExclusive(true);
        // Unchecking is no click: no OnClick, as with the class library.
        itemIndex_ = -1;
        setFocusProxy(nullptr);
        return;
    }
    buttons_[i]->setChecked(true);
}

void TRadioGroup::Changed(int i) {
    if (i == itemIndex_) return;
    itemIndex_ = i;
    setFocusProxy(i >= 0 ? buttons_[i] : nullptr);
    SafeCall([&] { if (OnClick) OnClick(this); });
}

}  // namespace vcl
