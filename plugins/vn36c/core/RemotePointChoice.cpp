/*
 * Answers the remote point dialog's questions from the project database, the catalogue and the
 * tables of the open context. A source picked from RemoteSources leads to RemoteNVMode and
 * RemoteNVCandidates for its NVs, and a picked NV to ProposeUnit for its unit, while StandingOf
 * and AssociatedRioSlot read a module's association records. The functions share no state: each
 * asks the context for the databases anew, so an answer reflects what is stored at that moment. A
 * missing database gives an empty or neutral answer, not an error.
 */
#include "RemotePointChoice.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CEngineeringUnit.h"
#include "CIndexData.h"
#include "CVN36CContext.h"
#include "ControllerModels.h"
#include "ExtensionLists.h"
#include "NetworkPointTable.h"
#include "PointSelection.h"
#include "RemoteIOSlots.h"
#include "RemoteOutputTable.h"
#include "VN36C.h"

namespace vn36c {

namespace {

// The index for no engineering unit. The defaults in ReferencedUnits and UnitProposal repeat the
// number, so the three must stay equal.
constexpr int kNoUnit = 95;

// Looks on the VN36C's own network only; an unknown name and a missing project database both give
// nullopt.
std::optional<ControllerData> ControllerNamed(CVN36CContext& context, const QString& name)
{
    CCorvexProjectDatabase* db = context.GetProjectDatabase();
    ControllerData record;
    if (!db || !db->GetControllerDetailsFromName(context.GetControllerData()->Network_ID, name, record))
        return std::nullopt;
    return record;
}

} // namespace

// A candidate whose type the project cannot tell is dropped. Without a project database that drops
// them all, leaving just "**Network**", or an empty list in math mode.
QStringList RemoteSources(CVN36CContext& context, short tableId, bool math, const QStringList& excluded)
{
    const ControllerData& self = *context.GetControllerData();
    QStringList candidates, sources;
    pluginkit::RemoteSourceControllers(self.Network_ID, self.Controller_Name, candidates);
    CCorvexProjectDatabase* db = context.GetProjectDatabase();
    for (const QString& name : candidates) {
        unsigned char type = 0;
        if (!db || !db->GetControllerTypeFromControllerName(self.Network_ID, name, type))
            continue;
        // Only analog outputs are limited by model; the digital output table takes a candidate of
        // any known type.
        if (tableId == table::AnalogOutputs && !models::vn36c::IsRemoteOutputTarget(type))
            continue;
        if (math && excluded.contains(name))
            continue;
        sources << name;
    }
    if (!math)
        sources << kNetworkSource;
    return sources;
}

// Math is tested first, so it holds even for an output table. Any other incoming mode is ignored:
// AnalogOutput passed with the analog points table comes back as GeneralPoll.
int RemoteNVMode(short tableId, int mode)
{
    if (mode == remotemode::NetworkMath)
        return mode;
    if (tableId == table::DigitalOutputs)
        return remotemode::DigitalOutput;
    if (tableId == table::AnalogOutputs)
        return remotemode::AnalogOutput;
    return remotemode::GeneralPoll;
}

// Starts from the catalogue's offer for this pair of controller types and removes what is already
// driven, so the order of the result is the catalogue's.
QStringList RemoteNVCandidates(CVN36CContext& context, const ControllerData& source, const QString& kind, int mode,
                               const CRemoteOutputTable* outputs)
{
    CCorvexProjectDatabase* db = context.GetProjectDatabase();
    CCorvexGenericDatabase* catalogue = context.GetGenericDatabase();
    if (!db || !catalogue)
        return {};
    const ControllerData& self = *context.GetControllerData();
    // Asked at the source's own address: a source of another subnet is no node of ours.
    QStringList driven;
    db->GetAssignedRemoteOutputs(self.Network_ID, std::uint8_t(self.Subnet_ID), std::uint8_t(self.Controller_ID),
                                 source.Network_ID, std::uint8_t(source.Subnet_ID), std::uint8_t(source.Controller_ID),
                                 driven);
    QStringList offered;
    catalogue->GetRemoteNVList(ctype::VN36C, std::uint8_t(source.Controller_Type), 0, kind, offered);
    QStringList candidates;
    for (const QString& nv : offered) {
        const bool outputMode = mode == remotemode::DigitalOutput || mode == remotemode::AnalogOutput;
        // The key has to be built just as the table builds its display names: source "FCU1" and NV
        // "nviX" look for "FCU1:nviX". A null table skips this test.
        if (outputMode && outputs && outputs->FindOutput(source.Controller_Name + QLatin1Char(':') + nv) >= 0)
            continue;
        // Being driven does not yet rule an NV out. Its alias gives the NV index, and the index
        // gives the binding that ends at the source; if either lookup fails, the NV stays on
        // offer.
        if (driven.contains(nv)) {
            NetworkVariableDetails details;
            details.Controller_TypeID = std::uint8_t(source.Controller_Type);
            details.AliasNVName = nv;
            NVBindDetails binding;
            if (catalogue->GetNVDetailsFromGenDBSUsingAlias(details) &&
                db->GetDestNvBindDetails(source.Network_ID, source.Subnet_ID, source.Controller_ID, details.NV_Index,
                                         binding)) {
                // Judged by subnet and node: a node of the same number on another subnet is another node.
                const bool fromElsewhere = binding.Output_Subnet_ID != self.Subnet_ID ||
                                           binding.Output_Controller_ID != self.Controller_ID;
                // What remains on offer is an input bound by this VN36C itself without the user's
                // explicit mark.
                if (fromElsewhere || binding.Explicit_Binding == 1)
                    continue;
            }
        }
        candidates << nv;
    }
    return candidates;
}

// The other controllers are asked about first, so a module associated both ways counts as
// Elsewhere. Without a project database it counts as Free.
RioStanding StandingOf(CVN36CContext& context, const ControllerData& module)
{
    CCorvexProjectDatabase* db = context.GetProjectDatabase();
    const ControllerData& self = *context.GetControllerData();
    if (!db)
        return RioStanding::Free;
    const auto selfSubnet = std::uint8_t(self.Subnet_ID), selfNode = std::uint8_t(self.Controller_ID);
    const auto subnet = std::uint8_t(module.Subnet_ID), node = std::uint8_t(module.Controller_ID);
    if (db->Check_if_Associated_withAnyOtherHMR(self.Network_ID, selfSubnet, selfNode, subnet, node))
        return RioStanding::Elsewhere;
    if (db->Check_if_Associated(self.Network_ID, selfSubnet, selfNode, module.Network_ID, subnet, node))
        return RioStanding::Ours;
    return RioStanding::Free;
}

// The slot is the position in AnalogInputs() of the VN36C input bound to the module's analog
// output: the third name in that list gives slot 2. A name not in the list gives -1, like a
// missing association.
int AssociatedRioSlot(CVN36CContext& context, const ControllerData& module)
{
    CCorvexProjectDatabase* db = context.GetProjectDatabase();
    const ControllerData& self = *context.GetControllerData();
    QString master;
    if (!db || !db->GetAssosiatedMasterNVName(self.Network_ID, std::uint8_t(self.Subnet_ID),
                                              std::uint8_t(self.Controller_ID), module.Network_ID,
                                              std::uint8_t(module.Subnet_ID), std::uint8_t(module.Controller_ID),
                                              QLatin1String(models::rioslots::kModuleAnalogOutput), master))
        return -1;
    return models::rioslots::AnalogInputs().indexOf(master);
}

std::optional<ReferencedUnits> ReadUnitFromExtensionRecord(CCorvexProjectDatabase& db, const ControllerData& source,
                                                           int reference, bool metric)
{
    const extlists::ExtensionReference place = extlists::ExtensionReference::Decode(reference);
    if (place.form != extlists::ExtensionReference::Unit)
        return std::nullopt;
    NVFieldDetails field;
    // ReferencedItem gets a field record with nothing but the reference filled in.
    field.CAREFID = reference;
    const std::optional<QString> text = extlists::ReferencedItem(db, source, field);
    const std::optional<extlists::UnitItem> item = text ? extlists::UnitItem::Parse(*text) : std::nullopt;
    if (!item || item->native == kNoUnit)
        return std::nullopt;
    const std::optional<extlists::ItemUnits> units = extlists::UnitsOf(db, *item, metric ? 1 : 0);
    // When the units cannot be resolved the shown unit falls to 0, while the native unit read from
    // the item is kept.
    return ReferencedUnits{units ? units->shown : 0, item->native};
}

// The sources are tried in a fixed order and the first with a unit wins: the network table, the
// catalogue field, the source's extension record, and last the point's present unit, which alone
// leaves the question open for another controller's NV.
UnitProposal ProposeUnit(CVN36CContext& context, short tableId, const QString& source, const QString& alias,
                         std::uint16_t pointIndex, const CNetworkPointTable& network)
{
    UnitProposal proposal;
    if (source == kNetworkSource) {
        proposal.unit = proposal.current = proposal.result = network.GetUnit(alias);
        return proposal;
    }
    CCorvexProjectDatabase* db = context.GetProjectDatabase();
    CCorvexGenericDatabase* catalogue = context.GetGenericDatabase();
    const std::optional<ControllerData> record = ControllerNamed(context, source);
    NVFieldDetails field;
    if (db && catalogue && record &&
        catalogue->GetNVFieldDetailsFromAliasName(std::uint8_t(record->Controller_Type), alias, field)) {
        // An index the unit table does not know is treated as no unit, so the later sources still
        // get their turn.
        const int unit = CEngineeringUnit().IsValidIndex(field.Engg_Units) ? field.Engg_Units : kNoUnit;
        proposal.unit = unit;
        if (unit != kNoUnit) {
            // Only the shown unit moves to the measure's default for the unit system; result keeps
            // the catalogue's unit as the native one. If no default is found, both are the same.
            if (tableId == table::AnalogPoints) {
                CEngineeringUnit units;
                unsigned char british = 0, metric = 0;
                if (db->GetDefaultUnits(units.GetGroupName(units.GetUnitName(unit)), british, metric))
                    proposal.unit = context.IsMetric() ? metric : british;
            }
            proposal.settled = true;
            proposal.result = unit;
            return proposal;
        }
        if (tableId == table::AnalogPoints && field.CAREFID > 0)
            if (const std::optional<ReferencedUnits> kept =
                    ReadUnitFromExtensionRecord(*db, *record, field.CAREFID, context.IsMetric() != 0)) {
                proposal.settled = true;
                proposal.unit = kept->unit;
                proposal.result = kept->native;
                return proposal;
            }
    }
    const CIndexData points(context, tableId);
    const int references = points.CountReferences(pointIndex);
    // The native unit is read only for a non-zero index with a valid, positive reference count.
    // Otherwise the question starts from 95, and declining it keeps 95.
    proposal.current = references > 0 && references != status::InvalidPlace && pointIndex != 0
                           ? points.GetNativeEngUnitIndex(pointIndex)
                           : kNoUnit;
    proposal.result = proposal.current;
    return proposal;
}

} // namespace vn36c
