#pragma once
// How a point of another controller reaches the building manager, set up and taken down: by binding
// (a commanded controller from one of the 24 command outputs, any other controller onto the input the
// usage reserves), by a spare digital command output, or by general poll. The state lives in the
// project (the usage's HMRRemotePoints row, the bindings, the general-poll table and its entries);
// the class keeps none. Every operation works on the building manager of the current call.
//
//     vn36a::CHmrRemotePoints points;
//     std::uint16_t code = 0;
//     if (!points.AssignRemotePoint("FCU_1:DLC Shed", "ALARMANNUNOUTPUT", code, vn36a::kind::RioDigitalOutput,
//                                   vn36a::keyword::AlarmAnnunOutput))
//         return;                                    // refused: nothing changed, code as it was
//     ...
//     points.UnassignRemotePoint(code, "FCU_1:DLC Shed", "ALARMANNUNOUTPUT", 0, vn36a::keyword::AlarmAnnunOutput);
#include "PointCodes.h"
#include "PointTexts.h"
#include "VN36A.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

struct ControllerData;

namespace vn36a {

// The kinds of remote points (the low byte of a point code); kind::RioDigitalOutput (22), number n, is
// the command output nvoRemoteCmd_n, for a module's output or a commanded controller's input.
namespace kind {
inline constexpr int RioAnalogInput = 3;     // number 6 x slot + input
inline constexpr int RioDigitalInput = 7;    // number 4 x slot + input
inline constexpr int GeneralPoll = 8;        // number the general-poll index
inline constexpr int SpareCommandOutput = 23; // number n of nvoDigCmdFree_n
} // namespace kind

// How the catalogue says a remote point is fetched.
namespace fetch {
inline constexpr int Binding = 1;
inline constexpr int GeneralPoll = 3;
inline constexpr int SpareCommandOutput = 4;
} // namespace fetch

inline constexpr int kRemoteCommandBase = models::vn36a::kFirstRemoteCommandIndex; // NV index of nvoRemoteCmd_0
inline constexpr int kSpareCommandBase = models::vn36a::kFirstSpareCommandIndex;  // NV index of nvoDigCmdFree_0
inline constexpr int kCommandOutputs = models::vn36a::kCommandOutputs;

inline constexpr const char* kAllCommandOutputsBound = "Unable to assign '%1' points. All 24 outputs are already bound.";
inline constexpr const char* kAllSpareOutputsBound = "Unable to assign '%1'. All 24 outputs are already bound.";

// "a:b:c" at its first ':' into "a" and "b:c"; the second part empty when there is no ':'.
std::pair<QString, QString> SplitPointText(const QString& text);

class CHmrRemotePoints {
public:
    // 1 set up, or nothing to set up (the code then as it was); 0 refused with nothing changed.
    int AssignRemotePoint(const QString& pointText, const QString& usage, std::uint16_t& code, int pointKind,
                          const QString& pageKind);
    // Takes down what the assignment set up and blanks the usage's row, all or nothing.
    void UnassignRemotePoint(std::uint16_t code, const QString& pointText, const QString& usage, int pointKind,
                             const QString& pageKind);
    // 1 and the text ("controller:point"); 0 and the text untouched. A poll or command point whose row
    // names no remote point also sets the code to 0.
    int GetRemotePointText(std::uint16_t& code, const QString& usage, QString& text, const QString& pageKind);

    // The steps, by text "controller:NV" (binding, spare output) or "controller:NV:field" (poll).
    int AssignByBinding(const QString& text, const QString& usage, std::uint16_t& code, int pointKind,
                        const QString& pageKind, const QString& pointName);
    int AssignSpareCommandOutput(const QString& text, const QString& usage, std::uint16_t& code,
                                 const QString& pointName);
    int AssignByGeneralPoll(const QString& text, const QString& usage, std::uint16_t& code, const QString& pointName);
    // Removes the binding that serves the usage, unless another usage of the building manager still
    // holds it. The usage's row is blanked before.
    bool UnbindRemotePoint(const QString& text, const QString& usage);
    QString FormatStoredPointText(const QString& stored, int kind, int number);

    // An associated remote I/O module's points, by the names of the slot's row of the shared tables.
    // The position of the name: analog input 0-5 (kind 3), digital input 0-3 (kind 7), or the command
    // number 1-8 that drives the digital output (kind 22); -1 not found or another kind.
    int FindRioPointIndex(int slot, int kind, const QString& name);
    // The name of the module output that the VN36A's nvoRemoteCmd_n drives.
    QString GetRioOutputName(const QString& module, int n);
    int GetRioModuleName(int slot, QString& name);
    // The command number (1-8) of the slot module's output m (1-8); 0 when the module is not found.
    int GetRioCommandNumber(int slot, int output);
    int IsRioModulePoint(const QString& name, int slot);
    // The association slot (0-2) of the module; -1 when it is not associated with this VN36A.
    int RioSlotOf(const ControllerData& module);
};

// The general-poll entry of the index (entry index + 1) as the catalogue describes the field, or as
// the building manager leaves a free entry ("EUIndex_" 95, "SNVTType_" as it was, the rest 0). 1 done.
int WriteGeneralPollEntry(std::uint8_t index, const QString& controller, const QString& nv, const QString& field);
int ClearGeneralPollEntry(std::uint8_t index);

} // namespace vn36a
