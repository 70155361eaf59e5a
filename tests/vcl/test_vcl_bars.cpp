/*
 * Checks the layer's status bar, progress bar, speed button, clipboard and display-mode helpers
 * inside an offscreen application. Each case builds its own widgets, drives them through the
 * layer's calls or simulated mouse clicks, and compares positions, counts and texts. The xrandr
 * case feeds canned query text to the parser. The display-mode case installs hooks in place of the
 * screen, then clears them to check the real path.
 */
#include "support/testenv.h"
#include "vcl/application.h"
#include "vcl/clipboard.h"
#include "vcl/display.h"
#include "vcl/form.h"
#include "vcl/progressbar.h"
#include "vcl/speedbutton.h"
#include "vcl/statusbar.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <memory>

using namespace vcl;

class TestVclBars : public QObject {
    Q_OBJECT
    std::unique_ptr<TApplication> app;

private slots:
    void initTestCase() { app = std::make_unique<TApplication>(); }

    void statusBar_panelsLieSideBySide() {
        // The form lives until the end of the case; the bar is created with the form as its owner.
        auto f = std::make_unique<TForm>(app.get());
        auto* bar = new TStatusBar(f.get());
        // Widths 200, 400 and 50 give left edges at 0, 200 and 600.
        for (int w : {200, 400, 50}) bar->AddPanel(w);
        f->setStatusBar(bar);
        int resizes = 0;
        // The handler is installed before the form is shown, so the resize from the first layout
        // is counted.
        bar->OnResize = [&](TObject*) { ++resizes; };
        f->resize(900, 300);
        f->Show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get(), rbtest::kEventWaitMs));
        QVERIFY(resizes >= 1);
        QCOMPARE(bar->PanelCount(), 3);
        QCOMPARE(bar->PanelRect(0).left(), 0);
        QCOMPARE(bar->PanelRect(1).left(), 200);
        QCOMPARE(bar->PanelRect(2).left(), 600);
        // The last panel takes what is left of the bar.
        QCOMPARE(bar->PanelRect(2).right() + 1 + 2, bar->width());
        QVERIFY(bar->PanelRect(0).height() > 0);
        // Index 3 is past the three panels and gives a null rectangle rather than a failure.
        QVERIFY(bar->PanelRect(3).isNull());
        bar->SetPanelText(1, "計算完成!");
        QCOMPARE(bar->PanelText(1), QString("計算完成!"));
        bar->SetPanelText(7, "ignored");  // no such panel: nothing happens
    }

    void progressBar_stepsAndStopsAtTheEnds() {
        TProgressBar bar(nullptr);
        bar.SetMax(10);
        QCOMPARE(bar.Min(), 0);
        QCOMPARE(bar.Position(), 0);
        bar.Step = 1;
        // Twelve steps of 1 from 0 would reach 12; the position stops at Max, 10.
        for (int i = 0; i < 12; ++i) bar.StepIt();
        QCOMPARE(bar.Position(), 10);
        // A position below Min is raised to Min, 0.
        bar.SetPosition(-3);
        QCOMPARE(bar.Position(), 0);
        bar.SetPosition(4);
        QCOMPARE(bar.Position(), 4);
    }

    void speedButton_flatClickAndDisabled() {
        auto f = std::make_unique<TForm>(app.get());
        auto* b = new TSpeedButton(f.get());
        b->SetParent(f.get());
        b->SetBounds(8, 4, 25, 25);
        // The part before '|' becomes the tooltip; the part after it is the long hint.
        b->SetHint("存檔|儲存分析專案數值與結果");
        b->SetShowHint(true);
        int clicks = 0;
        b->OnClick = [&](TObject*) { ++clicks; };
        f->Show();
        QVERIFY(QTest::qWaitForWindowExposed(f.get(), rbtest::kEventWaitMs));
        QVERIFY(b->Flat());
        QCOMPARE(b->size(), QSize(25, 25));
        QCOMPARE(b->toolTip(), QString("存檔"));
        QTest::mouseClick(b, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        // Once the button is disabled, neither a real mouse click nor Click() reaches OnClick, so
        // the count stays at 1.
        b->SetEnabled(false);
        QTest::mouseClick(b, Qt::LeftButton);
        b->Click();
        QCOMPARE(clicks, 1);
    }

    void clipboard_textFormat() {
        // Clearing first makes the first check independent of whatever the clipboard held before.
        QGuiApplication::clipboard()->clear();
        QVERIFY(!Clipboard()->HasFormat(CF_TEXT));
        Clipboard()->SetAsText("12.5");
        QVERIFY(Clipboard()->HasFormat(CF_TEXT));
        QCOMPARE(Clipboard()->AsText(), QString("12.5"));
        // The clipboard takes ownership of the mime data; data that holds only an image must not
        // count as text.
        auto* data = new QMimeData;
        data->setImageData(QImage(4, 4, QImage::Format_RGB32));
        QGuiApplication::clipboard()->setMimeData(data);
        QVERIFY(!Clipboard()->HasFormat(CF_TEXT));
    }

    void xrandr_findsTheOutputOfferingTheMode_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("output");
        // Shared first line of the xrandr query output; each row appends output lines and their
        // mode lines.
        const QString head = "Screen 0: minimum 8 x 8, current 1280 x 1024, maximum 32767 x 32767\n";
        // 1024x768 is listed under the connected HDMI-1, so that output's name is the result.
        QTest::newRow("offered") << head + "VGA-1 disconnected (normal left inverted right x axis y axis)\n"
                                           "HDMI-1 connected primary 1280x1024+0+0 (normal) 376mm x 301mm\n"
                                           "   1280x1024     60.02*+  75.02\n"
                                           "   1024x768      75.03    60.00\n"
                                           "   800x600       60.32\n"
                                 << "HDMI-1";
        // The mode appears only under VGA-1, which is disconnected, and the connected HDMI-1 lacks
        // it, so the result is empty.
        QTest::newRow("only on a disconnected output")
            << head + "VGA-1 disconnected (normal left inverted right x axis y axis)\n"
                      "   1024x768      60.00\n"
                      "HDMI-1 connected 1280x1024+0+0 (normal) 376mm x 301mm\n"
                      "   1280x1024     60.02*+\n"
            << "";
        // 1024x7680 and 11024x768 both contain the text "1024x768" but are other modes, so only a
        // whole mode may match.
        QTest::newRow("similar mode is not it") << head + "DP-1 connected 1280x1024+0+0\n"
                                                          "   1024x7680     60.00\n"
                                                          "   11024x768     60.00\n"
                                                << "";
        QTest::newRow("empty") << "" << "";
    }
    void xrandr_findsTheOutputOfferingTheMode() {
        QFETCH(QString, query);
        QFETCH(QString, output);
        // The result is the name of the output offering the mode, or an empty string when none
        // does.
        QCOMPARE(XrandrOutputOffering(query, "1024x768"), output);
    }

    void displayMode_hooksStandInForTheScreen() {
        int changes = 0;
        DisplayHooks hooks;
        // The hooks stand in for reading and switching the screen; the switch counts its calls and
        // accepts only 1024x768.
        hooks.currentMode = [] { return QSize(1280, 1024); };
        hooks.changeMode = [&](int w, int h) {
            ++changes;
            return w == 1024 && h == 768;
        };
        SetDisplayHooks(hooks);
        QCOMPARE(CurrentDisplayMode(), QSize(1280, 1024));
        QVERIFY(ChangeDisplayMode(1024, 768));
        QCOMPARE(changes, 1);
        // Empty hooks send the calls to the real display code again.
        SetDisplayHooks({});
        // Offscreen there is no X11 display to switch: the change fails quietly.
        QVERIFY(!ChangeDisplayMode(1024, 768));
        QVERIFY(CurrentDisplayMode().isValid());
    }
};

RB_GUI_TEST_MAIN(TestVclBars)
#include "test_vcl_bars.moc"
