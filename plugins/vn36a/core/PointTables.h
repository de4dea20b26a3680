#pragma once
// The points of the building manager that every page of the sheet shares: the names, kinds and unit
// codes of its inputs, outputs and logic functions, which outputs its loops drive, whom its runtime
// logs watch, the points of its remote I/O modules and which outputs of other controllers it commands.
// The sheet reads them all once when it opens, before any page; the pages change them in place, so a
// change on one page is seen at once by the others, and the common save rebuilds the attribute records
// from them (AttributeBuilders.h).
//
//     ReadAnalogInputConfig(context);               // kinds and speeds
//     ReadAnalogInputNames(context);                // names ("Analog Input 3" for an empty one), units
//     if (context.m_points.m_strAIKind[2].compare("Unconfigured", Qt::CaseInsensitive) != 0) ...
//
// A reader whose image, record or field cannot be read (missing, short, unknown to the catalogue)
// leaves the entry as it was. Every reader answers 1.
#include "RemoteIOSlots.h"
#include "VN36A.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace vn36a {

class CHmrContext;

inline constexpr int kLoopOutputs = 5; // the modulating or first stage, stages 2 to 4, the auxiliary output
inline constexpr int kRioAnalogInputs = models::rioslots::kAnalogInputs;
inline constexpr int kRioDigitalInputs = models::rioslots::kDigitalInputs;
inline constexpr int kRioDigitalOutputs = models::rioslots::kOutputs;
inline const QString kUnconfigured = QStringLiteral("Unconfigured");

// A kind text that names no point: "Unconfigured" (letter case aside), or a kind the enumeration lacks.
bool IsUnconfigured(const QString& kind);
// A kind the enumeration lacks reads as an empty text: a page shows it as its unconfigured text and,
// until the user picks another, keeps it empty, so that it is stored as it was read.
QString ShownKind(const QString& stored, const QString& unconfiguredText);
QString KindAfterEdit(const QString& stored, const QString& shown);
// The attribute record of logic function n (from 1).
int LogicFunctionEntry(int n);
// A numbered field or NV name: base followed by n ("Kind3", "nvoAISensor_2").
QString NumberedName(const char* base, int n);
// The field of point i (from 0) of an input or output configuration: base followed by i + 1.
inline QString PointField(const char* base, int i)
{
    return NumberedName(base, i + 1);
}

// The control loop types with fixed stages: staged heating and cooling, and heat pump; 1 to 4 are the
// modulating types, whose output kind the loop's configuration chooses.
inline constexpr int kHeatCoolLoop = models::vn36a::looptype::Thermostat;
inline constexpr int kHeatPumpLoop = models::vn36a::looptype::HeatPump;

struct LoopSummary {
    std::uint8_t loopType = 0;   // 0 none, 1-4 modulating types, kHeatCoolLoop, kHeatPumpLoop
    std::uint8_t outputKind = 0; // 0 modulating, 1 staged
};

// One remote I/O module slot: the module's name (empty while none is associated) and its points'
// names as the attribute records hold them.
struct RioModule {
    QString moduleName;
    std::array<QString, kRioAnalogInputs> analogInputs;
    std::array<QString, kRioDigitalInputs> digitalInputs;
    std::array<QString, kRioDigitalOutputs> digitalOutputs;
};

// The outputs of one controller of the network that the building manager uses as remote points.
struct AssignedRemoteOutputs {
    QString controller;
    QStringList points;
};

// Named as the plug-in's tables elsewhere, with m_ for g_ (m_strAIName is g_strAIName).
struct PointTables {
    PointTables() { m_byLoopControlUnit.fill(95); }

    std::array<QString, models::vn36a::kAnalogInputs> m_strAIName;
    std::array<QString, models::vn36a::kAnalogOutputs> m_strAOName;
    std::array<QString, models::vn36a::kDigitalInputs> m_strDIName;
    std::array<QString, models::vn36a::kDigitalOutputs> m_strDOName;
    std::array<QString, models::vn36a::kLogicFunctions> m_strLogicName;
    // Unit codes: of the analog inputs, and of every attribute record by its number (the logic
    // functions 23 to 30, the remote I/O points 31 to 84).
    std::array<std::uint8_t, models::vn36a::kAnalogInputs> m_byAIUnit{};
    std::array<std::uint8_t, models::vn36a::kAttributeEntries> m_byAttrUnit{};

