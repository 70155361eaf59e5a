#pragma once
// TAboutBox: the About box (unit AboutForm): the institute, the product, the
// product's web address and the update record. Shown modally by the analysis
// window's Help menu.

#include "vcl/button.h"
#include "vcl/form.h"
#include "vcl/groupbox.h"
#include "vcl/image.h"
#include "vcl/label.h"
#include "vcl/memo.h"

namespace frame {

using vcl::TObject;

class TAboutBox : public vcl::TForm {
    Q_OBJECT
public:
    explicit TAboutBox(vcl::TComponent* owner);
    ~TAboutBox() override;

    vcl::TButton* OKButton;
    vcl::TPanel* Panel1;
    vcl::TImage* ProgramIcon;
    vcl::TLabel* ProductName;
    vcl::TLabel* Version;
    vcl::TLabel* Comments;
    vcl::TGroupBox* gbox_update;
    vcl::TImage* Image1;
    vcl::TMemo* Memo_update;

    void OKButtonClick(TObject* Sender);
    void CommentsClick(TObject* Sender);

    // Where the box's picture is looked for: the program's folder first,
    // then the working folder; empty when neither holds it.
    static QString PicturePath();
};

// The one About box (nullptr until the entry point made it).
extern TAboutBox* AboutBox;

}  // namespace frame
