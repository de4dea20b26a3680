/*
 * Builds the four point index tables from the constant ranges below and finds them by table id.
 * The ranges set how many entries each category gets, while the layouts group the same category
 * codes by where their points come from. The two must be changed together, as nothing here checks
 * one against the other. Entries start blank and are filled by others through Table().
 */
#include "CPointIndexTables.h"

#include "MessageBox.h"
#include "VN36CStrings.h"

#include <new>

namespace vn36c {

namespace {

// Both ends are inclusive: {1002, 9, 26} holds 26 - 9 + 1 = 18 points.
struct CategoryRange {
    short code;
    std::uint16_t first, last;
};

// Each table's categories in search order.
constexpr CategoryRange kAnalogPoints[] = {
    {1000, 0, 0},     {1001, 1, 8},     {1002, 9, 26},    {1003, 27, 46},   {1004, 47, 86},  {1005, 87, 118},
    {1006, 119, 148}, {1007, 149, 188}, {1008, 189, 190}, {1010, 191, 196}, {1009, 197, 204},
};
// The order follows the indexes and not the codes, so 2007 stands before 2006. Indexes 67 to 254
// belong to no category.
constexpr CategoryRange kAnalogOutputs[] = {
    {1000, 0, 0},   {2001, 1, 6},   {2002, 7, 14},  {2003, 15, 38},
    {2004, 39, 40}, {2005, 41, 42}, {2007, 43, 66}, {2006, 255, 255},
};
constexpr CategoryRange kDigitalPoints[] = {
    {1000, 0, 0},     {3001, 1, 8},     {3002, 9, 16},    {3003, 17, 28},   {3004, 29, 48},
    {3005, 49, 218},  {3006, 219, 250}, {3007, 251, 258}, {3008, 259, 450}, {3009, 451, 451},
};
constexpr CategoryRange kDigitalOutputs[] = {
    {1000, 0, 0}, {4001, 1, 8}, {4002, 9, 32}, {4003, 33, 35}, {4004, 36, 41}, {4005, 42, 65}, {4006, 255, 255},
};

constexpr short kAnalogFixed[] = {1000, 1001};
constexpr short kAnalogOutputFixed[] = {1000, 2001, 2002, 2005};
constexpr short kDigitalFixed[] = {1000, 3001, 3002};
constexpr short kDigitalOutputFixed[] = {1000, 4001, 4004};

// The last number must follow the ranges: 204 and 451 end the final range of their tables, while
// 66 and 65 end the range before the single entry at 255.
constexpr TableLayout kLayouts[] = {
    {table::AnalogPoints, kAnalogFixed, 1002, {1002, 1003}, 204},
    {table::AnalogOutputs, kAnalogOutputFixed, 2003, {2003, 2007}, 66},
    {table::DigitalPoints, kDigitalFixed, 3003, {3003, 3004}, 451},
    {table::DigitalOutputs, kDigitalOutputFixed, 4002, {4002, 4005}, 65},
};

std::span<const CategoryRange> RangesOf(short tableId)
{
    switch (tableId) {
    case table::AnalogPoints: return kAnalogPoints;
    case table::AnalogOutputs: return kAnalogOutputs;
    case table::DigitalPoints: return kDigitalPoints;
    case table::DigitalOutputs: return kDigitalOutputs;
    default: return {};
    }
}

// 5001 gives 0 and 5004 gives 3. Other ids fall outside 0 to 3, which Table() answers with null.
int Slot(short tableId)
{
    return tableId - table::AnalogPoints;
}

} // namespace

// The result points at constant data, so it stays valid and is not to be freed.
const TableLayout* LayoutOf(short tableId)
{
    for (const TableLayout& layout : kLayouts)
        if (layout.id == tableId)
            return &layout;
    return nullptr;
}

CPointIndexTables::CPointIndexTables()
{
    for (short id : {table::DigitalOutputs, table::AnalogPoints, table::AnalogOutputs, table::DigitalPoints}) {
        std::vector<IndexCategory>& categories = m_tables[std::size_t(Slot(id))];
        // Caught per table, so a failure keeps the categories already added and the loop goes on
        // to the next table.
        try {
            for (const CategoryRange& range : RangesOf(id)) {
                IndexCategory category;
                category.code = range.code;
                category.first = range.first;
                category.last = range.last;
                category.count = std::uint16_t(range.last - range.first + 1);
                category.entries.resize(category.count);
                categories.push_back(std::move(category));
            }
        } catch (const std::bad_alloc&) {
            platform::MessageBox(LoadString(IDS_OUT_OF_MEMORY), platform::MB_OK | platform::MB_ICONERROR);
            platform::MessageBox(LoadString(IDS_INDEX_DATA_FAILED), platform::MB_OK | platform::MB_ICONERROR);
        }
    }
}

std::vector<IndexCategory>* CPointIndexTables::Table(short tableId)
{
    const int slot = Slot(tableId);
    return slot >= 0 && slot < int(m_tables.size()) ? &m_tables[std::size_t(slot)] : nullptr;
}

// Entries are reset in place and no vector is resized, so pointers to entries stay valid. A reset
// entry has index 0 until it is registered again.
void CPointIndexTables::Clear()
{
    for (std::vector<IndexCategory>& categories : m_tables)
        for (IndexCategory& category : categories)
            for (IndexPoint& entry : category.entries)
                entry = IndexPoint{};
}

} // namespace vn36c
