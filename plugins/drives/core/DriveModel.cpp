/*
 * Holds the two drive models as constant rows and answers, per mode, which NV to read, which to
 * command and with what bytes. Each row is built on the first call and lives until the program
 * ends, so callers may keep references, as CDriveDiagnostics does. Fault texts go through a string
 * table: BuildFaultCodeTable gives each code an id by its position, and FaultText turns that id
 * back into the row's text. Codes outside the list end at the shared unknown-fault string.
 */
#include "DriveModel.h"

#include "CEnumStringTable.h"
#include "DriveStrings.h"

namespace drives {

namespace {

// Fault texts are the string table's: the ids 100 and up, one per code, in the list's order.
constexpr int kFaultTextBase = 100;

// The help keywords of each model's screens.
constexpr const char* kVfdConfigHelp = "Configuring Drive parameters";
constexpr const char* kVfdDiagnosticsHelp = "VFD Diagnostics";
constexpr const char* kVfdResetHelp = "VFD Reset Counters and Runtimes";
constexpr const char* kTkConfigHelp = "Configuring TKVFD Drive parameters";
constexpr const char* kTkDiagnosticsHelp = "TKVFD Diagnostics";
constexpr const char* kTkResetHelp = "TKVFD Reset Counters and Runtimes";

} // namespace

const DriveModel& VfdModel()
{
    // The initialisers are positional and must follow the field order of DriveModel: here 5 and 10
    // are the fault's read and command NVs, 4 and 11 the counter's. Swapping two of these integers
    // would still compile.
    static const DriveModel model{
        "Drivecfg", false, 5, 10, 4, 11, QByteArray("\x01", 1), QByteArray("\x01", 1), 1000, 1000,
        kVfdConfigHelp, kVfdDiagnosticsHelp, kVfdResetHelp,
        {{0, "No Fault"},
         {1, "OverCurrent"},
         {2, "OverVoltage"},
         {3, "GroundFault"},
         {4, "Inverter Fault"},
         {5, "Charging Switch"},
         {9, "Under Voltage"},
         {10, "Input Line Supervision"},
         {11, "Output Phase Supervision"},
         {12, "Brake Chopper Supervision"},
         {13, "Drive Under Temperature"},
         {14, "Drive Over Temperature"},
         {15, "Motor Stalled"},
         {16, "Motor Over Temperature"},
         {17, "Motor Under Load"},
         {18, "Analog Input Polarity Fault "},
         {19, "Option Board Identification"},
         {20, "10v  Voltage Reference"},
         {21, "24V Supply"},
         {22, "EEPROM check-sum fault "},
         {23, "EEPROM check-sum fault "},
         {25, "Microprocessor watchdog "},
         {26, "Panel communication error"},
         {29, "Thermistor protection "},
         {36, "Analog Input Iin"},
         {41, "External Fault"}},
        500};
    return model;
}

const DriveModel& TkModel()
{
    // The explicit length 2 keeps the zero byte at the front of the counter command; without it
    // QByteArray would stop at the first zero and hold nothing.
    static const DriveModel model{
        "TKVFD_Controller", true, 37, 11, 36, 12, QByteArray("\x01\x01", 2), QByteArray("\x00\x01", 2), 10000, 1028,
        kTkConfigHelp, kTkDiagnosticsHelp, kTkResetHelp,
        {{0, "No Fault"},
         {1, "OverCurrent"},
         {2, "OverVoltage"},
         {3, "Earth fault"},
         {5, "Charging switch"},
         {6, "Emergency stop"},
         {7, "Saturation trip"},
         {8, "System fault"},
         {9, "Under voltage"},
         {10, "Input line supervision"},
         {11, "Output phase supervision"},
         {12, "Brake chopper supervision"},
         {13, "Frequency converter under temperature"},
         {14, "Frequency converter over temperature"},
         {15, "Motor stalled"},
         {16, "Motor over temperature"},
         {17, "Motor under load"},
         {22, "EEPROM check-sum fault "},
         {23, "EEPROM check-sum fault "},
         {25, "Microprocessor watchdog fault"},
         {26, "Start-up prevented"},
         {29, "Thermistor fault "},
         {32, "Fan cooling"},
         {34, "CAN bus communication"},
         {36, "Control unit"},
         {37, "Device change"},
         {38, "Device added"},
         {39, "Device removed"},
         {40, "Device unknown"},
         {41, "IGBT temperature"},
         {42, "Break resistor over temperature"},
         {43, "Encoder fault"},
         {50, "Analog input (I in < 4mA)"},
         {51, "External fault"},
         {52, "Keypad communication fault"},
         {53, "Fieldbus fault"},
         {54, "Slot fault"}},
        320};
    return model;
}

const DriveModel& ModelOfModule(const QString& module)
{
    return module.compare(QLatin1String(TkModel().module), Qt::CaseInsensitive) == 0 ? TkModel() : VfdModel();
}

int ReadNv(const DriveModel& model, DiagnosticsMode mode)
{
    return mode == DiagnosticsMode::Reset ? model.counterReadNv : model.faultReadNv;
}

int CommandNv(const DriveModel& model, DiagnosticsMode mode)
{
    return mode == DiagnosticsMode::Reset ? model.counterCommandNv : model.faultCommandNv;
}

QByteArray CommandData(const DriveModel& model, DiagnosticsMode mode)
{
    return mode == DiagnosticsMode::Reset ? model.counterCommand : model.faultCommand;
}

QString HelpKeyword(const DriveModel& model, DiagnosticsMode mode)
{
    return QLatin1String(mode == DiagnosticsMode::Reset ? model.resetHelp : model.diagnosticsHelp);
}

void BuildFaultCodeTable(const DriveModel& model, pluginkit::CEnumStringTable& table)
{
    table.SetDefaultStringId(QLatin1String(kFaultCodeList), IDS_UNKNOWN_FAULT);
    // Ids count positions, not codes: in the VFD's list code 9 is the seventh entry and gets id
    // 106. The numbering here and the lookup in FaultText must therefore use the same row, with
    // its list in the same order.
    int id = kFaultTextBase;
    for (const auto& [code, text] : model.faultCodes) {
        (void)text;
        table.AddEntry(QLatin1String(kFaultCodeList), id++, code);
    }
}

QString FaultText(const DriveModel& model, int code)
{
    pluginkit::CEnumStringTable table(-1, [&model](int id) {
        // Ids within the row's range index its list, 106 giving entry 6, "Under Voltage". The
        // shared ids are all below 100, so the default id 43 falls through to LoadString.
        if (id >= kFaultTextBase && id - kFaultTextBase < int(model.faultCodes.size()))
            return QString::fromLatin1(model.faultCodes[size_t(id - kFaultTextBase)].second);
        return LoadString(id);
    });
    BuildFaultCodeTable(model, table);
    // Code 9 of the VFD gives "Under Voltage (9)"; code 6, which its list lacks, gives "Unknown
    // Fault (6)".
    return QStringLiteral("%1 (%2)").arg(table.GetTextFromValue(code, QLatin1String(kFaultCodeList))).arg(code);
}

} // namespace drives
