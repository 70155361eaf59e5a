#pragma once
// TStartForm: the start dialog (unit SttForm). Offered once, when the frame
// is first drawn: begin a new project or open a project file. The choice is
// handed to the frame's New and Open commands; an Open that is cancelled or
// refused brings the dialog back.

#include "vcl/bitbtn.h"
#include "vcl/form.h"
#include "vcl/listbox.h"
#include "vcl/radiogroup.h"

#include <functional>

namespace frame {

using vcl::TObject;

class TStartForm : public vcl::TForm {
    Q_OBJECT
public:
    explicit TStartForm(vcl::TComponent* owner);
    ~TStartForm() override;

    int Choice = 0;    // 0: new project, 1: open a project file
    int OpenedOk = 0;  // written by the frame's Open: 1 when a file went to the reader

    vcl::TRadioGroup* radgro_open;
    vcl::TListBox* lit_files;
    vcl::TBitBtn* bbtn_ok;
    vcl::TBitBtn* bbtn_cancel;

    void FormShow(TObject* Sender);
    void radgro_openClick(TObject* Sender);
    void lit_filesClick(TObject* Sender);
    void lit_filesDblClick(TObject* Sender);
    void bbtn_okClick(TObject* Sender);
    void bbtn_cancelClick(TObject* Sender);
    void lit_filesMouseMove(TObject* Sender, vcl::TShiftState Shift, int X, int Y);

private:
    // The frame's Open from the dialog: closes it when a file went to the
    // reader, shows it again otherwise.
    void OpenProject(TObject* Sender);
    void RunHidden(const std::function<void()>& command);
};

// The one start dialog (nullptr until the entry point made it).
extern TStartForm* StartForm;

}  // namespace frame
