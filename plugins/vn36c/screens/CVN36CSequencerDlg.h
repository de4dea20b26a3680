#pragma once
// Dialog 1015 "Sequencer Configuration": the start and end points (X and Y percent) of a loop's three
// sequences, drawn as three lines once all twelve values are numbers from 0 to 100.
#include "CVN36CLoopDialog.h"

namespace vn36c {

class CSequenceChart;

class CVN36CSequencerDlg : public CVN36CLoopDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 1015;
    enum {
        IDC_CHART = 1145,
        IDC_HELP = 1060,
    };
    // Per sequence: start X, end X, start Y, end Y.
    static constexpr int kStartX[kSequencers] = {1042, 1044, 1046};
    static constexpr int kEndX[kSequencers] = {1043, 1045, 1047};
    static constexpr int kStartY[kSequencers] = {1048, 1050, 1052};
    static constexpr int kEndY[kSequencers] = {1049, 1051, 1053};

    explicit CVN36CSequencerDlg(CVN36CFlexLoops& page);
    CSequenceChart* Chart() const { return m_chart; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    struct Value {
        pluginkit::CRangeNumericEdit* edit;
        std::array<float, kSequencers> FlexLoopParams::*field;
        int sequence;
    };
    QString StoredText(const Value& value);
    void PlotSequences();

    std::vector<Value> m_values;
    CSequenceChart* m_chart;
};

} // namespace vn36c
