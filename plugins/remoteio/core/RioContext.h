#pragma once
// One export call of the remote I/O plug-in: besides the record and the host's settings, the node
// address flag of the module's network (ored into the node numbers written at the associated
// controller) and the result of the last page's leaving check, which OK tests. Both start afresh
// with every record.
#include "CCallContext.h"

#include <cstdint>

namespace remoteio {

class CRioContext : public pluginkit::CCallContext {
public:
    using CCallContext::Begin;
    // A new record: its network's node address flag is derived and the page check passes again.
    void Begin(const ControllerData& record) override;
    // The context of the running export (the plug-in's own calls only).
    static CRioContext& Current();

    // The node address flag of another network (the repair walks every network).
    void DeriveNodeAddressFlag(int networkId);

    std::uint8_t m_NodeAddressFlag = 0;
};

} // namespace remoteio
