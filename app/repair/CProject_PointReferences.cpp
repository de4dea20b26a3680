// Stored point references and settings of a restored project rewritten where an older release kept
// other values: the attribute id and the SNVT of particular DEZAD and VAV II points named by the
// VN36A's and VN36C's point entries, and the UnitVent's economiser setting ECON_NUL.
#include "CProject.h"

#include "CCorvexProjectDatabase.h"
#include "ControllerFileVariable.h"
#include "ControllerModels.h"
#include "PointRecords.h"
#include "ProjectRecords.h"
#include "RepairSupport.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace {

// The point entries whose attribute ids and SNVTs older releases kept otherwise.
constexpr const pointrecords::Layout* kAttributeEntries[] = {&pointrecords::kVN36AGeneralPoll, &pointrecords::kVN36ATrend,
                                                             &pointrecords::kVN36ARuntime, &pointrecords::kVN36CGeneralPoll};
constexpr const pointrecords::Layout* kSnvtEntries[] = {&pointrecords::kVN36AGeneralPoll, &pointrecords::kVN36ATrend,
                                                        &pointrecords::kVN36AAnalogAlarm, &pointrecords::kVN36CGeneralPoll};

// The DEZAD point whose attribute id changed.
constexpr int kAttributeNVIndex = 48;
constexpr std::uint8_t kAttributeByteOffset = 16;
constexpr std::uint8_t kAttributeBitOffset = 4;
constexpr unsigned short kAttributeId = 396;

// The points that are read as SNVT 81 now, whatever their bit offset.
struct SnvtPoint {
    int type;
    unsigned short nvIndex;
    std::uint8_t byteOffset;
};
constexpr std::array<SnvtPoint, 3> kSnvtPoints{{
    {ctype::DEZAD, 15, 3},
    {ctype::VAVII, 6, 3},
    {ctype::VAVII, 42, 17},
}};
constexpr std::uint8_t kSnvtType = 81;

const QString kUnitVentConfig = QStringLiteral("nciConfig");
const QString kEconEnable = QStringLiteral("EconEnable");
constexpr short kOldEconNul = 15;
constexpr short kEconNul = 9;

// The controller an entry names in the holder's network; the node byte's bit 7 is the domain flag.
std::optional<ControllerData> Referenced(CCorvexProjectDatabase& db, int networkId, std::uint8_t subnet,
                                         std::uint8_t node)
{
    ControllerData controller;
    controller.Network_ID = networkId;
    controller.Subnet_ID = subnet;
    controller.Controller_ID = std::uint8_t(node & 0x7F);
    if (!db.Get_controller(controller))
        return std::nullopt;
    return controller;
}

// The controllers of the models that name their points (the VN36As and then the VN36Cs) of each
// network, in network order: each holder's record handed
// to the visit. False at the first record that cannot be read or the first visit that gives false.
template <class Visit> bool ForEachHolder(CCorvexProjectDatabase& db, Visit&& visit)
{
    QStringList networks;
    db.GetNetworksInProjectFromProjectDatabase(networks);
    for (const QString& networkName : networks) {
        const int networkId = db.Get_NetworkID_From_Project_Database(networkName);
        for (const models::ControllerModel& model : models::All()) {
            if (!model.Is(models::NamedPoints))
                continue;
            const int type = model.type;
            QStringList names;
            db.GetListOfControllersOfType(networkId, type, names);
            for (const QString& name : names) {
                ControllerData holder;
                if (!db.GetControllerDetailsFromName(networkId, name, holder) || !visit(holder, type))
                    return false;
            }
        }
    }
    return true;
}

} // namespace

int CProject::UpdateSCPTAttributeIDs()
{
    if (!m_pProjectDatabase)
        return 0;
    return ForEachHolder(*m_pProjectDatabase, [this](ControllerData& holder, int type) {
               for (const pointrecords::Layout* t : kAttributeEntries) {
                   const pointrecords::Fields& f = t->fields;
                   if (t->model == type
                       && !UpdateSCPTAttributeIDsInFV(holder, QLatin1String(t->fileVariable), QLatin1String(f.subnet),
                                                      QLatin1String(f.node), QLatin1String(f.nvIndex),
                                                      QLatin1String(f.byteOffset), QLatin1String(f.bitOffset),
                                                      QLatin1String(f.attributeId), t->first, t->last))
                       return false;
               }
               return true;
           })
        ? 1
        : 0;
}

