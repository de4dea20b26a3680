/*
 * Finds, names and registers the points of one index table and keeps, for each point, the list of
 * fields that hold its index. A category with an offset, or a plain index, is first turned into an
 * entry of the shared table, and the other methods read or change that entry. SetPoint has to come
 * before AddReference, since it empties the entry's references. Unconfiguring takes two steps: a
 * collection marks the point and what depends on it as unconfigured, then RestoreReferences undoes
 * that or DropReferences makes it final.
 */
#include "CIndexData.h"

#include "CAnalogEnggUnits.h"
#include "CRoleNameTable.h"
#include "CVN36CContext.h"
#include "MessageBox.h"
#include "VN36CStrings.h"

#include <algorithm>
#include <new>

namespace vn36c {

namespace {

constexpr std::uint8_t kNoUnit = 95;
constexpr std::uint8_t kPercent = 98;

// GetPointName picks a suffix by offset modulo the length of its list and writes the lengths 4, 17
// and 6 as plain numbers, so a change to the length of a list needs the same change there.
constexpr const char* kLoopAnalogSuffixes[] = {"_EPID", "_SEQ1", "_SEQ2", "_SEQ3"};
constexpr const char* kLoopDigitalSuffixes[] = {
    "_EPID_STAGE1", "_EPID_STAGE2", "_EPID_STAGE3", "_EPID_STAGE4", "_SEQ1_STAGE1", "_SEQ1_STAGE2",
    "_SEQ1_STAGE3", "_SEQ1_STAGE4", "_SEQ2_STAGE1", "_SEQ2_STAGE2", "_SEQ2_STAGE3", "_SEQ2_STAGE4",
    "_SEQ3_STAGE1", "_SEQ3_STAGE2", "_SEQ3_STAGE3", "_SEQ3_STAGE4", "_AUX"};
constexpr const char* kLogicBlockOutputs[] = {"ACDO1 Output", "ACDO2 Output", "ACDO3 Output",
                                              "AND1 Output",  "AND2 Output",  "AND3 Output"};

bool IsOutputTable(short tableId)
{
    return tableId == table::AnalogOutputs || tableId == table::DigitalOutputs;
}

} // namespace

CIndexData::CIndexData(CVN36CContext& app, short tableId) : m_app(app)
{
    Init(tableId);
}

bool CIndexData::Init(short tableId)
{
    // The id and both pointers are replaced even when the result is false. The lookups test
    // m_categories for null, so an accessor without a table finds no category and touches no
    // entry.
    m_tableId = tableId;
    m_layout = LayoutOf(tableId);
    m_categories = m_app.Tables().Table(tableId);
    return m_layout && m_categories;
}

IndexCategory* CIndexData::FindCategory(short code) const
{
    if (!m_categories)
        return nullptr;
    for (IndexCategory& category : *m_categories)
        if (category.code == code)
            return &category;
    return nullptr;
}

// Both bounds belong to the category, so an index equal to last is still found. The scan stops at
// the first category that fits.
IndexCategory* CIndexData::FindCategoryOfIndex(std::uint16_t index) const
{
    if (!m_categories)
        return nullptr;
    for (IndexCategory& category : *m_categories)
        if (index >= category.first && index <= category.last)
            return &category;
    return nullptr;
}

IndexPoint* CIndexData::GetPointEntry(short category, int offset) const
{
    IndexCategory* found = FindCategory(category);
    if (!found || offset < 0 || offset >= int(found->entries.size()))
        return nullptr;
    return &found->entries[std::size_t(offset)];
}

IndexPoint* CIndexData::GetPointEntryByIndex(std::uint16_t index) const
{
    IndexCategory* found = FindCategoryOfIndex(index);
    // A category's index range may be longer than its entries. With first 10, last 19 and four
    // entries, index 13 gives entry 3, while index 14 lies in the category but gives null.
    if (!found || index - found->first >= int(found->entries.size()))
        return nullptr;
    return &found->entries[std::size_t(index - found->first)];
}

// The offset is not checked here: one past the category's end yields an index outside it. Callers
// that need a real point check the place first, as GetPointNameAt does with IsValidPoint.
std::uint16_t CIndexData::GetPointIndex(short category, int offset) const
{
    const IndexCategory* found = FindCategory(category);
    return found ? std::uint16_t(found->first + offset) : std::uint16_t(0xFFFF);
}

short CIndexData::GetCategoryOfIndex(std::uint16_t index) const
{
    const IndexCategory* found = FindCategoryOfIndex(index);
    return found ? found->code : short(status::NoCategory);
}

int CIndexData::GetOffsetOfIndex(std::uint16_t index) const
{
    // Index 0 is answered before the lookup, so it gives 0 even when the accessor has no table.
    if (index == 0)
        return 0;
    const IndexCategory* found = FindCategoryOfIndex(index);
    return found ? index - found->first : status::InvalidPlace;
}

// Tests the category's range alone; GetPointEntryByIndex can still return null for an index that
// passes.
int CIndexData::IsValidIndex(std::uint16_t index) const
{
    return FindCategoryOfIndex(index) ? 1 : 0;
}

int CIndexData::IsValidPoint(short category, int offset) const
{
    // An offset past the category would name a point of the next one.
    return GetPointEntry(category, offset) ? 1 : 0;
}

int CIndexData::SetPoint(short category, int offset, QString* name, int configured, std::uint8_t* unit,
                         std::uint8_t* nativeUnit)
{
    IndexPoint* point = GetPointEntry(category, offset);
    if (!point)
        return status::InvalidPlace;
    point->configured = configured != 0;
    // The entry keeps the three pointers, not copies of the values. The caller's name and unit
    // variables must live as long as the entry is used, and later changes to them show through it.
    point->name = name;
    point->unit = unit;
    point->nativeUnit = nativeUnit;
    point->index = GetPointIndex(category, offset);
    // The fields that were registered are not set to 0 here, so registering a point again leaves
    // them holding its index with no reference behind it.
    point->references.clear();
    return status::Success;
}

int CIndexData::IsConfigured(short category, int offset) const
{
    const IndexPoint* point = GetPointEntry(category, offset);
    return point && point->configured ? 1 : 0;
}

int CIndexData::IsPointConfiguredAt(std::uint16_t index) const
{
    const IndexPoint* point = GetPointEntryByIndex(index);
    return point && point->configured ? 1 : 0;
}

int CIndexData::SetConfigured(short category, int offset, int configured, int ask)
{
    IndexPoint* point = GetPointEntry(category, offset);
    if (!point)
        return status::InvalidPlace;
    // Setting the state the point already has ends here, so it neither waits, asks nor touches
    // references.
    if (point->configured == (configured != 0))
        return status::Success;
    if (configured) {
        point->configured = true;
        return status::Success;
    }
    m_app.WaitForSheetInitEvent();
    // A point that no field uses has nothing depending on it and is unconfigured without a
    // question, whatever ask says.
    if (point->references.empty()) {
        point->configured = false;
        return status::Success;
    }
    // The collection changes flags and fields before the user is asked, because following the
    // dependents is what builds the list to show. Every way out from here must therefore restore
    // or drop the list.
    DependentPointList points;
    CollectDependentPoints(m_tableId, GetPointIndex(category, offset), points);
    if (ask && ConfirmUnconfigure(points) != 1) {
        RestoreReferences(points);
        return status::Declined;
    }
    DropReferences(points);
    // Index 0 is never collected, so the point's own flag is cleared here whatever the list holds.
    point->configured = false;
    return status::Success;
}

int CIndexData::PointOfField(const std::uint16_t* field, IndexPoint*& point) const
{
    point = nullptr;
    if (!field)
        return status::InvalidPlace;
    if (*field == 0)
        return status::FieldIsZero;
    // This test must precede the lookup: in an output table the value stands for the owner's own
    // output and not for the point with that index.
    if (*field == kOwnOutputIndex && IsOutputTable(m_tableId))
        return status::FieldIsOwnOutput;
    point = GetPointEntryByIndex(*field);
    return point ? status::Success : status::InvalidPlace;
}

// The field must already hold the point's index, because that value selects the entry. The same
// field added twice is stored twice, and RemoveReference takes away one of them at a time.
int CIndexData::AddReference(std::uint16_t* field, short owner, short role)
{
    IndexPoint* point = nullptr;
    if (const int found = PointOfField(field, point); found != status::Success)
        return found;
    try {
        // The address of the field is stored, since unconfiguring writes 0 through it later. The
        // field must stay where it is until its reference is removed or dropped. If push_back
        // throws, the list is unchanged.
        point->references.push_back({field, role, owner});
    } catch (const std::bad_alloc&) {
        platform::MessageBox(LoadString(IDS_OUT_OF_MEMORY), platform::MB_OK | platform::MB_ICONERROR);
        return status::NoMemory;
    }
    return status::Success;
}

// Call this before the field is changed: the point is found through the value the field still
// holds. A field already set to 0 returns FieldIsZero, and the old point keeps its reference.
int CIndexData::RemoveReference(std::uint16_t* field)
{
    IndexPoint* point = nullptr;
    if (const int found = PointOfField(field, point); found != status::Success)
        return found;
    if (point->references.empty())
        return status::NoReferences;
    if (point->index != *field)
        return status::NotFound;
    std::vector<IndexReference>& references = point->references;
    const auto found = std::find_if(references.begin(), references.end(),
                                    [field](const IndexReference& r) { return r.field == field; });
    if (found == references.end())
        return status::NotFound;
    const bool wasFirst = found == references.begin();
    references.erase(found);
    if (wasFirst && references.empty()) {
        const short category = GetCategoryOfIndex(point->index);
        if (category == category::RemoteDigitalOutputs || category == category::RemoteAnalogOutputs) {
            point->configured = false;
            const bool digital = category == category::RemoteDigitalOutputs;
            // The sheet gets a number counted from the first remote output of its kind, so that
            // first output is passed as 0. Without a sheet only the flag is cleared.
            if (CVN36CSheetLink* sheet = m_app.GetPropertySheet())
                sheet->ReleaseRemoteOutput(m_tableId, point->index - (digital ? kFirstRemoteDigitalOutput
                                                                              : kFirstRemoteAnalogOutput));
        }
    }
    return status::Success;
}

int CIndexData::CountReferences(std::uint16_t index) const
{
    const IndexPoint* point = GetPointEntryByIndex(index);
    return point ? int(point->references.size()) : status::InvalidPlace;
}

int CIndexData::GetReferenceCount(short category, int offset) const
{
    const IndexPoint* point = GetPointEntry(category, offset);
    return point ? int(point->references.size()) : status::InvalidPlace;
}

QString CIndexData::GetPointName(std::uint16_t index) const
{
    const IndexCategory* category = FindCategoryOfIndex(index);
    if (!category)
        return {};
    if (category->code == category::Unconfigured)
        return LoadString(IDS_UNCONFIGURED);
    const IndexPoint* point = GetPointEntryByIndex(index);
    if (!point || !point->name)
        return {};
    const int offset = index - category->first;
    const QString& name = *point->name;
    switch (category->code) {
    // The suffixes repeat for each loop: analog offset 6 gives 6 % 4 = 2, "_SEQ2", and digital
    // offset 20 gives 20 % 17 = 3, "_EPID_STAGE4".
    case category::LoopAnalogOutputs: return name + QLatin1String(kLoopAnalogSuffixes[offset % 4]);
    case category::LogicAnalogOutputs: return name + QStringLiteral("_AO");
    case category::MathOutputs: return name + QStringLiteral("_Output");
    case category::LoopDigitalOutputs: return name + QLatin1String(kLoopDigitalSuffixes[offset % 17]);
    case category::LogicDigitalOutputs: return name + QStringLiteral("_DO");
    case category::StartStopOutputs: return name + QStringLiteral("_Output");
    // These outputs show a fixed text in place of the stored name, but a point without a name
    // pointer has already returned empty above. Offset 4 shows "AND2 Output".
    case category::LogicBlockOutputs: return QLatin1String(kLogicBlockOutputs[offset % 6]);
    default: return name;
    }
}

QString CIndexData::GetPointNameAt(short category, int offset) const
{
    return IsValidPoint(category, offset) ? GetPointName(GetPointIndex(category, offset)) : QString();
}

void CIndexData::SetPointName(std::uint16_t index, const QString& name)
{
    if (IndexPoint* point = GetPointEntryByIndex(index); point && point->name)
        *point->name = name;
}

void CIndexData::SetPointNameAt(short category, int offset, const QString& name)
{
    if (IndexPoint* point = GetPointEntry(category, offset); point && point->name)
        *point->name = name;
}

int CIndexData::HasPointNamed(const QString& name) const
{
    if (!m_layout)
        return 0;
    // The counter is an int because a 16-bit one would wrap at 65535 and could not end a loop up
    // to that index. Composed names are compared, suffix included, and an empty name matches any
    // index that shows none.
    for (int index = 0; index <= m_layout->highestIndex; ++index)
        if (GetPointName(std::uint16_t(index)) == name)
            return 1;
    return 0;
}

int CIndexData::IsFixedCategory(short category) const
{
    if (category == category::Unconfigured)
        return 1;
    return m_layout && std::find(m_layout->fixed.begin(), m_layout->fixed.end(), category) != m_layout->fixed.end()
               ? 1
               : 0;
}

int CIndexData::IsFixedCategoryIndex(std::uint16_t index) const
{
    const IndexCategory* category = FindCategoryOfIndex(index);
    return category ? IsFixedCategory(category->code) : 0;
}

int CIndexData::IsRemoteCategory(short category) const
{
    return m_layout && m_layout->remoteIo == category ? 1 : 0;
}

std::uint8_t CIndexData::GetEngUnitIndex(std::uint16_t index) const
{
    if (index == 0)
        return kNoUnit;
    const IndexCategory* category = FindCategoryOfIndex(index);
    if (category && category->code == category::LoopAnalogOutputs)
        return kPercent;
    const IndexPoint* point = GetPointEntryByIndex(index);
    if (!point || !point->unit)
        return kNoUnit;
    const std::uint8_t unit = *point->unit;
    CAnalogEnggUnits units;
    units.SetEnggUnitIndex(unit);
    // Starts as the stored unit, so one that already fits the host's system is returned unchanged.
    // The conversion affects the result only; the point's unit byte is not written.
    int other = unit;
    if (!m_app.IsMetric() && !units.IsBritish())
        units.GetBritishIndex(other);
    else if (m_app.IsMetric() && !units.IsMetric())
        units.GetMetricIndex(other);
    return std::uint8_t(other);
}

// Returns the native unit as stored, without the conversion to the host's unit system that
// GetEngUnitIndex makes.
std::uint8_t CIndexData::GetNativeEngUnitIndex(std::uint16_t index) const
{
    if (index == 0)
        return kNoUnit;
    const IndexCategory* category = FindCategoryOfIndex(index);
    if (category && category->code == category::LoopAnalogOutputs)
        return kPercent;
    const IndexPoint* point = GetPointEntryByIndex(index);
    return point && point->nativeUnit ? *point->nativeUnit : kNoUnit;
}

void CIndexData::SetNativeEngUnitIndex(std::uint16_t index, std::uint8_t unit)
{
    if (IndexPoint* point = GetPointEntryByIndex(index); point && point->nativeUnit)
        *point->nativeUnit = unit;
}

void CIndexData::CollectDependentPoints(short tableId, std::uint16_t index, DependentPointList& points)
{
    // A dependent point may lie in another table than this accessor's, so the lookup goes through
    // an accessor bound to the given table.
    CIndexData other(m_app, tableId);
    IndexPoint* point = other.GetPointEntryByIndex(index);
    // An unconfigured point is not followed again: that ends every cycle of loops feeding each other.
    if (index == 0 || !point || !point->configured)
        return;
    // The flag must be cleared before the references are followed, or a loop that feeds itself
    // would recurse without end. The list holds pointers to entries, so the tables must not be
    // resized until it is restored or dropped.
    point->configured = false;
    points.push_back({tableId, point});
    // Points of the other tables end the chain: they are collected, but the fields that name them
    // keep their value until DropReferences.
    if ((tableId == table::AnalogPoints || tableId == table::DigitalPoints) && !point->references.empty())
        other.CollectReferenceDependents(*point, points);
}

void CIndexData::CollectReferenceDependents(IndexPoint& point, DependentPointList& points)
{
    // The list may grow while its references are followed: walk a copy.
    const std::vector<IndexReference> references = point.references;
    for (const IndexReference& reference : references) {
        *reference.field = 0;
        switch (GetRoleOwnerKind(reference.role)) {
        case owner::ControlLoop: {
            std::vector<TablePoint> outputs;
            m_app.GetLoopConfiguredOutputs(reference.owner, outputs);
            for (const TablePoint& output : outputs)
                CollectDependentPoints(output.table, output.index, points);
            break;
        }
        case owner::LogicLoop: {
            int blockType = -1, block = 0;
            // The role tells which block of the logic loop the field feeds. The OR and DCAO blocks
            // need no block number, so block stays 0 for them.
            if (GetAcdoBlockOfRole(reference.role) >= 0) {
                blockType = 0;
                block = GetAcdoBlockOfRole(reference.role);
            } else if (GetAndBlockOfRole(reference.role) >= 0) {
                blockType = 1;
                block = GetAndBlockOfRole(reference.role);
            } else if (IsOrInputRole(reference.role)) {
                blockType = 2;
            } else if (IsDcaoInputRole(reference.role)) {
                blockType = 3;
            }
            // A role that feeds no block drives no output; this break leaves the switch and the
            // walk goes on with the next reference.
            if (blockType < 0)
                break;
            // A DCAO block drives an analog point, the other three kinds a digital one. If the
            // driven index is 0, CollectDependentPoints returns at once.
            const std::uint16_t driven = m_app.GetLogicBlockOutputIndex(blockType, reference.owner, block);
            CollectDependentPoints(blockType == 3 ? table::AnalogPoints : table::DigitalPoints, driven, points);
            break;
        }
        case owner::MathFunction:
            CollectDependentPoints(table::AnalogPoints, m_app.GetMathFunctionOutputIndex(reference.owner), points);
            break;
        default: break;
        }
    }
}

// Without a property sheet nobody can be asked, and the answer counts as a refusal: SetConfigured
// then restores the points and returns Declined.
int CIndexData::ConfirmUnconfigure(const DependentPointList& points)
{
    if (points.empty())
        return 1;
    CVN36CSheetLink* sheet = m_app.GetPropertySheet();
    return sheet ? sheet->ConfirmUnconfigure(points) : 2;
}

// This works because a collection leaves each point's reference list and index alone. Every field
// in the list held that index, so the one stored value restores them all. It must run before
// DropReferences, which empties the lists.
void CIndexData::RestoreReferences(const DependentPointList& points)
{
    for (const DependentPoint& collected : points) {
        collected.point->configured = true;
        for (const IndexReference& reference : collected.point->references)
            *reference.field = collected.point->index;
    }
}

void CIndexData::DropReferences(const DependentPointList& points)
{
    for (const DependentPoint& collected : points) {
        // Fields of followed points are 0 already; this also reaches the points whose references
        // were not followed.
        for (const IndexReference& reference : collected.point->references)
            *reference.field = 0;
        collected.point->references.clear();
    }
}

// Gathers the points without changing them: flags, fields and references stay as they are, and
// what the points drive is not followed.
void CIndexData::CollectExternallyUnconfigured(DependentPointList& points) const
{
    if (!m_layout)
        return;
    for (short code : m_layout->external)
        if (IndexCategory* category = FindCategory(code))
            for (IndexPoint& entry : category->entries)
                if (!entry.configured && !entry.references.empty())
                    points.push_back({m_tableId, &entry});
}

} // namespace vn36c
