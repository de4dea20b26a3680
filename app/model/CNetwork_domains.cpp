// Configuration bytes of the network's controllers that depend on the network: the site id in the
// building managers' dial-out settings, and the domain bit of node references.
#include "CNetwork.h"

#include "CCorvexProjectDatabase.h"
#include "CController.h"
#include "ControllerFileVariable.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "ControllerModels.h"

#include <QStringList>
#include <functional>

namespace {
QStringList numbered(const QString& base, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << base + QString::number(n);
    return names;
}

struct FileVariableFields {
    QString fileVariable;
    QStringList fields;
};

const std::vector<FileVariableFields>& vn36aFields()
{
    static const std::vector<FileVariableFields> table = [] {
        QStringList trend;
        for (int n = 1; n <= 16; ++n)
            trend << QStringLiteral("Node_%1").arg(n) << QStringLiteral("HeaderNode_%1").arg(n);
        QStringList alarm = numbered(QStringLiteral("Node_C"), 1, 21) + numbered(QStringLiteral("Alarm_Node_D"), 1, 20) +
                            numbered(QStringLiteral("Alarm_Node_A"), 1, 20);
        return std::vector<FileVariableFields>{
            {QStringLiteral("Trend_Config"), trend},
            {QStringLiteral("Alarm_Application"), alarm},
            {QStringLiteral("Runtime_History_Log_Setup"), numbered(QStringLiteral("node_"), 1, 15)},
            {QStringLiteral("General_Poll_Config"), numbered(QStringLiteral("ControllerID_"), 1, 50)},
            {QStringLiteral("Dial_Out_Specifier"), numbered(QStringLiteral("GRNode_"), 1, 4)},
            {QStringLiteral("User_Attribute_Name_Table"), numbered(QStringLiteral("Node_"), 1, 100)},
            {QStringLiteral("Schedule_Assignment_Table"), numbered(QStringLiteral("NodeID_"), 1, 34)},
            {QStringLiteral("Load_Assignment_File"), numbered(QStringLiteral("NodeID_"), 1, 34)},
        };
    }();
    return table;
}

const std::vector<FileVariableFields>& vn36cFields()
{
    static const std::vector<FileVariableFields> table{
        {QStringLiteral("General_Poll_Config"), numbered(QStringLiteral("ControllerID_"), 1, 20)},
        {QStringLiteral("User_Attribute_Name_Table"), numbered(QStringLiteral("Node_"), 1, 155)},
    };
    return table;
}

std::uint8_t domainBit(int domainIndex)
{
    return domainIndex == 1 ? 0x80 : 0x00;
}

// The controller records of the network's controllers of one type, in subnet and node order; a
// commissioned one is set to not commissioned first. False when a record cannot be read and
// stopOnFailure is set.
bool forEachControllerOfType(CCorvexProjectDatabase& db, int networkId, int type, bool stopOnFailure,
                             const std::function<bool(const ControllerData&)>& visit)
{
    QStringList names;
    db.GetListOfControllersOfType(networkId, type, names);
    for (const QString& name : names) {
        ControllerData record;
        if (!db.GetControllerDetailsFromName(networkId, name, record)) {
            if (stopOnFailure)
                return false;
            continue;
        }
        if (record.Config_State == 2) {
            db.SetControllerConfigState(networkId, record.Subnet_ID, record.Controller_ID, 1);
            record.Config_State = 1;
        }
        if (!visit(record) && stopOnFailure)
            return false;
    }
    return true;
}

void repairModel(CCorvexProjectDatabase& db, int networkId, int type, const std::vector<FileVariableFields>& table,
                 int domainIndex)
{
    const std::uint8_t bit = domainBit(domainIndex);
    forEachControllerOfType(db, networkId, type, false, [&](const ControllerData& controller) {
        for (const FileVariableFields& entry : table) {
            ControllerFileVariable fv(db, controller, entry.fileVariable);
            if (!fv.Loaded())
                continue;
            for (const QString& field : entry.fields)
                fv.SetDomainBit(field, bit);
            fv.Store();
        }
        return true;
    });
}

CCorvexProjectDatabase* databaseOf(CProject* project)
{
    return project ? project->ProjectDatabase() : nullptr;
}
} // namespace

