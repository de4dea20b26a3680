#include "PointUnits.h"

#include "CCorvexProjectDatabase.h"
#include "CEngineeringUnit.h"
#include "CHmrContext.h"
#include "ExtensionLists.h"
#include "PointRecords.h"
#include "PointTables.h"
#include "VN36A.h"

#include <functional>

namespace vn36a {

namespace vn = models::vn36a;
using extlists::ExtensionList;
using extlists::ReadMode;

namespace {

using pointrecords::kNoUnit;

// The texts of a unit item's codes; -1 is the project's default of the measure in that system.
PointUnitTexts FromCodes(const QString& measure, int british, int metric, int native)
{
    CEngineeringUnit units;
    unsigned char defaultBritish = kNoUnit, defaultMetric = kNoUnit;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->GetDefaultUnits(measure, defaultBritish, defaultMetric);
    PointUnitTexts texts;
    texts.native = units.GetUnitName(native);
    texts.british = units.GetUnitName(british == -1 ? defaultBritish : british);
    texts.metric = units.GetUnitName(metric == -1 ? defaultMetric : metric);
    texts.measure = measure;
    return texts;
}

// The texts of a point that has only its native unit code: that unit's measure, its default native
// unit, and the project's default unit of the other system.
PointUnitTexts FromUnitCode(int code)
{
    CEngineeringUnit units;
    const int type = units.GetUnitType(static_cast<unsigned char>(code));
    unsigned char defaultBritish = kNoUnit, defaultMetric = kNoUnit;
    if (m_pDLLProjDbsPtr)
        m_pDLLProjDbsPtr->GetDefaultUnits(static_cast<unsigned char>(type), defaultBritish, defaultMetric);
    PointUnitTexts texts;
    texts.native = units.GetDefaultNativeUnit(type);
    if (units.IsBritish(code)) {
        texts.british = texts.native;
        texts.metric = units.GetUnitName(defaultMetric);
    } else {
        texts.metric = texts.native;
        texts.british = units.GetUnitName(defaultBritish);
    }
    texts.measure = units.GetGroupName(texts.native);
    return texts;
}

// Entries 0 to 7 from the unit record of the points, else from the codes of the points that have a
// unit.
void LoadTexts(CHmrContext& context, short record, CPointUnitArray& table, const std::function<int(int)>& unitOf)
{
    const int count = std::min(table.GetSize(), 8);
    const ExtensionList list = context.Record(record, count, ReadMode::ItemByItem);
    if (list.Stored()) {
        // An item that does not split leaves its entry as the fill made it.
        for (int i = 0; i < count; ++i)
            if (const std::optional<extlists::UnitItem> item = list.Unit(i))
                table.ElementAt(i) = FromCodes(item->measure, item->british, item->metric, item->native);
        return;
    }
    for (int i = 0; i < count; ++i) {
        const int code = unitOf(i);
        table.ElementAt(i) = code < 0 ? PointUnitTexts{} : FromUnitCode(code);
    }
}

// The unit code of an analog input that has one, else -1.
int AnalogInputUnit(const PointTables& p, int i)
{
    const int code = p.m_byAIUnit[std::size_t(i)];
    return code != kNoUnit && !IsUnconfigured(p.m_strAIKind[std::size_t(i)]) ? code : -1;
}

int LogicFunctionUnit(const PointTables& p, int i)
{
    const int code = p.m_byAttrUnit[std::size_t(LogicFunctionEntry(i + 1))];
    return code != kNoUnit && code != 0 ? code : -1;
}

void Fill(CPointUnitArray& table, int count, const std::function<int(int)>& unitOf)
{
    CEngineeringUnit units;
    for (int i = 0; i < count; ++i) {
        PointUnitTexts entry;
        if (const int code = unitOf(i); code >= 0)
            entry.native = units.GetUnitName(code);
        table.Add(entry);
    }
}

// A loop's item split from its start: name, measure, then the British, metric and native codes. A
// field the item does not reach keeps what the item before gave it.
struct LoopItemFields {
    QString measure;
    int british = kNoUnit;
    int metric = kNoUnit;
    int native = kNoUnit;

    void Take(const QString& item)
    {
        const QStringList fields = extlists::ItemFields(item);
        if (fields.size() > 1)
            measure = fields[1];
        if (fields.size() > 2)
            british = fields[2].toInt();
        if (fields.size() > 3)
            metric = fields[3].toInt();
        if (fields.size() > 4)
            native = fields[4].toInt();
    }
};

} // namespace

void LoadAnalogInputUnitTexts(CHmrContext& context)
{
    const PointTables& p = context.m_points;
    LoadTexts(context, vn::record::AnalogInputUnits, context.m_units.m_AIUnits,
              [&](int i) { return AnalogInputUnit(p, i); });
}

void LoadLogicFunctionUnitTexts(CHmrContext& context)
{
    const PointTables& p = context.m_points;
    LoadTexts(context, vn::record::LogicFunctionUnits, context.m_units.m_LogicUnits,
              [&](int i) { return LogicFunctionUnit(p, i); });
}

void FillAnalogInputUnits(CHmrContext& context)
{
    const PointTables& p = context.m_points;
    Fill(context.m_units.m_AIUnits, vn::kAnalogInputs, [&](int i) { return AnalogInputUnit(p, i); });
    LoadAnalogInputUnitTexts(context);
}

void FillLogicFunctionUnits(CHmrContext& context)
{
    const PointTables& p = context.m_points;
    Fill(context.m_units.m_LogicUnits, vn::kLogicFunctions, [&](int i) { return LogicFunctionUnit(p, i); });
    LoadLogicFunctionUnitTexts(context);
}

int FillControlLoopUnits(CHmrContext& context)
{
    CPointUnitArray& table = context.m_units.m_LoopUnits;
    table.RemoveAll();
    for (int i = 0; i < vn::kControlLoops; ++i)
        table.Add(PointUnitTexts{});
    const ExtensionList list = context.Record(vn::record::ControlLoopUnits, vn::kControlLoops, ReadMode::ItemByItem);
    if (list.Stored()) {
        if (list.StoredCount() != vn::kControlLoops)
            return 0;
        LoopItemFields fields;
        for (int i = 0; i < vn::kControlLoops; ++i) {
            fields.Take(list.Item(i));
            table.ElementAt(i) = FromCodes(fields.measure, fields.british, fields.metric, fields.native);
        }
        return 1;
    }
    // A loop whose control input has no unit (or that is no loop) reads as the inputs without one do.
    for (int i = 0; i < vn::kControlLoops; ++i)
        if (const int code = context.m_points.m_byLoopControlUnit[std::size_t(i)]; code != kNoUnit)
            table.ElementAt(i) = FromUnitCode(code);
    return 1;
}

} // namespace vn36a
