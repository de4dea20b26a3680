// The control loops' input unit texts: the four texts of each loop input, their records and the
// units the loops' sensors give.
#include "FlexLoops.h"

#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "CEngineeringUnit.h"
#include "CImageSet.h"
#include "CIndexData.h"
#include "CVN36CContext.h"
#include "CVN36CSheetLink.h"
#include "ExtensionLists.h"
#include "LoopOutputRules.h"
#include "LoopUnits.h"
#include "MessageBox.h"
#include "RemoteInputTable.h"
#include "RemoteOutputTable.h"
#include "UnitNames.h"
#include "UnitView.h"
#include "VN36C.h"
#include "VN36CStrings.h"

namespace vn36c {

// --- Unit texts ---

std::array<LoopInputUnitTexts, kFlexLoops>& FlexLoops::UnitTexts(LoopInput input)
{
    // The default branch serves the recovery input. UnitIndex and RecordOf split the inputs in the
    // same way, so a new input needs a case in all three.
    switch (input) {
    case LoopInput::Main: return m_mainUnits;
    case LoopInput::Reset: return m_resetUnits;
    default: return m_recoveryUnits;
    }
}

// Returns a reference into the configuration, so that callers can replace the code as well as read
// it.
std::uint8_t& FlexLoops::UnitIndex(LoopInput input, int loop)
{
    FlexLoopConfig& c = m_configs[std::size_t(loop)];
    switch (input) {
    case LoopInput::Main: return c.EUIndexControlAI;
    case LoopInput::Reset: return c.EUIndexResetAI;
    default: return c.EUIndexRecoveryAI;
    }
}

const QString& FlexLoops::ShownUnitText(LoopInput input, int loop) const
{
    // The cast only lets this const method share the selector above; the texts are read and not
    // changed.
    const LoopInputUnitTexts& texts = const_cast<FlexLoops*>(this)->UnitTexts(input)[std::size_t(loop)];
    return m_context.IsMetric() ? texts.metric : texts.british;
}

namespace {

short RecordOf(LoopInput input)
{
    using namespace models::vn36c::record;
    switch (input) {
    case LoopInput::Main: return MainSensorUnits;
    case LoopInput::Reset: return ResetSensorUnits;
    default: return RecoverySensorUnits;
    }
}

} // namespace

// Fills the unit texts of one input for all loops, from the stored record if there is one and
// otherwise from the loop's unit code and the project's defaults. At the end each code is set to
// the unit shown, so the codes must have been read from the configuration first.
void FlexLoops::LoadInputUnitTexts(LoopInput input)
{
    std::array<LoopInputUnitTexts, kFlexLoops>& texts = UnitTexts(input);
    const QString notAssigned = NotAssigned();
    // The first pass gives each loop a fallback, so that whatever the second pass cannot find out
    // still reads "Not Assigned".
    for (int loop = 0; loop < kFlexLoops; ++loop) {
        const int u = UnitIndex(input, loop);
        texts[std::size_t(loop)] = {QString(), notAssigned, notAssigned, u == NoUnitCode() ? notAssigned : ShownUnitName(u)};
    }
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    std::optional<extlists::ExtensionList> record;
    if (db)
        record = extlists::ExtensionList::Read(*db, m_context.m_CurrentController, RecordOf(input), kFlexLoops,
                                               extlists::ReadMode::ItemByItem);
    CEngineeringUnit catalogue;
    for (int loop = 0; loop < kFlexLoops; ++loop) {
        LoopInputUnitTexts& t = texts[std::size_t(loop)];
        const int u = UnitIndex(input, loop);
        if (record && record->Stored()) {
            // A loop the record holds no usable text for keeps "Not Assigned".
            const std::optional<extlists::UnitItem> item = record->Unit(loop);
            if (item) {
                // In the record, -1 stands for the project's default unit of the measure. It is
                // looked up at each load, so a changed default shows at once. Where no default is
                // found the text stays "Not Assigned".
                const std::optional<pluginkit::DefaultUnits> defaults = pluginkit::ProjectDefaultUnits(item->measure);
                t.native = ShownUnitName(item->native);
                if (item->british != -1)
                    t.british = ShownUnitName(item->british);
                else if (defaults)
                    t.british = ShownUnitName(defaults->british);
                if (item->metric != -1)
                    t.metric = ShownUnitName(item->metric);
                else if (defaults)
                    t.metric = ShownUnitName(defaults->metric);
            }
        } else if (u != NoUnitCode() && db) {
            // Without a record the code is the only source. It fills the text of the system it
            // belongs to, and the other system gets the project's default for the same unit type.
            const int type = catalogue.GetUnitType(std::uint8_t(u));
            unsigned char british = 0, metric = 0;
            const bool defaults = db->GetDefaultUnits(std::uint8_t(type), british, metric) != 0;
            if (catalogue.IsBritish(u)) {
                t.british = ShownUnitName(u);
                if (defaults)
                    t.metric = ShownUnitName(metric);
            } else {
                t.metric = ShownUnitName(u);
                if (defaults)
                    t.british = ShownUnitName(british);
            }
            const QString native = catalogue.GetDefaultNativeUnit(type);
            if (!native.isEmpty())
                t.native = ShownUnitName(catalogue.GetUnitIndex(native));
        }
        // From here on the code means the shown unit: metric in a metric project, British
        // otherwise. SaveInputUnitTexts counts on this.
        UnitIndex(input, loop) = std::uint8_t(UnitCodeOfShownName(m_context.IsMetric() ? t.metric : t.british));
    }
}

// Brings the texts in line with the loops' current unit codes and stores them as one record. The
// codes must still be the shown units, so this has to run before SetNativeUnitIndexes. Without a
// project database there is nothing to store and the result is true.
bool FlexLoops::SaveInputUnitTexts(LoopInput input)
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return true;
    CEngineeringUnit catalogue;
    std::array<LoopInputUnitTexts, kFlexLoops>& texts = UnitTexts(input);
    extlists::ExtensionList record(*db, m_context.m_CurrentController, RecordOf(input), kFlexLoops);
    const bool metric = m_context.IsMetric() != 0;
    for (int loop = 0; loop < kFlexLoops; ++loop) {
        LoopInputUnitTexts& t = texts[std::size_t(loop)];
        // A code the catalogue does not know is saved as "no unit"; the loop's own field is not
        // changed here.
        int u = UnitIndex(input, loop);
        if (!catalogue.IsValidIndex(u))
            u = NoUnitCode();
        const QString group = catalogue.GetGroupName(catalogue.GetUnitName(u));
        const std::optional<pluginkit::DefaultUnits> defaults = pluginkit::ProjectDefaultUnits(group);
        const int type = catalogue.GetUnitType(std::uint8_t(u));
        // The code replaces the text of the system in use. The other text is kept while it is of
        // the same unit type, which preserves a chosen unit. If a metric project moves a loop from
        // temperature to pressure, the British text is still a temperature and is replaced by the
        // default pressure unit.
        if (metric) {
            t.metric = ShownUnitName(u);
            if (defaults && catalogue.GetUnitType(std::uint8_t(UnitCodeOfShownName(t.british))) != type)
                t.british = ShownUnitName(defaults->british);
        } else {
            t.british = ShownUnitName(u);
            if (defaults && catalogue.GetUnitType(std::uint8_t(UnitCodeOfShownName(t.metric))) != type)
                t.metric = ShownUnitName(defaults->metric);
        }
        t.native = ShownUnitName(LoopNativeUnit(u));
        extlists::UnitItem item;
        item.name = m_names[std::size_t(loop)];
        const int british = UnitCodeOfShownName(t.british);
        const int metricUnit = UnitCodeOfShownName(t.metric);
        item.measure = catalogue.GetGroupName(catalogue.GetUnitName(british));
        // A unit equal to the project's default is written as -1, the form LoadInputUnitTexts
        // resolves, so it follows later changes of the default. Other units are stored by code.
        item.british = defaults && british == defaults->british ? -1 : british;
        item.metric = defaults && metricUnit == defaults->metric ? -1 : metricUnit;
        item.native = UnitCodeOfShownName(t.native);
        record.SetItem(loop, item.Text());
    }
    // SetItem has only filled the list; this one call stores all loops together.
    return record.Store();
}

