#pragma once
// One export call of the VAV II plug-in: besides the record and the host's settings, the
// configuration summary the sheet's pages share (display texts of the coded choices), the plug-in's
// enumeration table, the result of the last page check and whether the Configuration page saved.
// They start afresh at every call.
#include "CCallContext.h"
#include "CEnumStringTable.h"

#include <QString>

#include <array>

namespace flowbox {

struct ConfigSummary {
    QString ModelTypeText;
    QString PressureTypeText;
    QString ReheatTypeText;
    QString FlowControlTypeText;
    QString OverrideTypeText;
    short UseWallModuleSetpoint = 0;
    std::array<QString, 2> ResistiveInputText;
    QString SpaceTempInputText;
    std::array<QString, 8> DigitalOutputText;
    std::array<QString, 3> DigitalInputText;
    int AsiaUnit = 0;
    // Derived at load, not stored.
    QString BoxTypeText;
    QString WallModuleTypeText;
    QString FanTypeText;
    QString AuxOutputTypeText;
    QString FreeOutputTypeText;
    // The pins the model has and the outputs the selections need.
    int DigitalOutputCount = 8;
    int UsedDigitalOutputCount = 6;
};

class CVavContext : public pluginkit::CCallContext {
public:
    CVavContext();
    using CCallContext::Begin;
    void Begin(const ControllerData& record) override;
    // The context of the running export (the plug-in's own calls only).
    static CVavContext& Current();

    ConfigSummary Summary;
    // The stored texts as the last load read them, before any derivation: a field whose text is
    // still this one is saved as it was stored.
    ConfigSummary Loaded;
    pluginkit::CEnumStringTable EnumTable;
    // The Configuration page saved the summary.
    int ConfigurationSaved = 0;
};

} // namespace flowbox
