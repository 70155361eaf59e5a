// Calculate in a whole analysis window: every section's texts compared with
// values worked out here from the formulas, with the shipped factor tables;
// a cell that is not a number; sections and roundabouts without a ratio.
#include "analysis/chiform.h"
#include "analysis/window_fixture.h"
#include "core/edition.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/button.h"
#include "vcl/checkbox.h"
#include "vcl/edit.h"
#include "vcl/label.h"
#include "vcl/pagecontrol.h"

#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cmath>
#include <memory>

using analysis::TChiForm;
using namespace vcl;

namespace {

// Formats with printf's %g, so the digits count significant figures and trailing zeros go: G(0.4,
// 3) gives "0.4", not "0.400".
QString G(double v, int digits) { return QString::asprintf("%.*g", digits, v); }

QString Los(float x) {
    // The negated test also catches NaN, so a ratio from 0/0 shows as an empty text rather than a
    // letter.
    if (!(x >= 0)) return QString();
    const double d = x;
    // The float is widened before the comparisons, so 0.85f falls between 0.8 and 0.9 and gives
    // "D".
    return d < 0.6 ? "A" : d < 0.7 ? "B" : d < 0.8 ? "C" : d < 0.9 ? "D" : d < 1.0 ? "E" : "F";
}

// The right-turn table of a factor file, 12 rows of 7.
struct FrFile {
    // Row 0, columns 1 to 6, holds the ratio brackets and column 0, rows 1 to 11, the pedestrian
    // brackets; the factors fill the rest, and lookup never reads t[0][0].
    float t[12][7];
    // Reads 84 whitespace-separated numbers row by row, in the order the table is declared.
    explicit FrFile(const QString& path) {
        QFile f(path);
        f.open(QIODevice::ReadOnly | QIODevice::Text);
        QTextStream in(&f);
        for (auto& row : t)
            for (float& v : row) in >> v;
    }
    // Bilinear interpolation, each quantity rounded to single precision as
    // it is formed; the last matching pedestrian bracket wins.
    float lookup(float p, float r) const {
        // Stays -1 when p or r lies outside every bracket.
        float result = -1.0f;
        // A p on a boundary shared by brackets i and i+1 matches both, and the later pass
        // overwrites the result.
        for (int i = 1; i <= 10; ++i) {
            if (!(t[i][0] <= p && p <= t[i + 1][0])) continue;
            // The break after the first matching ratio bracket makes the lower of two
            // shared-boundary brackets win for r.
            for (int j = 1; j <= 5; ++j) {
                if (!(t[0][j] <= r && r <= t[0][j + 1])) continue;
                const float span = std::fabs(t[i + 1][0] - t[i][0]);
                // aHi weighs the upper bracket row: with brackets 0 and 200 and p = 50, aHi is
                // 0.25 and aLo 0.75.
                const float aHi = std::fabs(p - t[i][0]) / span;
                const float aLo = std::fabs(t[i + 1][0] - p) / span;
                const float rs = std::fabs(t[0][j + 1] - t[0][j]);
                const float bHi = (r - t[0][j]) / rs;
                const float bLo = (t[0][j + 1] - r) / rs;
                const float cj = t[i][j] * aLo + t[i + 1][j] * aHi;
                const float cj1 = t[i][j + 1] * aLo + t[i + 1][j + 1] * aHi;
                result = cj * bLo + cj1 * bHi;
                break;
            }
        }
        return result;
    }
};

// flow is sized for up to 7 legs: row 2a holds the F flows of approach a and row 2a+1 its S flows,
// one column per leg.
struct Inputs {
    int n = 5;
    bool median = true;
    float fp = 1.0f;
    int flow[14][7]{};
    QString phf[7], ped[7], lane[7], fw[7], fg[7];
};

// The texts the window should show; secres is indexed by result row (2 to 15, row 4 left out) and
// section.
struct Expected {
    QString flowq[14][7], legq[7], secres[16][7], cap, vc, los;
};

// Rebuilds every result from the inputs in the same float steps the window is expected to take,
// with rounding to shown text in between.
Expected Work(const Inputs& in, const FrFile& fr) {
    Expected x;
    const int n = in.n, m = in.median ? 1 : 0;
    int q[14][7]{};
    for (int R = 0; R < 2 * n; ++R)
        for (int e = 0; e < n; ++e) {
            // The division is done in double and then rounded to float, so halves land exactly.
            const float v = float(double(in.flow[R][e]) / in.phf[e].toDouble());
            const float t = std::trunc(v);
            // A fraction below one half rounds down and all others up: 450 / 0.80 = 562.5 gives
            // 563.
            q[R][e] = int(t + 0.5f > v ? std::floor(v) : std::ceil(v));
            x.flowq[R][e] = QString::number(q[R][e]);
        }
    int Q[7]{};
    for (int e = 0; e < n; ++e) {
        for (int R = 0; R < 2 * n; ++R)
            if (m || R % 2 == 0) Q[e] += q[R][e];
        x.legq[e] = QString::number(Q[e]);
    }
    // Wraps any leg index, negative ones too, into 0..n-1: with n = 5, L(-1) is 4 and L(7) is 2.
    auto L = [n](int l) { return ((l % n) + n) % n; };
    auto F = [&](int a, int e) { return q[2 * L(a)][L(e)]; };
    auto S = [&](int a, int e) { return q[2 * L(a) + 1][L(e)]; };
    float SQ = 0, SCw = 0, SV = 0;
    for (int i = 0; i < n; ++i) {
        int vn1 = 0;
        // For four legs this is one term, F(i+2, i+2); for five legs three terms.
        for (int l = 0; l <= n - 4; ++l)
            for (int k = 0; k <= l; ++k) vn1 += F(i + k + 2, i + l + 2);
        const int vn2 = m ? S(i + 1, i) : F(i + 1, i);
        float vwa = 0;
        // With q 333 in every F row and 111 in every S row (the default window's figures), four
        // legs and a median give 3552 + 111 − 999 − 333 = 2331, as the worked-example test
        // expects.
        for (int a = 0; a < n; ++a) vwa += F(a, i) + F(a, i - 1) + m * (S(a, i - 1) + S(a, i));
        if (m && n > 3)
            for (int k = i + 2; k <= i + n - 2; ++k) vwa += S(k, k);
        vwa -= F(i + 1, i) + F(i + 1, i - 1) + F(i, i - 1);
        vwa -= m * (S(i + 1, i) + S(i + 1, i - 1) + S(i, i - 1));
        float vwb = 0;
        for (int e = 0; e < n; ++e) vwb += F(i + 1, e) + m * S(i + 1, e);
        // Same example: 4 × 444 − 111 = 1665.
        vwb -= m ? S(i + 1, i) : F(i + 1, i);
        const float V = float(vn1 + vn2) + vwa + vwb;
        // Same example: V = 333 + 111 + 2331 + 1665 = 4440 and r = 1776 / 4440 = 0.4.
        const float r = float(vn2 + vwb) / V;
        const float kvw2 = 2.0f * std::min(vwa, vwb);
        const float fR = fr.lookup(in.ped[i].toFloat(), r);
        // The factor enters C as its two-digit shown text, so C matches what the window computes
        // from the factor it displays.
        const QString fRText = G(fR, 2);
        float C = 1900.0f * in.lane[i].toFloat();
        C *= in.fw[i].toFloat();
        C *= in.fg[i].toFloat();
        C *= in.fp;
        C *= fRText.toFloat();
        const QString cText = G(C, 4);
        // Cw is formed from the shown C and the shown whole-number 2·min(vwa, vwb), 3330 in the
        // default example, not from the unrounded floats.
        const float cw = cText.toFloat() - QString::number(kvw2, 'f', 0).toFloat();
        const QString cwText = G(cw, 4);
        const float vc = float(V) / cwText.toFloat();
        x.secres[2][i] = QString::number(vn1);
        x.secres[3][i] = QString::number(vn2);
        x.secres[5][i] = QString::number(vwa, 'f', 0);
        x.secres[6][i] = QString::number(vwb, 'f', 0);
        x.secres[7][i] = QString::number(V, 'f', 0);
        x.secres[8][i] = G(r, 3);
        x.secres[9][i] = fRText;
        x.secres[10][i] = cText;
        // Row 11 is a fixed text, the factor 2 that kvw2 applies.
        x.secres[11][i] = "2.0";
        x.secres[12][i] = QString::number(kvw2, 'f', 0);
        x.secres[13][i] = cwText;
        x.secres[14][i] = G(vc, 3);
        x.secres[15][i] = Los(vc);
        SQ += Q[i];
        // The capacity sum takes each section's shown Cw, not the float behind it.
        SCw += cwText.toFloat();
        SV += V;
    }
    // SQ and T are the same float sum in the same order, so the ratio below reduces to SV / SCw up
    // to float rounding.
    const float cap = SQ * SCw / SV;
    x.cap = G(cap, 5);
    float T = 0;
    for (int e = 0; e < n; ++e) T += Q[e];
    const float ratio = T / cap;
    x.vc = G(ratio, 2);
    x.los = Los(ratio);
    return x;
}

// Every caption of a label on the window.
QStringList AllLabelTexts(TChiForm* w) {
    // A snapshot of every label, used to compare the whole window between two runs.
    QStringList out;
    for (QLabel* l : w->findChildren<QLabel*>()) out << l->text();
    return out;
}

}  // namespace

