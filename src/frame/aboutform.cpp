// The About box's design and its two handlers.
#include "frame/aboutform.h"

#include "core/edition.h"
#include "frame/main_form.h"
#include "vcl/application.h"
#include "vcl/shell.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QShortcut>
#include <QStyle>

namespace frame {

TAboutBox* AboutBox = nullptr;

namespace {

const char* const kPictureName = "about.jpg";

}  // namespace

TAboutBox::TAboutBox(vcl::TComponent* owner) : vcl::TForm(owner) {
    AboutBox = this;
    Name = QStringLiteral("AboutBox");
    SetCaption(core::tx("about.caption"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    SetClientSize(499, 275);
    setFixedSize(size());

    OKButton = new vcl::TButton(this);
    OKButton->Name = QStringLiteral("OKButton");
    OKButton->SetParent(this);
    OKButton->SetBounds(415, 244, 75, 25);
    OKButton->SetCaption(core::tx("about.OKButton"));
    OKButton->ModalResult = vcl::mrOk;
    OKButton->SetDefault(true);
    // The default button: Enter anywhere in the box presses it.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto* enter = new QShortcut(QKeySequence(key), this, nullptr, nullptr, Qt::WindowShortcut);
        connect(enter, &QShortcut::activated, OKButton, [this] { OKButton->Click(); });
    }

    Panel1 = new vcl::TPanel(this);
    Panel1->Name = QStringLiteral("Panel1");
    Panel1->SetParent(this);
    Panel1->SetBounds(8, 12, 481, 113);
    Panel1->SetBevelOuter(vcl::bvLowered);

    ProgramIcon = new vcl::TImage(this);
    ProgramIcon->Name = QStringLiteral("ProgramIcon");
    ProgramIcon->SetParent(Panel1);
    ProgramIcon->SetBounds(16, 16, 60, 57);
    ProgramIcon->SetStretch(true);
    const QString picture = PicturePath();
    // Without its picture the box still shows its texts.
    if (!picture.isEmpty()) {
        try {
            ProgramIcon->Picture()->LoadFromFile(picture);
        } catch (const std::exception&) {
        }
    }

    auto label = [this](vcl::TLabel*& member, const char* name, int left, int top, int width, int height) {
        member = new vcl::TLabel(this);
        member->Name = QString::fromLatin1(name);
        member->SetParent(Panel1);
        member->SetAutoSize(false);
        member->SetBounds(left, top, width, height);
    };
    label(ProductName, "ProductName", 88, 16, 177, 13);
    ProductName->SetCaption(core::tx("about.ProductName"));
    label(Version, "Version", 88, 40, 257, 13);
    Version->SetCaption(core::tx("about.Version"));
    label(Comments, "Comments", 88, 64, core::edition().isVelmore() ? 177 : 185, 13);
    Comments->SetCaption(core::tx("about.webAddress"));
    Comments->setWordWrap(true);
    QFont underlined = Comments->font();
    underlined.setUnderline(true);
    Comments->setFont(underlined);
    // The address is one line that must be read whole: a font larger than
    // the one the box was laid out for widens (and heightens) the label
    // inside the panel rather than wrapping the address after "https://".
    const QFontMetrics fm(underlined);
    const int needWidth = fm.horizontalAdvance(Comments->Caption()) + 2;
    const int maxWidth = Panel1->Width() - Comments->Left() - 8;
    Comments->SetBounds(Comments->Left(), Comments->Top(), std::max(Comments->Width(), std::min(needWidth, maxWidth)),
                        std::max(Comments->Height(), fm.height()));
    Comments->setCursor(Qt::PointingHandCursor);
    Comments->OnClick = [this](TObject* s) { CommentsClick(s); };

    gbox_update = new vcl::TGroupBox(this);
    gbox_update->Name = QStringLiteral("gbox_update");
    gbox_update->SetParent(this);
    gbox_update->SetBounds(8, 128, 481, 113);
    gbox_update->SetCaption(core::tx("about.gbox_update"));

    Image1 = new vcl::TImage(this);
    Image1->Name = QStringLiteral("Image1");
    Image1->SetParent(gbox_update);
    Image1->SetBounds(8, 24, 73, 73);
    Image1->SetCenter(true);
    // An icon scaled in proportion to fit its box.
    Image1->Picture()->Assign(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(64, 64));

    Memo_update = new vcl::TMemo(this);
    Memo_update->Name = QStringLiteral("Memo_update");
    Memo_update->SetParent(gbox_update);
    Memo_update->SetBounds(88, 16, 377, 89);
    Memo_update->SetReadOnly(true);
    Memo_update->SetScrollBars(vcl::ssVertical);
    Memo_update->SetColor(vcl::RGB(234, 234, 234));
    Memo_update->SetFontColor(vcl::RGB(0, 128, 192));
    Memo_update->SetFontBold(true);
    // The class library writes a line break after every line, so a last
    // empty line shows as one.
    QString text;
    for (const QString& line : core::tx("about.Memo_update").split(QLatin1Char('\n'))) text += line + '\n';
    Memo_update->SetText(text);

    OKButton->OnClick = [this](TObject* s) { OKButtonClick(s); };
    OKButton->setFocus();

    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TAboutBox::~TAboutBox() {
    if (AboutBox == this) AboutBox = nullptr;
}

QString TAboutBox::PicturePath() {
    const QString name = QString::fromLatin1(kPictureName);
    for (const QString& folder : {QCoreApplication::applicationDirPath(), QDir::currentPath()}) {
        const QFileInfo fi(QDir(folder).filePath(name));
        if (fi.isFile()) return fi.absoluteFilePath();
    }
    return QString();
}

void TAboutBox::OKButtonClick(TObject*) { Close(); }

void TMainForm::ShowAboutBox() {
    if (AboutBox) AboutBox->ShowModal();
}

void TAboutBox::CommentsClick(TObject*) {
    // The result is not looked at; the box stays open.
    vcl::ShellExecute(this, QString(), Comments->Caption());
}

}  // namespace frame
