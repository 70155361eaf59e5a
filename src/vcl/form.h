#pragma once
// TForm: a window of the program. A plain form is a top-level window; an MDI
// frame holds MDI children in its client area; an MDI child lives in the
// frame of Application->MainForm. Close runs the close protocol (OnCloseQuery,
// OnClose with its action); ShowModal goes through the dialog service.

#include "vcl/control.h"
#include "vcl/window_title.h"

#include "core/visible_text.h"

#include <QMainWindow>
#include <QPointer>
#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QVBoxLayout;

namespace vcl {

class TMainMenu;
class TMenuItem;

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;
enum TTileMode { tbHorizontal, tbVertical };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };

class TForm : public QMainWindow, public TControl {
    Q_OBJECT
public:
    explicit TForm(TComponent* owner, TFormStyle style = fsNormal);
    ~TForm() override;

    TFormStyle FormStyle() const { return style_; }
    // The caption as set. A caption may be a path from data: the title bar
    // shows a control or direction character in it as U+FFFD.
    QString Caption() const { return caption_; }
    void SetCaption(const QString& c) {
        caption_ = c;
        setWindowTitle(AsPlainWindowTitle(core::WithVisibleControls(c)));
    }
    QWidget* ClientWidget() const override { return client_; }
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientSize(int width, int height);
    TWindowState WindowState() const;
    void SetWindowState(TWindowState s);

    void Show();
    void Hide();
    // Asks the form to close (the close protocol); true when it closed.
    bool Close();
    // Frees the form once the current event is done.
    void Release();

    int ShowModal();
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int r);

    bool KeyPreview = false;
    TKeyEvent OnKeyDown;
    TNotifyEvent OnShow;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnPaint;  // after the form painted, once the event is done
    TNotifyEvent OnResize;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    // MDI frame
    QMdiArea* MdiArea() const { return mdiArea_; }
    int MDIChildCount() const;
    TForm* MDIChildren(int i) const;
    TForm* ActiveMDIChild() const;
    // Tile, Cascade and ArrangeIcons (form_mdi_arrange.cpp) act on the
    // shown children; a maximised child is restored first, a minimised one
    // only lines up with the other icons along the bottom.
    TTileMode TileMode = tbHorizontal;
    void Tile();
    void Cascade();
    void ArrangeIcons();
    void Next();

    // The form's menu bar. An MDI child's menu is merged into its frame's
    // menu bar while the child is active (see vcl/menu.h).
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);
    // MDI frame: the menu that lists the open children.
    TMenuItem* WindowMenu() const { return windowMenu_; }
    void SetWindowMenu(TMenuItem* item);
    // MDI frame: a bar along the top of the client area (a tool bar); the
    // MDI area keeps the rest.
    void AddTopBar(TControl* bar);

    // MDI child: its frame window inside the MDI area (nullptr before shown).
    QMdiSubWindow* SubWindow() const { return subWindow_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool event(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TCloseAction RunCloseProtocol();
    void AttachToFrame();
    // Gives a child that just joined the MDI area its normal place and size.
    void PlaceAsNewChild(QSize designed);
    void RebuildMenuBar();
    QString caption_;
    TMainMenu* menu_ = nullptr;
    TMenuItem* windowMenu_ = nullptr;
    QVBoxLayout* frameLayout_ = nullptr;
    TFormStyle style_;
    QWidget* client_ = nullptr;
    QMdiArea* mdiArea_ = nullptr;
    QMdiSubWindow* subWindow_ = nullptr;
    QPointer<QMdiSubWindow> lastActive_;  // MDI frame: the child active last
    bool arranging_ = false;              // MDI frame: in Tile or Cascade
    int modalResult_ = mrNone;
    bool inModalLoop_ = false;
    bool paintPending_ = false;
    bool shownAsChild_ = false;  // MDI child: OnShow ran since the last Show
    std::function<void()> quitModal_;
};

}  // namespace vcl