// Each test makes a TChiForm owned by the application; cleanup deletes every such component, so
// tests do not see each other's windows.
class TestAnalysisCalculation : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;
    // The dialogs, frame and frame scope are made anew for each test in init.
    std::unique_ptr<rbtest::ScriptedDialogs> dialogs;
    std::unique_ptr<rbtest::FakeFrame> frame;
    std::unique_ptr<rbtest::FrameScope> scope;

    // fw and fg go into labels, not edit boxes, and AreaFactor is set directly; every flow cell of
    // the used legs is written.
    void Enter(TChiForm* w, const Inputs& in) {
        w->edt_icnum->SetText(QString::number(in.n));
        w->chk_median->SetChecked(in.median);
        w->AreaFactor = in.fp;
        w->ShowRoundaboutPicture(in.n, in.median);
        w->ArrangeDataControls(in.n, in.median);
        for (int c = 0; c < in.n; ++c) {
            w->edt_phf[c]->SetText(in.phf[c]);
            w->edt_ped[c]->SetText(in.ped[c]);
            w->edt_lane[c]->SetText(in.lane[c]);
            w->lab_fw[c]->SetCaption(in.fw[c]);
            w->lab_fg[c]->SetCaption(in.fg[c]);
            for (int R = 0; R < 2 * in.n; ++R) w->edt_flow[R][c]->SetText(QString::number(in.flow[R][c]));
        }
        // A program change of the median box raises its click like the
        // user's and marks the window; what is checked is that calculating
        // marks nothing.
        w->Tag = 0;
        frame->saveEnabled = 0;
    }

    // Values chosen to vary per leg; the even rows come out between 20 and 262 and the odd rows as
    // multiples of 10 from 0 to 80 (R = 0, c = 1 gives 53; R = 1, c = 0 gives 10).
    static Inputs FiveLegs(bool median) {
        Inputs in;
        in.n = 5;
        in.median = median;
        in.fp = 0.9f;
        const char* phf[] = {"0.85", "0.90", "0.95", "0.80", "0.88"};
        const char* ped[] = {"0", "100", "250", "700", "1700"};
        const char* lane[] = {"3", "4", "2", "3", "4"};
        const char* fw[] = {"0.967", "1", "0.933", "1", "0.867"};
        const char* fg[] = {"1.01", "1", "0.99", "1", "1.02"};
        for (int c = 0; c < 5; ++c) {
            in.phf[c] = phf[c];
            in.ped[c] = ped[c];
            in.lane[c] = lane[c];
            in.fw[c] = fw[c];
            in.fg[c] = fg[c];
            for (int R = 0; R < 10; ++R)
                in.flow[R][c] = R % 2 == 0 ? 20 + 11 * ((R * 7 + c * 3) % 23) : 10 * ((R + 2 * c) % 9);
        }
        return in;
    }

