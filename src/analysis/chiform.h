#pragma once
// TChiForm (unit ChildForm): the analysis window. It holds one roundabout
// analysis in the texts and visible flags of its controls: the project data,
// the geometry, and a grid of cells for seven legs and seven weaving sections
// built at run time, of which the layout shows the columns of the current leg
// count. The calculation, the project file and the report work on a copy of
// these texts (core::AnalysisSheet) that the window makes and takes back.

#include "core/analysis_sheet.h"
#include "core/factor_tables.h"
#include "vcl/form.h"
#include "vcl/htmlhelp.h"
#include "vcl/updown.h"

#include <QString>
#include <array>

namespace vcl {
class TButton;
class TCheckBox;
class TComboBox;
class TDateTimePicker;
class TDirectoryListBox;
class TDriveComboBox;
class TEdit;
class TFileListBox;
class TFilterComboBox;
class TGroupBox;
class TImage;
class TLabel;
class TMainMenu;
class TMenuItem;
class TPageControl;
class TPanel;
class TScrollBox;
class TSplitter;
class TStatusBar;
class TTabSheet;
class TUpDown;
class TWebBrowser;
}  // namespace vcl

namespace analysis {

class TChiForm : public vcl::TForm {
    Q_OBJECT
public:
    explicit TChiForm(vcl::TComponent* owner);
    ~TChiForm() override;

    // ---- model members -------------------------------------------------
    int MaxLegs = 0;                 // 7 once the grid is built
    float AreaFactor = 1.0f;         // fp of the calculation (not edt_fp's text)
    float RoundaboutCapacity = 0.0f; // scratch value of the calculation
    QString ProjectFileName;
    QString PromptFileName;
    QString ReportFileName;
    std::array<bool, 9> ChangeFlags{};
    // The window's own copies of the three factor tables (FwTable, FgTable,
    // FrTable), read once at creation.
    core::FactorTables Tables;
    // The loader's message when the last roundabout picture did not load
    // (empty after a good load); the picture box shows it in place of a sketch.
    QString PictureError;
    // The help file beside the program and the help entry point, set at
    // creation; HelpRequest calls that entry with that file.
    QString HelpFileName;
    vcl::THtmlHelpProc HtmlHelpProc = nullptr;

    // ---- steps of the window -------------------------------------------
    void FormCreate(vcl::TObject* Sender);
    // Reads table kind 0 (lane width), 1 (grade) or 2 (right turn) into
    // Tables; a file that cannot be opened is reported in an error box.
    core::FactorLoadStatus LoadFactorTable(int kind);
    float LookupFw(float width) const;
    float LookupFg(float grade) const;
    float LookupFr(float pedestrians, float ratio) const;
    void CreateDataControls();
    void ArrangeDataControls(int legCount, bool median);
    void ShowRoundaboutPicture(int legCount, bool median);
    void btn_endClick(vcl::TObject* Sender);
    void CalculateSections();
    // Rewrites the HTML report from the window's texts and shows it.
    void WriteReport();
    // Saves the analysis as a project file; false (after an error box) when
    // it was not saved. Changes nothing in the window.
    bool WriteProjectFile(const QString& fileName);
    // Removes the report file (a close request, the freed window).
    void DeleteReportFile();
    // The freed window: removes the file and gives its name back.
    void ReleaseReportFile();
    // The quick-navigation box over the data area; filled in with navigation.
    void CreateQuickBox();

    // ---- input checks and geometry inputs (chiform_checks.cpp, chiform_geometry.cpp)
    // Marks the window modified: Tag 1, the frame's Save and Undo enabled.
    void MarkModified();
    // F1: the help file at the topic `contextId`.
    void HelpRequest(int contextId);
    // Binds the handlers below to the grid cells and the geometry box.
    void BindInputHandlers();
    void edt_laneKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edt_widthKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edt_gradeKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edt_phfKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edt_pedKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edt_flowKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edt_slowflowKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edt_laneExit(vcl::TObject* Sender);
    void edt_widthExit(vcl::TObject* Sender);
    void edt_gradeExit(vcl::TObject* Sender);
    void edt_phfExit(vcl::TObject* Sender);
    void edt_pedExit(vcl::TObject* Sender);
    void edt_flowExit(vcl::TObject* Sender);
    void edt_slowflowExit(vcl::TObject* Sender);
    void edt_icnumKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void UD_icnumClick(vcl::TObject* Sender, vcl::TUDBtnType Button);
    void chk_medianClick(vcl::TObject* Sender);
    void chk_medianKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void cbo_positionChange(vcl::TObject* Sender);
    void cbo_positionKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edt_fpKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);

