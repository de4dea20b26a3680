/*
 * Builds the lists of points that other controllers can offer a page, and keeps track of which
 * remote outputs are already taken. CataloguePoints takes its names from the generic database;
 * ModulePoints takes them from a remote I/O module's own settings and from the module table row
 * that LoadModuleNames fills. MoveAssignedRemoteOutput records the taken outputs under the key
 * made by OutputKey, and both list builders leave those outputs out. The tables all belong to the
 * current CHmrContext, so these functions act on whichever controller is current.
 */
#include "RemotePointLists.h"

#include "CConfigImage.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CHmrContext.h"
#include "ControllerModels.h"
#include "NameTables.h"
#include "PointRecords.h"
#include "PointTables.h"
#include "RemoteIOSlots.h"
#include "RemotePoints.h"
#include "RioAssociation.h"
#include "StoreUndo.h"
#include "VN36A.h"

namespace vn36a {

namespace {

// For these kinds CataloguePoints leaves out the names already assigned on the controller.
const QStringList kOutputKinds = {QStringLiteral("SSLOOP_OUT"), QStringLiteral("FTLOOP_DIG_OUT"),
                                  QStringLiteral("FTLOOP_MOD"), QStringLiteral("ALARMANNUNOUTPUT")};
const QStringList kCatalogueKinds = {QStringLiteral("ALARM_ANALOG"), QStringLiteral("ALARM_DIGITAL"),
                                     QStringLiteral("RUNTIME"), QStringLiteral("TREND")};
const QStringList kDigitalInputKinds = {QStringLiteral("OCCUPANCY"),     QStringLiteral("BYPASS"),
                                        QStringLiteral("SSLOOP_OFF"),    QStringLiteral("FTLOOP_SYSSWITCH"),
                                        QStringLiteral("RUNTIME"),       QStringLiteral("ALARM_DIGITAL"),
                                        QStringLiteral("LOGIC_DIGITAL"), QStringLiteral("ALARMANNUNSILENCE")};
// RUNTIME and ALARM_DIGITAL stand in the digital input list as well, so for them ModulePoints
// offers a module's inputs first and then its outputs.
const QStringList kDigitalOutputKinds = {QStringLiteral("SSLOOP_OUT"), QStringLiteral("FTLOOP_DIG_OUT"),
                                         QStringLiteral("FTLOOP_MOD"), QStringLiteral("RUNTIME"),
                                         QStringLiteral("ALARM_DIGITAL"), QStringLiteral("ALARMANNUNOUTPUT")};
const QStringList kAnalogInputKinds = {QStringLiteral("FTLOOP_MAIN"),  QStringLiteral("FTLOOP_RECOVERY"),
                                       QStringLiteral("FTLOOP_RESET"), QStringLiteral("ALARM_ANALOG"),
                                       QStringLiteral("LOGIC_ANALOG"), QStringLiteral("DLCOVERRIDE")};

const ControllerData& Self()
{
    return CHmrContext::Current().m_CurrentController;
}

// Whether the kind takes a module output of the select type.
bool KindTakesOutput(const QString& kind, const QString& type)
{
    if (kind == QLatin1String("LOGIC_DIGITAL"))
        return !type.startsWith(QLatin1String("FLOAT"));
    if (kind == QLatin1String("LOGIC_ANALOG"))
        return !type.startsWith(QLatin1String("DISCRETE"));
    if (kind == QLatin1String("SSLOOP_OUT"))
        return !type.startsWith(QLatin1String("FLOAT")) && !type.startsWith(QLatin1String("MODULATE"));
    // A floating output's "_CLOSE" half is refused, so a modulating loop is offered a floating
    // output by its other half: "FLOAT1_CLOSE" fails, while a "FLOAT1" type with another ending
    // passes.
    if (kind == QLatin1String("FTLOOP_MOD"))
        return !type.startsWith(QLatin1String("DISCRETE"))
               && !(type.startsWith(QLatin1String("FLOAT")) && type.endsWith(QLatin1String("_CLOSE")));
    if (kind == QLatin1String("FTLOOP_DIG_OUT") || kind == QLatin1String("ALARMANNUNOUTPUT"))
        return type.startsWith(QLatin1String("DISCRETE"));
    // RUNTIME and ALARM_DIGITAL end here, so they take an output of any select type.
    return true;
}

// The channel the select type names: the digit after "FLOAT", else after "DISCRETE" or "MODULATE".
int Channel(const QString& type)
{
    // The positions are the lengths of the prefixes, five letters for "FLOAT" and eight for the
    // other two. "MODULATE3" has the letter A at position 5, so the first test fails and position
    // 8 gives 3. With no digit from 1 to 8 the result is 0, which ModulePoints turns away.
    for (qsizetype at : {qsizetype(5), qsizetype(8)})
        if (type.size() > at && type.at(at) >= QLatin1Char('1') && type.at(at) <= QLatin1Char('8'))
            return type.at(at).digitValue();
    return 0;
}

// Gives the context's own entry, not a copy, so callers edit the assigned list in place. Null
// means that no output of that controller has been recorded yet.
AssignedRemoteOutputs* EntryOf(const QString& controller)
{
    for (AssignedRemoteOutputs& entry : CHmrContext::Current().m_points.m_AssignedRemoteOutputs)
        if (entry.controller == controller)
            return &entry;
    return nullptr;
}

pluginkit::RioPointUse UseOf(const ControllerData& module)
{
    return pluginkit::ReadRioPointUse(pluginkit::CConfigImage::NV(module, QStringLiteral("nciIoSelect")));
}

} // namespace

bool IsOutputKind(const QString& pointKind)
{
    return kOutputKinds.contains(pointKind);
}

bool IsCatalogueOnlyKind(const QString& pointKind)
{
    return kCatalogueKinds.contains(pointKind);
}

// The name is looked up within the current controller's network. A missing project database, an
// empty name and a failed lookup all give nullopt.
std::optional<ControllerData> RemoteController(const QString& name)
{
    ControllerData record;
    if (!m_pDLLProjDbsPtr || name.isEmpty()
        || !m_pDLLProjDbsPtr->GetControllerDetailsFromName(Self().Network_ID, name, record))
        return std::nullopt;
    return record;
}

// The project database must be present before this is called. The slot is meaningful only with
// ModuleStanding::Ours; the other two results leave it at -1.
ModuleStanding StandingOf(const ControllerData& module, int& slot)
{
    slot = -1;
    const ControllerData& self = Self();
    // The association with this manager is tested first, so it decides the result before other
    // managers are asked about.
    if (m_pDLLProjDbsPtr->Check_if_Associated(self.Network_ID, self.Subnet_ID, self.Controller_ID, 0, module.Subnet_ID,
                                              module.Controller_ID)
        == 1) {
        slot = CHmrRemotePoints().RioSlotOf(module);
        return ModuleStanding::Ours;
    }
    if (m_pDLLProjDbsPtr->Check_if_Associated_withAnyOtherHMR(self.Network_ID, self.Subnet_ID, self.Controller_ID,
                                                              module.Subnet_ID, module.Controller_ID)
        == 1)
        return ModuleStanding::OtherManager;
    return ModuleStanding::Free;
}

QStringList CataloguePoints(const QString& pointKind, int remoteType, const QString& controller)
{
    QStringList names;
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->GetRemoteNVList(ctype::VN36A, std::uint8_t(remoteType), 0, pointKind, names);
    // The names compare directly with the assigned ones because OutputKey keeps the plain point
    // name for a controller that is not a remote I/O module. Without a generic database the list
    // is simply empty.
    if (IsOutputKind(pointKind))
        if (const AssignedRemoteOutputs* used = EntryOf(controller))
            for (const QString& name : used->points)
                names.removeAll(name);
    return names;
}

QStringList ModulePoints(const QString& pointKind, int slot, const ControllerData& module)
{
    if (slot < 0 || slot >= models::rioslots::kSlots)
        return {};
    // Input names come from this row, so they are as current as the last LoadModuleNames for the
    // slot; which points are in use, and the output names, are read from the module's images on
    // each call.
    const RioModule& row = CHmrContext::Current().m_points.m_RioModuleTable[std::size_t(slot)];
    const pluginkit::RioPointUse use = UseOf(module);
    QStringList offered;
    if (kDigitalInputKinds.contains(pointKind))
        for (int i = 0; i < kRioDigitalInputs; ++i)
            if (use.digitalInputs[std::size_t(i)])
                offered << row.digitalInputs[std::size_t(i)];
    if (kAnalogInputKinds.contains(pointKind))
        for (int i = 0; i < kRioAnalogInputs; ++i)
            if (use.analogInputs[std::size_t(i)])
                offered << row.analogInputs[std::size_t(i)];
    if (kDigitalOutputKinds.contains(pointKind)) {
        const ControllerData& self = Self();
        const pluginkit::CConfigImage names = pluginkit::CConfigImage::FV(module, QStringLiteral("InputNameInfo"));
        const AssignedRemoteOutputs* used = EntryOf(module.Controller_Name);
        for (int m = 0; m < kRioDigitalOutputs; ++m) {
            const pluginkit::RioOutputUse& output = use.outputs[std::size_t(m)];
            // Taken outputs are recorded by command input rather than by their visible name, so
            // renaming an output does not free it. The command number counts from 1 and the name
            // function from 0: command 3 asks for input 2.
            if (used && used->points.contains(models::rioslots::ModuleCommandInput(output.command - 1)))
                continue;
            if (!output.used || !KindTakesOutput(pointKind, output.type))
                continue;
            // The channel's command input must be fed by this building manager.
            const int channel = Channel(output.type);
            NVBindDetails binding;
            // The lookup uses the channel plus 2, so channel 1 asks for 3. A select type without a
            // channel is dropped before the database is asked, and a binding from any other subnet
            // or node leaves the output out.
            if (channel < 1
                || m_pDLLProjDbsPtr->GetDestNvBindDetails(module.Network_ID, module.Subnet_ID, module.Controller_ID,
                                                          channel + 2, binding)
                       != 1
                || binding.Output_Subnet_ID != self.Subnet_ID || binding.Output_Controller_ID != self.Controller_ID)
                continue;
            offered << names.Text(QStringLiteral("Do%1Name").arg(m + 1));
        }
    }
    // A point in use but without a name is dropped, since the page would have no text to show for
    // it.
    offered.removeAll(QString());
    return offered;
}

// Copies a module's names and analog units into its table row and into this controller's attribute
// table, then stores the attributes. False means that the slot was out of range, the database was
// missing, or the attributes were not loaded or not stored.
bool LoadModuleNames(int slot, const ControllerData& module)
{
    if (slot < 0 || slot >= models::rioslots::kSlots || !m_pDLLProjDbsPtr)
        return false;
    PointTables& tables = CHmrContext::Current().m_points;
    RioModule& row = tables.m_RioModuleTable[std::size_t(slot)];
    const pluginkit::CConfigImage names = pluginkit::CConfigImage::FV(module, QStringLiteral("InputNameInfo"));
    const pluginkit::RioPointUse use = UseOf(module);
    nametables::UserAttributeTable attributes(*m_pDLLProjDbsPtr, Self());
    const pointrecords::Layout* layout = pointrecords::AttributeLayout(ctype::VN36A);
    const char* unitBase = layout ? layout->fields.unit : nullptr;
    // Writes each name to both places at once so that they agree. A point not in use gets an empty
    // name, which clears whatever an earlier configuration left there.
    const auto name = [&](bool used, const QString& field, int entry, QString& into) {
        into = used ? names.Text(field) : QString();
        attributes.SetName(entry, into);
    };
    // The names and units go back with a refused store, as the attribute table does.
    pluginkit::RestoreIfRefused(row);
    pluginkit::RestoreIfRefused(tables.m_byAttrUnit);
    // The changes start here, so both restore registrations have to stay above this line.
    row.moduleName = module.Controller_Name;
    for (int i = 0; i < kRioAnalogInputs; ++i) {
        const int entry = models::vn36a::RioAnalogInputEntry(slot, i);
        name(use.analogInputs[std::size_t(i)], QStringLiteral("Ai%1Name").arg(i + 1), entry,
             row.analogInputs[std::size_t(i)]);
        // The unit is taken over even for an input that is not in use, unlike its name.
        const std::uint8_t unit = names.Byte(QStringLiteral("Ai%1Unit").arg(i + 1));
        // Without a unit field in the attribute layout, the unit reaches only the table in memory.
        if (unitBase)
            attributes.SetByte(QLatin1String(unitBase), entry, unit);
        tables.m_byAttrUnit[std::size_t(entry)] = unit;
    }
    for (int i = 0; i < kRioDigitalInputs; ++i)
        name(use.digitalInputs[std::size_t(i)], QStringLiteral("Di%1Name").arg(i + 1),
             models::vn36a::RioDigitalInputEntry(slot, i), row.digitalInputs[std::size_t(i)]);
    for (int i = 0; i < kRioDigitalOutputs; ++i)
        name(use.outputs[std::size_t(i)].used, QStringLiteral("Do%1Name").arg(i + 1),
             models::vn36a::RioDigitalOutputEntry(slot, i), row.digitalOutputs[std::size_t(i)]);
    return attributes.Loaded() && attributes.Store();
}

// Gives the text under which an output is recorded as taken. For a remote I/O module the visible
// name is turned into its command number and then into the command input's name, the form
// ModulePoints compares with. Any other controller, or one not found, keeps the point text as it
// is.
QString OutputKey(const QString& controller, const QString& point)
{
    const std::optional<ControllerData> record = RemoteController(controller);
    if (!record || record->Controller_Type != ctype::RIO)
        return point;
    CHmrRemotePoints points;
    const int command = points.FindRioPointIndex(points.RioSlotOf(*record), kind::RioDigitalOutput, point);
    return models::rioslots::ModuleCommandInput(command - 1);
}

// Releases the old choice before recording the new one, so passing the same remote text twice
// leaves it recorded. An empty new text only releases; any other must name a controller and a
// point.
void MoveAssignedRemoteOutput(const QString& from, const QString& to)
{
    // Only a text with a colon names a remote point; a local one was never recorded here and needs
    // no release.
    if (from.contains(QLatin1Char(':'))) {
        const auto [controller, point] = SplitPointText(from);
        if (AssignedRemoteOutputs* entry = EntryOf(controller)) {
            const qsizetype at = entry->points.indexOf(OutputKey(controller, point));
            // One occurrence is removed, so an output recorded twice stays taken until its second
            // release. An entry left without points remains and is used again later.
            if (at >= 0)
                entry->points.removeAt(at);
        }
    }
    if (!to.isEmpty()) {
        const auto [controller, point] = SplitPointText(to);
        const QString key = OutputKey(controller, point);
        if (AssignedRemoteOutputs* entry = EntryOf(controller))
            entry->points << key;
        else
            CHmrContext::Current().m_points.m_AssignedRemoteOutputs.push_back({controller, {key}});
    }
}

} // namespace vn36a
