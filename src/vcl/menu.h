#pragma once
// TMainMenu and TMenuItem: a form's menu bar and its items. An item is a
// command (OnClick), a separator (Caption "-") or a submenu (items added with
// Add). An MDI child's main menu is not shown in the child: the frame merges
// its top-level items into its own menu bar while the child is active, an
// item of the child replacing the frame's items of the same GroupIndex.

#include "vcl/control.h"

#include <QKeySequence>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;

namespace vcl {

class TForm;
class TMainMenu;

// Key and modifiers packed as the class library packs them.
using TShortCut = int;
enum : int { scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000 };
TShortCut ShortCut(WORD key, TShiftState shift);
QKeySequence ToKeySequence(TShortCut s);

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* owner);
    ~TMenuItem() override;

    QString Caption() const { return caption_; }
    void SetCaption(const QString& c);
    // A caption that comes from data (a file path) is shown as it stands:
    // an "&" in it marks no accelerator, and a control or direction
    // character shows as U+FFFD. Caption() keeps the text unchanged.
    bool PlainCaption() const { return plainCaption_; }
    void SetPlainCaption(bool plain);
    TShortCut ShortCut() const { return shortCut_; }
    void SetShortCut(TShortCut s);
    // The check mark. Choosing the item leaves it alone: the item's OnClick
    // decides whether the mark changes, as with the class library.
    bool Checked() const;
    void SetChecked(bool c);
    bool Visible() const;
    void SetVisible(bool v);
    bool Enabled() const;
    void SetEnabled(bool e);
    // The long part goes to the application's hint while the item is highlighted.
    QString Hint() const { return hint_; }
    void SetHint(const QString& h) { hint_ = h; }
    int GroupIndex = 0;
    TNotifyEvent OnClick;

    // Submenu.
    void Add(TMenuItem* item);
    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int i) const { return items_.at(size_t(i)); }
    TMenuItem* Parent() const { return parent_; }
    bool IsLine() const { return caption_ == QLatin1String("-"); }

    // As if the user chose the item (nothing when disabled).
    void Click();
    QAction* Action() const { return action_; }
    // The item's submenu (created on the first Add), or nullptr.
    QMenu* SubMenu() const { return menu_; }

private:
    friend class TMainMenu;
    QAction* action_;
    QMenu* menu_ = nullptr;
    TMenuItem* parent_ = nullptr;
    TMainMenu* mainMenu_ = nullptr;  // for a top-level item
    std::vector<TMenuItem*> items_;
    QString caption_;
    QString hint_;
    TShortCut shortCut_ = 0;
    bool checked_ = false;
    bool plainCaption_ = false;
};

class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* owner);
    ~TMainMenu() override;

    void Add(TMenuItem* item);
    int Count() const { return int(items_.size()); }
    TMenuItem* Items(int i) const { return items_.at(size_t(i)); }

private:
    friend class TMenuItem;
    std::vector<TMenuItem*> items_;
};

// Fills bar with the top-level items of menu and, when merge is given, of
// merge: the items of merge replace those of menu with the same GroupIndex,
// the rest go in ascending GroupIndex order (the frame's first on a tie).
void BuildMenuBar(QMenuBar* bar, TMainMenu* menu, TMainMenu* merge);

// Appends the list of the frame's open MDI children to item's submenu each
// time it opens (a separator, then "&1 caption", ...; the active one
// checked; a child's caption shown as it stands, "&" included); choosing an
// entry activates that child.
void AttachWindowList(TMenuItem* item, TForm* frame);

}  // namespace vcl