    // ---- life cycle (chiform_lifecycle.cpp) ------------------------------
    void FormPaint(vcl::TObject* Sender);
    void FormActivate(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    // Unsaved changes: a modified flag of the eight descriptive boxes or a
    // change mark (Tag is not one of them).
    bool HasUnsavedChanges() const;

    // ---- project-data inputs (chiform_projectdata.cpp) -----------------
    void edt_anamanKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edt_companKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edt_jurisdictKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edt_anatimeKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edt_FDKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edt_ODKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edt_anayearKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edt_prodescriptKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edt_anamanExit(vcl::TObject* Sender);
    void edt_companExit(vcl::TObject* Sender);
    void edt_jurisdictExit(vcl::TObject* Sender);
    void edt_anatimeExit(vcl::TObject* Sender);
    void edt_FDExit(vcl::TObject* Sender);
    void edt_ODExit(vcl::TObject* Sender);
    void edt_anayearExit(vcl::TObject* Sender);
    void edt_prodescriptExit(vcl::TObject* Sender);
    void edt_anamanClick(vcl::TObject* Sender);
    void edt_companClick(vcl::TObject* Sender);
    void edt_jurisdictClick(vcl::TObject* Sender);
    void edt_anatimeClick(vcl::TObject* Sender);
    void edt_FDClick(vcl::TObject* Sender);
    void edt_ODClick(vcl::TObject* Sender);
    void edt_anayearClick(vcl::TObject* Sender);
    void edt_prodescriptClick(vcl::TObject* Sender);
    void edt_anamanMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void edt_companMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void edt_jurisdictMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void edt_anatimeMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void edt_FDMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void edt_ODMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void edt_anayearMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X, int Y);
    void edt_prodescriptMouseUp(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift, int X,
                                int Y);
    void DateTimePickerChange(vcl::TObject* Sender);
    void DateTimePickerKeyDown(vcl::TObject* Sender, vcl::WORD& Key, vcl::TShiftState Shift);
    void edt_icnumClick(vcl::TObject* Sender);
    void edt_icnumExit(vcl::TObject* Sender);
    // The frame's Cut and Copy commands enabled or disabled together.
    void EnableCutCopy(bool enabled);

    // ---- the window's texts as a sheet ---------------------------------
    // Every text, visible flag and choice the analysis consists of.
    core::AnalysisSheet ToSheet() const;
    // Writes every text of the sheet into the controls, as the program sets
    // texts (no handler runs, modified flags stay clear); the area type sets
    // AreaFactor and the median the slow-lane note with them. The caller
    // shows the picture and lays the window out for the sheet's leg count and
    // median afterwards.
    void FromSheet(const core::AnalysisSheet& sheet);
    // Writes back what the calculation writes: 15-minute flows, totals,
    // section results and the roundabout results.
    void ResultsFromSheet(const core::AnalysisSheet& sheet);

    // ---- design-time controls ------------------------------------------
    vcl::TScrollBox* sbox_main = nullptr;
    vcl::TSplitter* split_main = nullptr;
    vcl::TPanel* panel_browser = nullptr;  // where the report's browser control goes
    vcl::TLabel* lab_fast = nullptr;
    vcl::TPanel* panel_file = nullptr;     // the file panel goes here
    vcl::TPageControl* page_los = nullptr;
    vcl::TTabSheet* tab_picture = nullptr;
    vcl::TTabSheet* tab_los = nullptr;
    vcl::TImage* img_rb = nullptr;
    vcl::TPanel* panel_los = nullptr;
    vcl::TScrollBox* sbox_data = nullptr;
    vcl::TPanel* panel_title = nullptr;
    vcl::TButton* btn_openfile = nullptr;
    vcl::TPanel* panel_basdata = nullptr;
    vcl::TEdit *edt_anaman = nullptr, *edt_compan = nullptr, *edt_jurisdict = nullptr,
               *edt_anatime = nullptr, *edt_FD = nullptr, *edt_OD = nullptr, *edt_anayear = nullptr,
               *edt_prodescript = nullptr;
    vcl::TDateTimePicker* DateTimePicker = nullptr;
    vcl::TLabel *lab_anaman = nullptr, *lab_compan = nullptr, *lab_jurisdict = nullptr,
                *lab_anatime = nullptr, *lab_FD = nullptr, *lab_OD = nullptr, *lab_date = nullptr,
                *lab_anayear = nullptr, *lab_prodescript = nullptr;
    vcl::TButton* btn_hide = nullptr;
    vcl::TGroupBox* gbox_geo = nullptr;
    vcl::TEdit* edt_icnum = nullptr;
    vcl::TUpDown* UD_icnum = nullptr;
    vcl::TCheckBox* chk_median = nullptr;
    vcl::TComboBox* cbo_position = nullptr;
    vcl::TEdit* edt_fp = nullptr;
    vcl::TGroupBox* gbox_secdata = nullptr;
    vcl::TGroupBox* gbox_icdata = nullptr;
    vcl::TGroupBox* gbox_fhv = nullptr;
    vcl::TGroupBox* gbox_flowdisplay = nullptr;
    vcl::TPageControl* page_flow = nullptr;
    vcl::TTabSheet* tab_p60 = nullptr;
    vcl::TTabSheet* tab_p15 = nullptr;
    vcl::TGroupBox* gbox_flow = nullptr;
    vcl::TGroupBox* gbox_flowq = nullptr;
    vcl::TLabel* lab_ttv = nullptr;
    vcl::TLabel* lab_tip = nullptr;
    vcl::TGroupBox* gbox_secresult = nullptr;
    vcl::TGroupBox* gbox_result = nullptr;
    vcl::TLabel* lab_cap = nullptr;
    vcl::TLabel* lab_vc = nullptr;
    vcl::TLabel* lab_los = nullptr;
    vcl::TButton* btn_end = nullptr;
    vcl::TStatusBar* child_SBar = nullptr;
    vcl::TWebBrowser* WebBrowser1 = nullptr;  // the report, filling panel_browser

