/*
 * Holds a controller's setpoints between the project and the pages: names, values as text and
 * units. Two parallel arrays carry the state, m_points with the value and unit codes and m_units
 * with the shown unit names. Reading goes from user attributes to unit names to values, each step
 * using the result of the one before. Writing converts the shown text back to the native unit and
 * stores the unit names, while point registration, attribute entries and the report are separate
 * calls that work from the same arrays.
 */
#include "Setpoints.h"

#include "AttributeEntries.h"
#include "CAnalogEnggUnits.h"
#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "CEngineeringUnit.h"
#include "CImageSet.h"
#include "CIndexData.h"
#include "CPointIndexTables.h"
#include "CReportTable.h"
#include "CReportWriter.h"
#include "CVN36CContext.h"
#include "ExtensionLists.h"
#include "PrecisionRounding.h"
#include "ReportHelpers.h"
#include "StoreUndo.h"
#include "UnitNames.h"
#include "UnitView.h"
#include "VN36C.h"

#include <QRegularExpression>

#include <cmath>
#include <vector>

namespace vn36c {

namespace {

const QString kConfig = QStringLiteral("SetPoint_Config");

QString Field(const char* base, int n)
{
    return pluginkit::CConfigImage::Indexed(QLatin1String(base), n);
}

// A shown unit name may carry the default mark in front, so the unassigned text has to be
// recognised both with and without it.
bool IsNoUnitName(const QString& name)
{
    return name == NotAssigned() || name == kDefaultMark + NotAssigned();
}

// The measure a unit belongs to, as the pages show it.
QString ShownMeasureOfUnitName(const QString& shownUnit)
{
    if (IsNoUnitName(shownUnit) || shownUnit.isEmpty())
        return NotAssigned();
    CEngineeringUnit units;
    const QString group = units.GetGroupName(shownUnit);
    // A group without any unit is treated like no group, so the pages are not handed a measure
    // with nothing to choose from.
    return group.isEmpty() || UnitCount(group) == 0 ? NotAssigned() : group;
}

QString NameOfCode(int code)
{
    CEngineeringUnit units;
    // The code is checked first: one the catalogue does not know becomes the unassigned text
    // instead of being looked up.
    return units.IsValidIndex(code) ? ShownUnitName(code) : NotAssigned();
}

} // namespace

QString DefaultSetpointName(int index)
{
    // The index counts from 0 and the number in the name from 1. This exact text is also how
    // IsConfigured and IsReported recognise a setpoint nobody has named.
    return Field("Setpoint_", index + 1);
}

// Takes the number at the start of the text and ignores what follows: "12.5 abc" gives 12.5, ".5"
// gives 0.5, and "abc" or an empty text gives 0. A number too large for a double, such as "1e999",
// also gives 0, so callers get a finite double in each case.
double SetpointNumber(const QString& text)
{
    static const QRegularExpression kNumber(QStringLiteral("^\\s*([+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?)"));
    const QRegularExpressionMatch match = kNumber.match(text);
    if (!match.hasMatch())
        return 0;
    const double value = match.captured(1).toDouble();
    return std::isfinite(value) ? value : 0;
}

// The metric choice is taken from the context once, here; a later change there does not reach this
// object. The default names and unassigned units are what remains if nothing can be read.
Setpoints::Setpoints(CVN36CContext& context) : m_context(context), m_metric(context.IsMetric() == 1)
{
    for (int i = 0; i < kSetpointCount; ++i) {
        m_points[std::size_t(i)].name = DefaultSetpointName(i);
        m_units[std::size_t(i)] = {NotAssigned(), NotAssigned(), NotAssigned(), NotAssigned()};
    }
}

const QString& Setpoints::DisplayUnitName(int index) const
{
    const SetpointUnitNames& units = m_units[std::size_t(index)];
    return m_metric ? units.metric : units.british;
}

QString& Setpoints::DisplayUnitName(int index)
{
    SetpointUnitNames& units = m_units[std::size_t(index)];
    return m_metric ? units.metric : units.british;
}

// One of a non-zero value, an own name or a native unit is enough. The shown text is what is
// tested, so a stored value that rounds to "0.00" counts as zero. Decides whether the setpoint
// keeps its user attribute entry and how it is registered.
bool Setpoints::IsConfigured(int index) const
{
    const SetpointRecord& point = m_points[std::size_t(index)];
    return SetpointNumber(point.value) != 0 || point.name != DefaultSetpointName(index) ||
           !IsNoUnitName(m_units[std::size_t(index)].native);
}

// Differs from IsConfigured in the unit it looks at: the display unit's code in m_points, not the
// native unit's name in m_units.
bool Setpoints::IsReported(int index) const
{
    const SetpointRecord& point = m_points[std::size_t(index)];
    return SetpointNumber(point.value) != 0 || point.name != DefaultSetpointName(index) ||
           point.displayUnit != NoUnitCode();
}

int Setpoints::ReadFromDatabase(pluginkit::CImageSet& images)
{
    // The order is fixed: ReadUnitNames falls back on the native unit codes the first call loads,
    // and ReadValues converts with the unit names the second one sets.
    ReadUserAttributes();
    ReadUnitNames();
    ReadValues(images);
    return 1;
}

void Setpoints::ReadUserAttributes()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return;
    nametables::UserAttributeTable table(*db, m_context.m_CurrentController);
    for (int i = 0; i < kSetpointCount; ++i) {
        SetpointRecord& point = m_points[std::size_t(i)];
        const std::optional<AttributeEntry> entry = table.Entry(kFirstSetpointEntry + i);
        // A name made of blanks only is taken as no name and replaced by the default.
        const QString name = entry ? entry->name.trimmed() : QString();
        point.name = name.isEmpty() ? DefaultSetpointName(i) : name;
        // An entry that names no NV was never written (a new controller's table is zeros): no unit.
        point.nativeUnit = entry && entry->nvIndex != 0 ? entry->unit : std::uint8_t(NoUnitCode());
        point.snvtType = entry ? entry->snvtType : 0;
    }
}

