/*
 * Maps the library's menu model onto Qt: each TMenuItem owns one QAction, plus a QMenu that Add
 * creates for its first child. Items keep parent, child and top-level lists, and both destructors
 * clear these back links so neither side points at a deleted object. BuildMenuBar puts the
 * top-level actions of a main menu, merged with a second one by GroupIndex, on a Qt menu bar, and
 * AttachWindowList rebuilds a submenu's list of MDI children each time it opens.
 */
#include "vcl/menu.h"

#include "vcl/application.h"
#include "vcl/form.h"

#include "core/visible_text.h"

#include <QAction>
#include <QActionGroup>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalBlocker>
#include <algorithm>

namespace vcl {

TShortCut ShortCut(WORD key, TShiftState shift) {
    TShortCut s = key;
    if (shift & TShiftFlag::Shift) s |= scShift;
    if (shift & TShiftFlag::Ctrl) s |= scCtrl;
    if (shift & TShiftFlag::Alt) s |= scAlt;
    return s;
}

QKeySequence ToKeySequence(TShortCut s) {
    if (s == 0) return QKeySequence();
    const int vk = s & 0xFF;
    int key = 0;
    // Only letters, digits, F1 to F12 and the four named keys map to Qt; any other code gives an
    // empty sequence, so the item gets no shortcut. Example: Ctrl+S packs as 0x4053, whose low
    // byte 'S' gives Ctrl+S.
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) key = vk;  // same codes in Qt
    else if (vk >= VK_F1 && vk <= VK_F12) key = Qt::Key_F1 + (vk - VK_F1);
    else if (vk == VK_DELETE) key = Qt::Key_Delete;
    else if (vk == VK_INSERT) key = Qt::Key_Insert;
    else if (vk == VK_RETURN) key = Qt::Key_Return;
    else if (vk == VK_ESCAPE) key = Qt::Key_Escape;
    else return QKeySequence();
    int mods = 0;
    if (s & scShift) mods |= Qt::SHIFT;
    if (s & scCtrl) mods |= Qt::CTRL;
    if (s & scAlt) mods |= Qt::ALT;
    return QKeySequence(mods | key);
}

TMenuItem::TMenuItem(TComponent* owner) : TComponent(owner), action_(new QAction()) {
    QObject::connect(action_, &QAction::triggered, action_, [this] {
        // A checkable action flips its own mark before it reports the
        // trigger; the item's mark changes only when its handler sets it.
        if (action_->isCheckable() && action_->isChecked() != checked_) {
            // Putting the mark back under a blocker raises no toggled signal.
            const QSignalBlocker quiet(action_);
            action_->setChecked(checked_);
        }
        Click();
    });
    QObject::connect(action_, &QAction::hovered, action_, [this] {
        if (Application) Application->SetHint(GetLongHint(hint_));
    });
}

