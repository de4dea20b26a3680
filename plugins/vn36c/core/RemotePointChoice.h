#pragma once
// What the remote point dialog offers and decides, without the window: the controllers a point of a
// table may come from, the NVs of another controller that the VN36C may poll or drive, where an
// associated remote I/O module sits, and the units a chosen point starts with (the catalogue's unit,
// its measure's default, a unit the source keeps in one of its extension records, or the unit the
// point already has).
//
//     const QStringList sources = RemoteSources(context, table::AnalogOutputs, false, {});
//     const QStringList nvs = RemoteNVCandidates(context, fanCoil, "AO", remotemode::AnalogOutput, &analog);
//     const UnitProposal unit = ProposeUnit(context, table::AnalogPoints, "FCU1", "Space Temperature", 0, network);
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

class CCorvexProjectDatabase;

namespace vn36c {

class CNetworkPointTable;
class CRemoteOutputTable;
class CVN36CContext;

// The source that stands for the VN36C's own standard network variables.
inline const QString kNetworkSource = QStringLiteral("**Network**");

namespace remotemode {
inline constexpr int None = 0;
inline constexpr int RioPoint = 1;
inline constexpr int GeneralPoll = 2;
inline constexpr int Network = 3;
inline constexpr int NetworkMath = 4;
inline constexpr int DigitalOutput = 5;
inline constexpr int AnalogOutput = 6;
} // namespace remotemode

namespace remotetext {
inline constexpr const char* Insufficient = "Insufficient information for creating a remote point, Please select "
                                            "the Source Controller and Source NV Name";
inline constexpr const char* NoPollSlot = "Already 20 Generic Poll Points Assigned";
inline constexpr const char* AlreadyAssigned = "The selected point is already assigned";
inline constexpr const char* AllOutputsUsed = "All the 24 outputs are already being used. Cannot assign this output";
inline constexpr const char* NoPoints = "No remote points available for use on this controller";
inline constexpr const char* AssociatedElsewhere = "Selected controller is already associated with another "
                                                   "controller. Only fetched general points will be available for "
                                                   "selection.";
inline constexpr const char* AskAssociate = "The Remote IO controller has to be Associated, Associate ? ";
inline constexpr const char* NoRioSlot = "3 RIO Controllers are already bound to this VN36.Fetched General Poll "
                                         "fields only will be avaialable.";
inline constexpr const char* AssociateFailed = "Error: Failed While Associating the controller.";
inline constexpr const char* AskUnit = "Do you wish to select an Engineering Unit for this point?";
inline constexpr const char* AskChangeUnit = "This point has  \"%1\"  as Engineering Unit.Do you wish to change it?";
} // namespace remotetext

// The controllers of the VN36C's network a point of the table may come from, in the project's order:
// none of the interfaces, operator displays or the VN36C itself; for the analog outputs only the
// models a remote output may command; the excluded names left out in math mode. "**Network**" last
// except in math mode.
QStringList RemoteSources(CVN36CContext& context, short tableId, bool math, const QStringList& excluded);

// The mode a list of a source's NVs puts the dialog in: remote digital or analog outputs for the
// output tables, general poll otherwise; math mode stays.
int RemoteNVMode(short tableId, int mode);

// The source's NVs of the point kind ("AI", "AO", "DI", "DO" or a math kind) the catalogue offers the
// VN36C, in its order: in the output modes less those the table's configured outputs already drive,
// and less the inputs that a binding from another node, or one the user made, already drives.
QStringList RemoteNVCandidates(CVN36CContext& context, const ControllerData& source, const QString& kind, int mode,
                               const CRemoteOutputTable* outputs);

// How a remote I/O module stands to the VN36C: associated with it, with another controller, or free.
enum class RioStanding { Ours, Elsewhere, Free };
RioStanding StandingOf(CVN36CContext& context, const ControllerData& module);
// The slot the module holds in the VN36C's associations; -1 when none.
int AssociatedRioSlot(CVN36CContext& context, const ControllerData& module);

// A unit a source keeps in one of its extension records, as the reference of a catalogue field names
// it (record, item, form 1): the shown unit in the unit system (the measure's default for -1) and the
// native unit. Nothing when the record or the item is missing, does not split or has no native unit.
struct ReferencedUnits {
    int unit = 95;
    int native = 95;
};
std::optional<ReferencedUnits> ReadUnitFromExtensionRecord(CCorvexProjectDatabase& db, const ControllerData& source,
                                                           int reference, bool metric);

// What the unit question of a chosen point starts from: the unit the point gets without asking
// (settled), or the unit shown in the question (current, 95 for none) and the unit kept when the user
// declines. For "**Network**" the network point's unit.
struct UnitProposal {
    bool settled = false;
    int unit = 95;    // the point's shown unit
    int result = 95;  // the stored (native) unit
    int current = 95; // the question's unit
};
UnitProposal ProposeUnit(CVN36CContext& context, short tableId, const QString& source, const QString& alias,
                         std::uint16_t pointIndex, const CNetworkPointTable& network);

} // namespace vn36c
