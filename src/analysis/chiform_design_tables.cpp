// The analysis window's design-time tables: the group boxes that hold the
// run-time grid with their row titles and headers, the flow pages, the
// result boxes and the fixed LOS table.
#include "analysis/chiform.h"
#include "analysis/chiform_build.h"
#include "core/edition.h"
#include "vcl/edit.h"
#include "vcl/groupbox.h"
#include "vcl/label.h"
#include "vcl/pagecontrol.h"
#include "vcl/scrollbox.h"

using namespace vcl;
using core::tx;
using analysis::build::Title;
using analysis::build::Make;
using analysis::build::FitRowTitles;

namespace analysis {

namespace {
constexpr int TitleLeft = 8;
// Every row title of the grid's group boxes and of gbox_secresult sits in this 172-pixel column at
// TitleLeft; the cells start to its right.
constexpr int TitleWidth = 172;
// Colour of the titles of the two factor rows, fw and fg (indices 3 and 5 below).
constexpr TColor FactorTitleColour = RGB(0, 0, 160);
}  // namespace

// The titles are owned by the form, not by their group box, so each box's component list holds
// only the cells CreateDataControls adds later, and the box's ComponentIndex arithmetic in
// CheckInputCell stays valid.
void TChiForm::CreateTableTitles() {
    gbox_secdata = Make<TGroupBox>(this, sbox_data, 10, 295, 705, 236);
    gbox_secdata->Name = "gbox_secdata";
    gbox_secdata->SetCaption(tx("analysis.gbox_secdata"));
    // Row titles level with the rows the grid creates (letter, lanes, width,
    // fw, grade, fg).
    const int secTops[6] = {20, 56, 86, 128, 156, 192};
    std::vector<TLabel*> titles;
    for (int i = 0; i < 6; ++i) {
        // Each title stands one pixel below its row's top, so the fw title at 129 lines up with
        // the fw labels at 128.
        TLabel* t = Title(this, gbox_secdata, tx(QStringLiteral("analysis.secdata.%1").arg(i)), TitleLeft,
                            secTops[i] + 1, TitleWidth, 19);
        if (i == 3 || i == 5) t->SetFontColor(FactorTitleColour);
        titles.push_back(t);
    }
    // One font size for the whole table: it starts from gbox_secdata's size and drops one point at
    // a time, down to 7, until all six titles fit 172 pixels.
    FitRowTitles(titles);

    // Starts 11 pixels below gbox_secdata (295 + 236 = 531); icTops match the leg-number labels at
    // 26 and the PHF and pedestrian rows at 56 + 30 * row.
    gbox_icdata = Make<TGroupBox>(this, sbox_data, 10, 542, 705, 126);
    gbox_icdata->Name = "gbox_icdata";
    gbox_icdata->SetCaption(tx("analysis.gbox_icdata"));
    const int icTops[3] = {26, 56, 86};
    titles.clear();
    for (int i = 0; i < 3; ++i)
        titles.push_back(Title(this, gbox_icdata, tx(QStringLiteral("analysis.icdata.%1").arg(i)), TitleLeft,
                               icTops[i] + 1, TitleWidth, 19));
    FitRowTitles(titles);

    // Kept on the form, hidden: it never gets cells and enters no calculation.
    gbox_fhv = Make<TGroupBox>(this, sbox_data, 10, 542, 705, 126);
    gbox_fhv->Name = "gbox_fhv";
    gbox_fhv->SetCaption(tx("analysis.gbox_fhv"));
    titles.clear();
    for (int i = 0; i < 5; ++i)
        titles.push_back(
            Title(this, gbox_fhv, tx(QStringLiteral("analysis.fhv.%1").arg(i)), TitleLeft, 20 + 20 * i, TitleWidth, 17));
    FitRowTitles(titles);
    gbox_fhv->Hide();
}

void TChiForm::CreateFlowDisplay() {
    gbox_flowdisplay = Make<TGroupBox>(this, sbox_data, 10, 678, 705, 465);
    gbox_flowdisplay->Name = "gbox_flowdisplay";
    gbox_flowdisplay->SetCaption(tx("analysis.gbox_flowdisplay"));
    page_flow = Make<TPageControl>(this, gbox_flowdisplay, 8, 18, 689, 384);
    page_flow->Name = "page_flow";
    tab_p60 = new TTabSheet(this);
    tab_p60->Name = "tab_p60";
    tab_p60->SetCaption(tx("analysis.tab_p60"));
    tab_p60->SetPageControl(page_flow);
    tab_p15 = new TTabSheet(this);
    tab_p15->Name = "tab_p15";
    tab_p15->SetCaption(tx("analysis.tab_p15"));
    tab_p15->SetPageControl(page_flow);
    // btn_endClick switches to tab_p15 after every calculation, whichever page is chosen here.
    page_flow->SetActivePage(core::edition().isVelmore() ? tab_p15 : tab_p60);

    // gbox_flow holds the hourly edit cells and gbox_flowq the 15-minute labels that
    // CreateDataControls adds; both are 681 by 348 at 0,0 of their page.
    gbox_flow = Make<TGroupBox>(this, tab_p60, 0, 0, 681, 348);
    gbox_flow->Name = "gbox_flow";
    gbox_flow->SetHint(tx("analysis.gbox_flow.hint"));
    gbox_flow->SetShowHint(true);
    gbox_flowq = Make<TGroupBox>(this, tab_p15, 0, 0, 681, 348);
    gbox_flowq->Name = "gbox_flowq";
    // The same headers at the same places on both boxes keep the two pages' cells under matching
    // titles.
    for (TGroupBox* box : {gbox_flow, gbox_flowq}) {
        TLabel* entering = Title(this, box, tx("analysis.flow.entering"), 170, 26, 500, 17);
        entering->SetAlignment(taCenter);
        entering->SetFontBold(true);
        TLabel* leaving = Title(this, box, tx("analysis.flow.leaving"), 12, 86, 110, 17);
        leaving->SetFontBold(true);
        TLabel* unit = Title(this, box, tx("analysis.flow.unit"), 440, 6, 230, 17);
        unit->SetAlignment(taRightJustify);
    }
    // Only the 15-minute page has this title, at 301.
    lab_ttv = Title(this, gbox_flowq, tx("analysis.lab_ttv"), 12, 301, 150, 17);
    lab_ttv->Name = "lab_ttv";
    lab_ttv->SetFontBold(true);
    // Below page_flow, which ends at 18 + 384 = 402.
    lab_tip = Title(this, gbox_flowdisplay, tx("analysis.lab_tip"), 12, 407, 600, 17);
    lab_tip->Name = "lab_tip";
    lab_tip->SetFontColor(RGB(0, 128, 0));
}

void TChiForm::CreateResultBoxes() {
    gbox_secresult = Make<TGroupBox>(this, sbox_data, 10, 1154, 705, 455);
    gbox_secresult->Name = "gbox_secresult";
    gbox_secresult->SetCaption(tx("analysis.gbox_secresult"));
    std::vector<TLabel*> titles;
    // Titles stand one pixel below the result labels at 34 + 25 * r that CreateDataControls
    // creates, so row 2's title is at 85 and its labels at 84.
    for (int r = 0; r < core::ResultRows; ++r) {
        TLabel* t = Title(this, gbox_secresult, tx(QStringLiteral("analysis.secres.%1").arg(r)), TitleLeft,
                            34 + 25 * r + 1, TitleWidth, 19);
        // Rows 1 and 4 head the two flow pairs below them; they hold no cells.
        if (r == 1 || r == 4 || r == 7 || r == 8) t->SetFontBold(true);
        // Rows 2, 3, 5 and 6, the pairs under bold rows 1 and 4, stand right-justified in their
        // column.
        if (r == 2 || r == 3 || r == 5 || r == 6) t->SetAlignment(taRightJustify);
        titles.push_back(t);
    }
    // Sized after the bold rows are bold: a title measured in the plain face
    // lost its end once it was made bold.
    FitRowTitles(titles);

    // Ten pixels below gbox_secresult, which ends at 1154 + 455 = 1609.
    gbox_result = Make<TGroupBox>(this, sbox_data, 10, 1619, 705, 101);
    gbox_result->Name = "gbox_result";
    gbox_result->SetCaption(tx("analysis.gbox_result"));
    struct Row {
        TLabel** value;
        const char* title;
        const char* unit;
        const char* name;
    };
    // Each row gives its value label's member, its title key, an optional unit key and its object
    // name; lab_vc has no unit, so no unit title is made for it.
    const Row rows[] = {{&lab_cap, "analysis.result.cap", "analysis.result.capUnit", "lab_cap"},
                        {&lab_vc, "analysis.result.vc", nullptr, "lab_vc"},
                        {&lab_los, "analysis.result.los", "analysis.result.losUnit", "lab_los"}};
    titles.clear();
    for (int i = 0; i < 3; ++i) {
        const int top = 20 + 26 * i;
        titles.push_back(Title(this, gbox_result, tx(rows[i].title), 16, top + 1, 200, 20));
        // Value labels are created with empty text, so Title does not shrink their font, and they
        // stay out of titles, so FitRowTitles leaves their bold face at its size.
        TLabel* v = Title(this, gbox_result, QString(), 224, top, 110, 22);
        v->Name = rows[i].name;
        v->SetAlignment(taCenter);
        v->SetColor(clInfoBk);
        v->SetFontBold(true);
        v->SetFontColor(RGB(0, 64, 128));
        *rows[i].value = v;
        if (rows[i].unit) Title(this, gbox_result, tx(rows[i].unit), 342, top + 1, 60, 20);
    }
    FitRowTitles(titles);
    // Only the capacity starts with a value; v/c and LOS stay blank until a calculation writes
    // them.
    lab_cap->SetCaption("0");
}

void TChiForm::CreateLosTable() {
    // A header row at 0, then six rows at 26 + 26 * i: the letter in 0 to 60, its v/c range in 62
    // to 232.
    panel_los = Make<TPanel>(this, tab_los, 8, 6, 240, 186);
    panel_los->Name = "panel_los";
    panel_los->SetBevelOuter(bvNone);
    TLabel* head = Title(this, panel_los, tx("analysis.los.head"), 0, 0, 60, 24);
    head->SetHint(tx("analysis.los.head.hint"));
    head->SetShowHint(true);
    TLabel* headVc = Title(this, panel_los, tx("analysis.los.headVc"), 62, 0, 170, 24);
    for (TLabel* h : {head, headVc}) {
        h->SetAlignment(taCenter);
        h->SetFontBold(true);
        h->SetColor(clSkyBlue);
    }
    const char* letters[] = {"A", "B", "C", "D", "E", "F"};
    for (int i = 0; i < 6; ++i) {
        const QString key = QStringLiteral("analysis.los.") + QLatin1String(letters[i]);
        const int top = 26 + 26 * i;
        TLabel* letter = Title(this, panel_los, QLatin1String(letters[i]), 0, top, 60, 24);
        letter->SetAlignment(taCenter);
        letter->SetFontBold(true);
        letter->SetColor(clCream);
        TLabel* vc = Title(this, panel_los, tx(key), 62, top, 170, 24);
        vc->SetAlignment(taCenter);
        vc->SetColor(clCream);
        // Both labels of a row share the hint of the row's key plus ".hint" and show it only when
        // that text is not empty.
        const QString hint = tx(key + QStringLiteral(".hint"));
        for (TLabel* l : {letter, vc}) {
            l->SetHint(hint);
            l->SetShowHint(!hint.isEmpty());
        }
    }
}

}  // namespace analysis