    // Kinds are the catalogue's enumeration names; speeds 0 unconfigured, 1 slow, 2 fast; digital
    // input types 0 none, 1 alarm silencer, 2 occupancy sensor.
    std::array<QString, models::vn36a::kAnalogInputs> m_strAIKind;
    std::array<short, models::vn36a::kAnalogInputs> m_nAISpeed{};
    std::array<QString, models::vn36a::kAnalogOutputs> m_strAOKind;
    std::array<QString, models::vn36a::kDigitalInputs> m_strDIKind;
    std::array<short, models::vn36a::kDigitalInputs> m_nDIType{};
    std::array<QString, models::vn36a::kDigitalOutputs> m_strDOKind;
    std::array<short, models::vn36a::kDigitalOutputs> m_nDOType{};
    // "unconfigured", "Analog" or "Digital".
    std::array<QString, models::vn36a::kLogicFunctions> m_strLogicKind;

    std::array<LoopSummary, models::vn36a::kControlLoops> m_LoopSummary{};
    // Point codes (PointCodes.h) of each control loop's outputs.
    std::array<std::array<std::uint16_t, kLoopOutputs>, models::vn36a::kControlLoops> m_wLoopOutput{};
    // Whether each of those is a remote point (as last written).
    std::array<std::array<std::uint8_t, kLoopOutputs>, models::vn36a::kControlLoops> m_byLoopOutputRemote{};
    std::array<std::uint8_t, models::vn36a::kControlLoops> m_byLoopControlUnit{};
    std::array<std::uint16_t, models::vn36a::kStartStopLoops> m_wSSLoopOutput{};

    // The controller each runtime log watches; the node without the domain bit.
    std::array<std::uint8_t, models::vn36a::kRuntimes> m_byRuntimeSubnet{};
    std::array<std::uint8_t, models::vn36a::kRuntimes> m_byRuntimeNode{};

    std::array<RioModule, models::rioslots::kSlots> m_RioModuleTable;
    std::vector<AssignedRemoteOutputs> m_AssignedRemoteOutputs;
};

// "Analog_Input_Config" and its sisters: the kinds by their enumeration names, and the speeds or
// types where the table has them.
int ReadAnalogInputConfig(CHmrContext& context);
int ReadAnalogOutputConfig(CHmrContext& context);
int ReadDigitalInputConfig(CHmrContext& context);
int ReadDigitalOutputConfig(CHmrContext& context);
// "LogicFunction" of "Logic_Configuration1" to 8: 0, 1 and 2 give "unconfigured", "Analog" and
// "Digital"; any other value leaves the kind.
int ReadLogicFunctionKinds(CHmrContext& context);

// The names in "User_Attribute_Name_Table"; a name left empty takes its default ("Analog Input 3").
// The analog inputs' names come with their unit codes, the logic functions' with theirs.
int ReadAnalogInputNames(CHmrContext& context);
int ReadAnalogOutputNames(CHmrContext& context);
int ReadDigitalInputNames(CHmrContext& context);
int ReadDigitalOutputNames(CHmrContext& context);
int ReadLogicFunctionNames(CHmrContext& context);

// The loops' types and output kinds, the outputs they drive and the unit of each control loop's input.
// A loop of type 0 (or one whose image cannot be read) keeps its output kind, outputs and unit.
int ReadControlLoopSummary(CHmrContext& context);
int ReadStartStopOutputs(CHmrContext& context);
int ReadRuntimeLogTargets(CHmrContext& context);
// The modules associated in the slots and the names and units of their points. Run it after the
// project's associations are in place.
int ReadRemoteIONames(CHmrContext& context);
// Every controller of the network, each asked at its own address, with the outputs the building
// manager takes from it (an entry also when it gives none). 0 when the network has no controllers.
int BuildAssignedRemoteOutputs(CHmrContext& context);

// The project's times into the send and receive NVs (tenths of a second, at most 65535), the
// controller's name into "nciDeviceName" and the application's stamp into "nciApplVer", each NV the
// project holds. 1, or 0 when the project refused one (the NVs after it are not tried).
int WriteConfigurationNVs(CHmrContext& context);

} // namespace vn36a
