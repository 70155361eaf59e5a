// The analysis window's design-time controls: the window's areas, the
// project-data panel and the geometry box, at their design places.
#include "analysis/chiform.h"
#include "analysis/chiform_build.h"
#include "core/edition.h"
#include "vcl/button.h"
#include "vcl/checkbox.h"
#include "vcl/combobox.h"
#include "vcl/datetimepicker.h"
#include "vcl/edit.h"
#include "vcl/groupbox.h"
#include "vcl/image.h"
#include "vcl/label.h"
#include "vcl/pagecontrol.h"
#include "vcl/scrollbox.h"
#include "vcl/splitter.h"
#include "vcl/statusbar.h"
#include "vcl/updown.h"

using namespace vcl;
using core::tx;
using analysis::build::Title;
using analysis::build::Make;

namespace analysis {

namespace {
// Height of sbox_main and of the window's own status bar.
constexpr int MainBoxHeight = 553;
constexpr int StatusBarHeight = 19;
constexpr int SplitterHeight = 4;
constexpr int DataBoxWidth = 740;
// The least left of the data area: clear of the file panel and the page
// control (4 to 266) by their own 4-pixel margin. sbox_main's contents are
// thus 270 + 740 = 1010 pixels wide.
constexpr int DataBoxLeast = 270;
}  // namespace

void TChiForm::CreateDesignControls() {
    sbox_main = Make<TScrollBox>(this, this, 0, 0, 1000, MainBoxHeight);
    sbox_main->Name = "sbox_main";
    sbox_main->VertScrollBar()->SetSmooth(true);
    // LayoutClient turns the horizontal bar on for a window narrower than
    // sbox_main's contents.
    sbox_main->HorzScrollBar()->SetVisible(false);
    split_main = Make<TSplitter>(this, this, 0, MainBoxHeight, 1000, SplitterHeight);
    split_main->Name = "split_main";
    split_main->SetControl(sbox_main);
    split_main->OnMoved = [this](TObject*) {
        mainBoxHeight_ = sbox_main->Height();
        LayoutClient();
    };
    // The report's browser control takes this place.
    panel_browser = Make<TPanel>(this, this, 0, MainBoxHeight + SplitterHeight, 1000, 200);
    panel_browser->Name = "panel_browser";
    panel_browser->SetBevelOuter(bvLowered);
    child_SBar = Make<TStatusBar>(this, this, 0, 0, 1000, StatusBarHeight);
    child_SBar->Name = "child_SBar";
    // Two panels with their design texts; panel 0 is as wide as its text
    // needs in the window's font, the last panel takes the rest.
    const QString resolutionHint = tx("analysis.sbar.0");
    child_SBar->AddPanel(std::max(250, child_SBar->fontMetrics().horizontalAdvance(resolutionHint) + 16));
    child_SBar->AddPanel(100);
    child_SBar->SetPanelText(0, resolutionHint);
    child_SBar->SetPanelText(1, tx("analysis.sbar.1"));

    // Left side of sbox_main: shortcut, file panel, picture and LOS table.
    lab_fast = Title(this, sbox_main, tx("analysis.lab_fast"), 8, 14, 76, 17);
    lab_fast->SetColor(RGB(255, 255, 128));
    panel_file = Make<TPanel>(this, sbox_main, 4, 40, 262, 238);
    panel_file->Name = "panel_file";
    panel_file->SetBevelOuter(bvLowered);
    page_los = Make<TPageControl>(this, sbox_main, 4, 284, 262, 230);
    page_los->Name = "page_los";
    tab_picture = new TTabSheet(this);
    tab_picture->SetCaption(tx("analysis.tab_picture"));
    tab_picture->SetPageControl(page_los);
    tab_los = new TTabSheet(this);
    tab_los->SetCaption(tx("analysis.tab_los"));
    tab_los->SetPageControl(page_los);
    img_rb = Make<TImage>(this, tab_picture, 16, 8, 225, 177);
    img_rb->Name = "img_rb";
    img_rb->SetCenter(true);
    img_rb->setWordWrap(true);
    CreateLosTable();

    sbox_data = Make<TScrollBox>(this, sbox_main, 0, 0, DataBoxWidth, MainBoxHeight);
    sbox_data->Name = "sbox_data";
    sbox_data->VertScrollBar()->SetIncrement(24);
    sbox_data->HorzScrollBar()->SetVisible(false);

    panel_title = Make<TPanel>(this, sbox_data, 11, 8, 705, 33);
    panel_title->Name = "panel_title";
    panel_title->SetFontSize(14);
    panel_title->SetFontBold(true);
    CreateProjectDataPanel();
    btn_openfile = Make<TButton>(this, sbox_data, 613, 12, 97, 25);
    btn_openfile->Name = "btn_openfile";
    btn_openfile->SetCaption(tx("analysis.btn_openfile"));
    btn_openfile->SetHint(tx("analysis.btn_openfile.hint"));
    btn_openfile->SetShowHint(!btn_openfile->Hint().isEmpty());
    btn_openfile->Hide();
    CreateGeometryBox();
    CreateTableTitles();
    CreateFlowDisplay();
    CreateResultBoxes();
    CreateFilePanel();
    CreateHelpMenu();
    BindNavigation();

    OnResize = [this](TObject*) { LayoutClient(); };
    resize(1016, 740);
    LayoutClient();
}

void TChiForm::LayoutClient() {
    const int w = ClientWidth();
    const int h = ClientHeight();
    // The data area keeps its height; a window too low for it and the
    // browser gives the browser what is left, down to nothing.
    const int barH = std::max(StatusBarHeight, child_SBar->minimumHeight());
    const int mainH = std::max(40, std::min(mainBoxHeight_, h - barH - SplitterHeight));
    sbox_main->SetBounds(0, 0, w, mainH);
    split_main->SetBounds(0, mainH, w, SplitterHeight);
    const int browserTop = mainH + SplitterHeight;
    panel_browser->SetBounds(0, browserTop, w, std::max(0, h - barH - browserTop));
    child_SBar->SetBounds(0, h - barH, w, barH);
    LayoutMainBox();
}

void TChiForm::LayoutMainBox() {
    // The left column stands where the design put it; the data area keeps to
    // the right edge of what sbox_main shows, as high as that, but never
    // further left than DataBoxLeast. A window too narrow for that scrolls
    // sideways to every part; one wide enough shows no horizontal bar.
    QSize contents(DataBoxLeast + DataBoxWidth, 0);
    for (QObject* o : sbox_main->ClientWidget()->children()) {
        auto* c = qobject_cast<QWidget*>(o);
        if (c && c != sbox_data && !c->isHidden())
            contents.setHeight(std::max(contents.height(), c->geometry().bottom() + 1));
    }
    const QSize visible = sbox_main->VisibleSizeFor(contents);
    // Turned off rather than left to show as needed: a bar left over from a
    // narrower size would otherwise keep the visible area too small.
    sbox_main->HorzScrollBar()->SetVisible(visible.width() < contents.width());
    sbox_data->SetBounds(std::max(DataBoxLeast, visible.width() - DataBoxWidth), 0, DataBoxWidth,
                         visible.height());
}

void TChiForm::CreateProjectDataPanel() {
    panel_basdata = Make<TPanel>(this, sbox_data, 10, 49, 705, 137);
    panel_basdata->Name = "panel_basdata";
    struct Box {
        TEdit** edit;
        TLabel** label;
        const char* name;
        int column, row;
    };
    const Box boxes[] = {
        {&edt_anaman, &lab_anaman, "anaman", 0, 0},   {&edt_compan, &lab_compan, "compan", 0, 1},
        {&edt_jurisdict, &lab_jurisdict, "jurisdict", 0, 2}, {&edt_anatime, &lab_anatime, "anatime", 0, 3},
        {&edt_FD, &lab_FD, "FD", 1, 0},               {&edt_OD, &lab_OD, "OD", 1, 1},
        {nullptr, &lab_date, "date", 1, 2},           {&edt_anayear, &lab_anayear, "anayear", 1, 3},
        {&edt_prodescript, &lab_prodescript, "prodescript", 0, 4},
    };
    // Two columns of caption and box; the project abstract runs across both.
    for (const Box& b : boxes) {
        const int top = 8 + 25 * b.row;
        const int labelLeft = b.column == 0 ? 8 : 356;
        const int boxLeft = labelLeft + 128;
        const int boxWidth = b.row == 4 ? 476 : (b.column == 0 ? 210 : 205);
        const QString name = QString::fromLatin1(b.name);
        *b.label = Title(this, panel_basdata, tx("analysis.lab_" + name), labelLeft, top + 2, 124, 17);
        (*b.label)->Name = "lab_" + name;
        if (!b.edit) {
            DateTimePicker = Make<TDateTimePicker>(this, panel_basdata, boxLeft, top, boxWidth, 21);
            DateTimePicker->Name = "DateTimePicker";
            DateTimePicker->SetHint(tx("analysis.DateTimePicker.hint"));
            DateTimePicker->SetShowHint(true);
            continue;
        }
        TEdit* e = Make<TEdit>(this, panel_basdata, boxLeft, top, boxWidth, 21);
        e->Name = "edt_" + name;
        e->SetHint(tx("analysis.edt_" + name + ".hint"));
        e->SetShowHint(true);
        e->SetImeName(tx("analysis.ime.name"));
        *b.edit = e;
    }
    // Tab order as the panel lists them: left column, right column, abstract.
    QWidget::setTabOrder(edt_anaman, edt_compan);
    QWidget::setTabOrder(edt_compan, edt_jurisdict);
    QWidget::setTabOrder(edt_jurisdict, edt_anatime);
    QWidget::setTabOrder(edt_anatime, edt_FD);
    QWidget::setTabOrder(edt_FD, edt_OD);
    QWidget::setTabOrder(edt_OD, DateTimePicker);
    QWidget::setTabOrder(DateTimePicker, edt_anayear);
    QWidget::setTabOrder(edt_anayear, edt_prodescript);
    btn_hide = Make<TButton>(this, panel_basdata, 620, 106, 75, 23);
    btn_hide->Name = "btn_hide";
    btn_hide->SetCaption(tx("analysis.btn_hide"));
    btn_hide->SetHint(tx("analysis.btn_hide.hint"));
    btn_hide->SetShowHint(true);
    QWidget::setTabOrder(edt_prodescript, btn_hide);
}

void TChiForm::CreateGeometryBox() {
    gbox_geo = Make<TGroupBox>(this, sbox_data, 10, 195, 705, 92);
    gbox_geo->Name = "gbox_geo";
    gbox_geo->SetCaption(tx("analysis.gbox_geo"));

    Title(this, gbox_geo, tx("analysis.lab_icnum"), 12, 28, 150, 17);
    edt_icnum = Make<TEdit>(this, gbox_geo, 168, 26, 33, 21);
    edt_icnum->Name = "edt_icnum";
    edt_icnum->SetText("4");
    edt_icnum->SetMaxLength(1);
    edt_icnum->SetColor(RGB(255, 255, 128));
    edt_icnum->SetImeMode(imSAlpha);
    edt_icnum->SetHint(tx("analysis.edt_icnum.hint"));
    edt_icnum->SetShowHint(true);
    UD_icnum = new TUpDown(this);
    UD_icnum->Name = "UD_icnum";
    UD_icnum->SetMin(3);
    UD_icnum->SetMax(7);
    UD_icnum->SetWrap(false);
    UD_icnum->SetPosition(4);
    UD_icnum->SetAssociate(edt_icnum);
    UD_icnum->SetHint(tx("analysis.UD_icnum.hint"));
    UD_icnum->SetShowHint(true);

    chk_median = Make<TCheckBox>(this, gbox_geo, 240, 27, 170, 19);
    chk_median->Name = "chk_median";
    chk_median->SetCaption(tx("analysis.chk_median"));
    chk_median->SetChecked(true);

    Title(this, gbox_geo, tx("analysis.lab_position"), 12, 60, 150, 17);
    cbo_position = Make<TComboBox>(this, gbox_geo, 168, 58, 120, 21);
    cbo_position->Name = "cbo_position";
    cbo_position->SetItems({tx("analysis.cbo_position.0"), tx("analysis.cbo_position.1")});
    cbo_position->SetItemIndex(1);
    Title(this, gbox_geo, tx("analysis.lab_fp"), 300, 60, 190, 17);
    edt_fp = Make<TEdit>(this, gbox_geo, 494, 58, 50, 21);
    edt_fp->Name = "edt_fp";
    edt_fp->SetText("1.0");
    edt_fp->SetColor(clBtnFace);

    btn_end = Make<TButton>(this, gbox_geo, 580, 24, 110, 56);
    btn_end->Name = "btn_end";
    btn_end->SetCaption(tx("analysis.btn_end"));
    btn_end->SetFontBold(true);
    btn_end->SetEnabled(false);
    btn_end->OnClick = [this](TObject* s) { btn_endClick(s); };
    QWidget::setTabOrder(edt_icnum, chk_median);
    QWidget::setTabOrder(chk_median, cbo_position);
    QWidget::setTabOrder(cbo_position, edt_fp);
}

}  // namespace analysis