// Works out the unit names from the stored unit code alone. The code fills the side it belongs to,
// British or metric, and the project's default for that unit type fills the other. The native name
// comes from the catalogue's default for the type, so it can differ from the unit of the stored
// code.
void Setpoints::DeriveUnitNames(int index)
{
    SetpointRecord& point = m_points[std::size_t(index)];
    SetpointUnitNames& units = m_units[std::size_t(index)];
    CEngineeringUnit catalogue;
    const int code = point.nativeUnit;
    // The display code is reset along with the names; otherwise IsReported would still see a unit.
    if (code == NoUnitCode() || !catalogue.IsValidIndex(code)) {
        units = {NotAssigned(), NotAssigned(), NotAssigned(), NotAssigned()};
        point.displayUnit = std::uint8_t(NoUnitCode());
        return;
    }
    const int type = catalogue.GetUnitType(std::uint8_t(code));
    std::optional<pluginkit::DefaultUnits> defaults;
    if (CCorvexProjectDatabase* db = m_context.GetProjectDatabase()) {
        unsigned char british = 0, metric = 0;
        if (db->GetDefaultUnits(std::uint8_t(type), british, metric))
            defaults = pluginkit::DefaultUnits{british, metric};
    }
    if (catalogue.IsBritish(code)) {
        units.british = ShownUnitName(code);
        // Without project defaults for the type, the other system stays unassigned.
        units.metric = defaults ? NameOfCode(defaults->metric) : NotAssigned();
    } else {
        units.metric = ShownUnitName(code);
        units.british = defaults ? NameOfCode(defaults->british) : NotAssigned();
    }
    const QString native = catalogue.GetDefaultNativeUnit(type);
    units.native = native.isEmpty() ? NotAssigned() : native;
    units.group = ShownMeasureOfUnitName(units.native);
    // Must come after both names are set, since DisplayUnitName picks one of them by the metric
    // choice.
    point.displayUnit = std::uint8_t(UnitCodeOfShownName(DisplayUnitName(index)));
}

void Setpoints::ReadUnitNames()
{
    for (int i = 0; i < kSetpointCount; ++i) {
        const int code = m_points[std::size_t(i)].nativeUnit;
        m_units[std::size_t(i)] = {NotAssigned(), NotAssigned(), NotAssigned(),
                                   code == NoUnitCode() ? NotAssigned() : NameOfCode(code)};
    }
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    const extlists::ExtensionList record =
        db ? extlists::ExtensionList::Read(*db, m_context.m_CurrentController, models::vn36c::record::SetpointUnits,
                                           kSetpointCount, extlists::ReadMode::ItemByItem)
           : extlists::ExtensionList(m_context.m_CurrentController, models::vn36c::record::SetpointUnits, 0);
    for (int i = 0; i < kSetpointCount; ++i) {
        SetpointRecord& point = m_points[std::size_t(i)];
        SetpointUnitNames& units = m_units[std::size_t(i)];
        // The three conditions run left to right, so an item is only asked for from a stored
        // record that has it.
        const std::optional<extlists::UnitItem> item =
            record.Stored() && record.Has(i) ? record.Unit(i) : std::nullopt;
        if (!item) {
            // No record (a project older than it), a short one or a line that does not split: the
            // units follow the stored native unit.
            DeriveUnitNames(i);
            continue;
        }
        const std::optional<pluginkit::DefaultUnits> defaults = pluginkit::ProjectDefaultUnits(item->measure);
        units.group = ShownMeasureOfUnitName(NameOfCode(item->native));
        // The native unit normally decides the measure; the record's own measure is used only when
        // that gives none and the catalogue has units for it.
        if (units.group == NotAssigned() && !item->measure.isEmpty() && UnitCount(item->measure) > 0)
            units.group = item->measure;
        units.native = NameOfCode(item->native);
        // -1 stands for the project's default of the measure and is resolved at each read, so such
        // a setpoint follows a change of the project defaults. WriteUnitNames puts the -1 there.
        units.british = item->british != -1 ? NameOfCode(item->british)
                                            : (defaults ? NameOfCode(defaults->british) : NotAssigned());
        units.metric = item->metric != -1 ? NameOfCode(item->metric)
                                          : (defaults ? NameOfCode(defaults->metric) : NotAssigned());
        point.displayUnit = std::uint8_t(UnitCodeOfShownName(DisplayUnitName(i)));
    }
}

