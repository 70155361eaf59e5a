#pragma once
// What an analysis window asks of the frame that holds it: the data-file and
// logo paths found at start-up, the report folder, the status line and its
// progress bar, and the frame's commands that follow the window's state. The
// frame window implements it and registers itself; tests register a fake.

#include <QString>

namespace analysis {

class TChiForm;

class AnalysisFrame {
public:
    virtual ~AnalysisFrame() = default;

    // Full paths found in the working folder at start-up; empty when absent.
    virtual QString FwTablePath() const = 0;
    virtual QString FgTablePath() const = 0;
    virtual QString FrTablePath() const = 0;
    virtual QString LegPicturePath(int legCount, bool median) const = 0;
    virtual QString SmallLogoPath() const = 0;
    virtual QString WatermarkPath() const = 0;
    // Folder of the HTML reports (with a trailing "/").
    virtual QString ReportFolder() const = 0;
    // 1 while the frame's Open command is reading a project file.
    virtual bool OpeningFile() const = 0;
    // A project file picked in a window's file panel: the frame reads it into
    // a new analysis window and reports its own failures. (Not pure, so that
    // a frame without the command simply ignores the request.)
    virtual void OpenProjectFile(const QString& fileName) { (void)fileName; }
    // The program's About box, shown modally (the analysis window's Help menu).
    virtual void ShowAboutBox() {}

    // Panel `panel` of the frame's status line.
    virtual void SetStatusText(int panel, const QString& text) = 0;
    // The progress bar over panel 0.
    virtual int ProgressPosition() const = 0;
    virtual int ProgressMax() const = 0;
    virtual void SetProgressPosition(int position) = 0;

    // A window became modified: the frame enables its Save and Undo commands.
    virtual void EnableSaveAndUndo() = 0;
    // The frame's save of this window (the save question on closing).
    virtual void FileSave(TChiForm* window) = 0;
    // An analysis window opened or closed (the frame's child commands).
    virtual void ChildOpened(TChiForm* window) = 0;
    virtual void ChildClosed(TChiForm* window) = 0;
};

// The frame the analysis windows belong to (nullptr until one registers).
AnalysisFrame* Frame();
void SetFrame(AnalysisFrame* frame);

}  // namespace analysis