void CNetwork::UpdateDomainIndexInVN36AConfig(int domainIndex)
{
    if (CCorvexProjectDatabase* db = databaseOf(m_pProject))
        repairModel(*db, m_nNetworkID, ctype::VN36A, vn36aFields(), domainIndex);
}

void CNetwork::UpdateDomainIndexInVN36CConfig(int domainIndex)
{
    if (CCorvexProjectDatabase* db = databaseOf(m_pProject))
        repairModel(*db, m_nNetworkID, ctype::VN36C, vn36cFields(), domainIndex);
}

void CNetwork::UpdateDomainIndexInKP2Config(int domainIndex)
{
    CCorvexProjectDatabase* db = databaseOf(m_pProject);
    if (!db)
        return;
    const std::uint8_t bit = domainBit(domainIndex);
    // Every step counts here: the first failure ends the whole repair.
    auto rewrite = [&](const ControllerData& controller, const QString& name, const QStringList& fields) {
        ControllerFileVariable fv(*db, controller, name);
        if (!fv.Loaded())
            return false;
        for (const QString& field : fields)
            if (!fv.SetDomainBit(field, bit))
                return false;
        return fv.Store();
    };
    forEachControllerOfType(*db, m_nNetworkID, ctype::Keypane2, true, [&](const ControllerData& controller) {
        ControllerFileVariable count(*db, controller, QStringLiteral("_nciNumPDL"));
        unsigned short devices = 0;
        if (!count.Loaded() || !count.GetWord(QStringLiteral("nciNumPDL"), devices))
            return false;
        int remaining = devices;
        for (int record = 1; record <= 3 && remaining > 0; ++record) {
            QStringList entries;
            for (int n = 1; n <= 68 && remaining > 0; ++n, --remaining)
                entries << QStringLiteral("byNodeAddress_%1").arg(n);
            if (!rewrite(controller, QStringLiteral("_nciPDL_%1").arg(record), entries))
                return false;
        }
        for (int s = 1; s <= 4; ++s) {
            if (!rewrite(controller, QStringLiteral("_nciPointAlarmsInfoHmr%1").arg(s),
                         QStringList{QStringLiteral("HMR_NodeID")} + numbered(QStringLiteral("NodeID_"), 1, 40)))
                return false;
            if (!rewrite(controller, QStringLiteral("_nciHmrLocalInputsInfo%1").arg(s), {QStringLiteral("NodeID")}))
                return false;
        }
        for (int f = 1; f <= 10; ++f)
            if (!rewrite(controller, QStringLiteral("_nciFpcLocalInputsInfo%1").arg(f), {QStringLiteral("NodeID")}))
                return false;
        return true;
    });
}

void CNetwork::PushSiteIdIntoBuildingManagers()
{
    CCorvexProjectDatabase* db = databaseOf(m_pProject);
    if (!db)
        return;
    QStringList names;
    db->GetListOfControllersOfType(m_nNetworkID, ctype::VN36A, names);
    bool stateChanged = false;
    for (const QString& name : names) {
        ControllerData record;
        if (!db->GetControllerDetailsFromName(m_nNetworkID, name, record))
            continue;
        ControllerFileVariable fv(*db, record, QStringLiteral("Dial_mysite_Config"));
        if (fv.Loaded() && fv.SetWord(QStringLiteral("Site_id"), std::uint16_t(m_nSiteID)))
            fv.Store();
        if (record.Config_State == 2) {
            db->SetControllerConfigState(m_nNetworkID, record.Subnet_ID, record.Controller_ID, 1);
            // This network's own object, also when another network is the current one.
            if (CController* controller = FindController(name))
                controller->StoreConfigState(1);
            stateChanged = true;
        }
    }
    if (stateChanged)
        NotifyProjectObservers([](IProjectObserver& observer) { observer.ControllerStatesChanged(); });
}
