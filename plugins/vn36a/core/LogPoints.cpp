/*
 * Turns the points a log page can watch into list texts, the texts into stored records and the
 * records back into texts. For an own point, LogPointText goes from NV index and offsets to a
 * name, while LogPointFieldOf goes from a name to a catalogue NV and field, from which
 * FillLogPointRecord builds the record. Both directions read the context's names and point tables,
 * so a renamed or retyped input changes what a stored record shows. For another controller's
 * point, written with a colon, ResolvePointNVFieldDetails and GetPointTextFromNVField ask the
 * project and catalogue databases instead.
 */
#include "LogPoints.h"

#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CHmrContext.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"
#include "NVOutputTable.h"
#include "PageUtilities.h"
#include "PointGroups.h"

#include <optional>

namespace vn36a {

namespace {

using namespace pointgroups;
namespace vn = models::vn36a;
constexpr std::uint8_t kUnitNone = 95;

// NV indexes of the VN36A's catalogue the records name.
constexpr int kOdTempNV = 21, kOdHumidityNV = 23, kDigitalInputsNV = 27;
// These ranges include both ends, and the distance from the first index selects the table entry.
// The runtime range holds 15 NVs, so index 203 is entry 4 and reads "RUNTIME_5".
constexpr int kFirstRuntimeNV = 199, kLastRuntimeNV = 213;
constexpr int kFirstCounterNV = 218, kLastCounterNV = 219;
constexpr int kFirstLoopNV = 234, kLastLoopNV = 239;
constexpr int kFirstAnalogInputNV = 240, kLastAnalogInputNV = 247;
constexpr int kFirstStartStopNV = 265, kLastStartStopNV = 272;
// Each of these two NVs carries four logic outputs, which is why LogPointText and LogPointFieldOf
// multiply and divide by 4.
constexpr int kFirstLogicNV = 358, kLastLogicNV = 359;
constexpr int kMaxCounters = 2;

bool IsCounter(const QString& kindText)
{
    return Is(kindText, "Counter_Fast") || Is(kindText, "Counter_Slow");
}

// The digital input of the c-th counter (from 0), in input order; -1 for none.
int CounterInput(const PointTables& p, int c)
{
    // The right side of the && runs only for a counter, so c counts down over counters and not
    // over inputs. With counters at inputs 2 and 5 and c = 1, input 2 lowers c to 0 and input 5 is
    // returned.
    for (int i = 0; i < int(p.m_strDIKind.size()); ++i) {
        if (IsCounter(p.m_strDIKind[std::size_t(i)]) && c-- == 0)
            return i;
    }
    return -1;
}

QString RuntimeText(int n)
{
    return QStringLiteral("RUNTIME_%1").arg(n);
}

// 1-15 for "RUNTIME_1" .. "RUNTIME_15", else 0.
int RuntimeOfText(const QString& text)
{
    // Compares whole texts built by RuntimeText instead of parsing a number, so "RUNTIME_05" or
    // "RUNTIME_16" gives 0 and can't be taken for a runtime.
    for (int n = 1; n <= vn::kRuntimes; ++n) {
        if (text == RuntimeText(n))
            return n;
    }
    return 0;
}

std::optional<std::pair<QString, QString>> SplitAtColon(const QString& text)
{
    // The first colon divides the text, so "A:B:C" becomes "A" and "B:C". Either half may be
    // empty; callers that need both must check them.
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return std::nullopt;
    return std::pair{text.left(colon), text.mid(colon + 1)};
}

// The suffix of a loop output record by its byte offset.
const char* LoopRecordSuffix(const LoopSummary& loop, int byteOffset)
{
    // Offset 0 is the modulating output and offsets 4 to 7 are stages 1 to 4, so offset 5 asks for
    // the suffix of stage 2. Offset 8 depends on the loop: auxiliary for a flexible one, fan for a
    // heat/cool or heat pump one. Any other offset gives nullptr, which the caller shows as an
    // empty text.
    if (byteOffset == 0)
        return "_MODOUT";
    if (byteOffset >= 4 && byteOffset <= 7)
        return StageSuffix(loop.loopType, loop.outputKind, byteOffset - 3);
    if (byteOffset == 8) {
        if (IsFlexible(loop))
            return "_AUXOUT";
        if (loop.loopType == kHeatCoolLoop || loop.loopType == kHeatPumpLoop)
            return "_FAN";
    }
    return nullptr;
}

} // namespace

QStringList LogPointList(CHmrContext& context, int listType)
{
    // The default owner names no loop or function, so no outputs are left out as a page's own.
    const LocalPointOwner none;
    ListBuilder b(context, none);
    const PointTables& p = context.m_points;
    const auto outdoor = [&] {
        b.Add(kNetworkOdAirTemp);
        b.Add(kNetworkOdHumidity);
    };
    const auto networkOutputs = [&] {
        for (const NVOutputRow& row : NVOutputs(context)) {
            // Only rows of group 1 that have a display text are offered, whereas LogPointText
            // names rows of any group but 0. A stored record can therefore have a text that the
            // lists don't offer.
            if (row.group == 1 && !row.displayText.isEmpty())
                b.Add(row.displayText);
        }
    };
    switch (listType) {
    case loglist::Trend:
        b.UniversalInputs();
        b.DigitalInputs();
        outdoor();
        b.StartStopOutputs();
        b.LogicOutputs("Digital");
        b.LogicOutputs("Analog");
        b.ModulatingOutputs();
        b.LoopStages();
        // Goes no further than the two counters that have an NV of their own, 218 and 219.
        for (int c = 0; c < kMaxCounters; ++c) {
            if (const int i = CounterInput(p, c); i >= 0)
                b.Add(p.m_strDIName[std::size_t(i)]);
        }
        networkOutputs();
        break;
    case loglist::AnalogAlarm:
        b.AnalogInputs();
        outdoor();
        b.ModulatingOutputs();
        b.LogicOutputs("Analog");
        for (int n = 1; n <= vn::kRuntimes; ++n) {
            // A runtime is offered only when both its subnet and its node are set; one of them at
            // 0 is enough to leave it out.
            if (p.m_byRuntimeSubnet[std::size_t(n - 1)] != 0 && p.m_byRuntimeNode[std::size_t(n - 1)] != 0)
                b.Add(RuntimeText(n));
        }
        networkOutputs();
        break;
    case loglist::DigitalAlarm:
        b.DigitalInputs();
        b.StartStopOutputs();
        b.LogicOutputs("Digital");
        b.LoopStages();
        break;
    case loglist::Runtime:
        b.UniversalInputs();
        b.DigitalInputs();
        b.StartStopOutputs();
        b.LogicOutputs("Digital");
        b.LoopStages();
        break;
    default:
        break;
    }
    return b.list;
}

bool IsRemoteRecord(const LogPointRecord& record, std::uint8_t ownSubnet, std::uint8_t ownNode)
{
    // With own address 1/5, a record at 1/6 or 2/5 is remote, while 1/5 and the unset 0/0 are not.
    const bool own = record.subnet == ownSubnet && record.node == ownNode;
    const bool none = record.subnet == 0 && record.node == 0;
    return !own && !none;
}

QString LogPointText(CHmrContext& context, const LogPointRecord& record, std::uint8_t ownSubnet,
                     std::uint8_t ownNode, int* unit)
{
    // The NV indexes below belong to this controller's catalogue, so a remote record has to leave
    // before they are compared. The unit is written only for an analog input, so a caller that
    // passes one must give it a starting value.
    if (IsRemoteRecord(record, ownSubnet, ownNode))
        return {};
    const PointTables& p = context.m_points;
    const EntryNames& names = context.m_names;
    const int nv = record.nvIndex, offset = record.byteOffset;
    if (nv == 0)
        return kUnconfiguredPoint;
    if (nv == kOdTempNV)
        return kNetworkOdAirTemp;
    if (nv == kOdHumidityNV)
        return kNetworkOdHumidity;
    // The byte offset itself is the index of the digital input.
    if (nv == kDigitalInputsNV)
        return NameAt(p.m_strDIName, offset);
    if (nv >= kFirstRuntimeNV && nv <= kLastRuntimeNV)
        return RuntimeText(nv - kFirstRuntimeNV + 1);
    if (nv >= kFirstCounterNV && nv <= kLastCounterNV) {
        // The record holds the counter's position and not its input, so the input is found anew
        // from the current kinds. If an earlier input becomes a counter, NV 218 then names that
        // one; if there are too few counters, the text is empty.
        const int i = CounterInput(p, nv - kFirstCounterNV);
        return i >= 0 ? p.m_strDIName[std::size_t(i)] : QString();
    }
    if (nv >= kFirstLoopNV && nv <= kLastLoopNV) {
        // NV 236 with offset 5 is loop index 2 and its stage 2. The same offset can give different
        // suffixes as the loop's type or output kind changes.
        const int loop = nv - kFirstLoopNV;
        const char* suffix = LoopRecordSuffix(p.m_LoopSummary[std::size_t(loop)], offset);
        return suffix ? names.ShownLoopNames()[std::size_t(loop)] + QLatin1String(suffix) : QString();
    }
    if (nv >= kFirstAnalogInputNV && nv <= kLastAnalogInputNV) {
        const int input = nv - kFirstAnalogInputNV;
        if (unit)
            *unit = p.m_byAIUnit[std::size_t(input)];
        return p.m_strAIName[std::size_t(input)];
    }
    if (nv >= kFirstStartStopNV && nv <= kLastStartStopNV)
        return names.ShownStartStopLoopNames()[std::size_t(nv - kFirstStartStopNV)] + kOutputSuffix;
    if (nv >= kFirstLogicNV && nv <= kLastLogicNV) {
        // Each output takes four bytes, so only offsets 0, 4, 8 and 12 name one. NV 359 with
        // offset 8 gives 1 * 4 + 2, the logic name at index 6.
        if (offset % 4 != 0 || offset > 12)
            return {};
        return p.m_strLogicName[std::size_t((nv - kFirstLogicNV) * 4 + offset / 4)] + kOutputSuffix;
    }
    // Bit offset counts here as well as NV and byte, since several outputs can share a byte. Rows
    // of group 0 never match.
    for (const NVOutputRow& row : NVOutputs(context)) {
        if (row.group != 0 && row.nvIndex == nv && row.byteOffset == offset && row.bitOffset == record.bitOffset)
            return row.displayText;
    }
    return {};
}

// Tries the tables in a fixed order and the first match wins, so where two points share a name the
// earlier table decides which one is recorded. A unit of -1 leaves the choice to the catalogue
// field.
std::optional<LogPointField> LogPointFieldOf(CHmrContext& context, const QString& text)
{
    const PointTables& p = context.m_points;
    const auto field = [](const QString& nv, const QString& name, int unit = -1) {
        return std::optional<LogPointField>(LogPointField{nv, name, unit});
    };
    // Analog inputs count from 0 in both the NV and the field name, unlike the loops, logic
    // outputs and counters below, whose fields count from 1.
    if (const int n = FindName(p.m_strAIName, text); n >= 0)
        return field(QStringLiteral("nvoAISensor_%1").arg(n), QStringLiteral("AISensor_%1").arg(n),
                     p.m_byAIUnit[std::size_t(n)]);
    if (text == kNetworkOdAirTemp)
        return field(QStringLiteral("nviOdTemp"), QStringLiteral("Temp_In"));
    if (text == kNetworkOdHumidity)
        return field(QStringLiteral("nviOdHum"), QStringLiteral("OdHum_In"));
    // The NV counts loops from 0 and the field from 1: loop index 2 at stage 3 is field
    // FTManData3_Stage3 of nviFTManVal_2. Stage 0 stands for the modulating command.
    if (const std::optional<LoopStage> loop = FindLoopOutput(context, text)) {
        const QString nv = QStringLiteral("nviFTManVal_%1").arg(loop->loop);
        const int l = loop->loop + 1;
        if (loop->stage == 0)
            return field(nv, QStringLiteral("FTManDataCmd%1").arg(l));
        if (loop->stage == kAuxiliaryStage)
            return field(nv, QStringLiteral("FTManData%1_AuxDO").arg(l));
        return field(nv, QStringLiteral("FTManData%1_Stage%2").arg(l).arg(loop->stage));
    }
    // Output index 6 is in NV 6 / 4 = 1 and field LogicFunc_Out7. Its unit comes from the
    // attribute table, at the entry given for function 7.
    if (const int n = FindOutput(p.m_strLogicName, text); n >= 0)
        return field(QStringLiteral("nvoLogicOutput_%1").arg(n / 4), QStringLiteral("LogicFunc_Out%1").arg(n + 1),
                     p.m_byAttrUnit[std::size_t(LogicFunctionEntry(n + 1))]);
    // Has to come before the digital input search, which would find the same name and record the
    // on/off state instead of the count.
    for (int c = 0; c < kMaxCounters; ++c) {
        const int i = CounterInput(p, c);
        if (i >= 0 && p.m_strDIName[std::size_t(i)] == text)
            return field(QStringLiteral("nvoCounter_%1").arg(c), QStringLiteral("Counter_Out%1").arg(c + 1));
    }
    if (const int n = FindName(p.m_strDIName, text); n >= 0) {
        // An input of a pulse meter kind is recorded as the power output, whichever input it is,
        // and not as its on/off state.
        if (p.m_strDIKind[std::size_t(n)].startsWith(QLatin1String("PulseMeter")))
            return field(QStringLiteral("nvoCascadeOut"), QStringLiteral("PowerOut"));
        return field(QStringLiteral("nvoDISensor"), QStringLiteral("on_off[%1]").arg(n + 1));
    }
    if (const int n = FindOutput(context.m_names.ShownStartStopLoopNames(), text); n >= 0)
        return field(QStringLiteral("nviStStpManVal_%1").arg(n), QStringLiteral("StStpManDat_In%1").arg(n + 1));
    if (const int k = RuntimeOfText(text))
        return field(QStringLiteral("nvoRuntime_%1").arg(k - 1), QStringLiteral("Runtime_Out%1").arg(k));
    if (const NVOutputRow* row = NVOutputByText(context, text))
        return field(row->nvName, row->fieldName);
    return std::nullopt;
}

void FillLogPointRecord(CHmrContext& context, const QString& text, std::uint8_t ownSubnet, std::uint8_t ownNode,
                        LogPointRecord& record)
{
    // Set before the text is looked at, so a text that names no point keeps the old NV and offsets
    // but loses its unit.
    record.unit = kUnitNone;
    if (text.isEmpty() || text.compare(kUnconfiguredPoint, Qt::CaseInsensitive) == 0) {
        record = LogPointRecord{};
        return;
    }
    const std::optional<LogPointField> place = LogPointFieldOf(context, text);
    if (!place)
        return;
    const std::optional<NVFieldDetails> field = pluginkit::CatalogueField(ctype::VN36A, place->nv, place->field);
    // Unlike an unknown text, a known point whose field isn't in the catalogue clears the whole
    // record, so no earlier point stays behind under the new choice.
    if (!field) {
        record = LogPointRecord{};
        return;
    }
    const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(ctype::VN36A, place->nv);
    record = pointrecords::FromField(*field, nv ? nv->NV_Index : 0);
    record.subnet = ownSubnet;
    record.node = ownNode;
    // A unit fixed by the point's table wins over the catalogue's. The test is for 0 or more
    // because 0 is a unit code too and only -1 means none.
    record.unit = static_cast<std::uint8_t>(place->unit >= 0 ? place->unit : field->Engg_Units);
}

bool ResolvePointNVFieldDetails(CHmrContext& context, const QString& pointText, LogPointRecord* record,
                                const QString& pointType)
{
    const std::optional<std::pair<QString, QString>> parts = SplitAtColon(pointText);
    if (!record || !parts || parts->first.isEmpty() || !m_pDLLProjDbsPtr || !m_pDLLGenDbsPtr)
        return false;
    ControllerData remote;
    // The name is looked up within the current controller's network, so a controller of the same
    // name in another network isn't taken.
    if (!m_pDLLProjDbsPtr->GetControllerDetailsFromName(context.m_CurrentController.Network_ID, parts->first, remote))
        return false;
    QString reference;
    int fetched = 0;
    m_pDLLGenDbsPtr->GetRemotePointDetails(ctype::VN36A, static_cast<unsigned char>(remote.Controller_Type), pointType,
                                           parts->second, reference, fetched);
    // The database answers with "NV:field". An empty or half-filled answer fails here, which is
    // why the call's own result needs no check.
    const std::optional<std::pair<QString, QString>> place = SplitAtColon(reference);
    if (!place || place->first.isEmpty() || place->second.isEmpty())
        return false;
    const auto& [nvName, fieldName] = *place;
    const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(remote.Controller_Type, nvName);
    std::optional<NVFieldDetails> field = pluginkit::CatalogueField(remote.Controller_Type, nvName, fieldName);
    if (!nv || !field)
        return false;
    // Built in a local record and copied at the end, so every failure above leaves the caller's
    // record untouched. Unlike an own point's, its unit comes from PolledFieldUnit.
    LogPointRecord filled = pointrecords::FromField(*field, 0);
    filled.nvIndex = static_cast<std::uint16_t>(nv->NV_Index);
    filled.subnet = remote.Subnet_ID;
    filled.node = remote.Controller_ID;
    filled.unit = PolledFieldUnit(context, remote, nvName, fieldName);
    *record = filled;
    return true;
}

bool GetPointTextFromNVField(CHmrContext& context, const LogPointRecord* record, QString& text,
                             const QString& pointType)
{
    // Works in steps that each need the one before: address to controller, NV index to NV name,
    // offsets to field, field to friendly name. The node must already be the plain controller
    // number, so ReadPointSections masks it first.
    if (!record || !m_pDLLProjDbsPtr || !m_pDLLGenDbsPtr)
        return false;
    ControllerData remote;
    remote.Network_ID = context.m_CurrentController.Network_ID;
    remote.Subnet_ID = record->subnet;
    remote.Controller_ID = record->node;
    if (!m_pDLLProjDbsPtr->Get_controller(remote) || remote.Controller_Name.isEmpty())
        return false;
    NetworkVariableDetails nv;
    nv.Controller_TypeID = static_cast<unsigned char>(remote.Controller_Type);
    nv.NV_Index = record->nvIndex;
    if (!m_pDLLGenDbsPtr->GetNVDetailsFromGenDBSUsingIndex(nv) || nv.NV_Name.isEmpty())
        return false;
    QString field;
    m_pDLLGenDbsPtr->GetNVField(nv.NV_Name, record->byteOffset, record->bitOffset,
                                static_cast<unsigned char>(remote.Controller_Type), field);
    if (field.isEmpty())
        return false;
    QString friendly;
    m_pDLLGenDbsPtr->GetRemoteUserFriendlyName(ctype::VN36A, static_cast<unsigned char>(remote.Controller_Type),
                                               pointType, nv.NV_Name, field, friendly);
    text = QStringLiteral("%1:%2").arg(remote.Controller_Name, friendly);
    return true;
}

void FindRemotePointEntry(const CHmrContext& context, const QString& pointText, int& found)
{
    // Cleared first, so a text without a colon, such as an own point's, reports 0 whatever the
    // caller held.
    found = 0;
    const std::optional<std::pair<QString, QString>> parts = SplitAtColon(pointText);
    if (!parts)
        return;
    for (const AssignedRemoteOutputs& outputs : context.m_points.m_AssignedRemoteOutputs) {
        if (outputs.controller == parts->first && outputs.points.contains(parts->second))
            found = 1;
    }
}

} // namespace vn36a
