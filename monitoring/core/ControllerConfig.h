#pragma once
// The parts of a VN36A's or VN36C's configuration the monitor's model pages need, which only its
// configuration file variables hold: read from the project when the project's copy is the one in
// the device, else from the device by file transfer. Failures are told through the sheet's teller
// (a message box in the program), never here.
#include "VN36A.h"
#include "VN36C.h"

#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace pluginkit {
class CConfigImage;
}

namespace monitoring {

class CControllerDBListAndUpdate;

// The analog inputs' names and units, as many on either model.
inline constexpr int kUserAttributes = models::vn36a::kAnalogInputs;
static_assert(models::vn36c::kAnalogInputs == kUserAttributes && models::vn36c::kDigitalInputs == kUserAttributes);
// Either model's start/stop loops.
inline constexpr int kStartStopLoops = models::vn36a::kStartStopLoops;
static_assert(models::vn36c::kStartStopLoops == kStartStopLoops);

// A VN36C flexible control loop as its monitor page needs it: its type, which of its outputs are
// set (analog outputs 1-4, stages 1-16, auxiliary output) and the unit of its control sensor as the
// device gives it and as shown.
struct FlexibleLoopConfig {
    int type = 0;
    std::array<bool, 4> analogOutput{};
    std::array<bool, 16> stage{};
    bool auxiliary = false;
    int sensorUnit = 95;
    int unit = 95;

    // Loops adds the loop's page: type 1 or 2, with its first analog output or a stage.
    bool Monitored() const;
};

class ControllerConfig {
public:
    using Teller = std::function<void(const QString& text)>;
    ControllerConfig(const CControllerDBListAndUpdate& controller, Teller tell);

    // Commissioned and "nciApplVer"'s Time1..Time4 alike in project and device; once true it stays.
    // A device that does not answer is told (13) and gives false.
    bool IsProjectCopyCurrent();
    // The file variable's image as hex text, from the project when its copy is current (the user
    // attributes then also from the project's records), else from the device at its own program
    // version: another tool's claim (94) is told, or a read that fails or comes short by the file
    // variable, the controller and what failed; false.
    bool ReadFileVariable(const QString& fvName, QString& hex);
    // Something was told since the last ClearTold: the caller's own failure need not be.
    bool Told() const { return m_told; }
    void ClearTold() { m_told = false; }
    // The user attribute table of a VN36A or VN36C into UserAttributeTable(); true for other models.
    bool ReadUserAttributeTable();
    // The eight analog-input names and display units of the model's record of them; true when
    // exactly eight were taken. A VN36C also needs the record of its digital inputs, whose eight units
    // then stand for the attribute table's (which holds one code for every two-state unit).
    bool LoadUserAttributesFromProject();

    // "Object_Name_Table" into ObjectNameTable().
    bool ReadObjectNameTable();
    // The VN36A's six control loops (sensor units and kinds) and which of its eight start/stop loops
    // drive an output; false at the first file variable that could not be read.
    bool ReadVN36ALoopConfig();
    // The VN36C's flexible control loops (FlexibleLoops()) and which of its eight start/stop loops
    // drive an output; false at the first file variable that could not be read.
    bool ReadVN36CLoopConfig();
    // The control loops' units from their record (VN36A six, VN36C ten); true when all were taken.
    bool LoadLoopUnitsFromProject();

    // The VN36C's logic loops' analog output units of their record, each shown and as the device gives
    // it; true when all 32 were taken (those before an item that does not split are kept).
    bool LoadLogicUnitsFromProject();
    // Per logic loop (0-31): it drives a digital or an analog output (read by ReadVN36CLoopConfig),
    // and the units of its analog output as shown and as the device gives it (95: none).
    const std::array<bool, models::vn36c::kLogicLoops>& LogicConfigured() const { return m_logicConfigured; }
    const std::array<int, models::vn36c::kLogicLoops>& LogicUnits() const { return m_logicUnit; }
    const std::array<int, models::vn36c::kLogicLoops>& LogicSourceUnits() const { return m_logicValue; }

    const QString& ObjectNameTable() const { return m_objectNameTable; }
    // Per control loop: the unit of its control sensor as the device gives it and as shown, and its
    // kind (0 none, 1 staged, 2 modulating).
    const std::array<int, models::vn36a::kControlLoops>& LoopSourceUnits() const { return m_loopEUIndex; }
    const std::array<int, models::vn36a::kControlLoops>& LoopUnits() const { return m_loopUnit; }
    const std::array<int, models::vn36a::kControlLoops>& LoopKinds() const { return m_loopKind; }
    const std::array<bool, kStartStopLoops>& StartStopConfigured() const { return m_ssConfigured; }
    const std::array<FlexibleLoopConfig, models::vn36c::kControlLoops>& FlexibleLoops() const { return m_flexibleLoops; }

    const QString& UserAttributeTable() const { return m_userAttrTable; }
    bool UserAttributesFromProject() const { return m_userAttrFromProject; }
    const std::array<QString, kUserAttributes>& UserAttributeNames() const { return m_userAttrName; }
    const std::array<int, kUserAttributes>& UserAttributeUnits() const { return m_userAttrUnit; }
    // The VN36C's digital-input units as the user chose them (their record), when it held all eight.
    bool ObjectValuesFromProject() const { return m_objectValuesFromProject; }
    const std::array<int, kUserAttributes>& ObjectValues() const { return m_objectValue; }

private:
    void Tell(const QString& text);
    // The file variable's image by ReadFileVariable's rules; none when it could not be read.
    std::optional<pluginkit::CConfigImage> ReadImage(const QString& fvName);
    // The VN36C's digital inputs' record into ObjectValues(); false when the project holds none.
    bool LoadObjectValuesFromProject();
    bool ReadVN36CLogicConfig();
    bool ReadFlexibleLoopConfig();

    const CControllerDBListAndUpdate& m_controller;
    Teller m_tell;
    bool m_told = false;
    bool m_projectCopyCurrent = false;
    bool m_userAttrFromProject = false;
    QString m_userAttrTable;
    std::array<QString, kUserAttributes> m_userAttrName;
    std::array<int, kUserAttributes> m_userAttrUnit{95, 95, 95, 95, 95, 95, 95, 95};
    bool m_objectValuesFromProject = false;
    std::array<int, kUserAttributes> m_objectValue{95, 95, 95, 95, 95, 95, 95, 95};
    bool m_loopUnitsFromProject = false;
    QString m_objectNameTable;
    std::array<int, models::vn36a::kControlLoops> m_loopEUIndex{};
    std::array<int, models::vn36a::kControlLoops> m_loopUnit{};
    std::array<int, models::vn36a::kControlLoops> m_loopKind{};
    std::array<bool, kStartStopLoops> m_ssConfigured{};
    bool m_logicUnitsFromProject = false;
    std::array<bool, models::vn36c::kLogicLoops> m_logicConfigured{};
    std::array<int, models::vn36c::kLogicLoops> m_logicUnit{};
    std::array<int, models::vn36c::kLogicLoops> m_logicValue{};
    std::array<FlexibleLoopConfig, models::vn36c::kControlLoops> m_flexibleLoops{};
};

} // namespace monitoring
