#pragma once
// Eight of the VN36C's 32 logic loops (dialog 150, "Logic Loops 1-8" .. "25-32"): each loop's mode,
// digital output and analog output in its own box under its name. A loop that drives no output is
// greyed and never fetched. It writes nothing.
#include "CMonitorPage.h"

#include <array>

class QGroupBox;
class QLabel;

namespace monitoring {

class CPCLLoopsMonPg : public CMonitorPage {
    Q_OBJECT
public:
    static constexpr int kDialogId = 150;
    static constexpr int kNoticeId = 1077;
    static constexpr int kLoopsPerPage = 8;
    enum Row { LoopControl, DigitalOutput, AnalogOutput, kRows };
    // Positions 0-3 down the left column, 4-7 down the right.
    static constexpr int kGroupIds[kLoopsPerPage] = {1167, 1168, 1169, 1170, 1171, 1172, 1173, 1174};
    static constexpr int kLabelIds[kLoopsPerPage][kRows] = {{1060, 1088, 1090}, {1068, 1082, 1159}, {1076, 1071, 1078},
                                                            {1154, 1156, 1158}, {1092, 1091, 1093}, {1086, 1085, 1087},
                                                            {1080, 1079, 1081}, {1155, 1157, 1160}};
    static constexpr int kValueIds[kLoopsPerPage][kRows] = {{1103, 1041, 1042}, {1125, 1038, 1039}, {1034, 1035, 1036},
                                                            {1161, 1163, 1165}, {1052, 1053, 1054}, {1049, 1050, 1051},
                                                            {1046, 1047, 1048}, {1162, 1164, 1166}};
    static constexpr int kUnitIds[kLoopsPerPage] = {1023, 1025, 1026, 1027, 1028, 1029, 1030, 1031};

    CPCLLoopsMonPg() : CPCLLoopsMonPg(0) {}
    explicit CPCLLoopsMonPg(int block);

    int Block() const { return m_block; }
    // The logic loop (0-31) at position k.
    int LoopAt(int k) const { return kLoopsPerPage * m_block + k; }
    QGroupBox* Group(int k) const { return m_boxes[size_t(k)].group; }
    QLabel* Label(int k, Row row) const { return m_boxes[size_t(k)].label[size_t(row)]; }
    QLabel* Value(int k, Row row) const { return m_boxes[size_t(k)].value[size_t(row)]; }
    QLabel* Unit(int k) const { return m_boxes[size_t(k)].unit; }
    QLabel* Notice() const { return m_notice; }

    // 1 when every configured loop of the block was read and shown; 0 at the first fetch that failed
    // (the later loops keep what they showed).
    int Refresh();

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnApply() override;
    void OnOK() override;

private:
    struct Box {
        QGroupBox* group = nullptr;
        std::array<QLabel*, kRows> label{};
        std::array<QLabel*, kRows> value{};
        QLabel* unit = nullptr;
    };
    bool Configured(int k) const;

    int m_block;
    std::array<Box, kLoopsPerPage> m_boxes;
    QLabel* m_notice = nullptr;
};

} // namespace monitoring
