#pragma once
// TMemo: a multi-line edit box. Lines are the text split at line breaks; as
// in the class library, a last empty line (text ending in a line break) is
// not counted.

#include "vcl/control.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace vcl {

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public QPlainTextEdit, public TControl {
    Q_OBJECT
public:
    explicit TMemo(TComponent* owner);

    QString Text() const { return toPlainText(); }
    void SetText(const QString& t);
    QStringList Lines() const;
    void SetLines(const QStringList& lines);
    void AddLine(const QString& line);
    void Clear() { clear(); }

    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool r) { setReadOnly(r); }
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle s);
    bool WordWrap() const { return lineWrapMode() != NoWrap; }
    void SetWordWrap(bool w);
    bool Modified() const { return document()->isModified(); }
    void SetModified(bool m) { document()->setModified(m); }

    TNotifyEvent OnChange;
    TKeyEvent OnKeyDown;
    TNotifyEvent OnExit;

protected:
    QPalette::ColorRole ColorRole() const override { return QPalette::Base; }
    void keyPressEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void ApplyScrollBars();
    TScrollStyle scrollBars_ = ssNone;
};

}  // namespace vcl
