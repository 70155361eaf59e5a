#include "vcl/form.h"

#include "vcl/application.h"
#include "vcl/dialogs.h"
#include "vcl/mdi_shortcuts.h"
#include "vcl/menu.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

namespace vcl {

TForm::TForm(TComponent* owner, TFormStyle style) : QMainWindow(), TControl(owner, this), style_(style) {
    if (style_ == fsMDIForm) {
        auto* holder = new QWidget(this);
        frameLayout_ = new QVBoxLayout(holder);
        frameLayout_->setContentsMargins(0, 0, 0, 0);
        frameLayout_->setSpacing(0);
        mdiArea_ = new QMdiArea(holder);
        mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        // Qt's own way of keeping the active child maximised restores every
        // other maximised child when one is activated, and each restored
        // child is shown, activated and maximised again in turn: the work of
        // a new window grew with the windows already open. The children stay
        // as they are instead, and the newly active child is maximised here
        // when a maximised child is open, as Qt would do.
        mdiArea_->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
        frameLayout_->addWidget(mdiArea_, 1);
        setCentralWidget(holder);
        client_ = mdiArea_;
        // The frame's own paint is the paint of the area behind the children.
        mdiArea_->viewport()->installEventFilter(this);
        RouteChildShortcutsToMenu(this);
        connect(mdiArea_, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* w) {
            // Only a change of the active child the user asked for: Tile and
            // Cascade restore the children one by one, which activates them.
            const bool changed = w != lastActive_;
            lastActive_ = w;
            if (w && changed && !arranging_ && !w->isMaximized()) {
                const auto list = mdiArea_->subWindowList();
                if (std::any_of(list.cbegin(), list.cend(), [w](QMdiSubWindow* other) {
                        return other != w && other->isVisible() && other->isMaximized();
                    }))
                    w->showMaximized();
            }
            RebuildMenuBar();
            if (!w) return;
            if (auto* child = dynamic_cast<TForm*>(w->widget()))
                SafeCall([&] { if (child->OnActivate) child->OnActivate(child); });
        });
    } else {
        client_ = new QWidget(this);
        setCentralWidget(client_);
        client_->installEventFilter(this);
    }
    setAttribute(Qt::WA_DeleteOnClose, false);
}

TForm::~TForm() {
    // Closing the window on the way down activates and deactivates children;
    // nothing of this form may answer that any more.
    if (mdiArea_) {
        mdiArea_->disconnect(this);
        mdiArea_->viewport()->removeEventFilter(this);
    }
    // Owned components go first, while the window they sit on still exists.
    DestroyComponents();
    if (Application && Application->MainForm == this) Application->MainForm = nullptr;
}

void TForm::SetMenu(TMainMenu* menu) {
    menu_ = menu;
    if (style_ == fsMDIChild) {
        TForm* frame = Application ? Application->MainForm : nullptr;
        if (frame && frame->ActiveMDIChild() == this) frame->RebuildMenuBar();
        return;
    }
    RebuildMenuBar();
}

void TForm::RebuildMenuBar() {
    if (style_ == fsMDIChild) return;
    TForm* child = ActiveMDIChild();
    BuildMenuBar(menuBar(), menu_, child ? child->menu_ : nullptr);
}

void TForm::SetWindowMenu(TMenuItem* item) {
    windowMenu_ = item;
    if (item) AttachWindowList(item, this);
}

void TForm::AddTopBar(TControl* bar) {
    if (!frameLayout_) return;
    frameLayout_->insertWidget(frameLayout_->count() - 1, bar->Widget());
}

int TForm::ClientWidth() const { return client_->width(); }
int TForm::ClientHeight() const { return client_->height(); }

void TForm::SetClientSize(int width, int height) {
    // Before the first showing the client area has not been laid out yet.
    if (layout()) layout()->activate();
    const QSize extra = size() - client_->size();
    resize(width + extra.width(), height + extra.height());
    if (layout()) {
        layout()->invalidate();
        layout()->activate();
    }
}

TWindowState TForm::WindowState() const {
    const QWidget* w = subWindow_ ? static_cast<const QWidget*>(subWindow_) : this;
    if (w->isMinimized()) return wsMinimized;
    if (w->isMaximized()) return wsMaximized;
    return wsNormal;
}

void TForm::SetWindowState(TWindowState s) {
    QWidget* w = subWindow_ ? static_cast<QWidget*>(subWindow_) : this;
    if (s == wsMinimized) w->showMinimized();
    else if (s == wsMaximized) w->showMaximized();
    else w->showNormal();
}

void TForm::AttachToFrame() {
    if (subWindow_ || style_ != fsMDIChild) return;
    TForm* frame = Application ? Application->MainForm : nullptr;
    if (!frame || !frame->MdiArea()) return;
    const QSize designed = size();
    subWindow_ = frame->MdiArea()->addSubWindow(this);
    subWindow_->setAttribute(Qt::WA_DeleteOnClose, true);
    PlaceAsNewChild(designed);
}

void TForm::Show() {
    if (style_ == fsMDIChild) {
        AttachToFrame();
        if (subWindow_) {
            QMainWindow::show();
            subWindow_->show();
            subWindow_->widget()->setFocus();
            if (QMdiArea* area = subWindow_->mdiArea()) area->setActiveSubWindow(subWindow_);
            return;
        }
    }
    QMainWindow::show();
    raise();
    activateWindow();
}

void TForm::Hide() {
    shownAsChild_ = false;
    if (subWindow_) subWindow_->hide();
    QMainWindow::hide();
}