int CProject::UpdateSCPTAttributeIDsInFV(ControllerData& holder, const QString& fileVariable,
                                         const QString& subnetField, const QString& nodeField,
                                         const QString& nvIndexField, const QString& byteOffsetField,
                                         const QString& bitOffsetField, const QString& attributeField, int first,
                                         int last)
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    ControllerFileVariable fv(db, holder, fileVariable);
    if (!fv.Loaded())
        return 0;
    bool changed = false;
    for (int n = first; n <= last; ++n) {
        const QString entry = QString::number(n);
        std::uint8_t subnet = 0, node = 0;
        if (!fv.GetByte(subnetField + entry, subnet) || !fv.GetByte(nodeField + entry, node))
            return 0;
        const auto referenced = Referenced(db, holder.Network_ID, subnet, node);
        if (!referenced || referenced->Controller_Type != ctype::DEZAD)
            continue;
        unsigned short nvIndex = 0;
        if (!fv.GetWord(nvIndexField + entry, nvIndex))
            return 0;
        if (nvIndex != kAttributeNVIndex)
            continue;
        std::uint8_t byteOffset = 0, bitOffset = 0;
        if (!fv.GetByte(byteOffsetField + entry, byteOffset) || !fv.GetByte(bitOffsetField + entry, bitOffset))
            return 0;
        if (byteOffset != kAttributeByteOffset || bitOffset != kAttributeBitOffset)
            continue;
        if (!fv.SetWord(attributeField + entry, kAttributeId))
            return 0;
        changed = true;
    }
    return !changed || fv.Store() ? 1 : 0;
}

int CProject::UpdateSCPTSnvtTypes()
{
    if (!m_pProjectDatabase)
        return 0;
    return ForEachHolder(*m_pProjectDatabase, [this](ControllerData& holder, int type) {
               for (const pointrecords::Layout* t : kSnvtEntries) {
                   const pointrecords::Fields& f = t->fields;
                   if (t->model == type
                       && !UpdateSCPTSnvtTypesInFV(holder, QLatin1String(t->fileVariable), QLatin1String(f.subnet),
                                                   QLatin1String(f.node), QLatin1String(f.nvIndex),
                                                   QLatin1String(f.byteOffset), QLatin1String(f.snvtType),
                                                   QLatin1String(f.dataType), QLatin1String(f.length), t->first,
                                                   t->last))
                       return false;
               }
               return true;
           })
        ? 1
        : 0;
}

int CProject::UpdateSCPTSnvtTypesInFV(ControllerData& holder, const QString& fileVariable, const QString& subnetField,
                                      const QString& nodeField, const QString& nvIndexField,
                                      const QString& byteOffsetField, const QString& snvtField,
                                      const QString& dataTypeField, const QString& lengthField, int first, int last)
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    ControllerFileVariable fv(db, holder, fileVariable);
    if (!fv.Loaded())
        return 0;
    bool changed = false;
    for (int n = first; n <= last; ++n) {
        const QString entry = QString::number(n);
        std::uint8_t subnet = 0, node = 0, byteOffset = 0;
        unsigned short nvIndex = 0;
        if (!fv.GetByte(subnetField + entry, subnet) || !fv.GetByte(nodeField + entry, node)
            || !fv.GetWord(nvIndexField + entry, nvIndex) || !fv.GetByte(byteOffsetField + entry, byteOffset))
            return 0;
        const auto referenced = Referenced(db, holder.Network_ID, subnet, node);
        if (!referenced)
            continue;
        const bool named = std::any_of(kSnvtPoints.begin(), kSnvtPoints.end(), [&](const SnvtPoint& point) {
            return point.type == referenced->Controller_Type && point.nvIndex == nvIndex
                && point.byteOffset == byteOffset;
        });
        if (!named)
            continue;
        if (!fv.SetByte(snvtField + entry, kSnvtType) || !fv.SetByte(dataTypeField + entry, 0)
            || !fv.SetByte(lengthField + entry, 0))
            return 0;
        changed = true;
    }
    return !changed || fv.Store() ? 1 : 0;
}

int CProject::UpdateEconNulInUnitVents(const QString& /*logFileName*/)
{
    if (!m_pProjectDatabase)
        return 0;
    CCorvexProjectDatabase& db = *m_pProjectDatabase;
    return repair::ForEachControllerOfType(db, ctype::UnitVent, [&](const QString&, int networkId, const QString& name) {
               ControllerData record;
               if (!db.GetControllerDetailsFromName(networkId, name, record)
                   || record.Controller_Type != ctype::UnitVent)
                   return true;
               ControllerFileVariable config(db, record, kUnitVentConfig);
               short econEnable = 0;
               if (!config.Loaded() || !config.GetBits(kEconEnable, econEnable))
                   return false;
               if (econEnable != kOldEconNul)
                   return true;
               return config.SetBits(kEconEnable, kEconNul) && config.Store();
           })
        ? 1
        : 0;
}