TMenuItem::~TMenuItem() {
    // Children forget this item as their parent, and this item leaves its parent's and its main
    // menu's lists, so no later destructor erases from a freed list.
    for (TMenuItem* child : items_) child->parent_ = nullptr;
    if (parent_) {
        auto& sib = parent_->items_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    if (mainMenu_) {
        auto& sib = mainMenu_->items_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    delete action_;  // takes itself out of every menu that shows it
    delete menu_;
}

namespace {
// A text from data as the menu is to show it: Qt reads "&" as the
// accelerator mark ("&&" shows one "&"), a tab as the start of the shortcut
// column, and a direction override would turn the rest of the item around.
QString AsPlainMenuText(const QString& text) {
    return core::WithVisibleControls(text).replace(QLatin1Char('&'), QLatin1String("&&"));
}
}  // namespace

void TMenuItem::SetCaption(const QString& c) {
    caption_ = c;
    // A caption of "-" makes the action a separator with no text; any other caption makes it a
    // command again.
    action_->setSeparator(IsLine());
    action_->setText(IsLine() ? QString() : plainCaption_ ? AsPlainMenuText(c) : c);
}

void TMenuItem::SetPlainCaption(bool plain) {
    plainCaption_ = plain;
    SetCaption(caption_);
}

void TMenuItem::SetShortCut(TShortCut s) {
    shortCut_ = s;
    action_->setShortcut(ToKeySequence(s));
}

bool TMenuItem::Checked() const { return checked_; }

void TMenuItem::SetChecked(bool c) {
    checked_ = c;
    // Qt draws a mark only on a checkable action; an item that was never
    // checked shows no box.
    if (c) action_->setCheckable(true);
    const QSignalBlocker quiet(action_);
    action_->setChecked(c);
}

bool TMenuItem::Visible() const { return action_->isVisible(); }
void TMenuItem::SetVisible(bool v) { action_->setVisible(v); }
bool TMenuItem::Enabled() const { return action_->isEnabled(); }
void TMenuItem::SetEnabled(bool e) { action_->setEnabled(e); }

void TMenuItem::Add(TMenuItem* item) {
    // The submenu takes the action's text at this moment as its title; from now on the action
    // opens the submenu.
    if (!menu_) {
        menu_ = new QMenu();
        menu_->setTitle(action_->text());
        action_->setMenu(menu_);
    }
    item->parent_ = this;
    items_.push_back(item);
    menu_->addAction(item->action_);
}

void TMenuItem::Click() {
    if (!action_->isEnabled()) return;
    SafeCall([&] { if (OnClick) OnClick(this); });
}

TMainMenu::TMainMenu(TComponent* owner) : TComponent(owner) {}

TMainMenu::~TMainMenu() {
    for (TMenuItem* item : items_) item->mainMenu_ = nullptr;
}

void TMainMenu::Add(TMenuItem* item) {
    items_.push_back(item);
    item->mainMenu_ = this;
}

void BuildMenuBar(QMenuBar* bar, TMainMenu* menu, TMainMenu* merge) {
    std::vector<TMenuItem*> items;
    if (menu)
        for (int i = 0; i < menu->Count(); ++i) items.push_back(menu->Items(i));
    if (merge) {
        // Frame items sharing a GroupIndex with any merged item are removed first. Example: frame
        // groups 0, 1, 5 and child groups 1, 3 leave 0, 5, then sort to 0, 1, 3, 5 with the
        // child's 1 in the frame's place.
        for (int i = 0; i < merge->Count(); ++i) {
            const int g = merge->Items(i)->GroupIndex;
            items.erase(std::remove_if(items.begin(), items.end(),
                                       [g](TMenuItem* it) { return it->GroupIndex == g; }),
                        items.end());
        }
        for (int i = 0; i < merge->Count(); ++i) items.push_back(merge->Items(i));
        std::stable_sort(items.begin(), items.end(),
                         [](TMenuItem* a, TMenuItem* b) { return a->GroupIndex < b->GroupIndex; });
    }
    bar->clear();
    for (TMenuItem* it : items) bar->addAction(it->Action());
}

void AttachWindowList(TMenuItem* item, TForm* frame) {
    if (!item->SubMenu()) return;
    QMenu* menu = item->SubMenu();
    auto* group = new QActionGroup(menu);
    QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, group, frame] {
        // Entries from the last opening, separator included, are deleted first; the item's own
        // entries above them stay.
        for (QAction* a : group->actions()) delete a;
        QMdiArea* area = frame->MdiArea();
        if (!area) return;
        const auto windows = area->subWindowList();
        // With no children open nothing is added, not even the separator.
        if (windows.isEmpty()) return;
        QAction* line = menu->addSeparator();
        group->addAction(line);
        int n = 0;
        for (QMdiSubWindow* w : windows) {
            // Subwindows that hold no TForm are skipped and take no number, so the numbers stay
            // consecutive.
            auto* child = dynamic_cast<TForm*>(w->widget());
            if (!child) continue;
            ++n;
            // The number is the accelerator, while any "&" in the caption is doubled so it shows
            // as written.
            QAction* a = menu->addAction(QStringLiteral("&%1 %2").arg(n).arg(AsPlainMenuText(child->Caption())));
            a->setCheckable(true);
            a->setChecked(w == area->activeSubWindow());
            group->addAction(a);
            QObject::connect(a, &QAction::triggered, area, [area, w] { area->setActiveSubWindow(w); });
        }
    });
}

}  // namespace vcl