bool TForm::Close() {
    QPointer<TForm> self(this);
    if (subWindow_) {
        QPointer<QMdiSubWindow> sub(subWindow_);
        sub->close();
        return !self || !sub || sub->isHidden();
    }
    QMainWindow::close();
    return !self || isHidden();
}

void TForm::Release() {
    if (subWindow_) subWindow_->deleteLater();
    else deleteLater();
}

TCloseAction TForm::RunCloseProtocol() {
    bool canClose = true;
    SafeCall([&] { if (OnCloseQuery) OnCloseQuery(this, canClose); });
    if (!canClose) return caNone;
    TCloseAction action = style_ == fsMDIChild ? caMinimize : caHide;
    if (Application && Application->MainForm == this) action = caFree;
    SafeCall([&] { if (OnClose) OnClose(this, action); });
    return action;
}

void TForm::closeEvent(QCloseEvent* e) {
    QPointer<TForm> self(this);
    const TCloseAction action = RunCloseProtocol();
    if (!self) return;
    if (inModalLoop_ && action != caNone) {
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        e->ignore();
        if (quitModal_) quitModal_();
        return;
    }
    switch (action) {
        case caNone:
            e->ignore();
            break;
        case caHide:
            e->ignore();
            Hide();
            break;
        case caMinimize:
            e->ignore();
            SetWindowState(wsMinimized);
            break;
        case caFree:
            if (Application && Application->MainForm == this) {
                e->accept();
                Application->Terminate();
            } else if (subWindow_) {
                e->accept();  // the MDI frame window frees itself and us
            } else {
                e->accept();
                deleteLater();
            }
            break;
    }
}

int TForm::ShowModal() {
    DialogRequest r;
    r.kind = DialogKind::Modal;
    r.caption = Caption();
    r.form = this;
    r.showReal = [](const DialogRequest& req) {
        TForm* f = req.form;
        DialogAnswer a;
        QEventLoop loop;
        f->modalResult_ = mrNone;
        f->inModalLoop_ = true;
        f->quitModal_ = [&loop] { loop.quit(); };
        f->setWindowModality(Qt::ApplicationModal);
        f->QMainWindow::show();
        f->raise();
        f->activateWindow();
        QPointer<TForm> alive(f);
        if (f->modalResult_ == mrNone) loop.exec();
        if (alive) {
            f->inModalLoop_ = false;
            f->quitModal_ = nullptr;
            f->QMainWindow::hide();
            f->setWindowModality(Qt::NonModal);
            a.result = f->modalResult_;
        }
        return a;
    };
    return Dialogs().Run(r).result;
}

void TForm::SetModalResult(int r) {
    modalResult_ = r;
    if (r != mrNone && inModalLoop_ && quitModal_) quitModal_();
}

void TForm::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The MDI frame window hides and shows its child whenever it restores,
    // maximises or minimises it; the form only becomes visible through Show.
    if (style_ == fsMDIChild) {
        if (shownAsChild_) return;
        shownAsChild_ = true;
    }
    SafeCall([&] { if (OnShow) OnShow(this); });
}

void TForm::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    SafeCall([&] { if (OnResize) OnResize(this); });
}

bool TForm::event(QEvent* e) {
    // The base class may delete the form (the deferred delete of a close
    // with caFree): nothing of it may be read after, not even its members.
    const QEvent::Type type = e->type();
    QPointer<TForm> alive(this);
    const bool r = QMainWindow::event(e);
    if (!alive) return r;
    if (!subWindow_ && style_ != fsMDIChild) {
        if (type == QEvent::WindowActivate)
            SafeCall([&] { if (OnActivate) OnActivate(this); });
        else if (type == QEvent::WindowDeactivate)
            SafeCall([&] { if (OnDeactivate) OnDeactivate(this); });
    }
    return r;
}

bool TForm::eventFilter(QObject* o, QEvent* e) {
    // OnPaint runs after the paint, from the event loop: a handler may show
    // a dialog, which must not happen inside a paint event.
    const bool clientArea = o == client_ || (mdiArea_ && o == mdiArea_->viewport());
    if (clientArea && e->type() == QEvent::Paint && OnPaint && !paintPending_) {
        paintPending_ = true;
        QTimer::singleShot(0, this, [this] {
            paintPending_ = false;
            SafeCall([&] { if (OnPaint) OnPaint(this); });
        });
    }
    return QMainWindow::eventFilter(o, e);
}

int TForm::MDIChildCount() const {
    if (!mdiArea_) return 0;
    int n = 0;
    for (QMdiSubWindow* w : mdiArea_->subWindowList())
        if (dynamic_cast<TForm*>(w->widget())) ++n;
    return n;
}

TForm* TForm::MDIChildren(int i) const {
    if (!mdiArea_) return nullptr;
    int n = 0;
    // Most recently activated first, as the platform numbers them.
    const auto list = mdiArea_->subWindowList(QMdiArea::ActivationHistoryOrder);
    for (int k = list.size() - 1; k >= 0; --k) {
        if (auto* f = dynamic_cast<TForm*>(list[k]->widget())) {
            if (n == i) return f;
            ++n;
        }
    }
    return nullptr;
}

TForm* TForm::ActiveMDIChild() const {
    if (!mdiArea_) return nullptr;
    QMdiSubWindow* w = mdiArea_->currentSubWindow();
    return w ? dynamic_cast<TForm*>(w->widget()) : nullptr;
}

void TForm::Next() {
    if (mdiArea_) mdiArea_->activateNextSubWindow();
}

}  // namespace vcl
