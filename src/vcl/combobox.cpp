/*
 * Wraps QComboBox so that only user actions, picking an entry or typing, raise OnChange, and runs
 * keys through the form's preview and the box's handlers.
 */
#include "vcl/combobox.h"

#include "vcl/accessible.h"
#include "vcl/application.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace vcl {

TComboBox::TComboBox(TComponent* owner, TComboBoxStyle style) : QComboBox(), TControl(owner, this) {
    InstallAccessibleInterfaces();
    setEditable(style == csDropDown);
    setInsertPolicy(QComboBox::NoInsert);
    // The activated signal comes only from the user picking an entry.
    connect(this, QOverload<int>::of(&QComboBox::activated), this, [this](int) {
        SafeCall([&] { if (OnChange) OnChange(this); });
    });
    // Only an editable box has a line edit; textEdited ignores programmatic setEditText.
    if (lineEdit()) {
        connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString&) {
            SafeCall([&] { if (OnChange) OnChange(this); });
        });
    }
}

QStringList TComboBox::Items() const {
    QStringList l;
    for (int i = 0; i < count(); ++i) l << itemText(i);
    return l;
}

void TComboBox::SetItems(const QStringList& items) {
    clear();
    addItems(items);
    // Leaves no entry selected after refilling.
    setCurrentIndex(-1);
}

void TComboBox::SetItemIndex(int i) { setCurrentIndex(i); }

void TComboBox::SetText(const QString& t) {
    if (isEditable()) {
        setEditText(t);
    } else {
        // Text not in the list gives index -1, clearing the selection.
        setCurrentIndex(findText(t));
    }
}

void TComboBox::keyPressEvent(QKeyEvent* e) {
    QPointer<TComboBox> alive(this);
    if (DispatchKeyDown(e, OnKeyDown)) return;
    if (OnKeyPress && !e->text().isEmpty()) {
        QChar key = e->text().at(0);
        SafeCall([&] { OnKeyPress(this, key); });
        // Stops when the handler destroyed the box or cleared the key, so Qt never sees a
        // swallowed key.
        if (!alive || key.isNull()) return;
    }
    QComboBox::keyPressEvent(e);
}

}  // namespace vcl
