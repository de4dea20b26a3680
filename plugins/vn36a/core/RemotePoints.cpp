/*
 * Turns a "controller:point" selection into the numeric point code a usage stores, takes it down
 * again, and rebuilds the text from a code. An assignment looks up the controller's type and the
 * catalogue's fetch type, then takes one of three paths: a network variable binding, a spare
 * command output or a general poll slot. Rows and bindings change inside Transacted, and the code
 * is set only after it succeeds. Unassigning blanks the usage's row first and then removes a
 * binding only when no other row counts on it. The building manager concerned is the current
 * context's controller.
 */
#include "RemotePoints.h"

#include "BindingRoles.h"
#include "CConfigImage.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CHmrContext.h"
#include "CNVBindHelper.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "GeneralPollSlots.h"
#include "MessageBox.h"
#include "PageUtilities.h"
#include "PointTables.h"
#include "RemoteIOSlots.h"
#include "RioAssociation.h"
#include "VN36A.h"

#include <functional>
#include <vector>

namespace vn36a {

namespace {

constexpr int kBoundPoint = -1; // FGPRecordNo of a point a binding serves

// The result is a reference into the current context, so it follows whatever context is current. A
// caller that needs a value of its own for the length of an operation copies it, as
// AssignByBinding does.
const ControllerData& Hmr()
{
    return CHmrContext::Current().m_CurrentController;
}

// The name is looked up in the building manager's own network only. No database, an empty name and
// a failed lookup all give nothing, so a caller that holds a record also knows that the project
// database pointer is set.
std::optional<ControllerData> ControllerNamed(const QString& name)
{
    ControllerData record;
    if (!m_pDLLProjDbsPtr || name.isEmpty()
        || !m_pDLLProjDbsPtr->GetControllerDetailsFromName(Hmr().Network_ID, name, record))
        return std::nullopt;
    return record;
}

// Bindings identify their far end by subnet and node, while full records are fetched by name,
// hence the two lookups. Both numbers are narrowed to 8 bits.
std::optional<ControllerData> ControllerAt(int subnet, int node)
{
    QString name;
    if (!m_pDLLProjDbsPtr
        || !m_pDLLProjDbsPtr->GetControllerNameFromID(Hmr().Network_ID, std::uint8_t(subnet), std::uint8_t(node), name))
        return std::nullopt;
    return ControllerNamed(name);
}

// An NV the catalogue does not know gives -1, which the callers must test before using the index
// in a binding check or subtracting a base from it.
int NVIndex(int controllerType, const QString& nv)
{
    const std::optional<NetworkVariableDetails> details = pluginkit::CatalogueNV(controllerType, nv);
    return details ? details->NV_Index : -1;
}

// The database pointer is not tested here or in AlreadyBound. The callers reach them only after
// ControllerNamed has returned a record, which it cannot do without the database.
bool IsBoundAsOutput(const ControllerData& controller, int nvIndex)
{
    return m_pDLLProjDbsPtr->CheckNVBound(controller.Network_ID, controller.Subnet_ID, controller.Controller_ID, 1,
                                          nvIndex) == 1;
}

// Direction matters: the building manager is the output side for a commanded controller and the
// input side for the others. The database call takes both controller numbers, then both indexes,
// then both subnets, so the arguments do not follow the order of this signature.
bool AlreadyBound(const ControllerData& output, int outputIndex, const ControllerData& input, int inputIndex)
{
    return m_pDLLProjDbsPtr->Check_if_already_bound(output.Network_ID, output.Controller_ID, input.Controller_ID,
                                                    outputIndex, inputIndex, output.Subnet_ID, input.Subnet_ID) == 1;
}

// The catalogue's way of fetching the page kind's point P of a controller of the type: the fetched
// text ("NV" or "NV:field") and the fetch type; nothing when the catalogue has no such row.
std::optional<std::pair<QString, int>> Fetched(const QString& pageKind, int remoteType, const QString& point)
{
    QString reference;
    int fetchType = 0;
    if (!m_pDLLGenDbsPtr
        || !m_pDLLGenDbsPtr->GetRemotePointDetails(ctype::VN36A, std::uint8_t(remoteType), pageKind, point, reference,
                                                   fetchType)
        || reference.isEmpty())
        return std::nullopt;
    return std::pair{reference, fetchType};
}

// Two page kinds have no fetch rows looked up under their own name but share those of the digital
// output keyword. Assigning a point of an ordinary controller and unassigning it must both map the
// kind here, or the take-down would look for a different fetch type than the one the point was
// made with.
QString DigitalOutKind(const QString& pageKind)
{
    if (pageKind == QLatin1String(keyword::FtloopAux) || pageKind == QLatin1String(keyword::FtloopStage))
        return QLatin1String(keyword::FtloopDigOut);
    return pageKind;
}

// A spare command output's usage keeps in its row the output that drives the point (as its field
// text), so that the usages sharing the output are counted.
QString SpareCommandName(int n)
{
    return QStringLiteral("nvoDigCmdFree_%1").arg(n);
}

// The other usages of the building manager that a binding to the remote controller's NV still
// serves: bound rows with the same NV and field text (and reserved input when given).
int OtherUsages(const ControllerData& remote, const QString& nv, const QString& field,
                const QString& reserved = QString())
{
    const ControllerData& hmr = Hmr();
    int count = 0;
    if (!m_pDLLProjDbsPtr->CountBoundRemotePointUsages(hmr.Network_ID, hmr.Subnet_ID, hmr.Controller_ID,
                                                       remote.Subnet_ID, remote.Controller_ID, nv, field, reserved,
                                                       count))
        return -1;
    // The callers keep the binding when the count is above 0 and remove it when it is exactly 0.
    // The -1 of a failed count meets neither test, so the step fails and the transaction is undone
    // instead of a binding being removed that may still be in use.
    return count;
}

// The nv text depends on the path: a bound point stores the NV, which OtherUsages later counts by,
// while a general poll stores the point's catalogue name. pollIndex is the poll slot, or
// kBoundPoint when a binding serves the point.
bool WriteRow(const QString& usage, const ControllerData& remote, const QString& nv, const QString& field,
              int pollIndex)
{
    const ControllerData& hmr = Hmr();
    return m_pDLLProjDbsPtr->WriteRemoteDetailsToRemPointsTable(
               hmr.Network_ID, hmr.Subnet_ID, hmr.Controller_ID, hmr.Controller_Name, usage, remote.Subnet_ID,
               remote.Controller_ID, remote.Controller_Name, nv, field, pollIndex) == 1;
}

// Runs the steps as one part of the caller's store: all kept or, when a step fails, all undone; the
// host hears of the controllers whose bindings changed only when they were kept. False, with nothing
// changed, when a step fails.
bool Transacted(const std::function<bool(std::vector<ControllerData>& changed)>& steps)
{
    if (!m_pDLLProjDbsPtr)
        return false;
    // The list lives outside the transaction because it is read only after the steps have been
    // kept. A database exception is treated like a step that returned false, so no caller has to
    // catch it.
    std::vector<ControllerData> changed;
    try {
        if (!pluginkit::CNVBindHelper::Together([&] { return steps(changed); }))
            return false;
    } catch (const CDBException&) {
        return false;
    }
    for (const ControllerData& controller : changed)
        CHmrContext::Current().ReportChanged(controller);
    return true;
}

// Call this inside Transacted. Both ends are added to the list only after the helper succeeds,
// because both controllers take part in the new binding and the host has to hear of each.
bool Bind(const ControllerData& output, const QString& outputNv, const ControllerData& input, const QString& inputNv,
          std::vector<ControllerData>& changed)
{
    pluginkit::CNVBindHelper helper(short(Hmr().Network_ID));
    if (helper.BindNVsMarkingControllers(&output, &input, outputNv, inputNv, bindrole::RemotePoint) != 1)
        return false;
    changed.push_back(output);
    changed.push_back(input);
    return true;
}

// The counterpart of Bind, with the same order of output before input. Callers first make sure
// through OtherUsages that no remaining row relies on the binding.
bool Unbind(const ControllerData& output, const QString& outputNv, const ControllerData& input,
            const QString& inputNv, std::vector<ControllerData>& changed)
{
    pluginkit::CNVBindHelper helper(short(Hmr().Network_ID));
    if (helper.UnbindNVsByNameMarkingControllers(&output, &input, outputNv, inputNv) != 1)
        return false;
    changed.push_back(output);
    changed.push_back(input);
    return true;
}

// Command outputs are numbered through all association slots, so the quotient is the slot and the
// remainder the output within it, both from 0. With k outputs per slot, n = k + 1 is output 1 of
// slot 1.
QString RemoteCommandName(int n)
{
    return models::rioslots::CommandOutput(n / models::rioslots::kCommandOutputs, n % models::rioslots::kCommandOutputs);
}

// The pointer leads into the current context's module table and is not owned by the caller. An
// out-of-range slot gives null, which also covers the -1 that RioSlotOf returns for a module
// without a slot.
const RioModule* RioRow(int slot)
{
    if (slot < 0 || slot >= models::rioslots::kSlots)
        return nullptr;
    return &CHmrContext::Current().m_points.m_RioModuleTable[std::size_t(slot)];
}

// Points a module does not use are kept as empty names, so an empty search name must not match one
// of them. Positions count from 0, and of two equal names the first is found.
template <std::size_t N> int PositionOf(const std::array<QString, N>& names, const QString& name)
{
    for (std::size_t i = 0; i < N; ++i)
        if (!name.isEmpty() && names[i] == name)
            return int(i);
    return -1;
}

// An empty image means the module's I/O selection could not be had. Returning nothing keeps the
// callers from reading the use of points out of it.
std::optional<pluginkit::RioPointUse> PointUseOf(const ControllerData& module)
{
    const pluginkit::CConfigImage select = pluginkit::CConfigImage::NV(module, QStringLiteral("nciIoSelect"));
    if (select.Size() == 0)
        return std::nullopt;
    return pluginkit::ReadRioPointUse(select);
}

} // namespace

// Only the first colon splits. "AHU1:nvoX:field" gives "AHU1" and "nvoX:field", and a second call
// on the latter separates the field. Without a colon the whole text comes first and the second
// part is empty.
std::pair<QString, QString> SplitPointText(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return {text, QString()};
    return {text.left(colon), text.mid(colon + 1)};
}

// The slot is not stored with the module. It is derived from the binding: the building manager's
// NV bound to the module's analog output carries the slot in its name. No such binding gives -1,
// which callers read as not associated.
int CHmrRemotePoints::RioSlotOf(const ControllerData& module)
{
    const ControllerData& hmr = Hmr();
    QString master;
    if (!m_pDLLProjDbsPtr
        || !m_pDLLProjDbsPtr->GetAssosiatedMasterNVName(hmr.Network_ID, hmr.Subnet_ID, hmr.Controller_ID, 0,
                                                        module.Subnet_ID, module.Controller_ID,
                                                        QLatin1String(models::rioslots::kModuleAnalogOutput), master))
        return -1;
    return models::rioslots::SlotOf(master);
}

// Searches the names held in the context's row for the slot, not the module's own configuration,
// so the row has to be loaded before this can answer 1.
int CHmrRemotePoints::IsRioModulePoint(const QString& name, int slot)
{
    const RioModule* row = RioRow(slot);
    return row
                   && (PositionOf(row->analogInputs, name) >= 0 || PositionOf(row->digitalInputs, name) >= 0
                       || PositionOf(row->digitalOutputs, name) >= 0)
               ? 1
               : 0;
}

// The base of the result depends on the kind. An input gives its position in the row, from 0,
// while a digital output gives the number of the command that drives it, from 1. An output in
// third place driven by command 1 therefore gives 1, not 2.
int CHmrRemotePoints::FindRioPointIndex(int slot, int kind, const QString& name)
{
    const RioModule* row = RioRow(slot);
    if (!row)
        return -1;
    switch (kind) {
    case kind::RioAnalogInput:
        return PositionOf(row->analogInputs, name);
    case kind::RioDigitalInput:
        return PositionOf(row->digitalInputs, name);
    case kind::RioDigitalOutput: {
        const int p = PositionOf(row->digitalOutputs, name);
        if (p < 0)
            return -1;
        // GetRioCommandNumber counts outputs from 1, hence p + 1. Its 0, for an output without a
        // command or an unreadable module, becomes this method's -1.
        const int command = GetRioCommandNumber(slot, p + 1);
        return command > 0 ? command : -1;
    }
    default:
        return -1;
    }
}

// The reverse of RioSlotOf: from the slot's analog input the binding leads to the module's subnet
// and node, and these to its name. On failure the caller's name is left as it was.
int CHmrRemotePoints::GetRioModuleName(int slot, QString& name)
{
    if (slot < 0 || slot >= models::rioslots::kSlots || !m_pDLLProjDbsPtr)
        return 0;
    const ControllerData& hmr = Hmr();
    unsigned char subnet = 0, node = 0;
    QString found;
    if (!m_pDLLProjDbsPtr->GetAssosiatedRioSubnetNode(hmr.Network_ID, hmr.Subnet_ID, hmr.Controller_ID,
                                                      models::rioslots::AnalogInput(slot),
                                                      QLatin1String(models::rioslots::kModuleAnalogOutput), subnet, node)
        || !m_pDLLProjDbsPtr->GetControllerNameFromID(hmr.Network_ID, subnet, node, found) || found.isEmpty())
        return 0;
    name = found;
    return 1;
}

// Outputs and commands both count from 1, so 0 is free to mean that there is no command, no such
// slot or output, or no readable module. The module is found by the name in the slot's row and its
// selection is read on each call.
int CHmrRemotePoints::GetRioCommandNumber(int slot, int output)
{
    const RioModule* row = RioRow(slot);
    if (!row || output < 1 || output > models::rioslots::kCommandOutputs)
        return 0;
    const std::optional<ControllerData> module = ControllerNamed(row->moduleName);
    const std::optional<pluginkit::RioPointUse> use = module ? PointUseOf(*module) : std::nullopt;
    return use ? use->outputs[std::size_t(output - 1)].command : 0;
}

// The number n runs through all slots, so the remainder gives the command within the module, from
// 0, and 1 is added. The name belongs to the output that this command drives: for n = 0 the
// command is 1, and if output 2 is the one driven by it, "Do2Name" is read.
QString CHmrRemotePoints::GetRioOutputName(const QString& module, int n)
{
    const std::optional<ControllerData> record = ControllerNamed(module);
    if (!record)
        return {};
    const int command = n % models::rioslots::kCommandOutputs + 1;
    // The output with the command's own number stands when the selection cannot be read or assigns
    // the command to no output.
    int output = command;
    if (const std::optional<pluginkit::RioPointUse> use = PointUseOf(*record))
        for (int m = 1; m <= models::rioslots::kCommandOutputs; ++m)
            if (use->outputs[std::size_t(m - 1)].command == command) {
                output = m;
                break;
            }
    const pluginkit::CConfigImage names = pluginkit::CConfigImage::FV(*record, QStringLiteral("InputNameInfo"));
    return names.Text(QStringLiteral("Do%1Name").arg(output));
}

// The result 0 refuses the point. The result 1 does not prove that a code was written: a module
// point the catalogue lists as a poll point, and a point without a fetch row or with another fetch
// type, return 1 with the code as it came in.
int CHmrRemotePoints::AssignRemotePoint(const QString& pointText, const QString& usage, std::uint16_t& code,
                                        int pointKind, const QString& pageKind)
{
    const auto [controller, point] = SplitPointText(pointText);
    const std::optional<ControllerData> remote = ControllerNamed(controller);
    if (!remote)
        return 0;
    if (remote->Controller_Type == ctype::RIO) {
        const int slot = RioSlotOf(*remote);
        const bool inModule = slot >= 0 && IsRioModulePoint(point, slot);
        const bool listed = m_pDLLGenDbsPtr
                            && m_pDLLGenDbsPtr->IsAPollPoint(pageKind, ctype::VN36A, ctype::RIO, point) == 1;
        // A name in the slot's row is already served by the association's bindings, so the point
        // text goes on unchanged, with the point's name where other controllers have an NV.
        if (inModule)
            return listed ? 1 : AssignByBinding(pointText, usage, code, pointKind, pageKind, point);
        if (!listed)
            return 0; // neither the module's nor the catalogue's
        // What remains is a point the catalogue lists for the module but the slot's row does not
        // hold, also when the module has no slot. It is read by general poll, using the
        // catalogue's NV and field.
        const std::optional<std::pair<QString, int>> fetched = Fetched(pageKind, ctype::RIO, point);
        if (!fetched)
            return 0;
        return AssignByGeneralPoll(controller + QLatin1Char(':') + fetched->first, usage, code, point);
    }
    const std::optional<std::pair<QString, int>> fetched =
        Fetched(DigitalOutKind(pageKind), remote->Controller_Type, point);
    if (!fetched)
        return 1;
    const QString text = controller + QLatin1Char(':') + fetched->first;
    switch (fetched->second) {
    case fetch::Binding:
        return AssignByBinding(text, usage, code, pointKind, pageKind, point);
    case fetch::GeneralPoll:
        return AssignByGeneralPoll(text, usage, code, point);
    case fetch::SpareCommandOutput:
        return AssignSpareCommandOutput(text, usage, code, point);
    default:
        return 1;
    }
}

// Three cases share this method. A remote I/O module only needs its existing binding found, a
// commanded controller is driven by one of the building manager's command outputs, and any other
// controller feeds the input reserved for the usage. The name in the text is a point name in the
// first case and an NV in the other two.
int CHmrRemotePoints::AssignByBinding(const QString& text, const QString& usage, std::uint16_t& code, int pointKind,
                                      const QString& pageKind, const QString& pointName)
{
    const auto [controller, name] = SplitPointText(text);
    QString nv = name;
    const std::optional<ControllerData> remote = ControllerNamed(controller);
    if (!remote)
        return 0;
    const ControllerData hmr = Hmr();
    if (remote->Controller_Type == ctype::RIO) {
        // The association made the bindings: only the code, and for an output the row, are written.
        const int slot = RioSlotOf(*remote);
        if (slot < 0)
            return 0;
        int working = pointKind;
        // A logic input may take a module's input or its output, and the page kind tells only
        // digital from analog. The name decides: found under the caller's kind it counts as an
        // input, otherwise as a digital output, which the output search below then confirms or
        // refuses.
        if (usage.startsWith(QLatin1String("LOGIC_IN_"))) {
            if (pageKind == QLatin1String(keyword::LogicDigital))
                working = FindRioPointIndex(slot, pointKind, name) >= 0 ? kind::RioDigitalInput : kind::RioDigitalOutput;
            else if (pageKind == QLatin1String(keyword::LogicAnalog))
                working = FindRioPointIndex(slot, pointKind, name) >= 0 ? kind::RioAnalogInput : kind::RioDigitalOutput;
        }
        if (working == kind::RioAnalogInput || working == kind::RioDigitalInput) {
            const int i = FindRioPointIndex(slot, working, name);
            if (i < 0)
                return 0; // a name the kind does not search gives no code
            // Inputs are numbered through all modules. With 8 per module, position 3 in slot 2
            // gives 8 * 2 + 3 = 19, and GetRemotePointText recovers 19 / 8 = 2 and 19 % 8 = 3. The
            // code alone is enough, so no row is written.
            const int per = working == kind::RioAnalogInput ? kRioAnalogInputs : kRioDigitalInputs;
            code = PointCode(working, per * slot + i);
            return 1;
        }
        if (working == kind::RioDigitalOutput) {
            // The command number, not the output's position, selects the module's NV, because the
            // binding ends at the command input. The NV names count from 0, hence command - 1.
            const int command = FindRioPointIndex(slot, kind::RioDigitalOutput, name);
            if (command < 1)
                return 0;
            nv = models::rioslots::ModuleCommandInput(command - 1);
        }
        QString master;
        if (!m_pDLLProjDbsPtr->GetAssosiatedMasterNVName(hmr.Network_ID, hmr.Subnet_ID, hmr.Controller_ID, 0,
                                                         remote->Subnet_ID, remote->Controller_ID, nv, master))
            return 0;
        // The code is taken from the building manager's end of the binding. A master at
        // kRemoteCommandBase + 5 gives number 5, the same numbering that RemoteCommandName and
        // GetRioOutputName take apart.
        const int masterIndex = NVIndex(ctype::VN36A, master);
        if (masterIndex < 0 || !Transacted([&](std::vector<ControllerData>&) {
                return WriteRow(usage, *remote, nv, QString(), kBoundPoint);
            }))
            return 0;
        code = working == kind::RioDigitalOutput ? PointCode(kind::RioDigitalOutput, masterIndex - kRemoteCommandBase)
                                                 : PointCode(working, 0);
        return 1;
    }
    const int remoteIndex = NVIndex(remote->Controller_Type, nv);
    if (remoteIndex < 0)
        return 0;

    if (models::vn36a::IsCommandedController(remote->Controller_Type)) {
        // The command output already bound to the input, else the highest free one: the low ones
        // belong to the association slots.
        int taken = -1;
        bool bound = false;
        for (int n = kCommandOutputs - 1; n >= 0 && taken < 0; --n) {
            const int output = kRemoteCommandBase + n;
            if (AlreadyBound(hmr, output, *remote, remoteIndex)) {
                taken = n;
                bound = true;
            } else if (!IsBoundAsOutput(hmr, output)) {
                taken = n;
            }
        }
        if (taken < 0) {
            platform::MessageBox(QString::fromLatin1(kAllCommandOutputsBound).arg(controller + QLatin1Char(':') + pointName),
                                 platform::MB_OK);
            return 0;
        }
        // A binding that already feeds this input is shared: only the usage's row is added, and no
        // controller is reported as changed. The row must be written in the same transaction,
        // since the count of rows later decides whether the binding may go.
        const bool done = Transacted([&](std::vector<ControllerData>& changed) {
            return (bound || Bind(hmr, RemoteCommandName(taken), *remote, nv, changed))
                   && WriteRow(usage, *remote, nv, QString(), kBoundPoint);
        });
        if (!done)
            return 0;
        code = pointKind == kind::RioDigitalOutput ? PointCode(kind::RioDigitalOutput, taken) : PointCode(pointKind, 0);
        return 1;
    }

    // Any other controller feeds the input the usage reserves.
    QString reserved;
    // The database names the building manager's input set aside for this usage. A usage without
    // one, or a name the catalogue does not know, refuses the point before anything is changed.
    int reservedIndex = 0;
    if (!m_pDLLProjDbsPtr->GetHMRNVToBoundForRemote(hmr.Network_ID, hmr.Subnet_ID, hmr.Controller_ID, ctype::VN36A,
                                                     usage, reserved, reservedIndex)
        || reserved.isEmpty() || NVIndex(ctype::VN36A, reserved) < 0)
        return 0;
    // The direction is the reverse of the commanded case: the remote controller's NV is the output
    // and the building manager's reserved input receives it.
    const bool done = Transacted([&](std::vector<ControllerData>& changed) {
        return (AlreadyBound(*remote, remoteIndex, hmr, reservedIndex) || Bind(*remote, nv, hmr, reserved, changed))
               && WriteRow(usage, *remote, nv, QString(), kBoundPoint);
    });
    if (!done)
        return 0;
    code = PointCode(pointKind, reservedIndex);
    return 1;
}

// Works like the commanded case but on the separate block of outputs from kSpareCommandBase,
// searched from the lowest up. The number put in the code is needed later, as both the text and
// the take-down find the binding through kSpareCommandBase plus that number.
int CHmrRemotePoints::AssignSpareCommandOutput(const QString& text, const QString& usage, std::uint16_t& code,
                                               const QString& pointName)
{
    // Plain names, not a structured binding: the transaction's lambda captures them.
    const std::pair<QString, QString> parts = SplitPointText(text);
    const QString& controller = parts.first;
    const QString& nv = parts.second;
    const std::optional<ControllerData> remote = ControllerNamed(controller);
    if (!remote)
        return 0;
    const int remoteIndex = NVIndex(remote->Controller_Type, nv);
    if (remoteIndex < 0)
        return 0;
    const ControllerData hmr = Hmr();
    int taken = -1;
    bool bound = false;
    for (int n = 0; n < kCommandOutputs && taken < 0; ++n) {
        const int output = kSpareCommandBase + n;
        if (AlreadyBound(hmr, output, *remote, remoteIndex)) {
            taken = n;
            bound = true;
        } else if (!IsBoundAsOutput(hmr, output)) {
            taken = n;
        }
    }
    if (taken < 0) {
        platform::MessageBox(QString::fromLatin1(kAllSpareOutputsBound).arg(controller + QLatin1Char(':') + pointName),
                             platform::MB_OK);
        return 0;
    }
    if (!Transacted([&](std::vector<ControllerData>& changed) {
            return (bound || Bind(hmr, SpareCommandName(taken), *remote, nv, changed))
                   && WriteRow(usage, *remote, nv, SpareCommandName(taken), kBoundPoint);
        }))
        return 0;
    code = PointCode(kind::SpareCommandOutput, taken);
    return 1;
}

// The text holds up to three parts, "controller:NV:field", and is split twice. The field stays
// empty when the catalogue's reference names none.
int CHmrRemotePoints::AssignByGeneralPoll(const QString& text, const QString& usage, std::uint16_t& code,
                                          const QString& pointName)
{
    // Plain names, not structured bindings: the transaction's lambda captures them.
    const std::pair<QString, QString> parts = SplitPointText(text);
    const QString& controller = parts.first;
    const std::pair<QString, QString> polled = SplitPointText(parts.second);
    const QString& nv = polled.first;
    const QString& field = polled.second;
    const std::optional<ControllerData> remote = ControllerNamed(controller);
    if (!remote)
        return 0;
    // Declared outside the transaction because the code is built from it afterwards, and only when
    // the steps were kept.
    int slot = -1;
    const bool done = Transacted([&](std::vector<ControllerData>&) {
        pluginkit::GeneralPollSlots poll = pluginkit::GeneralPollSlots::Of(Hmr());
        const std::optional<int> assigned =
            poll.Assign({controller, nv, field}, PolledFieldUnit(CHmrContext::Current(), *remote, nv, field));
        if (!assigned)
            return false;
        slot = *assigned;
        // The row takes the point's name instead of its NV, and the slot number in place of
        // kBoundPoint. The changed slots are stored last, and a failure of either step undoes
        // both.
        return WriteRow(usage, *remote, pointName, field, slot) && poll.Store();
    });
    if (!done)
        return 0;
    code = PointCode(kind::GeneralPoll, slot);
    return 1;
}

// The fetch type in the catalogue, not the kind in the code, selects what is taken down. The code
// supplies only the number of the spare output or poll slot. Nothing is returned, so a caller does
// not learn of a failure, after which the row and its binding are still in place.
void CHmrRemotePoints::UnassignRemotePoint(std::uint16_t code, const QString& pointText, const QString& usage,
                                           int /*pointKind*/, const QString& pageKind)
{
    const ControllerData hmr = Hmr();
    const int number = PointNumber(code);
    // The row is blanked first, in the same transaction as the take-down, so that a failure leaves
    // both and the count of the usages a binding serves is of the others only.
    Transacted([&](std::vector<ControllerData>& changed) {
        if (m_pDLLProjDbsPtr->DeleteEntryFromHMRRemPoints(hmr.Network_ID, hmr.Subnet_ID, hmr.Controller_ID, usage)
            != 1)
            return false;
        const auto [controller, point] = SplitPointText(pointText);
        const std::optional<ControllerData> remote = ControllerNamed(controller);
        const std::optional<std::pair<QString, int>> fetched =
            remote ? Fetched(DigitalOutKind(pageKind), remote->Controller_Type, point) : std::nullopt;
        if (fetched && fetched->second == fetch::SpareCommandOutput) {
            NVBindDetails binding;
            // With nothing bound to the spare output there is nothing to remove, and returning
            // true keeps the deletion of the row.
            if (m_pDLLProjDbsPtr->IsNVBinded(hmr.Network_ID, hmr.Subnet_ID, hmr.Controller_ID,
                                             kSpareCommandBase + number, 1, binding)
                != 1)
                return true;
            // The far end is read from the binding itself, not from the point text. If its
            // controller or NV cannot be identified, the step fails and the row comes back.
            const std::optional<ControllerData> target = ControllerAt(binding.Input_Subnet_ID, binding.Input_Controller_ID);
            const std::optional<NetworkVariableDetails> input =
                target ? pluginkit::CatalogueNVByIndex(target->Controller_Type, binding.Input_NV_Index) : std::nullopt;
            if (!input)
                return false;
            // The rows are counted by the spare output's name in their field text, so usages of
            // the same input through another output do not hold this binding.
            const int others = OtherUsages(*target, input->NV_Name, SpareCommandName(number));
            return others > 0 || (others == 0 && Unbind(hmr, SpareCommandName(number), *target, input->NV_Name, changed));
        }
        if (fetched && fetched->second == fetch::GeneralPoll) {
            pluginkit::GeneralPollSlots poll = pluginkit::GeneralPollSlots::Of(hmr);
            poll.Release(number);
            return poll.Store();
        }
        if (fetched && fetched->second == fetch::Binding)
            return UnbindRemotePoint(controller + QLatin1Char(':') + fetched->first, usage);
        // A controller that is no longer found, or a point without a fetch row, leaves only the
        // row to remove, so a stale selection can still be cleared.
        return true;
    });
}

// The usage's own row must be gone before this is called, or it would be counted among the others
// and the binding would stay. A result of true includes having nothing to remove, while false
// makes the caller's transaction fail and restores the row.
bool CHmrRemotePoints::UnbindRemotePoint(const QString& text, const QString& usage)
{
    const auto [controller, nv] = SplitPointText(text);
    const std::optional<ControllerData> remote = ControllerNamed(controller);
    if (!remote)
        return false;
    // A module's bindings belong to its association.
    if (remote->Controller_Type == ctype::RIO)
        return true;
    const ControllerData hmr = Hmr();
    std::vector<ControllerData> changed;
    if (models::vn36a::IsCommandedController(remote->Controller_Type)) {
        NVBindDetails binding;
        const int remoteIndex = NVIndex(remote->Controller_Type, nv);
        if (remoteIndex < 0
            || m_pDLLProjDbsPtr->GetDestNvBindDetails(hmr.Network_ID, remote->Subnet_ID, remote->Controller_ID,
                                                      remoteIndex, binding)
                   != 1)
            return true; // nothing bound, nothing to remove
        // Turns the bound output's index back into the number RemoteCommandName expects. An index
        // outside the block of command outputs has no such name, so the step fails.
        const int n = binding.Output_NV_Index - kRemoteCommandBase;
        if (n < 0 || n >= kCommandOutputs)
            return false;
        // Every usage of the input shares the one command output bound to it.
        const int others = OtherUsages(*remote, nv, QString());
        return others > 0 || (others == 0 && Unbind(hmr, RemoteCommandName(n), *remote, nv, changed));
    }
    QString reserved;
    int reservedIndex = 0;
    if (!m_pDLLProjDbsPtr->GetHMRNVToBoundForRemote(hmr.Network_ID, hmr.Subnet_ID, hmr.Controller_ID, ctype::VN36A,
                                                     usage, reserved, reservedIndex))
        return false;
    const int remoteIndex = NVIndex(remote->Controller_Type, nv);
    if (remoteIndex < 0 || !AlreadyBound(*remote, remoteIndex, hmr, reservedIndex))
        return true;
    // The reserved input is part of the count here, because one remote NV can feed several inputs
    // of the building manager. Only rows that rely on this same input keep this binding.
    const int others = OtherUsages(*remote, nv, QString(), reserved);
    return others > 0 || (others == 0 && Unbind(*remote, nv, hmr, reserved, changed));
}

// The kind in the code decides where the text comes from: the slot's row for module inputs, the
// live binding for a spare output, and the usage's stored row for polled points and digital
// outputs. The text is set only when the result is 1.
int CHmrRemotePoints::GetRemotePointText(std::uint16_t& code, const QString& usage, QString& text,
                                         const QString& pageKind)
{
    if (!m_pDLLProjDbsPtr || !m_pDLLGenDbsPtr)
        return 0;
    const ControllerData hmr = Hmr();
    const int kind = PointKind(code), number = PointNumber(code);
    switch (kind) {
    case kind::RioAnalogInput:
    case kind::RioDigitalInput: {
        const int per = kind == kind::RioAnalogInput ? kRioAnalogInputs : kRioDigitalInputs;
        const int slot = number / per;
        QString module;
        if (slot >= models::rioslots::kSlots || !GetRioModuleName(slot, module))
            return 0;
        // The row can be dereferenced because GetRioModuleName has already refused a slot outside
        // the table.
        const RioModule& row = *RioRow(slot);
        const int i = number % per;
        text = module + QLatin1Char(':')
               + (kind == kind::RioAnalogInput ? row.analogInputs[std::size_t(i)] : row.digitalInputs[std::size_t(i)]);
        return 1;
    }
    case kind::SpareCommandOutput: {
        NVBindDetails binding;
        if (m_pDLLProjDbsPtr->IsNVBinded(hmr.Network_ID, hmr.Subnet_ID, hmr.Controller_ID, kSpareCommandBase + number,
                                         1, binding)
            != 1)
            return 0;
        const std::optional<ControllerData> target = ControllerAt(binding.Input_Subnet_ID, binding.Input_Controller_ID);
        if (!target)
            return 0;
        // The binding yields only an NV index, so the name shown is found in two steps: index to
        // NV name, then NV name to the catalogue's user name for this page kind. An empty name
        // counts as a failure.
        const std::optional<NetworkVariableDetails> input =
            pluginkit::CatalogueNVByIndex(target->Controller_Type, binding.Input_NV_Index);
        QString point;
        if (!input
            || !m_pDLLGenDbsPtr->GetRemoteUserFriendlyName(ctype::VN36A, std::uint8_t(target->Controller_Type),
                                                           pageKind, input->NV_Name, QStringLiteral("Empty"), point)
            || point.isEmpty())
            return 0;
        text = target->Controller_Name + QLatin1Char(':') + point;
        return 1;
    }
    case kind::GeneralPoll:
    case kind::RioDigitalOutput: {
        QString stored;
        if (!m_pDLLProjDbsPtr->GetRemotePointDetails(hmr.Network_ID, hmr.Subnet_ID, hmr.Controller_ID, usage, stored)) {
            // A code whose row is missing cannot be resolved again, so the caller's copy is
            // cleared. The other failures leave the code untouched.
            code = 0;
            return 0;
        }
        text = FormatStoredPointText(stored, kind, number);
        return 1;
    }
    default:
        return 0;
    }
}

// For a digital output the row holds an NV, which is replaced by a readable name: the module's
// configured output name, found through the command number, or the catalogue's alias for a
// commanded controller. Whenever a lookup on the way fails, the stored text is returned, so there
// is still something to show.
QString CHmrRemotePoints::FormatStoredPointText(const QString& stored, int kind, int number)
{
    if (kind != kind::RioDigitalOutput)
        return stored;
    const auto [controller, nv] = SplitPointText(stored);
    const std::optional<ControllerData> remote = ControllerNamed(controller);
    if (!remote)
        return stored;
    if (remote->Controller_Type == ctype::RIO)
        return RioSlotOf(*remote) >= 0 ? QStringLiteral("%1:%2").arg(controller, GetRioOutputName(controller, number))
                                       : stored;
    if (!models::vn36a::IsCommandedController(remote->Controller_Type))
        return stored;
    const std::optional<NetworkVariableDetails> details = pluginkit::CatalogueNV(remote->Controller_Type, nv);
    if (!details)
        return stored;
    return QStringLiteral("%1:%2").arg(controller, details->AliasNVName);
}

// Writes to the slot the caller names, where AssignByGeneralPoll lets the slots choose one. No
// usage row is written here. An entry that cannot be formed or an unknown controller gives 0
// before any slot is touched.
int WriteGeneralPollEntry(std::uint8_t index, const QString& controller, const QString& nv, const QString& field)
{
    pluginkit::GeneralPollSlots poll = pluginkit::GeneralPollSlots::Of(Hmr());
    std::optional<pointrecords::PointRecord> entry = poll.EntryFor({controller, nv, field});
    const std::optional<ControllerData> remote = ControllerNamed(controller);
    if (!entry || !remote)
        return 0;
    // EntryFor receives only the controller, NV and field, so the unit is worked out from the
    // remote controller's record and must be set before the entry is written.
    entry->unit = PolledFieldUnit(CHmrContext::Current(), *remote, nv, field);
    return poll.Write(index, *entry) && poll.Store() ? 1 : 0;
}

// The slots are stored only when the entry could be cleared, and 1 means that both steps
// succeeded. Usage rows that refer to the slot are not changed here.
int ClearGeneralPollEntry(std::uint8_t index)
{
    pluginkit::GeneralPollSlots poll = pluginkit::GeneralPollSlots::Of(Hmr());
    return poll.ClearEntry(index) && poll.Store() ? 1 : 0;
}

} // namespace vn36a
