#pragma once
// What the analysis-window tests share: a frame that hands out the data
// paths the test chooses and records what the window tells it.

#include "analysis/analysis_frame.h"
#include "analysis/chiform_paths.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <map>

namespace rbtest {

class FakeFrame : public analysis::AnalysisFrame {
public:
    // Paths as the frame finds them at start-up: in `folder`, empty when absent.
    explicit FakeFrame(const QString& folder = QDir::currentPath()) : folder_(folder) {}

    QString FwTablePath() const override { return found("ROFfw.ini"); }
    QString FgTablePath() const override { return found("ROFfg.ini"); }
    QString FrTablePath() const override { return found("ROFfr.ini"); }
    QString LegPicturePath(int legCount, bool median) const override {
        return found(analysis::paths::LegPictureName(legCount, median));
    }
    QString SmallLogoPath() const override { return {}; }
    QString WatermarkPath() const override { return {}; }
    QString ReportFolder() const override { return folder_ + '/'; }
    bool OpeningFile() const override { return opening; }
    void SetStatusText(int panel, const QString& text) override { status[panel] = text; statusLog << text; }
    int ProgressPosition() const override { return progress; }
    int ProgressMax() const override { return 10; }
    void SetProgressPosition(int p) override { progress = p; }
    void EnableSaveAndUndo() override { ++saveEnabled; }
    void FileSave(analysis::TChiForm*) override {}
    void ChildOpened(analysis::TChiForm*) override { ++opened; }
    void ChildClosed(analysis::TChiForm*) override { ++closed; }
    void EnablePaste(bool e) override { paste = e ? 1 : 0; }
    void EnableCutCopy(bool e) override { cutCopy = e ? 1 : 0; }

    // Files the frame "did not find" at start-up.
    QStringList absent;
    bool opening = false;
    std::map<int, QString> status;
    QStringList statusLog;
    int progress = 0, saveEnabled = 0, opened = 0, closed = 0;
    int paste = -1, cutCopy = -1;  // -1: never set

private:
    QString found(const QString& name) const {
        if (absent.contains(name)) return {};
        const QFileInfo f(QDir(folder_).filePath(name));
        return f.isFile() ? f.absoluteFilePath() : QString();
    }
    QString folder_;
};

// Registers a frame for the life of the object.
struct FrameScope {
    explicit FrameScope(analysis::AnalysisFrame* f) { analysis::SetFrame(f); }
    ~FrameScope() { analysis::SetFrame(nullptr); }
};

}  // namespace rbtest
