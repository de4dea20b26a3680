/*
 * Fills the sheet's remote, network and general-poll tables from the project in one fixed
 * sequence.
 */
#include "CVN36CSheetTables.h"

namespace vn36c {

// The remote input table is handed the analog output table, so that member has to stay declared
// before it.
CVN36CSheetTables::CVN36CSheetTables(CVN36CContext& context)
    : m_remoteDigitalOutputs(context, 0), m_remoteAnalogOutputs(context, 1),
      m_remoteInputs(context, m_remoteAnalogOutputs), m_networkPoints(context), m_generalPoll(context)
{
}

int CVN36CSheetTables::InitRemoteTables()
{
    m_remoteDigitalOutputs.ReadFromBindings();
    m_remoteAnalogOutputs.ReadFromBindings();
    m_remoteInputs.RegisterPoints();
    m_remoteInputs.ReadFromUserAttributes();
    m_networkPoints.RegisterPoints();
    m_networkPoints.ReadUnits();
    return m_generalPoll.ReadFromDatabase();
}

QString CVN36CSheetTables::RemoteInputName(int slot) const
{
    QString name;
    m_remoteInputs.GetName(slot, name);
    return name;
}

} // namespace vn36c