// Turns the stored native floats into the text the pages show: converted to the display unit, then
// rounded to that unit's precision. Needs the unit names to be in place.
void Setpoints::ReadValues(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& config = images.Image(kConfig);
    for (int i = 0; i < kSetpointCount; ++i) {
        SetpointRecord& point = m_points[std::size_t(i)];
        float stored = config.Float(Field("Setpoint", i + 1));
        // NaN or infinity is remembered in the flag and replaced by 0, which keeps it out of the
        // conversion and the text.
        point.unreadableValue = !std::isfinite(stored);
        if (point.unreadableValue)
            stored = 0;
        const int native = UnitCodeOfShownName(m_units[std::size_t(i)].native);
        const int display = UnitCodeOfShownName(DisplayUnitName(i));
        const float shown = pluginkit::Converted(stored, native, display);
        const int decimals = int(CEngineeringUnit().GetPrecision(unsigned(display)));
        point.value = QString::asprintf("%.*f", decimals, double(engineering::RoundToPrecision(shown, decimals)));
        // Keeps the exact float with the text and units it was shown in, so that WriteToDatabase
        // can tell an untouched setpoint from an edited one.
        point.read = SetpointRecord::Read{stored, point.value, native, display};
    }
}

int Setpoints::WriteToDatabase(pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& config = images.Image(kConfig);
    for (int i = 0; i < kSetpointCount; ++i) {
        const SetpointRecord& point = m_points[std::size_t(i)];
        const int display = UnitCodeOfShownName(DisplayUnitName(i));
        const int nativeUnit = UnitCodeOfShownName(m_units[std::size_t(i)].native);
        // Text and both units must match what was read for the stored float to be reused. With one
        // decimal, 21.37 is shown as "21.4"; converting that text back would store 21.4 and shift
        // the value on each save without an edit. A setpoint read as NaN or infinity had its float
        // replaced by 0, so 0 is written.
        const bool asRead = point.read && point.read->shown == point.value && point.read->display == display &&
                            point.read->native == nativeUnit;
        const float native = asRead ? point.read->stored
                                    : pluginkit::Converted(float(SetpointNumber(point.value)), display, nativeUnit);
        config.SetFloat(Field("Setpoint", i + 1), native);
    }
    m_context.SetDataWritten(1);
    pluginkit::TakeMark(m_bModified);
    // The values are already in the image and the context is marked by now, so 0 tells only that
    // the unit record was not stored.
    return WriteUnitNames() ? 1 : 0;
}

bool Setpoints::WriteUnitNames()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    // Without a project database there is nothing to store, which counts as success.
    if (!db)
        return true;
    CEngineeringUnit catalogue;
    extlists::ExtensionList record(*db, m_context.m_CurrentController, models::vn36c::record::SetpointUnits,
                                   kSetpointCount);
    for (int i = 0; i < kSetpointCount; ++i) {
        const SetpointUnitNames& units = m_units[std::size_t(i)];
        extlists::UnitItem item;
        // The name goes into a line of text with the other parts of the item, so it is made fit
        // for the record first.
        item.name = extlists::RecordSafeText(m_points[std::size_t(i)].name);
        item.measure = CatalogueMeasure(ShownMeasureOfUnitName(units.british));
        const std::optional<pluginkit::DefaultUnits> defaults = pluginkit::ProjectDefaultUnits(item.measure);
        item.british = UnitCodeOfShownName(units.british);
        item.metric = UnitCodeOfShownName(units.metric);
        // A unit equal to the project's default is stored as -1, the mark ReadUnitNames resolves
        // against the defaults of the same measure. If the default British code were 5, a setpoint
        // with 5 would store -1 and one with 6 would store 6. Without defaults the codes are
        // stored as they are.
        if (defaults && item.british == defaults->british)
            item.british = -1;
        if (defaults && item.metric == defaults->metric)
            item.metric = -1;
        item.native = UnitCodeOfShownName(units.native);
        record.SetItem(i, item.Text());
    }
    return record.Store();
}

