#pragma once
// TOpenDialog and TSaveDialog: the file dialogs, run through the dialog
// service. Filter is "Name|pattern|Name|pattern..."; FilterIndex counts
// from 1. A chosen name without an extension gets DefaultExt.

#include "vcl/component.h"

#include <QFlags>
#include <QString>

namespace vcl {

enum class TOpenOption {
    ofHideReadOnly = 1, ofOverwritePrompt = 2, ofPathMustExist = 4, ofFileMustExist = 8,
    ofEnableSizing = 16
};
using TOpenOptions = QFlags<TOpenOption>;
constexpr TOpenOption ofHideReadOnly = TOpenOption::ofHideReadOnly;
constexpr TOpenOption ofOverwritePrompt = TOpenOption::ofOverwritePrompt;
constexpr TOpenOption ofPathMustExist = TOpenOption::ofPathMustExist;
constexpr TOpenOption ofFileMustExist = TOpenOption::ofFileMustExist;
constexpr TOpenOption ofEnableSizing = TOpenOption::ofEnableSizing;

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* owner) : TComponent(owner) {}

    QString Filter;
    QString DefaultExt;
    TOpenOptions Options;
    QString FileName;
    QString InitialDir;
    QString Title;
    int FilterIndex = 1;

    // True when the user chose a file (FileName and FilterIndex then hold it).
    bool Execute();

protected:
    virtual bool IsSave() const { return false; }
};

class TSaveDialog : public TOpenDialog {
public:
    explicit TSaveDialog(TComponent* owner) : TOpenDialog(owner) {}

protected:
    bool IsSave() const override { return true; }
};

// "Name|*.a|Other|*.b;*.c" as Qt's name filters ("Name (*.a)", ...).
QStringList ToQtNameFilters(const QString& filter);

}  // namespace vcl
