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
// shortcut is the key, or nullptr. enabled tells whether the item can run:
// it and every menu it lies in are enabled.
QAction* FindShortcut(const QList<QAction*>& actions, const QKeySequence& key, bool& enabled) {
    for (QAction* a : actions) {
        if (!a->isVisible() || a->isSeparator()) continue;
        if (a->menu()) {
            if (QAction* found = FindShortcut(a->menu()->actions(), key, enabled)) {
                enabled = enabled && a->isEnabled();
                return found;
            }
        } else if (a->shortcuts().contains(key)) {
            enabled = a->isEnabled();
            return a;
        }
    }
    return nullptr;
}

class ChildShortcutRouter : public QObject {
public:
    explicit ChildShortcutRouter(TForm* frame) : QObject(frame), frame_(frame), area_(frame->MdiArea()) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
        // The key goes first to the focus widget; the copies handed on to
        // its parents or to the items inside it (Qt WebEngine's input item,
        // built without type information) are left alone. The receiver is
        // only compared, never called, so objects of other libraries are
        // never asked anything.
        QWidget* focus = QApplication::focusWidget();
        if (!area_ || !focus || o != focus || !InsideChild(focus)) return false;
        auto* key = static_cast<QKeyEvent*>(e);
        const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
        bool enabled = false;
        QAction* item = FindShortcut(frame_->menuBar()->actions(), pressed, enabled);
        // An item that cannot run leaves the key to the control: Ctrl+C after
        // a selection made with the keyboard (Copy is enabled only by a
        // click) copies from the box itself.
        if (!item || !enabled) return false;
        // Overriding the shortcut sends the key here as a key press, which
        // runs the item instead of the control.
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
