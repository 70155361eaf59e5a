// CreateDataControls: the run-time grid of the analysis window, seven
// columns of cells for the legs and weaving sections. The order of creation
// is the model's index rule: inside gbox_secdata, gbox_icdata and gbox_flow
// the edit cells come first, row by row, MaxLegs per row, so an edit cell's
// ComponentIndex is MaxLegs * row + column.
#include "analysis/chiform.h"
#include "core/edition.h"
#include "vcl/button.h"
#include "vcl/edit.h"
#include "vcl/groupbox.h"
#include "vcl/label.h"

using namespace vcl;
using core::tx;

namespace analysis {

namespace {
// The layer's sizes where the grid gives none (a label's or an edit box's
// default height); widths and lefts come from ArrangeDataControls.
constexpr int EditHeight = 21;
constexpr int LabelHeight = 19;
constexpr TColor LegColour = RGB(255, 255, 170);
constexpr TColor SlowColour = RGB(128, 255, 128);

TEdit* CellEdit(TGroupBox* box, int top) {
    auto* e = new TEdit(box);
    e->SetParent(box);
    e->SetBounds(0, top, 65, EditHeight);
    e->SetShowHint(true);
    return e;
}

TLabel* CellLabel(TGroupBox* box) {
    auto* l = new TLabel(box);
    l->SetParent(box);
    l->SetAutoSize(false);
    l->SetAlignment(taCenter);
    l->SetLayout(tlCenter);
    l->SetBounds(0, 0, 65, LabelHeight);
    return l;
}

void SetCell(TEdit* e, const QString& text, const QString& hint, int maxLength) {
    e->SetText(text);
    e->SetHint(hint);
    e->SetMaxLength(maxLength);
}
}  // namespace

void TChiForm::CreateDataControls() {
    // 1. Section edits, row by row: lanes, width, grade.
    const int secEditTops[3] = {56, 86, 156};
    EditRow* secEdits[3] = {&edt_lane, &edt_width, &edt_grade};
    for (int row = 0; row < 3; ++row)
        for (int s = 0; s < MaxLegs; ++s) (*secEdits[row])[s] = CellEdit(gbox_secdata, secEditTops[row]);

    // 2. Section labels, then the section edits' texts and checks.
    for (int s = 0; s < GridLegs; ++s) {
        lab_secname[s] = CellLabel(gbox_secdata);
        lab_secname[s]->SetCaption(QString(QChar('I' + s)));
        lab_secname[s]->SetTop(20);
        lab_secname[s]->SetHeight(18);
        lab_secname[s]->SetFontColor(RGB(255, 0, 0));
        lab_secname[s]->SetFontSize(15);
        lab_fw[s] = CellLabel(gbox_secdata);
        lab_fw[s]->SetCaption("1.0");
        lab_fw[s]->SetTop(128);
        lab_fw[s]->SetColor(clSkyBlue);
        lab_fg[s] = CellLabel(gbox_secdata);
        lab_fg[s]->SetCaption("1.0");
        lab_fg[s]->SetTop(192);
        lab_fg[s]->SetColor(clSkyBlue);
        SetCell(edt_lane[s], "4", tx("analysis.hint.lane"), 1);
        SetCell(edt_width[s], "3.65", tx("analysis.hint.width"), 4);
        SetCell(edt_grade[s], "0", tx("analysis.hint.grade"), 5);
    }

    // 3. Leg edits, row by row: PHF, pedestrians.
    for (int row = 0; row < 2; ++row)
        for (int l = 0; l < MaxLegs; ++l) {
            TEdit* e = CellEdit(gbox_icdata, 56 + 30 * row);
            e->SetMaxLength(4);
            (row == 0 ? edt_phf : edt_ped)[l] = e;
        }

    // 4. The leg edits' texts and checks, and the leg numbers.
    for (int l = 0; l < GridLegs; ++l) {
        SetCell(edt_phf[l], "0.90", tx("analysis.hint.phf"), 4);
        SetCell(edt_ped[l], "50", tx("analysis.hint.ped"), 4);
        lab_legno[l] = CellLabel(gbox_icdata);
        lab_legno[l]->SetCaption(QString::number(l + 1));
        lab_legno[l]->SetColor(LegColour);
        lab_legno[l]->SetTop(26);
        lab_legno[l]->SetHeight(17);
    }

    // 5. Flow cells, hourly in gbox_flow and 15-minute in gbox_flowq; even
    // rows mixed or fast lanes, odd rows slow lane.
    for (int R = 0; R < 2 * MaxLegs; ++R)
        for (int e = 0; e < GridLegs; ++e) {
            TEdit* f = CellEdit(gbox_flow, 0);
            f->SetMaxLength(4);
            edt_flow[R][e] = f;
            TLabel* q = CellLabel(gbox_flowq);
            q->SetHeight(EditHeight);
            lab_flowq[R][e] = q;
            if (R % 2 == 0) {
                SetCell(f, "300", tx("analysis.hint.flow"), 4);
                q->SetColor(clCream);
            } else {
                SetCell(f, "100", tx("analysis.hint.slowflow"), 4);
                f->SetColor(SlowColour);
                q->SetColor(SlowColour);
            }
        }

    // 6. Entering and leaving leg headers.
    for (int c = 0; c < GridLegs; ++c) {
        lab_entryleg[c] = CellLabel(gbox_flow);
        lab_entryleg[c]->SetCaption(QString::number(c + 1));
        lab_entryleg[c]->SetTop(48);
        lab_entryleg[c]->SetHeight(lab_legno[0]->Height());
        lab_entryleg[c]->SetColor(LegColour);
        lab_exitleg[c] = CellLabel(gbox_flow);
        lab_exitleg[c]->SetCaption(QString::number(c + 1));
        lab_exitleg[c]->SetBounds(128, 86 + 56 * c, 32, 35);
        lab_exitleg[c]->SetColor(lab_entryleg[c]->Color());
        lab_exitlegq[c] = CellLabel(gbox_flowq);
        lab_exitlegq[c]->SetCaption(lab_exitleg[c]->Caption());
        lab_exitlegq[c]->SetBounds(lab_exitleg[c]->Left(), lab_exitleg[c]->Top(), lab_exitleg[c]->Width(),
                                   lab_exitleg[c]->Height());
        lab_exitlegq[c]->SetColor(lab_exitleg[c]->Color());
    }

    // 7. Entering headers and totals of the 15-minute page.
    for (int e = 0; e < GridLegs; ++e) {
        lab_entrylegq[e] = CellLabel(gbox_flowq);
        lab_entrylegq[e]->SetCaption(QString::number(e + 1));
        lab_entrylegq[e]->SetBounds(lab_entryleg[e]->Left(), lab_entryleg[e]->Top(), lab_legno[e]->Width(),
                                    lab_entryleg[e]->Height());
        lab_entrylegq[e]->SetColor(lab_entryleg[e]->Color());
        lab_legq[e] = CellLabel(gbox_flowq);
        lab_legq[e]->SetLeft(lab_entryleg[e]->Left());
        lab_legq[e]->SetWidth(lab_legno[e]->Width());
        lab_legq[e]->SetColor(clCream);
        lab_legq[e]->SetFontBold(true);
    }

    // 8. The grid exists: the calculation may run.
    btn_end->SetEnabled(true);

    // 9. Section results, 16 rows per section; rows 1 and 4 head groups and
    // hold no value.
    for (int s = 0; s < GridLegs; ++s)
        for (int r = 0; r < core::ResultRows; ++r) {
            TLabel* l = CellLabel(gbox_secresult);
            l->SetTop(34 + 25 * r);
            l->SetColor(clSkyBlue);
            lab_secres[r][s] = l;
        }
    for (int s = 0; s < GridLegs; ++s) {
        lab_secres[1][s]->Hide();
        lab_secres[4][s]->Hide();
        TLabel* letter = lab_secres[0][s];
        letter->SetCaption(QString(QChar('I' + s)));
        letter->SetFontColor(RGB(255, 0, 0));
        letter->SetFontSize(14);
        letter->SetHeight(18);
        letter->SetColor(clBtnFace);
    }
    gridBuilt_ = true;
}

}  // namespace analysis
