/*
 * Builds the entries offered when a point is chosen: the special entries, the configured points of
 * a table, and the list that opens behind a special entry. An entry pairs a text with a code,
 * which is either a point kind or the point's index in its table. FixedPoints and ListPoints
 * choose the categories, and AddConfigured does the filtering and naming for both. Fixed and
 * remote outputs that are already referenced are held back, and the pseudo-point lists leave out
 * the owner's own outputs.
 */
#include "PointChoices.h"

#include "CIndexData.h"
#include "CRoleNameTable.h"
#include "CVN36CContext.h"
#include "LogicLoops.h"
#include "SheetPages.h"
#include "VN36CStrings.h"

#include <functional>

namespace vn36c {

namespace {

// text is a string resource number, loaded only when the list is built, which lets the table below
// be a compile-time constant.
struct Special {
    short table;
    std::uint16_t code;
    int text;
};
// The order of the rows within a table is the order of the entries in its list.
constexpr Special kSpecials[] = {
    {table::AnalogPoints, pointkind::AnalogInput, IDS_NEW_ANALOG_INPUT},
    {table::AnalogPoints, pointkind::AnalogPseudoPoint, IDS_ANALOG_PSEUDO_POINT},
    {table::AnalogPoints, pointkind::Remote, IDS_REMOTE},
    {table::AnalogPoints, pointkind::Setpoint, IDS_SET_POINTS},
    {table::AnalogOutputs, pointkind::AnalogOutput, IDS_NEW_ANALOG_OUTPUT},
    {table::AnalogOutputs, pointkind::Remote, IDS_REMOTE},
    {table::AnalogOutputs, pointkind::Staged, IDS_STAGED},
    {table::DigitalPoints, pointkind::DigitalInput, IDS_NEW_DIGITAL_INPUT},
    {table::DigitalPoints, pointkind::DigitalPseudoPoint, IDS_DIGITAL_PSEUDO_POINT},
    {table::DigitalPoints, pointkind::Remote, IDS_REMOTE},
    {table::DigitalOutputs, pointkind::DigitalOutput, IDS_NEW_DIGITAL_OUTPUT},
    {table::DigitalOutputs, pointkind::Remote, IDS_REMOTE},
};

bool IsOutputTable(short tableId)
{
    return tableId == table::AnalogOutputs || tableId == table::DigitalOutputs;
}

// The owner's own outputs, which its pseudo-point lists leave out.
bool IsOwnersOutput(short category, int offset, short ownerKind, int n)
{
    // A control loop owns four consecutive analog outputs and seventeen digital ones, so dividing
    // the offset gives the loop: analog offset 9 is 9 / 4 = 2 and digital offset 40 is 40 / 17 =
    // 2, both loop 2. The other owners have one output per category, so there the offset is itself
    // the owner's number.
    switch (ownerKind) {
    case owner::ControlLoop:
        return (category == category::LoopAnalogOutputs && offset / 4 == n) ||
               (category == category::LoopDigitalOutputs && offset / 17 == n);
    case owner::LogicLoop:
        return (category == category::LogicAnalogOutputs || category == category::LogicDigitalOutputs) &&
               offset == n;
    case owner::StartStopLoop: return category == category::StartStopOutputs && offset == n;
    case owner::MathFunction: return category == category::MathOutputs && offset == n;
    default: return false;
    }
}

void AddConfigured(const CIndexData& table, short category, int first, int count,
                   const std::function<bool(int offset, const IndexPoint&)>& take, std::vector<PointItem>& items)
{
    // A category that the table does not have adds nothing and is no error.
    const IndexCategory* found = table.FindCategory(category);
    if (!found)
        return;
    // The range may reach past the category's end, as the entry count also stops the loop. Callers
    // rely on this when they pass 0x10000 to mean the whole category.
    for (int offset = first; offset < first + count && offset < int(found->entries.size()); ++offset) {
        const IndexPoint& entry = found->entries[std::size_t(offset)];
        // The offset counts within the category, the code within the whole table: in a category
        // that begins at 100, offset 3 has code 103.
        if (entry.configured && take(offset, entry))
            items.push_back({std::uint16_t(found->first + offset), table.GetPointNameAt(category, offset)});
    }
}

void AddCategoryPoints(const CIndexData& table, short category, const PointListRequest& request,
                       std::vector<PointItem>& items)
{
    // Set points come through here as well; for them the owner plays no part and nothing is left
    // out.
    const bool pseudo = request.kind == pointkind::AnalogPseudoPoint || request.kind == pointkind::DigitalPseudoPoint;
    AddConfigured(table, category, 0, 0x10000,
                  [&](int offset, const IndexPoint&) {
                      return !pseudo || !IsOwnersOutput(category, offset, request.ownerKind, request.ownerNumber);
                  },
                  items);
}

// A remote point is listed by its point's name: what follows the source controller's name and ':'.
QString RemotePointText(const QString& name)
{
    // Cuts at the first colon only, and only when something stands before it: "A:B:C" becomes
    // "B:C", while ":B" and "B" stay whole.
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    return colon >= 1 ? name.mid(colon + 1) : name;
}

void AddRemotePoints(const CIndexData& table, short category, int slot, std::vector<PointItem>& items)
{
    int perSlot = 0;
    // Each slot has a fixed run of entries. For remote analog inputs, slot 2 starts at 6 * 2 = 12
    // and covers offsets 12 to 17.
    switch (category) {
    case category::RemoteAnalogInputs: perSlot = 6; break;
    case category::RemoteIoAnalogOutputs:
    case category::RemoteIoDigitalOutputs: perSlot = 8; break;
    case category::RemoteDigitalInputs: perSlot = 4; break;
    default: break;
    }
    // A negative slot, or a category not divided into slots, lists everything in the category.
    const bool wholeCategory = slot < 0 || perSlot == 0;
    const bool outputs = IsOutputTable(table.TableId());
    std::vector<PointItem> found;
    // An output that something already references is left out, while an input may be used by
    // several at once and stays. The points go to a local list first because their texts still
    // have to be shortened.
    AddConfigured(table, category, wholeCategory ? 0 : perSlot * slot, wholeCategory ? 0x10000 : perSlot,
                  [&](int, const IndexPoint& entry) { return !outputs || entry.references.empty(); }, found);
    for (PointItem& item : found)
        items.push_back({item.code, RemotePointText(item.text)});
}

} // namespace

bool IsSpecialCode(std::uint16_t code)
{
    // Relies on the special kinds having consecutive values from AnalogInput to Staged; a new kind
    // must be placed between them to be recognised.
    return code >= pointkind::AnalogInput && code <= pointkind::Staged;
}

ComboCapacity ComboCapacityOf(short tableId)
{
    switch (tableId) {
    case table::AnalogPoints: return {8, 4};
    case table::AnalogOutputs: return {16, 2};
    case table::DigitalPoints: return {16, 3};
    case table::DigitalOutputs: return {14, 3};
    default: return {};
    }
}

// The four kinds with a capacity are the ones ListPoints can fill; the others open no list and
// give 0.
int ListCapacityOf(std::uint16_t kind)
{
    switch (kind) {
    case pointkind::AnalogPseudoPoint: return 142;
    case pointkind::DigitalPseudoPoint: return 210;
    case pointkind::Remote:
    case pointkind::Setpoint: return 40;
    default: return 0;
    }
}

std::vector<PointItem> SpecialItems(short tableId, bool stagedMode, bool ownOutputMode, short ownerKind)
{
    std::vector<PointItem> items;
    for (const Special& special : kSpecials)
        if (special.table == tableId && (special.code != pointkind::Staged || stagedMode))
            items.push_back({special.code, LoadString(special.text)});
    // The unconfigured entry has code 0 and stands last. It is left out only for an output table
    // in own-output mode whose owner is not a control loop: a logic loop choosing its own output
    // does not get it, a control loop does.
    if (!(IsOutputTable(tableId) && ownOutputMode && ownerKind != owner::ControlLoop))
        items.push_back({0, LoadString(IDS_UNCONFIGURED)});
    return items;
}

// ownField holds the code the asking field has now. It keeps that output in the list although it
// is referenced, since the current choice would otherwise disappear. With a null ownField,
// referenced outputs are left out without exception.
std::vector<PointItem> FixedPoints(const CIndexData& table, const std::uint16_t* ownField)
{
    std::vector<short> categories;
    switch (table.TableId()) {
    case table::AnalogPoints: categories = {category::AnalogInputs}; break;
    case table::AnalogOutputs:
        categories = {category::AnalogOutputs, category::PwmOutputs, category::FloatingOutputs};
        break;
    case table::DigitalPoints: categories = {category::DigitalInputs, category::AnalogDigitalInputs}; break;
    case table::DigitalOutputs: categories = {category::DigitalOutputs, category::AnalogDigitalOutputs}; break;
    default: return {};
    }
    const bool outputs = IsOutputTable(table.TableId());
    std::vector<PointItem> items;
    // Categories are appended one after the other, so their order above is the order in the list.
    for (short category : categories)
        AddConfigured(table, category, 0, 0x10000,
                      [&](int, const IndexPoint& entry) {
                          // An output another field drives is not offered to this one.
                          return !outputs || entry.references.empty() ||
                                 (ownField && *entry.references.front().field == *ownField);
                      },
                      items);
    return items;
}

std::vector<PointItem> ListPoints(CVN36CContext& context, const PointListRequest& request)
{
    const CIndexData table(context, request.table);
    std::vector<PointItem> items;
    switch (request.kind) {
    case pointkind::AnalogPseudoPoint:
        for (short category : {category::LoopAnalogOutputs, category::LogicAnalogOutputs, category::MathOutputs,
                               category::NetworkMathOutputs})
            AddCategoryPoints(table, category, request, items);
        break;
    case pointkind::DigitalPseudoPoint: {
        for (short category : {category::LoopDigitalOutputs, category::LogicDigitalOutputs, category::StartStopOutputs})
            AddCategoryPoints(table, category, request, items);
        // Only a logic loop with a valid number goes on to the outputs of its own blocks; for
        // other owners the list is complete.
        if (request.ownerKind != owner::LogicLoop || request.ownerNumber < 0)
            break;
        const int loop = request.ownerNumber;
        const auto any = [](int, const IndexPoint&) { return true; };
        // The levels add up: level 1 gives the Acdo outputs, level 2 the And outputs as well, and
        // level 3 also the loop's own digital output. Each range starts at the loop's block 0 and
        // spans kLogicBlocks entries.
        if (request.blockLevel >= 1)
            AddConfigured(table, category::LogicBlockOutputs, LogicBlockOutputOffset(loop, blocktype::Acdo, 0),
                          kLogicBlocks, any, items);
        if (request.blockLevel >= 2)
            AddConfigured(table, category::LogicBlockOutputs, LogicBlockOutputOffset(loop, blocktype::And, 0),
                          kLogicBlocks, any, items);
        // AddCategoryPoints left this output out above as the owner's own, so adding it here does
        // not list it twice.
        if (request.blockLevel >= 3)
            AddConfigured(table, category::LogicDigitalOutputs, loop, 1, any, items);
        break;
    }
    case pointkind::Remote:
        // The selector decides the source: 6 lists the remote I/O points of the requested slot, -1
        // the network points. Other values leave the list empty.
        if (request.slotSelector == 6) {
            // A table without a layout has no remote I/O category to list.
            if (const TableLayout* layout = LayoutOf(request.table))
                AddRemotePoints(table, layout->remoteIo, request.slot, items);
        } else if (request.slotSelector == -1) {
            std::vector<short> network;
            switch (request.table) {
            case table::AnalogPoints: network = {category::OutdoorPoints, category::NetworkAnalogPoints}; break;
            case table::AnalogOutputs: network = {category::NetworkAnalogOutputs}; break;
            case table::DigitalPoints: network = {category::NetworkDigitalPoints}; break;
            case table::DigitalOutputs: network = {category::NetworkDigitalOutputs}; break;
            default: break;
            }
            // Slot -1 takes each category whole. Names without a colon, such as nvoOdTemp, keep
            // their full text.
            for (short category : network)
                AddRemotePoints(table, category, -1, items);
        }
        break;
    case pointkind::Setpoint: AddCategoryPoints(table, category::Setpoints, request, items); break;
    default: break;
    }
    return items;
}

} // namespace vn36c
