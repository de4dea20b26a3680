#pragma once
// One remote I/O module (type 6) associated with the VN36C being configured: the kit's association
// (pluginkit::CRioAssociation, explicit code 0) takes the first free slot and binds and records the
// slot's 13 pairs in one transaction, at once; a command output that already has a target among the
// VN36C's remote analog outputs is left out and named. After the commit the analog outputs it bound
// become the module's command outputs (unit byte 255).
//
//     CRemoteAssociation association(context, vn36c, module, &sheet.RemoteAnalogOutputs());
//     if (association.Associate() == 1)
//         ... inputs.ImportRioPointNames(association.Slot(), ...)
#include "ProjectRecords.h"
#include "RioAssociation.h"

#include <QString>

namespace vn36c {

class CVN36CContext;
class CRemoteOutputTable;

class CRemoteAssociation {
public:
    CRemoteAssociation(CVN36CContext& context, const ControllerData& master, const ControllerData& remote,
                       CRemoteOutputTable& analogOutputs);

    // 1 associated, 0 failed (nothing of it kept), -1 no free slot; 0 for any pair of models but a
    // VN36C and a remote I/O module.
    int Associate();
    int AssociateRio();
    // The slot taken by the last association; -1 when none.
    int Slot() const { return m_association.Slot(); }
    int IsMasterNVBound(const QString& nv) const { return m_association.IsMasterNVBound(nv) ? 1 : 0; }

private:
    CVN36CContext& m_context;
    ControllerData m_master, m_remote;
    CRemoteOutputTable& m_analogOutputs;
    pluginkit::CRioAssociation m_association;
};

} // namespace vn36c