private slots:
    void initTestCase() {
        app = std::make_unique<TApplication>();
        app->Title = "Ovanta";
        rbtest::copyShippedData();
    }
    void init() {
        dialogs = std::make_unique<rbtest::ScriptedDialogs>();
        frame = std::make_unique<rbtest::FakeFrame>();
        scope = std::make_unique<rbtest::FrameScope>(frame.get());
    }
    void cleanup() {
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        while (app->ComponentCount() > 0) delete app->Components(app->ComponentCount() - 1);
        scope.reset();
        frame.reset();
        dialogs.reset();
        core::setEdition(core::EditionId::Roundabout);
        // A window left visible would mean a test opened something it did not close.
        const auto tops = QApplication::topLevelWidgets();
        QVERIFY(std::none_of(tops.begin(), tops.end(), [](QWidget* t) { return t->isVisible(); }));
    }

    void fiveLegs_everySectionAsTheFormulasGive_data() {
        QTest::addColumn<bool>("median");
        QTest::newRow("median") << true;
        QTest::newRow("no median") << false;
    }
    void fiveLegs_everySectionAsTheFormulasGive() {
        QFETCH(bool, median);
        TChiForm* w = new TChiForm(app.get());
        const Inputs in = FiveLegs(median);
        Enter(w, in);
        const Expected x = Work(in, FrFile(QDir::current().filePath("ROFfr.ini")));
        w->btn_end->Click();
        for (int e = 0; e < 5; ++e) {
            QCOMPARE(w->lab_legq[e]->Caption(), x.legq[e]);
            for (int R = 0; R < 10; ++R) QCOMPARE(w->lab_flowq[R][e]->Caption(), x.flowq[R][e]);
        }
        // Row 4 has no expected text in Work, so it is skipped.
        for (int s = 0; s < 5; ++s)
            for (int r = 2; r < 16; ++r) {
                if (r == 4) continue;
                QVERIFY2(w->lab_secres[r][s]->Caption() == x.secres[r][s],
                         qPrintable(QString("row %1 section %2: %3, expected %4")
                                        .arg(r).arg(s).arg(w->lab_secres[r][s]->Caption(), x.secres[r][s])));
            }
        QCOMPARE(w->lab_cap->Caption(), x.cap);
        QCOMPARE(w->lab_vc->Caption(), x.vc);
        QCOMPARE(w->lab_los->Caption(), x.los);
        // Columns beyond the leg count keep their texts.
        QCOMPARE(w->lab_secres[7][5]->Caption(), QString());
        QCOMPARE(w->lab_flowq[10][0]->Caption(), QString());
        QCOMPARE(w->page_flow->ActivePage(), w->tab_p15);
        QCOMPARE(frame->status[1], QString("計算完成!"));
        // Calculating fills only the labels; the window's RoundaboutCapacity stays 0.
        QCOMPARE(w->RoundaboutCapacity, 0.0f);
        QCOMPARE(w->Tag, 0);  // calculating is no change of the analysis
        QCOMPARE(frame->saveEnabled, 0);
    }
    void defaults_fourLegsWithMedian_workedExample() {
        TChiForm* w = new TChiForm(app.get());
        w->btn_end->Click();
        for (int s = 0; s < 4; ++s) {
            QCOMPARE(w->lab_legq[s]->Caption(), QString("1776"));
            QCOMPARE(w->lab_secres[2][s]->Caption(), QString("333"));
            QCOMPARE(w->lab_secres[3][s]->Caption(), QString("111"));
            QCOMPARE(w->lab_secres[5][s]->Caption(), QString("2331"));
            QCOMPARE(w->lab_secres[6][s]->Caption(), QString("1665"));
            QCOMPARE(w->lab_secres[7][s]->Caption(), QString("4440"));
            QCOMPARE(w->lab_secres[8][s]->Caption(), QString("0.4"));
            QCOMPARE(w->lab_secres[11][s]->Caption(), QString("2.0"));
            QCOMPARE(w->lab_secres[12][s]->Caption(), QString("3330"));
        }
    }
    void typedCells_thenTheButton() {
        TChiForm* w = new TChiForm(app.get());
        w->Show();
        QVERIFY(QTest::qWaitForWindowExposed(w, rbtest::kEventWaitMs));
        auto type = [](TEdit* e, const char* text) {
            e->SetFocus();
            e->selectAll();
            QTest::keyClicks(e, text);
        };
        type(w->edt_flow[0][1], "450");
        type(w->edt_phf[1], "0.80");
        type(w->edt_flow[2][3], "1900");
        QTest::mouseClick(w->btn_end, Qt::LeftButton);
        // 450 / 0.80 = 562.5.
        QCOMPARE(w->lab_flowq[0][1]->Caption(), QString("563"));  // 562.5 rounds up
        QCOMPARE(w->lab_flowq[1][1]->Caption(), QString("125"));
        QCOMPARE(w->lab_flowq[2][3]->Caption(), QString("2111"));
        QCOMPARE(w->page_flow->ActivePage(), w->tab_p15);
        delete w;
    }
    // The results depend only on the inputs, not on texts left by the first run.
    void pressedTwice_givesTheSameTexts() {
        TChiForm* w = new TChiForm(app.get());
        Enter(w, FiveLegs(true));
        w->btn_end->Click();
        const QStringList first = AllLabelTexts(w);
        w->btn_end->Click();
        QCOMPARE(AllLabelTexts(w), first);
    }
    // Only the status text follows the edition; the results are those of the other edition.
    void velmore_statusText() {
        core::setEdition(core::EditionId::Velmore);
        TChiForm* w = new TChiForm(app.get());
        w->btn_end->Click();
        QCOMPARE(frame->status[1], QString("Caculation is done!"));
        QCOMPARE(w->lab_legq[0]->Caption(), QString("1776"));
    }

    // The bad peak-hour factor of leg 2 stops the flow pass in row 0 at column 2: columns 0 and 1
    // are written, the leg totals are not, the flow page stays active and no completion status is
    // shown.
    void nonNumberFlowCell_stopsAtThatCell_keepsWhatWasWritten() {
        TChiForm* w = new TChiForm(app.get());
        w->edt_phf[2]->SetText("x");
        dialogs->expectMessage("Ovanta", "'x' is not a valid floating point value.", MB_OK | MB_ICONSTOP, IDOK);
        w->btn_end->Click();
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        QCOMPARE(w->lab_flowq[0][0]->Caption(), QString("333"));
        QCOMPARE(w->lab_flowq[0][1]->Caption(), QString("333"));
        QCOMPARE(w->lab_flowq[0][2]->Caption(), QString());
        QCOMPARE(w->lab_legq[0]->Caption(), QString());
        QCOMPARE(w->page_flow->ActivePage(), w->tab_p60);
        QVERIFY(!frame->statusLog.contains("計算完成!"));
    }
    // An empty lane count in section 1: the flows and section 0 are complete, section 1 has its
    // volumes but no capacity, and the total capacity shows 0.
    void nonNumberSectionCell_keepsTheSectionsBefore() {
        TChiForm* w = new TChiForm(app.get());
        w->edt_lane[1]->SetText("");
        dialogs->expectMessage("Ovanta", QString(), IDOK);
        w->btn_end->Click();
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        QCOMPARE(w->page_flow->ActivePage(), w->tab_p15);  // the flows were done
        QCOMPARE(w->lab_legq[3]->Caption(), QString("1776"));
        QVERIFY(!w->lab_secres[13][0]->Caption().isEmpty());
        QCOMPARE(w->lab_secres[7][1]->Caption(), QString("4440"));
        QCOMPARE(w->lab_secres[10][1]->Caption(), QString());
        QCOMPARE(w->lab_cap->Caption(), QString("0"));
        QVERIFY(!frame->statusLog.contains("計算完成!"));
        QCOMPARE(w->RoundaboutCapacity, 0.0f);
    }

    // All flows 0 make V 0 and r = 0/0, and fw 0 makes Cw 0, so vc = 0/0 too; Los and the
    // formatting must leave no "nan" or "inf" text.
    void noFlowAndNoCapacity_showsNoNanOrInf() {
        TChiForm* w = new TChiForm(app.get());
        for (int c = 0; c < 7; ++c) {
            w->lab_fw[c]->SetCaption("0");  // C = 0, so Cw = 0 - 0
            for (int R = 0; R < 14; ++R) w->edt_flow[R][c]->SetText("0");
        }
        w->btn_end->Click();
        for (const QString& t : AllLabelTexts(w)) {
            QVERIFY2(!t.contains("nan", Qt::CaseInsensitive), qPrintable(t));
            QVERIFY2(!t.contains("inf", Qt::CaseInsensitive), qPrintable(t));
        }
        QCOMPARE(w->lab_secres[7][0]->Caption(), QString("0"));
        QCOMPARE(frame->status[1], QString("計算完成!"));
    }
};

RB_GUI_TEST_MAIN(TestAnalysisCalculation)
#include "test_analysis_calculation.moc"
