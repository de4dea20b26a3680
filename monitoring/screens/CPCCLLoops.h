#pragma once
// One of the VN36C's ten flexible control loops (dialog 151, titled by the loop's name): its set point,
// sensor, reset, occupancies, modes, the commands of its four output sequences and its sixteen stages,
// and its manual occupancy. After each refresh the stages, commands and auxiliary output the loop's
// configuration leaves out read "Unconfigured", greyed. Apply writes the manual occupancy and leaves
// the sheet's poll running.
#include "CMonitorPage.h"
#include "PlantLoops.h"

#include <array>

class QGroupBox;

namespace pluginkit {
class CConfigImage;
}

namespace monitoring {

class CMonitorPropSheet;
class COccupancyList;

class CPCCLLoops : public CMonitorPage {
    Q_OBJECT
public:
    static constexpr int kDialogId = 151;
    static constexpr int kGroupIds[2] = {1078, 1079};
    static constexpr int kComboId = 1016;
    static constexpr int kNoticeId = 1135;
    // In the rows' order of FlexibleLoopRow.
    static constexpr int kValueIds[kFlexibleLoopRows] = {1193, 1194, 1195, 1196, 1197, 1198, 1199, 1200,
                                                         1201, 1202, 1203, 1204, 1116, 1117, 1130};
    // The set point's, the sensor's and the reset amount's unit, the bypass minutes.
    static constexpr int kUnitIds[4] = {1205, 1206, 1207, 1208};
    // Primary stages 1-4, then sequences 1 to 3.
    static constexpr int kStageLabelIds[kFlexibleLoopStages] = {1188, 1189, 1190, 1054, 1191, 1089, 1192, 1062,
                                                                1142, 1090, 1094, 1055, 1096, 1124, 1138, 1063};
    static constexpr int kStageValueIds[kFlexibleLoopStages] = {1122, 1118, 1119, 1120, 1123, 1121, 1126, 1133,
                                                                1134, 1125, 1127, 1128, 1136, 1129, 1137, 1143};

    // Without a loop: shows nothing, fetches nothing.
    CPCCLLoops() : CPCCLLoops(-1, nullptr) {}
    // Loop 0-9; the title is its name in the sheet's object names (empty when it has none).
    CPCCLLoops(int loop, const CMonitorPropSheet* sheet);

    int Loop() const { return m_loop; }
    QLabel* Value(FlexibleLoopRow row) const { return m_value[size_t(row)]; }
    QLabel* Stage(int stage) const { return m_stage[size_t(stage)]; }
    QLabel* Unit(int k) const { return m_unit[size_t(k)]; }
    COccupancyList* Occupancy() const { return m_occupancy; }
    QLabel* Notice() const { return m_notice; }

    // 1 when the loop's status was fetched and shown, else 0 (what was shown stays, unmarked).
    int Refresh();

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnApply() override;
    void OnOK() override;
    bool OnCommand(int id, int code) override;

private:
    const FlexibleLoopConfig* LoopConfig() const;
    void ShowStatus(const pluginkit::CConfigImage& status);
    void MarkUnconfigured(const FlexibleLoopConfig& config);

    int m_loop;
    std::array<QLabel*, kFlexibleLoopRows> m_value{};
    std::array<QLabel*, kFlexibleLoopStages> m_stage{};
    std::array<QLabel*, 4> m_unit{};
    COccupancyList* m_occupancy = nullptr;
    QLabel* m_notice = nullptr;
};

} // namespace monitoring
