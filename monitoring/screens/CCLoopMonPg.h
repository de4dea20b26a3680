#pragma once
// Two of the VN36A's six control loops (dialog 147, "Control Loops 1-2", "3-4", "5-6"): each loop's
// status in its display unit and its manual occupancy. A loop that is not configured is greyed and
// never fetched; the last row is the active stages of a staged loop, the command of a modulating one.
#include "CLoopPairPage.h"

#include <vector>

namespace monitoring {

class CCLoopMonPg : public CLoopPairPage {
    Q_OBJECT
public:
    static constexpr int kDialogId = 147;
    static constexpr int kGroupIds[2] = {1078, 1079};
    static constexpr int kComboIds[2] = {1026, 1017};
    static constexpr int kNoticeId = 1135;
    static constexpr int kValueIds[2][kControlLoopRows] = {
        {1099, 1100, 1101, 1102, 1103, 1104, 1106, 1107, 1108, 1109, 1110, 1111},
        {1117, 1119, 1121, 1123, 1125, 1126, 1127, 1128, 1129, 1130, 1131, 1132}};
    // The units of the set point, sensor, reset amount, bypass time and last row.
    static constexpr int kUnitIds[2][5] = {{1112, 1113, 1114, 1115, 1116}, {1118, 1120, 1122, 1124, 1133}};
    static constexpr int kLastLabelIds[2] = {1097, 1098};

    CCLoopMonPg() : CCLoopMonPg(0) {}
    explicit CCLoopMonPg(int pageNumber);

    // Loop of the left (0) or right (1) column.
    int LoopOf(int side) const { return 2 * PageNumber() + side; }
    QLabel* Value(int side, ControlLoopRow row) const { return m_value[size_t(side)][size_t(row)]; }
    QLabel* Unit(int side, int k) const { return m_unit[size_t(side)][size_t(k)]; }
    QLabel* LastLabel(int side) const { return m_lastLabel[size_t(side)]; }

    bool OnInitDialog() override;
    bool OnSetActive() override;

protected:
    LoopPoints PointsOf(int side) const override { return ControlLoopPoints(LoopOf(side)); }
    bool Fetched(int side) const override { return KindOf(side) != 0; }
    void ShowStatus(int side, const pluginkit::CConfigImage& status) override;

private:
    int KindOf(int side) const;

    std::array<std::array<QLabel*, kControlLoopRows>, 2> m_value{};
    std::array<std::array<QLabel*, 5>, 2> m_unit{};
    std::array<QLabel*, 2> m_lastLabel{};
    // Each side's labels and unit statics, greyed with a loop that is not configured.
    std::array<std::vector<QWidget*>, 2> m_greyed;
};

} // namespace monitoring
