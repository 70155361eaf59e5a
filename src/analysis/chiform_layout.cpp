// ArrangeDataControls and ShowRoundaboutPicture: fit the seven-column grid
// to the leg count and the median choice, and show the matching sketch.
#include "analysis/chiform.h"
#include "analysis/chiform_paths.h"
#include "core/edition.h"
#include "vcl/edit.h"
#include "vcl/groupbox.h"
#include "vcl/image.h"
#include "vcl/label.h"
#include "vcl/pagecontrol.h"

#include <stdexcept>

using namespace vcl;

namespace analysis {

namespace {
struct ColumnGeometry {
    int left;   // A: left of column 0
    int pitch;  // P
    int width;  // W
};

ColumnGeometry GeometryFor(int legCount) {
    switch (legCount) {
        case 3: return {200, 136, 113};
        case 4: return {192, 112, 89};
        case 5: return {184, 96, 73};
        case 6: return {184, 80, 73};
        default: return {184, 72, 65};
    }
}

void Follow(TControl* c, const TControl* model, bool width = true) {
    c->SetLeft(model->Left());
    if (width) c->SetWidth(model->Width());
    c->SetVisible(model->Visible());
}
}  // namespace

void TChiForm::ArrangeDataControls(int legCount, bool median) {
    // The grid has rows for seven legs; callers pass the up-down's 3..7.
    if (!gridBuilt_ || legCount < 3 || legCount > MaxLegs) return;
    const ColumnGeometry g = GeometryFor(legCount);

    for (int c = 0; c < MaxLegs; ++c) {
        TEdit* edits[3] = {edt_lane[c], edt_width[c], edt_grade[c]};
        TLabel* labels[3] = {lab_secname[c], lab_fw[c], lab_fg[c]};
        for (int row = 0; row < 3; ++row) {
            edits[row]->SetLeft(g.left + g.pitch * c);
            edits[row]->SetWidth(g.width);
            edits[row]->SetVisible(c < legCount);
            Follow(labels[row], edits[row]);
        }
        lab_legno[c]->SetWidth(g.width);
        lab_legno[c]->SetLeft(edt_lane[c]->Left());
        lab_legno[c]->SetVisible(edt_lane[c]->Visible());
        Follow(edt_phf[c], lab_legno[c]);
        Follow(edt_ped[c], lab_legno[c]);
    }

    for (int c = 0; c < MaxLegs; ++c) {
        lab_entryleg[c]->SetWidth(edt_phf[c]->Width());
        lab_entryleg[c]->SetLeft(edt_phf[c]->Left() - 14);
        for (TLabel* l : {lab_entrylegq[c], lab_legq[c]}) {
            l->SetWidth(lab_entryleg[c]->Width());
            l->SetLeft(lab_entryleg[c]->Left());
        }
        for (int R = 0; R < 2 * MaxLegs; ++R) {
            TEdit* f = edt_flow[R][c];
            f->SetLeft(lab_entryleg[c]->Left());
            f->SetWidth(lab_entryleg[c]->Width());
            lab_flowq[R][c]->SetLeft(f->Left());
            lab_flowq[R][c]->SetWidth(f->Width());
            if (median) {
                lab_exitleg[c]->SetHeight(35);
                lab_exitlegq[c]->SetHeight(35);
                f->Show();
                f->SetTop(R % 2 == 0 ? 80 + 56 * (R / 2) : edt_flow[R - 1][c]->Top() + 23);
            } else {
                lab_exitleg[c]->SetHeight(30);
                lab_exitlegq[c]->SetHeight(30);
                f->SetTop(lab_exitleg[R / 2]->Top() + 3);
                f->SetVisible(R % 2 == 0);
            }
            // The last slow row of the last leg in use: its top in column 0
            // is set by the time column 0 is done.
            lab_legq[c]->SetTop(edt_flow[2 * legCount - 1][0]->Top() + 35);
            const bool inUse = edt_lane[c]->Visible();
            for (TLabel* l : {lab_exitleg[c], lab_entryleg[c], lab_exitlegq[c], lab_entrylegq[c], lab_legq[c]})
                l->SetVisible(inUse);
            if (c >= legCount || R / 2 >= legCount) f->Hide();
            lab_flowq[R][c]->SetVisible(f->Visible());
            lab_flowq[R][c]->SetTop(f->Top());
        }
        for (int r = 0; r < core::ResultRows; ++r) {
            TLabel* l = lab_secres[r][c];
            l->SetWidth(lab_secname[c]->Width());
            l->SetLeft(lab_secname[c]->Left());
            l->SetVisible(c < legCount && r != 1 && r != 4);
        }
    }

    // The boxes below the grid follow its height.
    lab_ttv->SetTop(lab_legq[0]->Top() - 5);
    gbox_flow->SetHeight(edt_flow[2 * legCount - 1][0]->Top() + 77);
    page_flow->SetHeight(gbox_flow->Height() + 36);
    gbox_flowq->SetHeight(gbox_flow->Height());
    lab_tip->SetTop(page_flow->Top() + page_flow->Height() + 5);
    gbox_flowdisplay->SetHeight(page_flow->Height() + 56);
    gbox_secresult->SetTop(gbox_flowdisplay->Top() + gbox_flowdisplay->Height() + 5);
    gbox_result->SetTop(gbox_secresult->Top() + gbox_secresult->Height() + 5);
}

void TChiForm::ShowRoundaboutPicture(int legCount, bool median) {
    if (legCount < 3 || legCount > 7) return;
    const QString path = paths::LegPicture(legCount, median);
    try {
        img_rb->Picture()->LoadFromFile(path);
        PictureError.clear();
        img_rb->SetHint(QString());
    } catch (const std::exception& e) {
        // A missing sketch never stops the window: the box says what failed
        // in place of a sketch that would no longer match the grid.
        PictureError = QString::fromUtf8(e.what());
        img_rb->Picture()->Assign(QPixmap());
        img_rb->setText(core::tx("analysis.picture.missing") + PictureError);
        img_rb->SetHint(PictureError);
        img_rb->SetShowHint(true);
    }
}

}  // namespace analysis
