// A controller's row, its configuration state and its model type.
#include "CCorvexProjectDatabase.h"
#include "DatabaseUtility.h"
#include "ProjectDatabaseSupport.h"

using projectdb::NodeFilter;
using projectdb::OpenOrFail;

int CCorvexProjectDatabase::Get_controller(ControllerData& controller)
{
    static const QString statement = projectdb::ControllerRowStatement(
        "\"Controller_ID\" = ? AND \"Network_ID\" = ? AND \"Subnet_ID\" = ?");
    return projectdb::ReadOneControllerRow(
        *this, statement, {int(controller.Controller_ID), controller.Network_ID, int(controller.Subnet_ID)}, controller);
}

int CCorvexProjectDatabase::SetControllerConfigState(int networkId, unsigned char subnetId, unsigned char controllerId,
                                                     unsigned char state)
{
    try {
        CRecordSet set(*this, "Controllers");
        set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
        if (!OpenOrFail(set) || set.IsEOF())
            return 0;
        if (state == projectdb::kCommissioned || state == projectdb::kNotCommissioned) {
            set.Edit();
            set.SetValue("Config_State", int(state));
            set.Update();
        }
        return 1;
    } catch (const CDBException& e) {
        ReportDatabaseError(e);
        return 0;
    }
}

unsigned char CCorvexProjectDatabase::GetControllerConfigState(int networkId, unsigned char subnetId,
                                                               unsigned char controllerId)
{
    CRecordSet set(*this, "Controllers");
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    return static_cast<unsigned char>(set.Int("Config_State"));
}

namespace {

int NamesInState(CCorvexDatabase& db, int networkId, int state, QStringList& names)
{
    CRecordSet set(db, "Controllers");
    set.SetFilter(QStringLiteral("\"Network_ID\" = %1 AND \"Config_State\" = %2").arg(networkId).arg(state));
    if (!OpenOrFail(set))
        return 0;
    int added = 0;
    for (; !set.IsEOF(); set.MoveNext(), ++added)
        names << set.Text("Controller_Name");
    return added > 0 ? 1 : 0;
}

} // namespace

int CCorvexProjectDatabase::GetCommisionedControllers(int networkId, QStringList& names)
{
    return NamesInState(*this, networkId, projectdb::kCommissioned, names);
}

int CCorvexProjectDatabase::GetNonCommisionedControllers(int networkId, QStringList& names)
{
    return NamesInState(*this, networkId, projectdb::kNotCommissioned, names);
}

int CCorvexProjectDatabase::UpdateControllerModelTypeInProjDbs(int networkId, unsigned char subnetId,
                                                               unsigned char controllerId, unsigned char modelType)
{
    CRecordSet set(*this, "Controllers");
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    set.Edit();
    set.SetValue("ModelType", int(modelType));
    set.Update();
    return 1;
}

int CCorvexProjectDatabase::ReadControllerModelTypeFromProjDbs(int networkId, unsigned char subnetId,
                                                               unsigned char controllerId, unsigned char& modelType)
{
    CRecordSet set(*this, "Controllers");
    set.SetFilter(NodeFilter(networkId, subnetId, controllerId));
    if (!OpenOrFail(set) || set.IsEOF())
        return 0;
    modelType = static_cast<unsigned char>(set.Int("ModelType"));
    return 1;
}
