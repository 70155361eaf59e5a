#pragma once
// TStatusBar: a status line of fixed-width panels (the last one takes what
// is left), each with its text. PanelRect(i) is where panel i lies, so a
// control (a progress bar) can be laid over it.

#include "vcl/control.h"

#include <QStatusBar>
#include <vector>

namespace vcl {

struct TStatusPanel {
    int Width = 50;
    QString Text;
};

class TStatusBar : public QStatusBar, public TControl {
    Q_OBJECT
public:
    explicit TStatusBar(TComponent* owner);

    int PanelCount() const { return int(panels_.size()); }
    TStatusPanel& Panels(int i) { return panels_.at(size_t(i)); }
    void AddPanel(int width);
    QString PanelText(int i) const { return panels_.at(size_t(i)).Text; }
    void SetPanelText(int i, const QString& text);
    // The rectangle of panel i in the bar's coordinates (empty when out of range).
    QRect PanelRect(int i) const;

    TNotifyEvent OnResize;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    std::vector<TStatusPanel> panels_;
};

}  // namespace vcl