// Replaces the shown units by native ones just before the configuration is written. The shown
// units are lost from these fields, so the texts must have been saved already.
void FlexLoops::SetNativeUnitIndexes(int loop)
{
    for (LoopInput input : {LoopInput::Main, LoopInput::Reset, LoopInput::Recovery}) {
        std::uint8_t& unit = UnitIndex(input, loop);
        unit = std::uint8_t(LoopNativeUnit(unit));
    }
}

void FlexLoops::RefreshInputUnitIndexes()
{
    const CIndexData analog(m_context, table::AnalogPoints);
    // A remote point gives its engineering unit and a point of the controller's own gives its
    // native unit.
    const auto unitOf = [&](std::uint16_t sensor) {
        return analog.IsRemoteCategory(analog.GetCategoryOfIndex(sensor)) ? analog.GetEngUnitIndex(sensor)
                                                                          : analog.GetNativeEngUnitIndex(sensor);
    };
    for (FlexLoopConfig& c : m_configs) {
        c.EUIndexControlAI = unitOf(c.SensorIndex);
        c.EUIndexRecoveryAI = unitOf(c.RecoveryIndex);
        c.EUIndexResetAI = unitOf(c.ResetIndex);
    }
}

// Gives the unit for a newly chosen sensor. A point of the controller's own answers with its
// native unit, a remote one with the project's default for its kind of unit, in the system in use.
std::uint8_t LoopSensorUnit(CVN36CContext& context, std::uint16_t sensor)
{
    const CIndexData analog(context, table::AnalogPoints);
    if (!analog.IsRemoteCategory(analog.GetCategoryOfIndex(sensor)))
        return analog.GetNativeEngUnitIndex(sensor);
    const std::uint8_t unit = analog.GetEngUnitIndex(sensor);
    // Both start as the point's own unit, which is therefore the answer when there is no project
    // database.
    unsigned char british = unit, metric = unit;
    if (CCorvexProjectDatabase* db = context.GetProjectDatabase()) {
        CEngineeringUnit catalogue;
        db->GetDefaultUnits(catalogue.GetGroupName(catalogue.GetUnitName(unit)), british, metric);
    }
    return context.IsMetric() ? metric : british;
}

// Treats one loop, and turns a remote sensor's unit into the project's default, where
// RefreshInputUnitIndexes treats all loops and takes the remote unit as it is.
void FlexLoops::UpdateSensorUnits(int loop)
{
    const auto unitOf = [this](std::uint16_t sensor) { return LoopSensorUnit(m_context, sensor); };
    FlexLoopConfig& c = m_configs[std::size_t(loop)];
    c.EUIndexControlAI = unitOf(c.SensorIndex);
    c.EUIndexResetAI = unitOf(c.ResetIndex);
    c.EUIndexRecoveryAI = unitOf(c.RecoveryIndex);
}

} // namespace vn36c
