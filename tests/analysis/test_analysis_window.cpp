// The analysis window as built: defaults of a new window, the index rule of
// the grid, the layout for every leg count with and without a median, both
// editions' texts, and missing data files.
#include "analysis/chiform.h"
#include "core/edition.h"
#include "support/scripted_dialogs.h"
#include "support/testenv.h"
#include "analysis/window_fixture.h"
#include "vcl/application.h"
#include "vcl/button.h"
#include "vcl/checkbox.h"
#include "vcl/combobox.h"
#include "vcl/datetimepicker.h"
#include "vcl/edit.h"
#include "vcl/groupbox.h"
#include "vcl/image.h"
#include "vcl/label.h"
#include "vcl/pagecontrol.h"
#include "vcl/statusbar.h"
#include "vcl/updown.h"

#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>

using analysis::TChiForm;
using namespace vcl;

// Windows are built but not shown here. Besides the dialog check, cleanup requires that no
// top-level widget stays visible once every window is deleted.
class TestAnalysisWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;
    std::unique_ptr<rbtest::ScriptedDialogs> dialogs;
    std::unique_ptr<rbtest::FakeFrame> frame;
    std::unique_ptr<rbtest::FrameScope> scope;

    // The window is not shown. Tests that need it visible call Show themselves.
    TChiForm* NewWindow() { return new TChiForm(app.get()); }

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
        const auto tops = QApplication::topLevelWidgets();
        // A window or box left visible after cleanup would carry over into the next test, so none
        // may remain.
        QVERIFY(std::none_of(tops.begin(), tops.end(), [](QWidget* t) { return t->isVisible(); }));
    }

    void newWindow_showsTheDefaults() {
        TChiForm* w = NewWindow();
        // All seven columns are checked, not only the four a new window shows, because hidden
        // cells hold their defaults too.
        for (int s = 0; s < 7; ++s) {
            QCOMPARE(w->edt_lane[s]->Text(), QString("4"));
            QCOMPARE(w->edt_width[s]->Text(), QString("3.65"));
            QCOMPARE(w->edt_grade[s]->Text(), QString("0"));
            QCOMPARE(w->lab_fw[s]->Caption(), QString("1.0"));
            QCOMPARE(w->lab_fg[s]->Caption(), QString("1.0"));
            QCOMPARE(w->edt_phf[s]->Text(), QString("0.90"));
            QCOMPARE(w->edt_ped[s]->Text(), QString("50"));
            QCOMPARE(w->lab_legq[s]->Caption(), QString());
            // Column letters start at I: column 0 is 'I' and column 2 is 'K'.
            QCOMPARE(w->lab_secname[s]->Caption(), QString(QChar('I' + s)));
            QCOMPARE(w->lab_secres[0][s]->Caption(), QString(QChar('I' + s)));
            QCOMPARE(w->lab_legno[s]->Caption(), QString::number(s + 1));
            for (int r = 2; r < 16; ++r) QCOMPARE(w->lab_secres[r][s]->Caption(), QString());
            // Result rows 1 and 4 start hidden in every column.
            QVERIFY(!w->lab_secres[1][s]->Visible());
            QVERIFY(!w->lab_secres[4][s]->Visible());
            for (int R = 0; R < 14; ++R) {
                // Even flow rows default to 300 and odd rows to 100; for example, row 4 shows 300
                // and row 5 shows 100.
                QCOMPARE(w->edt_flow[R][s]->Text(), QString(R % 2 ? "100" : "300"));
                QCOMPARE(w->lab_flowq[R][s]->Caption(), QString());
            }
        }
        QCOMPARE(w->lab_cap->Caption(), QString("0"));
        QCOMPARE(w->lab_vc->Caption(), QString());
        QCOMPARE(w->lab_los->Caption(), QString());
        QCOMPARE(w->edt_icnum->Text(), QString("4"));
        QCOMPARE(w->UD_icnum->Position(), 4);
        QVERIFY(w->chk_median->Checked());
        // Position index 1 goes with an area factor of 1.0. sheet_roundTripsEveryText shows that
        // index 0 gives 0.9.
        QCOMPARE(w->cbo_position->ItemIndex(), 1);
        QCOMPARE(w->edt_fp->Text(), QString("1.0"));
        QVERIFY(w->btn_end->Enabled());
        QCOMPARE(w->Tag, 0);
        QCOMPARE(w->MaxLegs, 7);
        QCOMPARE(w->AreaFactor, 1.0f);
        QCOMPARE(w->RoundaboutCapacity, 0.0f);
        for (bool f : w->ChangeFlags) QVERIFY(!f);
        QCOMPARE(w->DateTimePicker->Date(), QDate::currentDate());
        // When the frame is not opening a file, the panel title defaults to the application title.
        QCOMPARE(w->panel_title->Caption(), QString("Ovanta"));
        QCOMPARE(w->page_flow->ActivePage(), w->tab_p60);
        QVERIFY(w->lab_tip->Visible());
        QVERIFY(!w->gbox_fhv->Visible());
        QVERIFY(w->PictureError.isEmpty());
        QCOMPARE(w->img_rb->Picture()->Width() > 0, true);
        QCOMPARE(w->KeyPreview, true);
        // Building the window raises the fake frame's opened count by one.
        QCOMPARE(frame->opened, 1);
        // Modified flags start clear: a new window holds no changes.
        QVERIFY(!w->edt_anaman->Modified());
        QVERIFY(!w->edt_icnum->Modified());
        QVERIFY(!w->edt_flow[0][0]->Modified());
    }
    void newWindow_cellLooks() {
        TChiForm* w = NewWindow();
        QCOMPARE(w->lab_fw[2]->Color(), clSkyBlue);
        QCOMPARE(w->lab_fg[2]->Color(), clSkyBlue);
        QCOMPARE(w->lab_secres[9][2]->Color(), clSkyBlue);
        QCOMPARE(w->lab_secres[0][2]->Color(), clBtnFace);
        QCOMPARE(w->lab_secres[0][2]->FontColor(), RGB(255, 0, 0));
        QCOMPARE(w->lab_secres[0][2]->FontSize(), 14);
        QCOMPARE(w->lab_secname[2]->FontColor(), RGB(255, 0, 0));
        QCOMPARE(w->lab_secname[2]->FontSize(), 15);
        QCOMPARE(w->lab_secname[2]->Height(), 18);
        QCOMPARE(w->lab_secname[2]->Alignment(), taCenter);
        QVERIFY(!w->lab_secname[2]->AutoSize());
        QCOMPARE(w->lab_legno[2]->Color(), RGB(255, 255, 170));
        QCOMPARE(w->lab_legno[2]->Height(), 17);
        QCOMPARE(w->edt_flow[3][2]->Color(), RGB(128, 255, 128));
        QCOMPARE(w->lab_flowq[3][2]->Color(), RGB(128, 255, 128));
        QCOMPARE(w->lab_flowq[2][2]->Color(), clCream);
        QCOMPARE(w->lab_legq[2]->Color(), clCream);
        // These maximum lengths set how many characters each cell accepts, such as four digits of
        // flow and one digit of lanes.
        QCOMPARE(w->edt_flow[2][2]->MaxLength(), 4);
        QCOMPARE(w->edt_lane[2]->MaxLength(), 1);
        QCOMPARE(w->edt_width[2]->MaxLength(), 4);
        QCOMPARE(w->edt_grade[2]->MaxLength(), 5);
        QCOMPARE(w->edt_phf[2]->MaxLength(), 4);
        QCOMPARE(w->edt_ped[2]->MaxLength(), 4);
        QCOMPARE(w->edt_icnum->MaxLength(), 1);
        QCOMPARE(w->edt_icnum->Color(), RGB(255, 255, 128));
        QCOMPARE(w->edt_fp->Color(), clBtnFace);
        QCOMPARE(w->lab_cap->Color(), clInfoBk);
        QVERIFY(w->lab_cap->FontBold());
        QCOMPARE(w->lab_vc->FontColor(), RGB(0, 64, 128));
        // The up-down runs from 3 to 7 without wrapping and drives the leg-count edit.
        QCOMPARE(w->UD_icnum->Min(), 3);
        QCOMPARE(w->UD_icnum->Max(), 7);
        QVERIFY(!w->UD_icnum->Wrap());
        QCOMPARE(w->UD_icnum->Associate(), w->edt_icnum);
        QCOMPARE(w->lab_exitlegq[4]->Caption(), QString("5"));
        QCOMPARE(w->lab_exitlegq[4]->Left(), 128);
        // Exit-leg labels step down 56 pixels per leg from 86, so the fifth sits at 86 + 56 * 4 =
        // 310.
        QCOMPARE(w->lab_exitlegq[4]->Top(), 86 + 56 * 4);
        QCOMPARE(w->lab_exitlegq[4]->Width(), 32);
    }
    void sheet_roundTripsEveryText() {
        TChiForm* a = NewWindow();
        a->edt_anaman->SetText("Lin");
        a->DateTimePicker->SetDate(QDate(2001, 2, 3));
        // Six legs without a median, with the tip hidden, all set before calculating. The sheet
        // then carries an arrangement that differs from the defaults.
        a->edt_icnum->SetText("6");
        a->chk_median->SetChecked(false);
        a->lab_tip->Hide();
        a->ArrangeDataControls(6, false);
        for (int c = 0; c < 7; ++c) {
            // The width and fw texts differ per column, so a column mix-up on read-back fails.
            a->edt_width[c]->SetText(QString::number(3 + c * 0.1));
            a->lab_fw[c]->SetCaption(QString("0.9%1").arg(c));
            for (int R = 0; R < 14; ++R) a->edt_flow[R][c]->SetText(QString::number(R * 10 + c));
        }
        // The click handler is called directly with the window as sender, and it runs the
        // calculation.
        a->btn_endClick(a);
        const core::AnalysisSheet s = a->ToSheet();
        // flowqVisible follows the arrangement. Without a median, odd row 1 stays hidden, while
        // even row 2 shows in column 5. Column 6 is unused with six legs.
        QCOMPARE(s.flowqVisible[1][0], false);
        QCOMPARE(s.flowqVisible[2][5], true);
        QCOMPARE(s.flowqVisible[2][6], false);
        TChiForm* b = NewWindow();
        // FromSheet loads all texts, and ArrangeDataControls then shows the same cells as in a.
        b->FromSheet(s);
        b->ArrangeDataControls(6, false);
        const core::AnalysisSheet t = b->ToSheet();
        QCOMPARE(t.anaman, QString("Lin"));
        QCOMPARE(t.date, QDate(2001, 2, 3));
        QCOMPARE(t.icnum, QString("6"));
        QCOMPARE(t.median, false);
        QCOMPARE(t.width, s.width);
        QCOMPARE(t.fw, s.fw);
        QCOMPARE(t.flow, s.flow);
        QCOMPARE(t.flowq, s.flowq);
        QCOMPARE(t.flowqVisible, s.flowqVisible);
        QCOMPARE(t.secres, s.secres);
        QCOMPARE(t.legq, s.legq);
        QCOMPARE(t.cap, s.cap);
        QCOMPARE(t.los, s.los);
        // Loading a sheet does not mark the cells as edited.
        QVERIFY(!b->edt_flow[0][0]->Modified());
        // The tip's hidden state travels with the sheet.
        QVERIFY(!b->lab_tip->Visible());
        core::AnalysisSheet cbd = s;
        // Only the position changes. Index 0 sets an area factor of 0.9, against 1.0 for the
        // default index 1.
        cbd.position = 0;
        b->FromSheet(cbd);
        QCOMPARE(b->AreaFactor, 0.9f);
        QCOMPARE(b->cbo_position->ItemIndex(), 0);
    }
    void newWindowWhileOpening_leavesTheTitleForTheReader() {
        // While the frame is opening a file, a new window leaves the title empty for the file
        // reader to fill.
        frame->opening = true;
        TChiForm* w = NewWindow();
        QCOMPARE(w->panel_title->Caption(), QString());
    }

    void indexRule_findsEveryEditCell() {
        TChiForm* w = NewWindow();
        // The edits of a box are numbered row by row, seven to a row. Flow row 13, column 6 is 13
        // * 7 + 6 = 97, grade column 0 is 2 * 7 = 14 as the third row, and ped column 3 is 1 * 7 +
        // 3 = 10.
        QCOMPARE(w->edt_flow[13][6]->ComponentIndex(), 97);
        QCOMPARE(w->edt_grade[0]->ComponentIndex(), 14);
        QCOMPARE(w->edt_ped[3]->ComponentIndex(), 10);
        struct Table {
            TGroupBox* box;
            std::vector<const TChiForm::EditRow*> rows;
        };
        std::vector<const TChiForm::EditRow*> flowRows;
        for (auto& row : w->edt_flow) flowRows.push_back(&row);
        const Table tables[] = {{w->gbox_secdata, {&w->edt_lane, &w->edt_width, &w->edt_grade}},
                                {w->gbox_icdata, {&w->edt_phf, &w->edt_ped}},
                                {w->gbox_flow, flowRows}};
        for (const Table& t : tables) {
            for (int row = 0; row < int(t.rows.size()); ++row)
                for (int col = 0; col < 7; ++col) {
                    TEdit* e = (*t.rows[row])[col];
                    QCOMPARE(e->Owner(), static_cast<TComponent*>(t.box));
                    // The index splits into column (index % MaxLegs) and row (index / MaxLegs),
                    // and Components() maps it back to the same edit.
                    QCOMPARE(e->ComponentIndex() % w->MaxLegs, col);
                    QCOMPARE(e->ComponentIndex() / w->MaxLegs, row);
                    QCOMPARE(static_cast<TComponent*>(t.box)->Components(e->ComponentIndex()),
                             static_cast<TComponent*>(e));
                }
        }
        // The labels come after the edits of their box.
        QVERIFY(w->lab_secname[0]->ComponentIndex() >= 21);
        QVERIFY(w->lab_legno[0]->ComponentIndex() >= 14);
        QVERIFY(w->lab_entryleg[0]->ComponentIndex() >= 98);
    }

    void layout_data() {
        QTest::addColumn<int>("legs");
        QTest::addColumn<bool>("median");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("pitch");
        QTest::addColumn<int>("width");
        // For leg counts 3 to 7, each row holds the left edge of column 0, the distance between
        // columns and the cell width. Both median settings share them.
        const int geometry[5][3] = {{200, 136, 113}, {192, 112, 89}, {184, 96, 73}, {184, 80, 73}, {184, 72, 65}};
        for (int n = 3; n <= 7; ++n)
            for (bool m : {true, false})
                QTest::newRow(qPrintable(QString("%1 legs %2").arg(n).arg(m ? "median" : "no median")))
                    << n << m << geometry[n - 3][0] << geometry[n - 3][1] << geometry[n - 3][2];
    }
    void layout() {
        QFETCH(int, legs);
        QFETCH(bool, median);
        QFETCH(int, left);
        QFETCH(int, pitch);
        QFETCH(int, width);
        TChiForm* w = NewWindow();
        w->ArrangeDataControls(legs, median);
        for (int c = 0; c < 7; ++c) {
            const bool used = c < legs;
            for (TControl* cell : std::initializer_list<TControl*>{
                     w->edt_lane[c], w->edt_width[c], w->edt_grade[c], w->lab_secname[c], w->lab_fw[c], w->lab_fg[c],
                     w->lab_legno[c], w->edt_phf[c], w->edt_ped[c], w->lab_secres[0][c], w->lab_secres[15][c]}) {
                // Columns are placed at left + pitch * c even when hidden. With 5 legs, column 2
                // sits at 184 + 96 * 2 = 376.
                QCOMPARE(cell->Left(), left + pitch * c);
                QCOMPARE(cell->Width(), width);
                QCOMPARE(cell->Visible(), used);
            }
            for (TControl* head : std::initializer_list<TControl*>{w->lab_entryleg[c], w->lab_entrylegq[c],
                                                                     w->lab_legq[c], w->lab_exitleg[c],
                                                                     w->lab_exitlegq[c]})
                QCOMPARE(head->Visible(), used);
            // Entry-leg heads, legq labels and flow cells sit 14 pixels left of the column's data
            // cells.
            QCOMPARE(w->lab_entryleg[c]->Left(), left + pitch * c - 14);
            QCOMPARE(w->lab_legq[c]->Left(), left + pitch * c - 14);
            // With 4 legs and a median, the legq row sits at 56 * 4 + 82 = 306.
            QCOMPARE(w->lab_legq[c]->Top(), 56 * legs + (median ? 82 : 68));
            QCOMPARE(w->lab_exitleg[c]->Top(), 86 + 56 * c);
            QCOMPARE(w->lab_exitleg[c]->Height(), median ? 35 : 30);
            QCOMPARE(w->lab_exitlegq[c]->Height(), median ? 35 : 30);
            for (int R = 0; R < 14; ++R) {
                const int x = R / 2;
                TEdit* f = w->edt_flow[R][c];
                QCOMPARE(f->Left(), left + pitch * c - 14);
                QCOMPARE(f->Width(), width);
                // With a median each leg has two rows, at 80 and 103 within its 56-pixel band;
                // without one, a single row sits at 89. For example, row 3 with a median is leg 1
                // and odd, so it sits at 103 + 56 = 159.
                const int top = median ? (R % 2 ? 103 : 80) + 56 * x : 89 + 56 * x;
                QCOMPARE(f->Top(), top);
                // A flow cell shows only if its column is used, its leg is within the count and,
                // without a median, it is an even row.
                const bool shown = used && x < legs && (median || R % 2 == 0);
                QCOMPARE(f->Visible(), shown);
                QCOMPARE(w->lab_flowq[R][c]->Visible(), shown);
                QCOMPARE(w->lab_flowq[R][c]->Top(), top);
                QCOMPARE(w->lab_flowq[R][c]->Left(), f->Left());
            }
            QVERIFY(!w->lab_secres[1][c]->Visible());
            QVERIFY(!w->lab_secres[4][c]->Visible());
            // Result row 14 follows the used columns.
            QCOMPARE(w->lab_secres[14][c]->Visible(), used);
        }
        // With 4 legs and a median, the flow box is 56 * 4 + 124 = 348 high, and the page and
        // display box add 36 and 92 to it.
        const int flowHeight = 56 * legs + (median ? 124 : 110);
        QCOMPARE(w->gbox_flow->Height(), flowHeight);
        QCOMPARE(w->gbox_flowq->Height(), flowHeight);
        QCOMPARE(w->page_flow->Height(), flowHeight + 36);
        QCOMPARE(w->gbox_flowdisplay->Height(), flowHeight + 92);
        QCOMPARE(w->lab_ttv->Top(), 56 * legs + (median ? 77 : 63));
        QCOMPARE(w->lab_tip->Top(), w->page_flow->Top() + flowHeight + 36 + 5);
        QCOMPARE(w->gbox_flowdisplay->Top(), 678);
        QCOMPARE(w->gbox_secresult->Top(), 678 + flowHeight + 92 + 5);
        // Below the display box, which is fixed at 678, the boxes stack with 5-pixel gaps. The
        // section-result box is 455 high.
        QCOMPARE(w->gbox_result->Top(), 678 + flowHeight + 92 + 5 + 455 + 5);
    }
    void layout_fourLegsWithMedian_asDesigned() {
        TChiForm* w = NewWindow();  // 4 legs with a median from the design
        // These tops are the median pattern, 80 and 103 plus 56 per leg, for the first eight rows.
        const int tops[8] = {80, 103, 136, 159, 192, 215, 248, 271};
        for (int R = 0; R < 8; ++R) QCOMPARE(w->edt_flow[R][2]->Top(), tops[R]);
        QCOMPARE(w->lab_legq[0]->Top(), 306);
        QCOMPARE(w->gbox_flow->Height(), 348);
        QCOMPARE(w->page_flow->Height(), 384);
        QCOMPARE(w->gbox_flowdisplay->Height(), 440);
        for (int c = 0; c < 4; ++c) {
            QCOMPARE(w->edt_lane[c]->Left(), 192 + 112 * c);
            QCOMPARE(w->edt_flow[0][c]->Left(), 178 + 112 * c);
            QCOMPARE(w->edt_flow[0][c]->Width(), 89);
        }
    }
    void layout_sevenToThreeAndBack_restoresPlacesAndKeepsTexts() {
        TChiForm* w = NewWindow();
        w->ArrangeDataControls(7, true);
        std::vector<QRect> before;
        std::vector<bool> shownBefore;
        // The check relies on both walks returning the widgets in the same order, so index i pairs
        // each widget with its earlier geometry.
        for (QObject* o : w->findChildren<QWidget*>()) {
            auto* wd = static_cast<QWidget*>(o);
            before.push_back(wd->geometry());
            // isHidden is used because the window is never shown here, and it reads the widget's
            // own hidden flag.
            shownBefore.push_back(!wd->isHidden());
        }
        w->edt_flow[12][6]->SetText("1234");
        w->edt_lane[5]->SetText("2");
        w->ArrangeDataControls(3, true);
        QVERIFY(!w->edt_flow[12][6]->Visible());
        QVERIFY(!w->edt_lane[5]->Visible());
        // Hiding a cell keeps its text.
        QCOMPARE(w->edt_flow[12][6]->Text(), QString("1234"));
        w->ArrangeDataControls(7, true);
        size_t i = 0;
        for (QObject* o : w->findChildren<QWidget*>()) {
            auto* wd = static_cast<QWidget*>(o);
            QCOMPARE(wd->geometry(), before[i]);
            QCOMPARE(!wd->isHidden(), bool(shownBefore[i]));
            ++i;
        }
        // Going back to seven legs restores every place and shown state, and the texts typed
        // before the shrink are still there.
        QCOMPARE(w->edt_lane[5]->Text(), QString("2"));
        QVERIFY(w->edt_flow[12][6]->Visible());
    }

    void editionTexts_data() {
        QTest::addColumn<int>("ed");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("median");
        QTest::addColumn<QString>("secdata");
        QTest::addColumn<QString>("laneHint");
        QTest::addColumn<QString>("slowHint");
        QTest::addColumn<QString>("areaCbd");
        QTest::addColumn<QString>("p15");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("geo");
        QTest::newRow("roundabout") << int(core::EditionId::Roundabout) << "執行計算" << "有快慢分隔"
                                    << "交織路段幾何資料" << "車道數範圍：1~6" << "慢車道尖峰小時流率範圍：0~6000(vph)"
                                    << "中心商業區" << "尖峰15分鐘流率" << "(註：綠色底格代表慢車道流率)"
                                    << "幾何設計";
        QTest::newRow("velmore") << int(core::EditionId::Velmore) << "Calculate" << "Divided Separator"
                                 << "Weaving Segment Geometric Data" << "Number of Lanes Range：1~6"
                                 << "Peak Hour Flow Rate of Slow Traffic Lane Range：0~6000(vph)" << "CBD"
                                 << "Peak 15-min Flow Rate"
                                 << "P.S.Green-Background Field Means Flow Rate of Slow Traffic Lane."
                                 << "Geometric Design";
    }
    void editionTexts() {
        QFETCH(int, ed);
        core::setEdition(core::EditionId(ed));
        TChiForm* w = NewWindow();
        QTEST(w->btn_end->Caption(), "end");
        QTEST(w->chk_median->Caption(), "median");
        QTEST(w->gbox_secdata->Caption(), "secdata");
        QTEST(w->edt_lane[3]->Hint(), "laneHint");
        QTEST(w->edt_flow[5][2]->Hint(), "slowHint");
        QTEST(w->cbo_position->Items().at(0), "areaCbd");
        QTEST(w->tab_p15->Caption(), "p15");
        QTEST(w->lab_tip->Caption(), "tip");
        QTEST(w->gbox_geo->Caption(), "geo");
        QVERIFY(w->edt_flow[5][2]->ShowHint());
        // The flow box hint is the same in both editions.
        QCOMPARE(w->gbox_flow->Hint(), QString("P.S.流率輸入完畢請按\"計算\"鍵"));
        // velmore opens the flows on the 15-minute page.
        QCOMPARE(w->page_flow->ActivePage(),
                 core::EditionId(ed) == core::EditionId::Velmore ? w->tab_p15 : w->tab_p60);
    }

    void rowTitles_wholeAndInOneSizePerBox_data() {
        QTest::addColumn<int>("ed");
        QTest::newRow("roundabout") << int(core::EditionId::Roundabout);
        QTest::newRow("velmore") << int(core::EditionId::Velmore);
    }
    void rowTitles_wholeAndInOneSizePerBox() {
        QFETCH(int, ed);
        core::setEdition(core::EditionId(ed));
        TChiForm* w = NewWindow();
        struct Box {
            TGroupBox* box;
            int titleLeft, titles;
        };
        for (const Box& b : {Box{w->gbox_secdata, 8, 6}, Box{w->gbox_icdata, 8, 3}, Box{w->gbox_secresult, 8, 16},
                             Box{w->gbox_result, 16, 3}}) {
            QList<QLabel*> titles;
            for (QLabel* l : b.box->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
                if (l->x() == b.titleLeft && !l->text().isEmpty()) titles << l;
            QCOMPARE(titles.size(), b.titles);
            // Every title in a box shares the first one's point size, and each fits its label's
            // width without clipping.
            const int points = titles.front()->font().pointSize();
            for (QLabel* t : titles) {
                const QString where = b.box->objectName() + ": " + t->text();
                QVERIFY2(t->font().pointSize() == points, qPrintable(where));
                QVERIFY2(QFontMetrics(t->font()).horizontalAdvance(t->text()) <= t->contentsRect().width(),
                         qPrintable(where));
            }
        }
    }

    void statusBar_twoPanelsWithTheirDesignTexts_data() {
        QTest::addColumn<int>("ed");
        QTest::addColumn<QString>("text0");
        QTest::addColumn<QString>("text1");
        QTest::newRow("roundabout") << int(core::EditionId::Roundabout) << "適用最佳解析度：1024*768" << "";
        QTest::newRow("velmore") << int(core::EditionId::Velmore) << "Best viewed with 1024*768 resolution"
                                 << "[Manual Mode]";
    }
    void statusBar_twoPanelsWithTheirDesignTexts() {
        QFETCH(int, ed);
        QFETCH(QString, text0);
        QFETCH(QString, text1);
        core::setEdition(core::EditionId(ed));
        TChiForm* w = NewWindow();
        // The window is shown at the size the first panel's text names, so the panel widths are
        // the laid-out ones.
        w->resize(1016, 740);
        w->Show();
        TStatusBar* bar = w->child_SBar;
        QCOMPARE(bar->PanelCount(), 2);
        QCOMPARE(bar->PanelText(0), text0);
        QCOMPARE(bar->PanelText(1), text1);
        // Each text whole inside its own panel, the panels side by side
        // along the window's bottom edge.
        const QFontMetrics fm(bar->font());
        // Each text plus 5 pixels must fit within its panel's width.
        for (int i = 0; i < 2; ++i)
            QVERIFY2(fm.horizontalAdvance(bar->PanelText(i)) + 5 <= bar->PanelRect(i).width(), qPrintable(bar->PanelText(i)));
        QVERIFY(bar->PanelRect(0).right() < bar->PanelRect(1).left());
        // The second panel ends 2 pixels before the bar's last pixel column.
        QCOMPARE(bar->PanelRect(1).right(), bar->width() - 1 - 2);
        // The bar sits on the client area's bottom edge and spans its full width.
        QCOMPARE(bar->geometry().bottom(), w->ClientHeight() - 1);
        QCOMPARE(bar->width(), w->ClientWidth());
        QVERIFY(bar->height() >= fm.height());
        w->Hide();
    }

    void missingFactorTable_errorBoxWithoutBeep_windowStillOpens_data() {
        QTest::addColumn<int>("ed");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("fr roundabout") << int(core::EditionId::Roundabout) << "ROFfr.ini" << "錯誤訊息視窗"
                                       << "找不到ROFfr.ini檔";
        QTest::newRow("fw velmore") << int(core::EditionId::Velmore) << "ROFfw.ini" << "ERROR"
                                    << "Can't Find File :\"ROFfw.ini\"";
    }
    void missingFactorTable_errorBoxWithoutBeep_windowStillOpens() {
        QFETCH(int, ed);
        QFETCH(QString, file);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        core::setEdition(core::EditionId(ed));
        // The fake frame reports this file as absent.
        frame->absent << file;
        // The expected box carries only the hand icon flag, and no beep goes with it.
        dialogs->expectMessage(caption, text, MB_ICONHAND, IDOK);
        TChiForm* w = NewWindow();
        QVERIFY2(dialogs->verify(), qPrintable(dialogs->report()));
        QVERIFY(dialogs->beeps.isEmpty());
        QVERIFY(w->btn_end->Enabled());
        // The grid is still built and numbered as usual.
        QCOMPARE(w->edt_flow[13][6]->ComponentIndex(), 97);
        // The other tables were read; the missing one answers -1.
        if (file == "ROFfr.ini") {
            // A lookup whose table was not read answers -1, while the table that was read answers
            // normally.
            QCOMPARE(w->LookupFr(50, 0.4f), -1.0f);
            QCOMPARE(w->LookupFg(0), 1.0f);
        } else {
            QCOMPARE(w->LookupFw(3.65f), -1.0f);
            QCOMPARE(w->LookupFr(0, 0.2f), 0.97f);
        }
    }

    void partialFactorTable_readsWhatThereIsWithoutAWord() {
        QTemporaryDir dir;
        // The shipped tables and pictures are copied into a folder of their own, so only the fw
        // table is swapped.
        for (const QString& f : QDir::current().entryList({"*.ini", "*.bmp"}, QDir::Files))
            QFile::copy(QDir::current().filePath(f), dir.filePath(f));
        QFile::remove(dir.filePath("ROFfw.ini"));
        QVERIFY(QFile::copy(rbtest::fixtureDir() + "/calc_fw_partial.ini", dir.filePath("ROFfw.ini")));
        // The partial frame is set only while the window is built. The test's frame is then
        // restored, so cleanup runs against it.
        rbtest::FakeFrame partial(dir.path());
        analysis::SetFrame(&partial);
        TChiForm* w = NewWindow();  // no dialog expected
        analysis::SetFrame(frame.get());
        QCOMPARE(w->LookupFw(2.5f), 0.867f);
        QCOMPARE(w->LookupFw(3.4f), 0.967f);   // the row whose upper key is there
        QCOMPARE(w->LookupFw(3.65f), -1.0f);   // needs keys that were not read
        QVERIFY(w->btn_end->Enabled());
    }
    void insideTheFrame_opensMaximisedAsAChild() {
        // An MDI frame set as MainForm makes the analysis window open as its child.
        auto* mdi = new TForm(app.get(), fsMDIForm);
        app->MainForm = mdi;
        mdi->resize(900, 700);
        mdi->Show();
        TChiForm* w = NewWindow();
        w->Show();
        QVERIFY(w->SubWindow());
        // Maximising follows through events, so it is polled.
        QTRY_VERIFY_WITH_TIMEOUT(w->SubWindow()->isMaximized(), rbtest::kEventWaitMs);
        QCOMPARE(mdi->ActiveMDIChild(), w);
        // The child is deleted before MainForm is cleared and the frame window is freed.
        delete w;
        app->MainForm = nullptr;
        delete mdi;
    }
    void missingPicture_windowIsBuiltAndTheBoxSaysWhy() {
        // These are the picture a new window needs for four legs with a median, and the one for
        // three legs without.
        frame->absent << "4legyes.bmp" << "3legno.bmp";
        TChiForm* w = NewWindow();
        // The message is kept in PictureError and shown inside the image box.
        QCOMPARE(w->PictureError, QString("Unknown picture file extension (.)"));
        QVERIFY(w->img_rb->Picture()->Empty());
        QVERIFY(w->img_rb->text().contains("Unknown picture file extension (.)"));
        QVERIFY(w->btn_end->Enabled());
        QCOMPARE(w->gbox_flow->Height(), 348);  // laid out all the same
        // A picture that exists clears the error and fills the image.
        w->ShowRoundaboutPicture(5, true);
        QVERIFY(w->PictureError.isEmpty());
        QVERIFY(!w->img_rb->Picture()->Empty());
        // Back at an absent picture, the error and the empty image return. The layout still
        // follows the count: 56 * 3 + 110 = 278.
        w->ShowRoundaboutPicture(3, false);
        w->ArrangeDataControls(3, false);
        QVERIFY(!w->PictureError.isEmpty());
        QVERIFY(w->img_rb->Picture()->Empty());
        QCOMPARE(w->gbox_flow->Height(), 56 * 3 + 110);
    }
    void picture_followsLegCountAndMedian() {
        TChiForm* w = NewWindow();
        w->ShowRoundaboutPicture(6, false);
        const QImage six = w->img_rb->Picture()->Pixmap().toImage();
        // The image shown equals the shipped file for six legs without a median, in the same pixel
        // format.
        QCOMPARE(six, QImage(QDir::current().filePath("6legno.bmp")).convertToFormat(six.format()));
        w->ShowRoundaboutPicture(9, true);  // no such picture: nothing changes
        QCOMPARE(w->img_rb->Picture()->Pixmap().toImage(), six);
    }
};

RB_GUI_TEST_MAIN(TestAnalysisWindow)
#include "test_analysis_window.moc"
