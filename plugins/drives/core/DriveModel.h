#pragma once
// What tells the two drive plug-ins apart, one row per module: the diagnostics NVs and commands, the
// waits, help ids and keywords, the fault-code list and which configuration screen the model has.
// A module finds its row by its own name.
#include <QByteArray>
#include <QString>

#include <utility>
#include <vector>

namespace pluginkit {
class CEnumStringTable;
}

namespace drives {

enum class DiagnosticsMode { Diagnostics = 0, Reset = 1 };

struct DriveModel {
    const char* module;
    bool tk; // the TK's one dialog with the reverse box, no advanced settings
    int faultReadNv;
    int faultCommandNv;
    int counterReadNv;
    int counterCommandNv;
    QByteArray faultCommand;
    QByteArray counterCommand;
    int waitMs; // after a command, before reading back
    int diagnosticsHelpId;
    const char* configHelp;      // string 39
    const char* diagnosticsHelp; // string 41
    const char* resetHelp;       // string 42
    std::vector<std::pair<int, const char*>> faultCodes;
    double nominalFrequencyMax;
};

const DriveModel& VfdModel();
const DriveModel& TkModel();
// The row of the module of that name (the VFD's for any other name).
const DriveModel& ModelOfModule(const QString& module);

int ReadNv(const DriveModel& model, DiagnosticsMode mode);
int CommandNv(const DriveModel& model, DiagnosticsMode mode);
QByteArray CommandData(const DriveModel& model, DiagnosticsMode mode);
QString HelpKeyword(const DriveModel& model, DiagnosticsMode mode);

inline constexpr const char* kFaultCodeList = "FAULT_CODE";
// The list "FAULT_CODE" of the model: its codes, and "Unknown Fault" for any other.
void BuildFaultCodeTable(const DriveModel& model, pluginkit::CEnumStringTable& table);
// "%s (%d)": the code's text and the code.
QString FaultText(const DriveModel& model, int code);

} // namespace drives
