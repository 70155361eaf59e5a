// The start dialog's design and its handlers.
#include "frame/sttform.h"

#include "core/codepage.h"
#include "core/edition.h"
#include "frame/main_form.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QGuiApplication>
#include <QScreen>

namespace frame {

TStartForm* StartForm = nullptr;

namespace {

// Longer list texts than this (in bytes of the edition's code page) get a
// hint with the whole text.
constexpr int kHintLength = 44;

// The OK button's picture: a check mark, then its greyed twin for the
// disabled state, side by side. The bottom-left pixel is the transparent
// colour.
QPixmap OkGlyph() {
    QPixmap pic(36, 18);
    pic.fill(QColor(255, 0, 255));
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor inks[2] = {QColor(0, 128, 0), QColor(128, 128, 128)};
    for (int i = 0; i < 2; ++i) {
        QPainterPath mark;
        mark.moveTo(18 * i + 3, 9);
        mark.lineTo(18 * i + 7, 14);
        mark.lineTo(18 * i + 15, 4);
        p.setPen(QPen(inks[i], 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(mark);
    }
    p.end();
    // Antialiasing blends into the key colour; the corner stays pure.
    return pic;
}

}  // namespace

TStartForm::TStartForm(vcl::TComponent* owner) : vcl::TForm(owner) {
    StartForm = this;
    Name = QStringLiteral("StartForm");
    const bool velmore = core::edition().isVelmore();
    SetCaption(core::tx("start.caption"));
    // A dialog: the close box and nothing else.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    SetShowHint(true);
    SetClientSize(368, 220);
    setFixedSize(size());

    radgro_open = new vcl::TRadioGroup(this);
    radgro_open->Name = QStringLiteral("radgro_open");
    radgro_open->SetParent(this);
    radgro_open->SetBounds(8, 8, 353, 105);
    radgro_open->SetItems({core::tx("start.radgro_open.new"), core::tx("start.radgro_open.open")});
    radgro_open->SetItemIndex(0);

    lit_files = new vcl::TListBox(this);
    lit_files->Name = QStringLiteral("lit_files");
    lit_files->SetParent(this);
    lit_files->SetBounds(8, 120, 353, 65);
    lit_files->SetFontColor(vcl::RGB(128, 0, 0));  // maroon
    lit_files->SetItems({core::tx("start.lit_files")});
    lit_files->SetEnabled(false);

    const int buttonTop = velmore ? 190 : 192;
    bbtn_ok = new vcl::TBitBtn(this);
    bbtn_ok->Name = QStringLiteral("bbtn_ok");
    bbtn_ok->SetParent(this);
    bbtn_ok->SetBounds(200, buttonTop, 75, 25);
    bbtn_ok->SetCaption(core::tx("start.bbtn_ok"));
    bbtn_ok->SetGlyph(OkGlyph());
    bbtn_ok->SetNumGlyphs(2);

    bbtn_cancel = new vcl::TBitBtn(this);
    bbtn_cancel->Name = QStringLiteral("bbtn_cancel");
    bbtn_cancel->SetParent(this);
    bbtn_cancel->SetBounds(288, buttonTop, 75, 25);
    bbtn_cancel->SetKind(vcl::bkCancel);
    const QString cancel = core::tx("start.bbtn_cancel");
    if (!cancel.isEmpty()) bbtn_cancel->SetCaption(cancel);

    // Tab order; the first control has the focus when the dialog opens, so
    // in velmore Enter at once presses Cancel.
    QWidget* const radios[2] = {radgro_open->Button(0), radgro_open->Button(1)};
    const QList<QWidget*> order = velmore ? QList<QWidget*>{bbtn_cancel, bbtn_ok, lit_files, radios[0], radios[1]}
                                          : QList<QWidget*>{bbtn_ok, bbtn_cancel, radios[0], radios[1], lit_files};
    for (int i = 0; i + 1 < order.size(); ++i) QWidget::setTabOrder(order[i], order[i + 1]);
    order.first()->setFocus();

    OnShow = [this](TObject* s) { FormShow(s); };
    radgro_open->OnClick = [this](TObject* s) { radgro_openClick(s); };
    lit_files->OnClick = [this](TObject* s) { lit_filesClick(s); };
    lit_files->OnDblClick = [this](TObject* s) { lit_filesDblClick(s); };
    lit_files->OnMouseMove = [this](TObject* s, vcl::TShiftState shift, int x, int y) {
        lit_filesMouseMove(s, shift, x, y);
    };
    bbtn_ok->OnClick = [this](TObject* s) { bbtn_okClick(s); };
    bbtn_cancel->OnClick = [this](TObject* s) { bbtn_cancelClick(s); };

    // Centred on the screen.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TStartForm::~TStartForm() {
    if (StartForm == this) StartForm = nullptr;
}

void TStartForm::FormShow(TObject*) {
    // The list is the way to the file dialog, never a list of files.
    while (lit_files->Count() > 1) lit_files->Delete(lit_files->Count() - 1);
}

void TStartForm::radgro_openClick(TObject*) {
    if (radgro_open->ItemIndex() == 1) {
        lit_files->SetEnabled(true);
        lit_files->SetItemIndex(0);
        lit_files->SetFocus();
        Choice = 1;
    } else if (radgro_open->ItemIndex() == 0) {
        lit_files->SetEnabled(false);
        Choice = 0;
    }
}

void TStartForm::lit_filesClick(TObject*) {
    // Picking the one item is no choice of its own: Choice stays 1.
}

void TStartForm::lit_filesDblClick(TObject* Sender) {
    if (lit_files->Selected(0)) OpenProject(Sender);
}

void TStartForm::bbtn_okClick(TObject* Sender) {
    if (Choice == 0) {
        RunHidden([&] {
            if (MainForm) MainForm->FileNew(Sender);
        });
        Close();
        return;
    }
    OpenProject(Sender);
}

void TStartForm::OpenProject(TObject* Sender) {
    OpenedOk = 0;
    RunHidden([&] {
        if (MainForm) MainForm->FileOpen(Sender);
    });
    if (OpenedOk == 1) Close();
    else Show();
}

void TStartForm::RunHidden(const std::function<void()>& command) {
    // Hidden while the command runs (the file dialog, the new window); the
    // modal showing goes on. Should the command fail, the dialog is back
    // before the failure is shown: a hidden dialog would hold the program
    // in its modal showing with nothing to close it by.
    Hide();
    try {
        command();
    } catch (...) {
        Show();
        throw;
    }
}

void TStartForm::bbtn_cancelClick(TObject*) { Close(); }

void TStartForm::lit_filesMouseMove(TObject*, vcl::TShiftState, int, int) {
    const QByteArray codePage = core::edition().codePage();
    for (int i = 0; i < lit_files->Count(); ++i) {
        if (!lit_files->Selected(i)) continue;
        const QString text = lit_files->Item(i);
        lit_files->SetHint(core::encodeText(text, codePage).size() > kHintLength ? text : QString());
    }
}

}  // namespace frame