    // ---- navigation, file panel and help (chiform_navigation.cpp,
    // chiform_filepanel.cpp, chiform_helpmenu.cpp)
    vcl::TComboBox* cbo_fast = nullptr;
    void cbo_fastChange(vcl::TObject* Sender);
    void sbox_dataClick(vcl::TObject* Sender);
    void sbox_dataMouseWheel(vcl::TObject* Sender, vcl::TShiftState Shift, int WheelDelta, QPoint MousePos,
                             bool& Handled);
    void btn_hideClick(vcl::TObject* Sender);
    void btn_openfileClick(vcl::TObject* Sender);
    void FileListBox1DblClick(vcl::TObject* Sender);
    void HContentClick(vcl::TObject* Sender);
    void HIndexClick(vcl::TObject* Sender);
    void HAboutClick(vcl::TObject* Sender);
    vcl::TDriveComboBox* DriveComboBox1 = nullptr;
    vcl::TDirectoryListBox* DirectoryListBox1 = nullptr;
    vcl::TFilterComboBox* FilterComboBox1 = nullptr;
    vcl::TFileListBox* FileListBox1 = nullptr;
    vcl::TMainMenu* MainMenu_C = nullptr;
    vcl::TMenuItem *HMenu = nullptr, *HContent = nullptr, *HIndex = nullptr, *H_line1 = nullptr,
                   *HAbout = nullptr;

    // ---- the run-time grid ---------------------------------------------
    static constexpr int GridLegs = core::MaxLegs;
    template <int Rows>
    using LabelRows = std::array<std::array<vcl::TLabel*, GridLegs>, Rows>;
    template <int Rows>
    using EditRows = std::array<std::array<vcl::TEdit*, GridLegs>, Rows>;
    using LabelRow = std::array<vcl::TLabel*, GridLegs>;
    using EditRow = std::array<vcl::TEdit*, GridLegs>;

    LabelRow lab_secname{}, lab_fw{}, lab_fg{};
    EditRow edt_lane{}, edt_width{}, edt_grade{};
    LabelRow lab_legno{};
    EditRow edt_phf{}, edt_ped{};
    LabelRow lab_entryleg{}, lab_exitleg{}, lab_exitlegq{}, lab_entrylegq{}, lab_legq{};
    EditRows<core::FlowRows> edt_flow{};
    LabelRows<core::FlowRows> lab_flowq{};
    LabelRows<core::ResultRows> lab_secres{};

private:
    void CreateDesignControls();
    void CreateFilePanel();
    void CreateHelpMenu();
    void BindNavigation();
    void CreateProjectDataPanel();
    void CreateGeometryBox();
    void CreateTableTitles();
    void CreateFlowDisplay();
    void CreateResultBoxes();
    void CreateLosTable();
    void LayoutClient();
    void LayoutMainBox();
    void ShowStatus(const QString& text);
    void CreateBrowser();
    void MakeReportFile();
    void StartLoadingThread();
    void TakeHelpEntry();
    void BindLifeCycleHandlers();
    void BindProjectDataHandlers();
    bool gridBuilt_ = false;
    int mainBoxHeight_ = 553;  // sbox_main, until the splitter moves
};

}  // namespace analysis
