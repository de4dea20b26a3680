#pragma once
// Two of the VN36A's eight start/stop loops (dialog 146, "StartStop Loops 1-2" .. "7-8"): each
// loop's status and its manual occupancy. A loop that drives no output is greyed but still fetched.
#include "CLoopPairPage.h"

namespace monitoring {

class CSSLoopMonPg : public CLoopPairPage {
    Q_OBJECT
public:
    static constexpr int kDialogId = 146;
    static constexpr int kGroupIds[2] = {1047, 1048};
    static constexpr int kComboIds[2] = {1016, 1017};
    static constexpr int kNoticeId = 1077;
    static constexpr int kValueIds[2][kStartStopRows] = {{1023, 1024, 1025, 1026, 1035, 1036, 1037, 1038},
                                                         {1027, 1028, 1029, 1030, 1039, 1040, 1041, 1042}};

    CSSLoopMonPg() : CSSLoopMonPg(0) {}
    explicit CSSLoopMonPg(int pageNumber);

    // Loop (1-8) of the left (0) or right (1) column.
    int LoopOf(int side) const { return 2 * PageNumber() + side + 1; }
    QLabel* Value(int side, StartStopRow row) const { return m_value[size_t(side)][size_t(row)]; }

    bool OnInitDialog() override;
    bool OnSetActive() override;

protected:
    LoopPoints PointsOf(int side) const override { return StartStopLoopPoints(LoopOf(side)); }
    bool Fetched(int) const override { return true; }
    void ShowStatus(int side, const pluginkit::CConfigImage& status) override;

private:
    std::array<std::array<QLabel*, kStartStopRows>, 2> m_value{};
};

} // namespace monitoring
