#pragma once
// TGroupBox and TPanel: containers that hold controls at fixed places.

#include "vcl/control.h"

#include <QFrame>
#include <QGroupBox>

namespace vcl {

class TGroupBox : public QGroupBox, public TControl {
    Q_OBJECT
public:
    explicit TGroupBox(TComponent* owner);
    QString Caption() const { return title(); }
    void SetCaption(const QString& c) { setTitle(c); }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
};

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
// Keeps w along an edge of its parent widget (or filling it).
void AlignToParent(QWidget* w, TAlign align);

enum TPanelBevel { bvNone, bvLowered, bvRaised };

class TPanel : public QFrame, public TControl {
    Q_OBJECT
public:
    explicit TPanel(TComponent* owner);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& c);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    void SetBevelOuter(TPanelBevel b);
    // Keeps the panel along an edge of its parent (or filling it).
    TAlign Align() const { return align_; }
    void SetAlign(TAlign a);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Realign();
    QString caption_;
    TAlignment alignment_ = taCenter;
    TAlign align_ = alNone;
};

}  // namespace vcl
