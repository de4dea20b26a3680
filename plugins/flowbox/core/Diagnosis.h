#pragma once
// The diagnosis screen of a VAV II without its window: the commands the device's own output
// assignment (its nciIoSelect) enables, the manual values it holds (nviManValue: four positions in
// half percent, seven command bits), its digital inputs and readings (nvoCtlDataG, the flow sensor's
// velocity of nvoIO) shown in the project's units, "Invalid" outside the catalogue's limits, and the
// manual mode (2 manual, 0 automatic) with the manual values written to it.
#include "CDeviceAccess.h"
#include "VavContext.h"

#include <QString>

#include <array>
#include <functional>

namespace flowbox {

// Positions: damper, reheat, peripheral heat, fan speed. Commands: reheat stages 1 to 3, peripheral
// heat, fan, free net point, auxiliary point.
enum DiagnosisPosition { PosDamper, PosReheat, PosPeriphHeat, PosFanSpeed, kPositions };
enum DiagnosisCommand { CmdHeat1, CmdHeat2, CmdHeat3, CmdPeriphHeat, CmdFan, CmdFree, CmdAux, kCommands };
// Inputs: occupancy sensor, window switch, heat/cool changeover, free input. Readings: room, set
// point, supply and discharge temperature, supply air flow and velocity.
enum DiagnosisInput { InOccupancy, InWindow, InHeatCool, InFree, kInputs };
enum DiagnosisReading { ReadRoom, ReadSetPoint, ReadSupply, ReadDischarge, ReadFlow, ReadVelocity, kReadings };

struct DiagnosisEnables {
    std::array<bool, kPositions> positions{};
    std::array<bool, kCommands> commands{};
};
// Which commands the assignment of the eight outputs (their D_O_SEL texts) enables; the last output
// that concerns the reheat position decides it.
DiagnosisEnables EnablesOf(const std::array<QString, 8>& outputs);

class CVav2Diagnosis {
public:
    explicit CVav2Diagnosis(CVavContext& context);

    // The opening: manual values, output assignment and its enables, the readings, the manual mode.
    void Open();
    // Manual values, inputs and readings from the device; what does not come keeps what it was.
    void Refresh();
    bool ReadManualValues();
    bool ReadDiagnosticInputs();
    void ReadOutputAssignments();
    // The positions and commands into the device's nviManValue (its own value changed); false after
    // "Failed in Fetch NV Selector" or "Failed in Update NV".
    bool WriteManualValues();
    // The manual-mode byte through its selector, no wait; the flag follows.
    bool SendManualMode(bool manual);

    // The readings as shown: "%0.2f" of the value in the project's units, or "Invalid" outside the
    // catalogue's limits (its unit then blank).
    QString ReadingText(int reading) const;
    QString UnitText(int reading) const;

    std::array<int, kPositions> positions{};
    std::array<QString, kCommands> commands;
    std::array<QString, kInputs> inputs;
    std::array<QString, 8> outputs;
    DiagnosisEnables enables;
    bool manualMode = false;

private:
    float Shown(int reading, float value) const;

    CVavContext& m_context;
    pluginkit::CDeviceAccess m_device;
    bool m_litres = false;
    // As the device gave them: degrees F, l/s, ft/min.
    std::array<float, kReadings> m_readings{};
};

} // namespace flowbox
