// The analysis window's texts as a sheet and back: the calculation, the
// project file and the report work on the sheet; the window stays the
// owner of the texts.
#include "analysis/chiform.h"
#include "vcl/checkbox.h"
#include "vcl/combobox.h"
#include "vcl/datetimepicker.h"
#include "vcl/edit.h"
#include "vcl/groupbox.h"
#include "vcl/label.h"

using namespace vcl;

namespace analysis {

namespace {
template <class Cells, class Texts>
void Read(const Cells& cells, Texts& texts) {
    for (size_t i = 0; i < cells.size(); ++i) texts[i] = cells[i] ? cells[i]->Text() : QString();
}
template <class Cells, class Texts>
void ReadCaptions(const Cells& cells, Texts& texts) {
    for (size_t i = 0; i < cells.size(); ++i) texts[i] = cells[i] ? cells[i]->Caption() : QString();
}
template <class Cells, class Texts>
void Write(Cells& cells, const Texts& texts) {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i]) cells[i]->SetText(texts[i]);
}
template <class Cells, class Texts>
void WriteCaptions(Cells& cells, const Texts& texts) {
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i]) cells[i]->SetCaption(texts[i]);
}
}  // namespace

core::AnalysisSheet TChiForm::ToSheet() const {
    core::AnalysisSheet s;
    s.title = panel_title->Caption();
    s.anaman = edt_anaman->Text();
    s.compan = edt_compan->Text();
    s.date = DateTimePicker->Date();
    s.anatime = edt_anatime->Text();
    s.FD = edt_FD->Text();
    s.OD = edt_OD->Text();
    s.jurisdict = edt_jurisdict->Text();
    s.anayear = edt_anayear->Text();
    s.prodescript = edt_prodescript->Text();
    s.icnum = edt_icnum->Text();
    s.median = chk_median->Checked();
    s.position = cbo_position->ItemIndex();
    s.positionText = cbo_position->Text();
    s.fp = edt_fp->Text();
    ReadCaptions(lab_secname, s.secname);
    Read(edt_lane, s.lane);
    Read(edt_width, s.width);
    ReadCaptions(lab_fw, s.fw);
    Read(edt_grade, s.grade);
    ReadCaptions(lab_fg, s.fg);
    ReadCaptions(lab_legno, s.legno);
    Read(edt_phf, s.phf);
    Read(edt_ped, s.ped);
    ReadCaptions(lab_legq, s.legq);
    for (int R = 0; R < core::FlowRows; ++R) {
        Read(edt_flow[R], s.flow[R]);
        ReadCaptions(lab_flowq[R], s.flowq[R]);
        for (int e = 0; e < GridLegs; ++e) s.flowqVisible[R][e] = lab_flowq[R][e] && lab_flowq[R][e]->Visible();
    }
    for (int r = 0; r < core::ResultRows; ++r) ReadCaptions(lab_secres[r], s.secres[r]);
    s.cap = lab_cap->Caption();
    s.vc = lab_vc->Caption();
    s.los = lab_los->Caption();
    return s;
}

void TChiForm::FromSheet(const core::AnalysisSheet& s) {
    panel_title->SetCaption(s.title);
    edt_anaman->SetText(s.anaman);
    edt_compan->SetText(s.compan);
    if (s.date.isValid()) DateTimePicker->SetDate(s.date);
    edt_anatime->SetText(s.anatime);
    edt_FD->SetText(s.FD);
    edt_OD->SetText(s.OD);
    edt_jurisdict->SetText(s.jurisdict);
    edt_anayear->SetText(s.anayear);
    edt_prodescript->SetText(s.prodescript);
    edt_icnum->SetText(s.icnum);
    // The check box raises its click on every change; the sheet is the
    // program's text, so its handler stays out of this.
    {
        const QSignalBlocker block(chk_median);
        chk_median->SetChecked(s.median);
    }
    // The green slow-lane note goes with the median, as the check box's own
    // handler keeps it.
    lab_tip->SetVisible(s.median);
    // Whoever sets the area type sets the factor the calculation uses.
    cbo_position->SetItemIndex(s.position);
    AreaFactor = s.position == 0 ? 0.9f : 1.0f;
    edt_fp->SetText(s.fp);
    WriteCaptions(lab_secname, s.secname);
    Write(edt_lane, s.lane);
    Write(edt_width, s.width);
    WriteCaptions(lab_fw, s.fw);
    Write(edt_grade, s.grade);
    WriteCaptions(lab_fg, s.fg);
    WriteCaptions(lab_legno, s.legno);
    Write(edt_phf, s.phf);
    Write(edt_ped, s.ped);
    for (int R = 0; R < core::FlowRows; ++R) Write(edt_flow[R], s.flow[R]);
    ResultsFromSheet(s);
}

void TChiForm::ResultsFromSheet(const core::AnalysisSheet& s) {
    for (int R = 0; R < core::FlowRows; ++R) WriteCaptions(lab_flowq[R], s.flowq[R]);
    WriteCaptions(lab_legq, s.legq);
    // Rows 0, 1 and 4 are the window's own: the letters and two empty heads.
    for (int r = 2; r < core::ResultRows; ++r)
        if (r != 4) WriteCaptions(lab_secres[r], s.secres[r]);
    lab_cap->SetCaption(s.cap);
    lab_vc->SetCaption(s.vc);
    lab_los->SetCaption(s.los);
}

}  // namespace analysis
