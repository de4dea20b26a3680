#pragma once
// One export call of the DEZAD plug-in: besides the record and the host's settings, the configuration
// the sheet's pages share (SharedConfig), the plug-in's enumeration lists and the result of the last
// page check. They start afresh at every call.
#include "CCallContext.h"
#include "CEnumStringTable.h"

#include <QString>

#include <array>

namespace airhandler {

// The model's output terminals: "P2630A" 6 digital, "P2630C" 5 digital and 3 analog (6 to 8), the
// others 8 digital.
struct TerminalCounts {
    int digital = 6;
    int analog = 0;
};
TerminalCounts TerminalsOf(const QString& modelText);

struct SharedConfig {
    QString ModelTypeText;
    std::array<QString, 8> DigitalOutText;
    std::array<QString, 4> DigitalInText;
    std::array<QString, 2> ResistiveInText;
    std::array<QString, 2> VoltageInText;
    short UseWallModeStPt = 0;
    QString OverrideTypeText;
    QString SetPtKnobText;
    QString EconEnableText;
    QString MainSensorText;
    float StPtKnobLowLimit = 0;
    float StPtKnobHighLimit = 0;
    float KpCoolGain = 5.0f;
    float KpHeatGain = 5.0f;
    std::uint16_t KiCoolGain = 2050;
    std::uint16_t KiHeatGain = 2050;
    std::uint16_t KdCoolGain = 0;
    std::uint16_t KdHeatGain = 0;
    int DigitalOutCount = 6;
    int AnalogOutCount = 0;
    int RequiredDigitalOuts = 6;
    int RequiredAnalogOuts = 0;

    // The terminals a model has.
    void SetModel(const QString& modelText);
};

class CAhContext : public pluginkit::CCallContext {
public:
    CAhContext();
    using CCallContext::Begin;
    void Begin(const ControllerData& record) override;
    // The context of the running export (the plug-in's own calls only).
    static CAhContext& Current();

    SharedConfig Shared;
    pluginkit::CEnumStringTable EnumTable;
};

} // namespace airhandler
