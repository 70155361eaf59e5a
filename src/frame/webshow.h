#pragma once
// TWebshow: a browser window (unit WebForm). An MDI child of the frame that
// shows a folder or a web page in the browser control; the frame's browser
// tool bar and address box drive whichever browser window is active.

#include "vcl/form.h"
#include "vcl/webbrowser.h"

namespace frame {

using vcl::TObject;

class TWebshow : public vcl::TForm {
    Q_OBJECT
public:
    // Builds the window from its design, runs FormCreate and shows it as the
    // active child of the frame.
    explicit TWebshow(vcl::TComponent* owner);

    vcl::TWebBrowser* CWebbrow;

    void FormCreate(TObject* Sender);
    void FormActivate(TObject* Sender);
    void FormClose(TObject* Sender, vcl::TCloseAction& Action);
    // A navigation of the control has completed: the address box and status
    // panel 0 show where the window now is.
    void CWebbrowNavigateComplete2(TObject* Sender);
};

}  // namespace frame
