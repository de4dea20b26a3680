#pragma once
// The tables a configuration sheet of the plant controller keeps beside its pages: the remote digital
// and analog outputs, the remote I/O points, the network points and the general-poll points, and
// their reading, which comes after the I/O pages and before the program pages (the loops' remote
// outputs are translated through filled tables). The configuration screen's sheet has them, and so
// has the windowless reading of the configuration report.
#include "GeneralPollTable.h"
#include "NetworkPointTable.h"
#include "RemoteInputTable.h"
#include "RemoteOutputTable.h"

namespace vn36c {

class CVN36CContext;

class CVN36CSheetTables {
public:
    explicit CVN36CSheetTables(CVN36CContext& context);

    // Every table from the project, in the order the sheet's making reads them; what the general-poll
    // table's read returns.
    int InitRemoteTables();

    CRemoteInputTable& RemoteInputs() { return m_remoteInputs; }
    CRemoteOutputTable& RemoteDigitalOutputs() { return m_remoteDigitalOutputs; }
    CRemoteOutputTable& RemoteAnalogOutputs() { return m_remoteAnalogOutputs; }
    CNetworkPointTable& NetworkPoints() { return m_networkPoints; }
    CGeneralPollTable& GeneralPollPoints() { return m_generalPoll; }
    // The remote I/O module's name at that slot of the remote input table; empty for none.
    QString RemoteInputName(int slot) const;

protected:
    CRemoteOutputTable m_remoteDigitalOutputs;
    CRemoteOutputTable m_remoteAnalogOutputs;
    CRemoteInputTable m_remoteInputs;
    CNetworkPointTable m_networkPoints;
    CGeneralPollTable m_generalPoll;
};

} // namespace vn36c
