#pragma once
// Dialog 153: the summary diagram of one logic loop, its blocks in use drawn in columns (ACDO, AND,
// then the OR and DCAO outputs) with their pins and point names, in hundredths of a millimetre with y
// upwards on the screen and, through "&Print", on a page.
//
//     QString name;
//     const std::vector<CLLObject> blocks = MakeLogicBlockObjects(logic.BuildLogicBlocks(loop, name));
//     CLogicLoopSummaryDlg summary;
//     summary.SetBlocks(&blocks, name);
//     summary.DoModal();
#include "CDialog.h"
#include "CLLObject.h"

#include <vector>

class QPainter;

namespace vn36c {

class LogicLoops;

class CLogicLoopSummaryDlg : public pluginkit::CDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 153;
    static constexpr int IDC_CLOSE = 1;
    static constexpr int IDC_PRINT = 1000;
    static constexpr int IDC_HELP = 250;
    // Where a printed diagram starts on the page.
    static constexpr int kPrintX = 3135;
    static constexpr int kPrintY = -4382;

    explicit CLogicLoopSummaryDlg(QWidget* parent = nullptr);

    // The list stays the caller's; the dialog only reads it.
    void SetBlocks(const std::vector<CLLObject>* blocks, const QString& loopName);
    // The diagram on the painter's device; with both offsets set (printing) under a title line.
    void DrawDiagram(QPainter& painter, int ox, int oy);
    // The diagram on a page of the printer the user picks; 0 when he cancels.
    int OnPrint();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const std::vector<CLLObject>* m_blocks = nullptr;
    QString m_loopName;
};

// The logic loops page's "&Display Summary": the diagram of the loop (from 0), run without a parent.
int RunLogicLoopSummary(const LogicLoops& logic, int loop);

} // namespace vn36c
