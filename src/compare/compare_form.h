#pragma once
// TCompareForm (unit Compare): the comparison window. Three case slots, each
// with a file box and a browse button that reads a project file into the
// slot; 26 display check boxes that choose the report's blocks; the buttons
// that tick all or none of them, write the comparison report and print it;
// and the window's own browser control that shows the report, made when the
// window is first shown. Created once at start-up (roundabout edition only)
// and shown modally by the frame's Compare command; it keeps its files,
// slots, ticks and report between showings.

#include "compare/case_slot.h"
#include "compare/compare_report.h"
#include "vcl/form.h"

#include <QString>
#include <array>

namespace vcl {
class TButton;
class TCheckBox;
class TEdit;
class TGroupBox;
class TLabel;
class TOpenDialog;
class TWebBrowser;
}  // namespace vcl

namespace compare {

using vcl::TObject;

class TCompareForm : public vcl::TForm {
    Q_OBJECT
public:
    // Builds the form from its design; the slots' texts start empty.
    explicit TCompareForm(vcl::TComponent* owner);
    ~TCompareForm() override;

    // --- design ---
    vcl::TGroupBox* gbox_select_file;
    vcl::TLabel *Label1, *Label2, *Label3;
    vcl::TEdit *edt_File1, *edt_File2, *edt_File3;
    vcl::TButton *btn_browser1, *btn_browser2, *btn_browser3;
    vcl::TGroupBox* gbox_select_parameter;
    vcl::TButton *btn_selectall, *btn_selectnone, *btn_compare, *btn_Print;
    vcl::TGroupBox* gbox_result;
    // Made when the window is first shown (nullptr until then).
    vcl::TWebBrowser* WebBrowser1 = nullptr;
    vcl::TOpenDialog* OpenDialog;
    vcl::TCheckBox *chk_icnum, *chk_median, *chk_position, *chk_fp, *chk_lannum, *chk_lanwidth, *chk_grad,
        *chk_fw, *chk_fg, *chk_phf, *chk_pconflict, *chk_tflow, *chk_Vn, *chk_Vw, *chk_V, *chk_r, *chk_fR,
        *chk_C, *chk_K, *chk_KVw2, *chk_Cw, *chk_VC, *chk_LOS, *chk_tc, *chk_tvc, *chk_tLOS;
    // The same boxes in the order of the report's blocks.
    std::array<vcl::TCheckBox*, DisplayBoxCount> DisplayBoxes{};

    // --- state ---
    // Slots 1, 2 and 3 are Slots[0], [1] and [2].
    CaseSlots Slots;
    // The latest comparison report (empty until the first comparison).
    QString ReportFileName;

    // --- handlers ---
    void btn_browser1Click(TObject* Sender);
    void btn_browser2Click(TObject* Sender);
    void btn_browser3Click(TObject* Sender);
    void btn_selectallClick(TObject* Sender);
    void btn_selectnoneClick(TObject* Sender);
    void btn_compareClick(TObject* Sender);
    void btn_PrintClick(TObject* Sender);

    // Reads the project file at path into slot 1, 2 or 3 (roundabout order,
    // the file's own leg count). 1 when the file was read, 0 when it cannot
    // be opened (after the error message; the slot unchanged). A leg count
    // that is not a number throws EConvertError after the slot's header
    // fields are set; a file read only in part is read as far as it goes
    // and then named in a warning.
    int ReadCaseFile(int slot, const QString& path);
    static int MaxLegCount(QString legs1, QString legs2, QString legs3);

    // Ticks of the display boxes, in block order.
    DisplayTicks Ticks() const;
    // Whether slot 1, 2, 3 is chosen (its file box is not empty).
    ChosenCases Chosen() const;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void CreateDesign();
    void CreateBrowser();
    void BrowseFor(int slot);
};

}  // namespace compare
