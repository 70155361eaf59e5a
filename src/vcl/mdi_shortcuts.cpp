#include "vcl/mdi_shortcuts.h"

#include "vcl/form.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

namespace vcl {

namespace {

// The visible, non-separator item of the menu bar (submenus included) whose
// shortcut is the key, or nullptr.
QAction* FindShortcut(const QList<QAction*>& actions, const QKeySequence& key) {
    for (QAction* a : actions) {
        if (!a->isVisible() || a->isSeparator()) continue;
        if (a->menu()) {
            if (QAction* found = FindShortcut(a->menu()->actions(), key)) return found;
        } else if (a->shortcuts().contains(key)) {
            return a;
        }
    }
    return nullptr;
}

// The application's event filter sees the objects of every library. Qt
// WebEngine's input item (RenderWidgetHostViewQtDelegateItem) is built
// without RTTI, so UBSan's vptr check cannot tell its type and reports any
// member call on it; this call needs nothing beyond QObject itself.
__attribute__((no_sanitize("vptr"))) bool IsWidget(const QObject* o) { return o->isWidgetType(); }

class ChildShortcutRouter : public QObject {
public:
    explicit ChildShortcutRouter(TForm* frame) : QObject(frame), frame_(frame), area_(frame->MdiArea()) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
        if (!area_ || !IsWidget(o) || !InsideChild(static_cast<QWidget*>(o))) return false;
        auto* key = static_cast<QKeyEvent*>(e);
        const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
        QAction* item = FindShortcut(frame_->menuBar()->actions(), pressed);
        if (!item) return false;
        // Overriding the shortcut sends the key here as a key press, which
        // runs the item (nothing when it is disabled) instead of the control.
        e->accept();
        if (e->type() == QEvent::KeyPress && (!key->isAutoRepeat() || item->autoRepeat())) item->trigger();
        return true;
    }

private:
    // A widget of one of the frame's children, not of a separate window.
    bool InsideChild(QWidget* w) const {
        for (; w; w = w->parentWidget()) {
            if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub->mdiArea() == area_;
            if (w->isWindow()) return false;
        }
        return false;
    }
    TForm* frame_;
    QPointer<QMdiArea> area_;  // gone first while the frame is destroyed
};

}  // namespace

void RouteChildShortcutsToMenu(TForm* frame) {
    if (frame && frame->MdiArea()) new ChildShortcutRouter(frame);
}

}  // namespace vcl
