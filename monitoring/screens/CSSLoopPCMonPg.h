#pragma once
// Two of the VN36C's eight start/stop loops (dialog 148, "SSLoops 1-2" .. "7-8"): each loop's status
// and its manual occupancy. A loop that is not configured is greyed, labels and all, and never fetched.
#include "CLoopPairPage.h"

namespace monitoring {

class CSSLoopPCMonPg : public CLoopPairPage {
    Q_OBJECT
public:
    static constexpr int kDialogId = 148;
    static constexpr int kGroupIds[2] = {1052, 1069};
    static constexpr int kComboIds[2] = {1016, 1017};
    static constexpr int kNoticeId = 1103;
    // In the rows' order of StartStopRow.
    static constexpr int kValueIds[2][kStartStopRows] = {{1079, 1082, 1084, 1086, 1081, 1083, 1085, 1080},
                                                         {1095, 1098, 1100, 1102, 1097, 1099, 1101, 1096}};
    static constexpr int kMinuteIds[2] = {1104, 1105};

    CSSLoopPCMonPg() : CSSLoopPCMonPg(0) {}
    explicit CSSLoopPCMonPg(int pageNumber);

    // Loop (1-8) of the left (0) or right (1) column.
    int LoopOf(int side) const { return 2 * PageNumber() + side + 1; }
    QLabel* Value(int side, StartStopRow row) const { return m_value[size_t(side)][size_t(row)]; }
    QLabel* Minutes(int side) const { return m_minutes[size_t(side)]; }

    bool OnInitDialog() override;
    bool OnSetActive() override;

protected:
    LoopPoints PointsOf(int side) const override;
    bool Fetched(int side) const override;
    void ShowStatus(int side, const pluginkit::CConfigImage& status) override;

private:
    std::array<std::array<QLabel*, kStartStopRows>, 2> m_value{};
    std::array<QLabel*, 2> m_minutes{};
};

} // namespace monitoring
