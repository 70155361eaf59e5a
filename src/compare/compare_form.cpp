// The comparison window's design: the file boxes with their browse buttons,
// the display check boxes with the four buttons, and the browser control
// that shows the report, at their design places.
#include "compare/compare_form.h"

#include "core/edition.h"
#include "vcl/button.h"
#include "vcl/checkbox.h"
#include "vcl/edit.h"
#include "vcl/filedialogs.h"
#include "vcl/groupbox.h"
#include "vcl/label.h"
#include "vcl/webbrowser.h"

#include <QVBoxLayout>

using namespace vcl;
using core::tx;

namespace compare {

namespace {

template <class T>
T* Make(TComponent* owner, TControl* parent, const char* name, int left, int top, int width, int height) {
    auto* c = new T(owner);
    c->Name = QLatin1String(name);
    c->SetParent(parent);
    c->SetBounds(left, top, width, height);
    return c;
}

// The display boxes column by column, each from top to bottom: the order
// of the report's blocks.
struct BoxPlace {
    TCheckBox* TCompareForm::*member;
    const char* name;
};
const BoxPlace DisplayBoxPlaces[DisplayBoxCount] = {
    {&TCompareForm::chk_icnum, "chk_icnum"},         {&TCompareForm::chk_median, "chk_median"},
    {&TCompareForm::chk_position, "chk_position"},   {&TCompareForm::chk_fp, "chk_fp"},
    {&TCompareForm::chk_lannum, "chk_lannum"},       {&TCompareForm::chk_lanwidth, "chk_lanwidth"},
    {&TCompareForm::chk_grad, "chk_grad"},           {&TCompareForm::chk_fw, "chk_fw"},
    {&TCompareForm::chk_fg, "chk_fg"},               {&TCompareForm::chk_phf, "chk_phf"},
    {&TCompareForm::chk_pconflict, "chk_pconflict"}, {&TCompareForm::chk_tflow, "chk_tflow"},
    {&TCompareForm::chk_Vn, "chk_Vn"},               {&TCompareForm::chk_Vw, "chk_Vw"},
    {&TCompareForm::chk_V, "chk_V"},                 {&TCompareForm::chk_r, "chk_r"},
    {&TCompareForm::chk_fR, "chk_fR"},               {&TCompareForm::chk_C, "chk_C"},
    {&TCompareForm::chk_K, "chk_K"},                 {&TCompareForm::chk_KVw2, "chk_KVw2"},
    {&TCompareForm::chk_Cw, "chk_Cw"},               {&TCompareForm::chk_VC, "chk_VC"},
    {&TCompareForm::chk_LOS, "chk_LOS"},             {&TCompareForm::chk_tc, "chk_tc"},
    {&TCompareForm::chk_tvc, "chk_tvc"},             {&TCompareForm::chk_tLOS, "chk_tLOS"},
};
constexpr int BoxLefts[3] = {34, 202, 369};
constexpr int BoxRows = 9;
constexpr int BoxWidth = 160;
constexpr int BoxHeight = 17;

}  // namespace

TCompareForm::TCompareForm(TComponent* owner) : TForm(owner) {
    Name = QStringLiteral("CompareForm");
    CreateDesign();
}

TCompareForm::~TCompareForm() = default;

void TCompareForm::CreateDesign() {
    SetCaption(tx("compare.caption"));
    SetBounds(250, 216, 690, 770);

    // STEP 1: the case files.
    gbox_select_file = Make<TGroupBox>(this, this, "gbox_select_file", 8, 8, 665, 89);
    gbox_select_file->SetCaption(tx("compare.gbox_select_file"));
    struct CaseLabel {
        TLabel* TCompareForm::*member;
        const char* name;
        int left, width;
        TColor colour;
    };
    const CaseLabel labels[CaseCount] = {
        {&TCompareForm::Label1, "Label1", 64, 73, RGB(128, 0, 0)},
        {&TCompareForm::Label2, "Label2", 284, 81, RGB(0, 128, 192)},
        {&TCompareForm::Label3, "Label3", 495, 81, RGB(0, 128, 0)},
    };
    for (const CaseLabel& c : labels) {
        TLabel* l = Make<TLabel>(this, gbox_select_file, c.name, c.left, 24, c.width, 16);
        l->SetAutoSize(false);
        l->SetCaption(tx(QStringLiteral("compare.") + QLatin1String(c.name)));
        l->SetFontColor(c.colour);
        l->SetFontBold(true);
        l->SetFontSize(10);
        this->*c.member = l;
    }
    const int editLefts[CaseCount] = {32, 248, 462};
    const int browseLefts[CaseCount] = {156, 371, 584};
    TEdit** edits[CaseCount] = {&edt_File1, &edt_File2, &edt_File3};
    TButton** browsers[CaseCount] = {&btn_browser1, &btn_browser2, &btn_browser3};
    for (int k = 0; k < CaseCount; ++k) {
        const QByteArray n = QByteArray::number(k + 1);
        *edits[k] = Make<TEdit>(this, gbox_select_file, ("edt_File" + n).constData(), editLefts[k], 48, 113, 21);
        *browsers[k] =
            Make<TButton>(this, gbox_select_file, ("btn_browser" + n).constData(), browseLefts[k], 48, 49, 21);
        (*browsers[k])->SetCaption(tx("compare.browse"));
        Slots[k].FileBox = *edits[k];
        Slots[k].BrowseButton = *browsers[k];
    }
    btn_browser1->OnClick = [this](TObject* s) { btn_browser1Click(s); };
    btn_browser2->OnClick = [this](TObject* s) { btn_browser2Click(s); };
    btn_browser3->OnClick = [this](TObject* s) { btn_browser3Click(s); };

    // STEP 2: what to show, and the buttons.
    gbox_select_parameter = Make<TGroupBox>(this, this, "gbox_select_parameter", 8, 104, 665, 305);
    gbox_select_parameter->SetCaption(tx("compare.gbox_select_parameter"));
    for (int i = 0; i < DisplayBoxCount; ++i) {
        const BoxPlace& p = DisplayBoxPlaces[i];
        TCheckBox* box = Make<TCheckBox>(this, gbox_select_parameter, p.name, BoxLefts[i / BoxRows],
                                         22 + 30 * (i % BoxRows), BoxWidth, BoxHeight);
        box->SetCaption(tx(QStringLiteral("compare.") + QLatin1String(p.name)));
        this->*p.member = box;
        DisplayBoxes[i] = box;
    }
    btn_selectall = Make<TButton>(this, gbox_select_parameter, "btn_selectall", 552, 24, 89, 25);
    btn_selectall->SetCaption(tx("compare.btn_selectall"));
    btn_selectall->OnClick = [this](TObject* s) { btn_selectallClick(s); };
    btn_selectnone = Make<TButton>(this, gbox_select_parameter, "btn_selectnone", 552, 56, 89, 25);
    btn_selectnone->SetCaption(tx("compare.btn_selectnone"));
    btn_selectnone->OnClick = [this](TObject* s) { btn_selectnoneClick(s); };
    btn_compare = Make<TButton>(this, gbox_select_parameter, "btn_compare", 552, 88, 89, 25);
    btn_compare->SetCaption(tx("compare.btn_compare"));
    btn_compare->OnClick = [this](TObject* s) { btn_compareClick(s); };
    btn_Print = Make<TButton>(this, gbox_select_parameter, "btn_Print", 552, 122, 89, 25);
    btn_Print->SetCaption(tx("compare.btn_Print"));
    btn_Print->OnClick = [this](TObject* s) { btn_PrintClick(s); };

    // STEP 3: the report, in a browser control filling the box (made when
    // the window is first shown, see CreateBrowser).
    gbox_result = Make<TGroupBox>(this, this, "gbox_result", 8, 420, 665, 313);
    gbox_result->SetCaption(tx("compare.gbox_result"));
    auto* fill = new QVBoxLayout(gbox_result);
    fill->setContentsMargins(4, 4, 4, 4);

    OpenDialog = new TOpenDialog(this);
    OpenDialog->Name = QStringLiteral("OpenDialog");
    OpenDialog->DefaultExt = QStringLiteral("ROF");
    OpenDialog->Filter = tx("compare.openFilter");
    OpenDialog->Options = TOpenOptions(ofHideReadOnly) | ofPathMustExist | ofFileMustExist | ofEnableSizing;
}

void TCompareForm::CreateBrowser() {
    // The first browser control of a run starts the web engine and its
    // helper processes, which would hold up the program's start by as much
    // as the rest of it. The window is made at start-up but seen only on
    // the Compare command, so its control waits for the first showing; it
    // is blank then, as it would have been since start-up.
    if (WebBrowser1) return;
    WebBrowser1 = new TWebBrowser(this);
    WebBrowser1->Name = QStringLiteral("WebBrowser1");
    gbox_result->layout()->addWidget(WebBrowser1);
}

void TCompareForm::showEvent(QShowEvent* e) {
    CreateBrowser();
    TForm::showEvent(e);
}

void TCompareForm::btn_selectallClick(TObject*) {
    for (TCheckBox* box : DisplayBoxes) box->SetChecked(true);
}

void TCompareForm::btn_selectnoneClick(TObject*) {
    for (TCheckBox* box : DisplayBoxes) box->SetChecked(false);
}

DisplayTicks TCompareForm::Ticks() const {
    DisplayTicks ticks{};
    for (int i = 0; i < DisplayBoxCount; ++i) ticks[i] = DisplayBoxes[i]->Checked();
    return ticks;
}

ChosenCases TCompareForm::Chosen() const {
    ChosenCases chosen{};
    for (int k = 0; k < CaseCount; ++k) chosen[k] = !Slots[k].FileBox->Text().isEmpty();
    return chosen;
}

}  // namespace compare
