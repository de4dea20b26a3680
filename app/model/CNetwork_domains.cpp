// Configuration bytes of the network's controllers that depend on the network: the site id in the
// building managers' dial-out settings, and the domain bit of node references.
#include "CNetwork.h"

#include "CCorvexProjectDatabase.h"
#include "CController.h"
#include "ControllerFileVariable.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "ControllerModels.h"
#include "PointRecords.h"

#include <QStringList>
#include <algorithm>
#include <functional>
#include <span>

namespace {
QStringList numbered(const QString& base, int first, int last)
{
    QStringList names;
    for (int n = first; n <= last; ++n)
        names << base + QString::number(n);
    return names;
}

// The node references a change of the network's first domain rewrites, file variable by file variable.
constexpr const pointrecords::Layout* kVN36ANodeReferences[] = {
    &pointrecords::kVN36ATrend,        &pointrecords::kVN36ATrendHeader,   &pointrecords::kVN36ADeviceAlarm,
    &pointrecords::kVN36ADigitalAlarm, &pointrecords::kVN36AAnalogAlarm,   &pointrecords::kVN36ARuntime,
    &pointrecords::kVN36AGeneralPoll,  &pointrecords::kVN36ADialOut,       &pointrecords::kVN36AAttributes,
    &pointrecords::kVN36AScheduleAssignment, &pointrecords::kVN36ALoadAssignment,
};
constexpr const pointrecords::Layout* kVN36CNodeReferences[] = {&pointrecords::kVN36CGeneralPoll,
                                                                &pointrecords::kVN36CAttributes};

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

// Each file variable is read once and stored once with the node references of all its layouts.
void repairModel(CCorvexProjectDatabase& db, int networkId, int type, std::span<const pointrecords::Layout* const> table,
                 int domainIndex)
{
    const std::uint8_t bit = domainBit(domainIndex);
    forEachControllerOfType(db, networkId, type, false, [&](const ControllerData& controller) {
        for (std::size_t i = 0; i < table.size(); ++i) {
            const char* name = table[i]->fileVariable;
            if (std::any_of(table.begin(), table.begin() + i,
                            [&](const pointrecords::Layout* l) { return qstrcmp(l->fileVariable, name) == 0; }))
                continue;
            ControllerFileVariable fv(db, controller, QLatin1String(name));
            if (!fv.Loaded())
                continue;
            for (const pointrecords::Layout* layout : table)
                if (qstrcmp(layout->fileVariable, name) == 0)
                    for (int n = layout->first; n <= layout->last; ++n)
                        pointrecords::SetDomainBit(fv, *layout, n, bit);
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
        repairModel(*db, m_nNetworkID, ctype::VN36A, kVN36ANodeReferences, domainIndex);
}

void CNetwork::UpdateDomainIndexInVN36CConfig(int domainIndex)
{
    if (CCorvexProjectDatabase* db = databaseOf(m_pProject))
        repairModel(*db, m_nNetworkID, ctype::VN36C, kVN36CNodeReferences, domainIndex);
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