// Gives a setpoint the units that go with a newly chosen measure. Only the names in m_units
// change; the value text and the unit codes in m_points stay as they were.
void Setpoints::SetDefaultUnitsOfMeasure(int index, const QString& shownMeasure)
{
    SetpointUnitNames& units = m_units[std::size_t(index)];
    if (shownMeasure == NotAssigned()) {
        units = {NotAssigned(), NotAssigned(), NotAssigned(), NotAssigned()};
        return;
    }
    units.group = shownMeasure;
    if (const std::optional<pluginkit::DefaultUnits> defaults =
            pluginkit::ProjectDefaultUnits(CatalogueMeasure(shownMeasure))) {
        units.british = NameOfCode(defaults->british);
        units.metric = NameOfCode(defaults->metric);
    }
    // The native unit comes from the catalogue, independent of the project's defaults for the
    // measure.
    const QString native = CEngineeringUnit().GetDefaultNativeUnit(CatalogueMeasure(shownMeasure));
    units.native = native.isEmpty() ? NotAssigned() : native;
}

void Setpoints::RegisterPoints()
{
    CIndexData analog(m_context, table::AnalogPoints);
    for (int i = 0; i < kSetpointCount; ++i) {
        SetpointRecord& point = m_points[std::size_t(i)];
        // Setpoints that are not configured are passed too, with 0 as the flag, so each index is
        // handed over on every call.
        analog.SetPoint(category::Setpoints, i, &point.name, IsConfigured(i) ? 1 : 0, &point.nativeUnit,
                        &point.displayUnit);
    }
}

// Works on the caller's table and does not store it. next moves on by one for each setpoint,
// configured or not, and ends just past the last one. The places must not be closed up, because
// ReadUserAttributes looks for setpoint i at kFirstSetpointEntry + i.
int Setpoints::WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) const
{
    for (int i = 0; i < kSetpointCount; ++i, ++next) {
        const SetpointRecord& point = m_points[std::size_t(i)];
        if (!IsConfigured(i)) {
            // Clearing the entry removes what an earlier save may have left for a setpoint that
            // has since been emptied.
            ClearUserAttributeEntry(next, table, 1);
            continue;
        }
        NVFieldDetails field;
        field.Controller_Type_ID = std::uint8_t(m_context.m_CurrentController.Controller_Type);
        // Setpoints lie one after another, 4 bytes each: index 3 starts at byte 12. Offset and
        // size have to agree with the layout of the floats WriteToDatabase sets.
        field.Byte_Offset = 4 * i;
        field.BitFieldOffset = 0;
        field.Size = 4;
        field.SNVT_Type = 0;
        field.Scale2 = 0;
        field.Engg_Units = point.nativeUnit;
        field.FieldDataType = 3;
        field.ObjectID = 0;
        field.AttributeID = kFirstSetpointAttribute + i;
        SetUserAttributeEntryFromDetails(m_context, next, point.name, table, kSetpointNvIndex, field);
    }
    return 1;
}

void Setpoints::WriteReport(platform::CReportWriter& writer) const
{
    // The setpoints are collected first, because the table needs its row count up front and a
    // report without setpoints gets neither title nor banner.
    std::vector<int> shown;
    for (int i = 0; i < kSetpointCount; ++i)
        if (IsReported(i))
            shown.push_back(i);
    if (shown.empty())
        return;
    platform::CReportTable table;
    table.SetSize(int(shown.size()), 3);
    pluginkit::SetColumnHeadings(table, {QStringLiteral("#"), QStringLiteral("Setpoint Name"),
                                         QStringLiteral("Value"), QStringLiteral("Engg Unit")});
    for (int r = 0; r < int(shown.size()); ++r) {
        const int i = shown[std::size_t(r)];
        const SetpointRecord& point = m_points[std::size_t(i)];
        QString unit = NameOfCode(point.displayUnit);
        // A unit that is just a percent sign is doubled, the printf spelling of a literal one.
        if (unit == QLatin1String("%"))
            unit = QStringLiteral("%%");
        // Rows are filled from 1 on without gaps, while the first column keeps the setpoint's own
        // number: if only indexes 0 and 4 are shown, rows 1 and 2 carry the numbers 1 and 5.
        QStringList& row = table.GetRow(r + 1);
        row[0] = QString::asprintf("%d", i + 1);
        row[1] = point.name;
        // %g drops trailing zeros and keeps six significant digits, so "21.50" is printed as 21.5
        // and "1234567" as 1.23457e+06.
        row[2] = QString::asprintf("%g", SetpointNumber(point.value));
        row[3] = unit;
    }
    writer.WriteTitle(QStringLiteral("VN36C Setpoints"), 70);
    writer.WriteTable(table, -1, 0);
    writer.WriteBanner(QStringLiteral("End VN36C Setpoints"), 70);
}

} // namespace vn36c
