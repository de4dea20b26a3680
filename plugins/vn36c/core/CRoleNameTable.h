#pragma once
// What a point is for the loop, function or logic block whose index field names it: the role of a
// reference in the point index tables. The owner kind of a role says whose field it is (a control
// loop, a logic loop, a start/stop loop or a math function), the logic roles name their block, and
// the table gives every role its display name for the unconfiguration warnings.
//
//     const CRoleNameTable roles;
//     roles.GetRoleName(role::MainSensor);                  // "Main Sensor"
//     GetRoleOwnerKind(role::AcdoInput(2, 1));              // owner::LogicLoop
#include <QString>

#include <cstdint>
#include <vector>

namespace vn36c {

// Whose field a reference is; the numbers are those GetOwnerName takes.
namespace owner {
inline constexpr short None = -1;
inline constexpr short ControlLoop = 1;
inline constexpr short LogicLoop = 2;
inline constexpr short StartStopLoop = 3;
inline constexpr short MathFunction = 4;
} // namespace owner

namespace role {
// Math function inputs 1 to 6.
inline constexpr short MathInput1 = 1001;
inline constexpr short MathOutput = 1007;
// Start/stop loops.
inline constexpr short Bypass = 2001;
inline constexpr short DisableLoop = 2002;
inline constexpr short StartStopOccupancy = 2003;
inline constexpr short StartStopOutput = 2004;
// Control loops.
inline constexpr short MainSensor = 3001;
inline constexpr short BypassInput = 3002;
inline constexpr short ResetSensor = 3003;
inline constexpr short RecoverySensor = 3004;
inline constexpr short LoopOccupancy = 3005;
inline constexpr short LoopDisable = 3006;
inline constexpr short LimitInput = 3007;
inline constexpr short OverrideInput1 = 3008;    // to 3011
inline constexpr short OverrideSetpoint1 = 3012; // to 3015
inline constexpr short EpidOutput = 3016;        // 3017 to 3019 the three sequences
inline constexpr short FirstStage = 3020;        // output k (0 EPID, 1-3 the sequences), stage s: 3020 + 4k + s
inline constexpr short AuxOutput = 3036;
// Logic loops.
inline constexpr short AcdoInput1 = 4001;        // ACDO block b (0-2), input i (0-1): 4001 + 2b + i
inline constexpr short AndInput1 = 4007;         // AND block b (0-2), input i (0-2): 4007 + 3b + i
inline constexpr short OrInput1 = 4016;          // to 4021
inline constexpr short DcaoDigitalInput = 4022;
inline constexpr short DcaoAnalogInput1 = 4023;  // and 4024
inline constexpr short OrOutput = 4025;
inline constexpr short DcaoOutput = 4026;

constexpr short AcdoInput(int block, int input) { return short(AcdoInput1 + 2 * block + input); }
constexpr short AndInput(int block, int input) { return short(AndInput1 + 3 * block + input); }
constexpr short Stage(int output, int stage) { return short(FirstStage + 4 * output + stage); }
} // namespace role

// The owner kind of a role; owner::None for a role of nobody's field.
short GetRoleOwnerKind(short role);
// The logic block a logic input role belongs to: the ACDO or AND block 0 to 2, -1 for any other role.
short GetAcdoBlockOfRole(short role);
short GetAndBlockOfRole(short role);
bool IsOrInputRole(short role);
bool IsDcaoInputRole(short role);

class CRoleNameTable {
public:
    struct Entry {
        short role;
        QString name;
    };
    CRoleNameTable();

    // Empty for a role the table lacks.
    QString GetRoleName(short role) const;
    const std::vector<Entry>& Entries() const { return m_entries; }

private:
    std::vector<Entry> m_entries;
};

} // namespace vn36c
