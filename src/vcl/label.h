/*
 * Declares TLabel. Each setter stores its value and then reapplies it to the QLabel, so the
 * getters return the stored value rather than reading it back.
 */
#pragma once
// TLabel: a caption on a form; by default it sizes itself to its text.

#include "vcl/control.h"

#include <QLabel>

namespace vcl {

// Vertical placement of the text, merged with the horizontal alignment in ApplyAlignment.
enum TTextLayout { tlTop, tlCenter, tlBottom };

class TLabel : public QLabel, public TControl {
    Q_OBJECT
public:
    explicit TLabel(TComponent* owner);

    QString Caption() const { return text(); }
    void SetCaption(const QString& c);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool a);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment a);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout l);
    // Transparency is the inverse of autoFillBackground and has no field of its own.
    bool Transparent() const { return !autoFillBackground(); }
    void SetTransparent(bool t) { setAutoFillBackground(!t); }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void ApplyAlignment();
    void Fit();
    // On by default, so a new label fits its text on every caption change.
    bool autoSize_ = true;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
};

}  // namespace vcl
