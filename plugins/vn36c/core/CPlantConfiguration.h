#pragma once
// The configuration of one plant controller as an export works on it: its nine parts (the pages of
// the configuration screen, or their cores where none is shown) and the tables of remote I/O points,
// remote outputs, general-poll and standard network points that they share; the order in which the
// parts read the project, register their points and references and are written; what a store writes
// besides the parts (the remote outputs' bindings, the units, the general-poll points, the rebuilt
// user attribute table, the send and receive times); and the answers the point index tables ask of
// the configuration (CVN36CSheetLink). The screen's sheet is one (CVN36CPropertySheet); CPlantCore is
// one without a screen.
//
//     plant.ReadIOPages() && plant.InitRemoteTables() && plant.ReadProgramPages();
//     plant.RegisterIOPoints();
//     plant.RegisterAllPoints();
//     ...                                // the parts' data changed
//     store: every part's WriteToDatabase in WriteOrder(), then WriteShared(), then the images,
//     in one store; the tables take what it wrote once it is kept, and forget it when it is refused.
#include "CPlantPart.h"
#include "CVN36CContext.h"
#include "CVN36CSheetLink.h"
#include "GeneralPollTable.h"
#include "NetworkPointTable.h"
#include "RemoteInputTable.h"
#include "RemoteOutputTable.h"

#include <span>

namespace pluginkit {
class CImageSet;
}

namespace vn36c {

class CPlantConfiguration : public CVN36CSheetLink {
public:
    explicit CPlantConfiguration(CVN36CContext& context);
    CPlantConfiguration(const CPlantConfiguration&) = delete;
    CPlantConfiguration& operator=(const CPlantConfiguration&) = delete;
    ~CPlantConfiguration() override;

    CVN36CContext& Context() const { return m_context; }
    // The part of that index of the table of pages (SheetPages.h); null for one that is not there.
    virtual CPlantPart* Part(int pageIndex) = 0;
    // The images the parts read and write, stored together.
    virtual pluginkit::CImageSet& Images() = 0;

    // The steps of the reading, in the order an export runs them; a read stops at the first part that
    // cannot read, after saying so.
    int ReadIOPages();
    int InitRemoteTables();
    int ReadProgramPages();
    void RegisterIOPoints();
    void RegisterAllPoints();

    // The parts written in WriteOrder(); 0 at the first that cannot be (it told the user why).
    int WriteParts();
    // What a store writes after the parts: the remote outputs (when no control-loops part did), the
    // network points' units, the general-poll points, the user attribute table and the send and
    // receive times; 0 when one could not be written (the store was refused).
    int WriteShared();
    // The table rebuilt from the parts' and the remote inputs' entries; 0, the store refused, when it
    // could not be.
    int WriteUserAttributeTable();
    // The remote outputs' bindings renewed inside the store's transaction; 0 when one could not be
    // (the user is told which).
    int CommitRemoteDigitalOutputs();
    int CommitRemoteAnalogOutputs();
    // "General_Poll_Config" and its units, once until the next change of a slot.
    int SaveGeneralPollPoints();

    CRemoteInputTable& RemoteInputs() { return m_remoteInputs; }
    CRemoteOutputTable& RemoteDigitalOutputs() { return m_remoteDigitalOutputs; }
    CRemoteOutputTable& RemoteAnalogOutputs() { return m_remoteAnalogOutputs; }
    CNetworkPointTable& NetworkPoints() { return m_networkPoints; }
    CGeneralPollTable& GeneralPollPoints() { return m_generalPoll; }

    // CVN36CSheetLink: the parts' and the tables' answers.
    std::vector<TablePoint> LoopConfiguredOutputs(int loop) override;
    std::uint16_t MathFunctionOutputIndex(int function) override;
    std::uint16_t LogicBlockOutputIndex(int blockType, int loop, int block) override;
    int ApplyLoopOutputState(int loop) override;
    void ReleaseRemoteOutput(short table, int output) override;
    void MarkRemoteOutputUnconfigured(short table, int output) override;
    void UpdateGeneralPollPoints(int keep) override;
    void UpdateRemoteDigitalOutputs(int discardBackup) override;
    void UpdateRemoteAnalogOutputs(int discardBackup) override;

private:
    CRemoteOutputTable* RemoteOutputs(short table);
    // The reads of the parts of that order, stopping at the first that fails.
    int ReadParts(std::span<const int> order);

    CVN36CContext& m_context;
    CRemoteOutputTable m_remoteDigitalOutputs;
    CRemoteOutputTable m_remoteAnalogOutputs;
    CRemoteInputTable m_remoteInputs;
    CNetworkPointTable m_networkPoints;
    CGeneralPollTable m_generalPoll;
};

} // namespace vn36c
