#pragma once
// TUpDown: a pair of arrow buttons bound to an edit box (its Associate). The
// position is the number in the box: reading Position reads the box's text,
// and each step writes the new position into the box before OnClick runs.

#include "vcl/control.h"

#include <QWidget>

class QToolButton;

namespace vcl {

class TEdit;

enum TUDBtnType { btNext, btPrev };
using TUDClickEvent = std::function<void(TObject* Sender, TUDBtnType Button)>;

class TUpDown : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TUpDown(TComponent* owner);
    ~TUpDown() override;

    TEdit* Associate() const { return associate_; }
    // Binds the box: the arrows sit against its right edge, the box shows the
    // position, and the Up and Down keys in the box step as the arrows do.
    void SetAssociate(TEdit* edit);

    int Min() const { return min_; }
    void SetMin(int v) { min_ = v; }
    int Max() const { return max_; }
    void SetMax(int v) { max_ = v; }
    int Increment() const { return increment_; }
    void SetIncrement(int v) { increment_ = v; }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool w) { wrap_ = w; }
    bool ArrowKeys() const { return arrowKeys_; }
    void SetArrowKeys(bool a) { arrowKeys_ = a; }

    // The number in the box when it holds a whole number within Min..Max,
    // otherwise the last position the control knew.
    int Position() const;
    // Writes the position (kept within Min..Max) into the box.
    void SetPosition(int p);

    // One step as a click on an arrow does. A step that cannot move (at a
    // limit without Wrap) changes nothing and raises no OnClick.
    void Step(TUDBtnType button);

    TUDClickEvent OnClick;  // after each step, the box already updated

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Reposition();
    TEdit* associate_ = nullptr;
    QToolButton* up_;
    QToolButton* down_;
    int min_ = 0, max_ = 100, increment_ = 1;
    mutable int position_ = 0;
    bool wrap_ = false;
    bool arrowKeys_ = true;
};

}  // namespace vcl
