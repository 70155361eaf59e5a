#pragma once
// TEdit: a one-line edit box with the class library's modified flag, undo
// and clipboard operations and key, exit and change events.

#include "vcl/control.h"

#include <QLineEdit>

namespace vcl {

enum TImeMode { imDisable, imClose, imOpen, imDontCare, imSAlpha, imAlpha, imHira, imSKata, imKata, imChinese, imSHanguel, imHanguel };

class TEdit : public QLineEdit, public TControl {
    Q_OBJECT
public:
    explicit TEdit(TComponent* owner);

    QString Text() const { return text(); }
    // Setting the text from the program clears the modified flag, as the
    // platform's edit box does.
    void SetText(const QString& t) { setText(t); }
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int n);  // 0: no limit
    bool Modified() const { return isModified(); }
    void SetModified(bool m) { setModified(m); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool r) { setReadOnly(r); }

    int SelStart() const;
    int SelLength() const;
    QString SelText() const { return selectedText(); }
    void SelectAll() { selectAll(); }
    void Clear() { clear(); }
    bool CanUndo() const { return isUndoAvailable(); }
    // Takes back the box's last edit. Like the platform's edit box, a box
    // whose text the undo changed stays modified, so the next key typed
    // there counts as a change again.
    void Undo();
    void CutToClipboard() { cut(); }
    void CopyToClipboard() { copy(); }
    void PasteFromClipboard() { paste(); }

    // Input method wanted on this box; kept on the control and passed on
    // to Qt as input hints.
    TImeMode ImeMode() const { return imeMode_; }
    void SetImeMode(TImeMode m);
    QString ImeName() const { return imeName_; }
    void SetImeName(const QString& n) { imeName_ = n; }

    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TNotifyEvent OnExit;
    TNotifyEvent OnEnter;
    TNotifyEvent OnChange;

protected:
    QPalette::ColorRole ColorRole() const override { return QPalette::Base; }
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    int maxLength_ = 0;
    TImeMode imeMode_ = imDontCare;
    QString imeName_;
};

}  // namespace vcl
