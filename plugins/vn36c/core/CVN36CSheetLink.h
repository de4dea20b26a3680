#pragma once
// What the plug-in's state and its point index tables ask of the configuration sheet of the call:
// the pages' output points that the tables follow while they unconfigure a point, the warning that
// lists what an unconfiguration takes with it, the sheet's tables of remote and general-poll points,
// and a point page shown on its own. The plant's configuration answers it through its parts and
// tables (CPlantConfiguration), the screen's sheet what needs a window; a part that is not there
// answers none. Tests stand in for it.
#include "CPointIndexTables.h"

#include <cstdint>
#include <vector>

namespace vn36c {

// A point of one of the four tables.
struct TablePoint {
    short table = 0;
    std::uint16_t index = 0;
};

class CVN36CSheetLink {
public:
    virtual ~CVN36CSheetLink() = default;

    // The configured output points of control loop n (from 0).
    virtual std::vector<TablePoint> LoopConfiguredOutputs(int /*loop*/) { return {}; }
    // The output point of math function n; 0 when it has none.
    virtual std::uint16_t MathFunctionOutputIndex(int /*function*/) { return 0; }
    // The point that a logic block drives along its loop's chain (block type 0 ACDO, 1 AND, 2 OR,
    // 3 DCAO; block 0 to 2 for ACDO and AND); 0 when there is none.
    virtual std::uint16_t LogicBlockOutputIndex(int /*blockType*/, int /*loop*/, int /*block*/) { return 0; }
    // The control-loops page checks loop n's outputs after its main sensor went: 264 when the user
    // declined what that unconfigures.
    virtual int ApplyLoopOutputState(int /*loop*/) { return 0; }

    // The warning over the points an unconfiguration collected: 1 when the user agreed, else 2.
    // Nothing to show, nobody asked: declined.
    virtual int ConfirmUnconfigure(const DependentPointList& /*points*/) { return 2; }
    // The points that other nodes took away while loops still use them (once per sheet).
    virtual void ShowExternallyUnconfiguredPoints() {}

    // Remote output n of the digital (5004) or analog (5002) table: its last reference went, so it is
    // free again ("UNCONFIGURED"); or a choice left it, so it is marked unconfigured.
    virtual void ReleaseRemoteOutput(short /*table*/, int /*output*/) {}
    virtual void MarkRemoteOutputUnconfigured(short /*table*/, int /*output*/) {}
    virtual void UpdateGeneralPollPoints(int /*keep*/) {}
    virtual void UpdateRemoteDigitalOutputs(int /*discardBackup*/) {}
    virtual void UpdateRemoteAnalogOutputs(int /*discardBackup*/) {}

    // A point page (10001 analog inputs, 10002 digital inputs, 10003 analog outputs, 10004 digital
    // outputs, 10008 setpoints) shown on its own.
    virtual void EditPointsModal(std::uint16_t /*kind*/) {}
};

} // namespace vn36c
