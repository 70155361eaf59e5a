#pragma once
// TControl: what every visible control has, on top of its Qt widget. A
// control class derives from its Qt widget and from TControl, e.g.
// class TEdit : public QLineEdit, public TControl.

#include "vcl/component.h"

#include <QWidget>
#include <functional>

class QKeyEvent;
class QFocusEvent;

namespace vcl {

class TForm;

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, WORD& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, QChar& Key)>;
enum TMouseButton { mbLeft, mbRight, mbMiddle };
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;

// The form a widget sits on (nearest TForm up its parents), or nullptr.
TForm* FormOf(QWidget* w);

class TControl : public TComponent {
public:
    TControl(TComponent* owner, QWidget* self);

    QWidget* Widget() const { return self_; }
    // Where controls placed on this one live (a form's client area, a
    // scroll box's contents); the widget itself for most controls.
    virtual QWidget* ClientWidget() const { return self_; }

    TControl* Parent() const;
    void SetParent(TControl* parent);
    TForm* ParentForm() const;

    int Left() const { return self_->x(); }
    int Top() const { return self_->y(); }
    int Width() const { return self_->width(); }
    int Height() const { return self_->height(); }
    void SetLeft(int v) { self_->move(v, self_->y()); }
    void SetTop(int v) { self_->move(self_->x(), v); }
    void SetWidth(int v) { self_->resize(v, self_->height()); }
    void SetHeight(int v) { self_->resize(self_->width(), v); }
    void SetBounds(int left, int top, int width, int height);

    // The control's own flag, whatever its parents show.
    bool Visible() const { return !self_->isHidden(); }
    void SetVisible(bool v) { self_->setVisible(v); }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // The control's own flag, as Visible is, whatever its parents say.
    bool Enabled() const { return !self_->testAttribute(Qt::WA_ForceDisabled); }
    void SetEnabled(bool v) { self_->setEnabled(v); }

    TColor Color() const { return color_; }
    void SetColor(TColor c);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor c);
    int FontSize() const;
    void SetFontSize(int points);
    bool FontBold() const;
    void SetFontBold(bool bold);
    QString FontName() const;
    void SetFontName(const QString& family);

    // "short|long"; the short part is the tooltip, the long part goes to
    // the application's hint (status bar). One text without "|" is both.
    QString Hint() const { return hint_; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool show);

    bool Focused() const { return self_->hasFocus(); }
    bool CanFocus() const;
    void SetFocus();

    TNotifyEvent OnClick;
    TMouseEvent OnMouseUp;

protected:
    // Which palette role the control's Color paints.
    virtual QPalette::ColorRole ColorRole() const { return QPalette::Window; }
    // Runs the form's key preview and the control's OnKeyDown for a key
    // press; true when a handler swallowed the key (set it to 0) or the
    // control was freed by the handler.
    bool DispatchKeyDown(QKeyEvent* e, const TKeyEvent& handler);
    // OnExit is due when the focus moved to another control of the same
    // form, not when the whole window lost it.
    static bool IsExitFocusChange(QFocusEvent* e, QWidget* self);
    void FireMouseUp(QMouseEvent* e);

private:
    void ApplyToolTip();
    QWidget* self_;
    TColor color_ = clDefault;
    TColor fontColor_ = clWindowText;
    QString hint_;
    bool showHint_ = false;
};

}  // namespace vcl
