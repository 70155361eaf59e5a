#pragma once
// TComboBox: a drop-down list (or an edit with a list). OnChange comes only
// when the user picks an entry or edits the text, never when the program
// sets ItemIndex.

#include "vcl/control.h"

#include <QComboBox>
#include <QStringList>

namespace vcl {

enum TComboBoxStyle { csDropDown, csDropDownList };

class TComboBox : public QComboBox, public TControl {
    Q_OBJECT
public:
    explicit TComboBox(TComponent* owner, TComboBoxStyle style = csDropDownList);

    QStringList Items() const;
    void SetItems(const QStringList& items);
    void AddItem(const QString& item) { addItem(item); }
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int i);
    QString Text() const { return currentText(); }
    void SetText(const QString& t);

    // The input method asked for on this box (kept; the platform picks it).
    QString ImeName() const { return imeName_; }
    void SetImeName(const QString& n) { imeName_ = n; }
    TNotifyEvent OnChange;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    QString imeName_;
};

}  // namespace vcl
