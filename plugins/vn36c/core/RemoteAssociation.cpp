/*
 * Takes a remote I/O module into a slot of the master and then marks the command outputs it bound
 * in the analog output table. Associate admits the one supported pair of models, and AssociateRio
 * sets the association up again with a filter and a callback before running it.
 */
#include "RemoteAssociation.h"

#include "CVN36CContext.h"
#include "ControllerModels.h"
#include "RemoteIOSlots.h"
#include "RemoteOutputTable.h"
#include "StoreScope.h"

namespace vn36c {

namespace {

constexpr int kSystemBinding = 0;

} // namespace

CRemoteAssociation::CRemoteAssociation(CVN36CContext& context, const ControllerData& master,
                                       const ControllerData& remote, CRemoteOutputTable& analogOutputs)
    : m_context(context), m_master(master), m_remote(remote), m_analogOutputs(analogOutputs)
{
    m_association.Init(m_master, m_remote, kSystemBinding);
}

int CRemoteAssociation::Associate()
{
    // The plant controller takes remote I/O modules only.
    if (m_master.Controller_Type != ctype::VN36C)
        return 0;
    return m_remote.Controller_Type == ctype::RIO ? AssociateRio() : 0;
}

int CRemoteAssociation::AssociateRio()
{
    const CRemoteOutputTable& outputs = m_analogOutputs;
    m_association.Init(
        m_master, m_remote, kSystemBinding,
        [&outputs](int output) { return !outputs.Entry(output).controller.isEmpty(); },
        m_context.m_pfnControllerChanged);
    const int result = m_association.Associate();
    if (result != 1)
        return result;
    // The module's command outputs become the table's once the association is kept.
    pluginkit::WhenKept([&outputs = m_analogOutputs, &context = m_context, module = m_remote.Controller_Name,
                         leftOut = m_association.LeftOut(), slot = Slot()] {
        // What belongs to this object was copied into the capture, since the object may be gone
        // when this runs; the table and the context are held by reference and must still exist.
        for (int j = 0; j < models::rioslots::kCommandOutputs; ++j) {
            const int output = models::rioslots::kCommandOutputs * slot + j;
            if (!leftOut.contains(models::rioslots::CommandOutput(slot, j)))
                outputs.MarkRioCommand(output, module);
        }
        context.m_bAssociationsMade = 1;
    });
    return 1;
}

} // namespace vn36c
