/*
 * Keeps the controller's digital inputs in one array of records, loaded from three places: the
 * user attribute table, the configuration image and the project's names record. Reading runs in
 * that order because the last step picks a display unit from what the first two left behind. Edits
 * from a screen change only the array; WriteToDatabase carries it back to the image and the names
 * record, while WriteUserAttributeNames fills the attribute table separately. The validity check
 * is shared by reading, which resets a bad input, and writing, which refuses the lot. The report
 * prints from the same array and leaves out unconfigured inputs.
 */
#include "DigitalInputs.h"

#include "AttributeEntries.h"
#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "CDigitalEnggUnits.h"
#include "CImageSet.h"
#include "CIndexData.h"
#include "CPointIndexTables.h"
#include "CReportTable.h"
#include "CReportWriter.h"
#include "CVN36CContext.h"
#include "ExtensionLists.h"
#include "MessageBox.h"
#include "VN36C.h"
#include "VN36CStrings.h"

#include <QStringList>

#include <vector>

namespace vn36c {

namespace {

const QString kConfig = QStringLiteral("Digital_Input_Config");
// Contacts all share the one sensor index. Counters take consecutive indexes from the first
// counter's, so the second one in use gets 185.
constexpr int kSensorNv = 34;
constexpr int kFirstCounterNv = 184;
constexpr int kCascadeNv = 290;

// The name of input n's field (or entry) of that base: "Kind3".
QString Field(const char* base, int n)
{
    return pluginkit::CConfigImage::Indexed(QLatin1String(base), n);
}

// The display unit a kind fixes; the contacts' is the user's.
std::uint8_t FixedDisplayUnit(short kind)
{
    return kind == dikind::PulseMeter ? kKilowattCode : kNoUnitCode;
}

// Resets just the four fields that ReadDigitalInputFields loads. The names and both units stay as
// they are, so a reset input can still be recognised by its name.
void ResetToDefaults(DigitalInputRecord& input)
{
    input.kind = dikind::Unconfigured;
    input.state = 0;
    input.type = ditype::Plain;
    input.kwScaleFactor = kDefaultScaleFactor;
}

} // namespace

// Both ends of the scale factor range are allowed. A NaN fails the comparisons and so counts as
// invalid. The factor is checked for every kind, not just for pulse meters.
bool IsValidDigitalInput(const DigitalInputRecord& input)
{
    return dikind::IsKnown(input.kind) && (input.state == 0 || input.state == 1) &&
           (input.type == ditype::Plain || input.type == ditype::Occupancy) && input.kwScaleFactor >= 0 &&
           input.kwScaleFactor <= kMaxScaleFactor;
}

// State is folded to 0 or 1 here, but kind, type and scale factor are taken as stored, so the
// caller has to pass the result through IsValidDigitalInput before relying on it.
void ReadDigitalInputFields(const pluginkit::CConfigImage& config, int n, DigitalInputRecord& input)
{
    input.state = config.Bits(Field("State", n)) != 0 ? 1 : 0;
    input.kwScaleFactor = config.Float(Field("KwScaleFactor", n));
    input.type = config.Bits(Field("Type", n));
    input.kind = config.Bits(Field("Kind", n));
}

// A kind outside the list gives an empty text.
QString DigitalInputKindText(short kind)
{
    switch (kind) {
    case dikind::Unconfigured: return QStringLiteral("Unconfigured");
    case dikind::Maintained: return QStringLiteral("Maintained");
    case dikind::Momentary: return QStringLiteral("Momentary");
    case dikind::CounterSlow: return QStringLiteral("Counter Slow");
    case dikind::CounterFast: return QStringLiteral("Counter Fast");
    case dikind::PulseMeter: return QStringLiteral("Pulse Meter");
    default: return {};
    }
}

// Indexes run from 0 and labels from 1: index 0 is "DI_1".
QString DigitalInputLabel(int index)
{
    return QString::asprintf("DI_%d", index + 1);
}

QString DefaultDigitalInputName(int index)
{
    return Field("Digital_Input_", index + 1);
}

// The names are set before any reading, so an input has one even when there is no database to read
// from.
DigitalInputs::DigitalInputs(CVN36CContext& context) : m_context(context)
{
    for (int i = 0; i < kDigitalInputCount; ++i)
        m_inputs[std::size_t(i)].name = DefaultDigitalInputName(i);
}

// The order matters: ReadRecord falls back on the attribute unit from the first step and on the
// kind from the second. The result is 1 even when an input had to be reset or no database was
// there.
int DigitalInputs::ReadFromDatabase(pluginkit::CImageSet& images)
{
    ReadUserAttributes();
    ReadConfiguration(images);
    ReadRecord();
    return 1;
}

// Without a database the names and attribute units keep their earlier values. A missing entry or a
// blank name gives the default name.
void DigitalInputs::ReadUserAttributes()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return;
    nametables::UserAttributeTable table(*db, m_context.m_CurrentController);
    for (int i = 0; i < kDigitalInputCount; ++i) {
        DigitalInputRecord& input = m_inputs[std::size_t(i)];
        const std::optional<AttributeEntry> entry = table.Entry(DigitalInputEntry(i));
        const QString name = entry ? entry->name.trimmed() : QString();
        input.name = name.isEmpty() ? DefaultDigitalInputName(i) : name;
        // An entry that names no NV was never written (a new controller's table is zeros): no unit.
        input.attributeUnit = entry && entry->nvIndex != 0 ? entry->unit : kNoUnitCode;
    }
}

void DigitalInputs::ReadConfiguration(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& config = images.Image(kConfig);
    for (int i = 0; i < kDigitalInputCount; ++i) {
        const int n = i + 1;
        // Works on a copy of the record, so the name and units already read survive when the four
        // configuration fields are replaced.
        DigitalInputRecord read = m_inputs[std::size_t(i)];
        ReadDigitalInputFields(config, n, read);
        if (!IsValidDigitalInput(read)) {
            // One bad input no longer keeps the whole screen shut: it starts again unconfigured.
            platform::MessageBox(LoadString(IDS_DI_INVALID_CONFIG).arg(DigitalInputLabel(i)),
                                 platform::MB_OK | platform::MB_ICONWARNING);
            // The reset reaches only the array. The image keeps the bad values until
            // WriteToDatabase runs.
            ResetToDefaults(read);
        }
        m_inputs[std::size_t(i)] = read;
    }
}

// The record's name is kept apart in recordName and does not replace the input's name until
// TakeRecordNames is called. It is cleared first, so an input without an item does not keep one
// from an earlier read.
void DigitalInputs::ReadRecord()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return;
    const extlists::ExtensionList record =
        extlists::ExtensionList::Read(*db, m_context.m_CurrentController, models::vn36c::record::DigitalInputNames,
                                      kDigitalInputCount, extlists::ReadMode::ItemByItem);
    for (int i = 0; i < kDigitalInputCount; ++i) {
        DigitalInputRecord& input = m_inputs[std::size_t(i)];
        input.recordName.clear();
        const std::optional<extlists::StateItem> item = record.Has(i) ? record.State(i) : std::nullopt;
        if (item) {
            input.recordName = item->name;
            input.displayUnit = std::uint8_t(item->code);
        } else if (dikind::IsContact(input.kind) || !record.Stored()) {
            // No record, or none for this input: a contact shows the unit of its attribute entry.
            input.displayUnit = input.attributeUnit;
        } else {
            // Reached only when a record is stored but has no usable item for an input that is not
            // a contact: a pulse meter then gets the kilowatt code, other kinds no unit.
            input.displayUnit = FixedDisplayUnit(input.kind);
        }
    }
}

// Returns an index from 0, or -1 when all inputs are valid, so callers must test for >= 0; a
// result of 0 means the first input is bad.
int DigitalInputs::FirstInvalidInput() const
{
    for (int i = 0; i < kDigitalInputCount; ++i)
        if (!IsValidDigitalInput(m_inputs[std::size_t(i)]))
            return i;
    return -1;
}

int DigitalInputs::WriteToDatabase(pluginkit::CImageSet& images)
{
    // All inputs are checked before the first field is set, so a refused write leaves the image
    // untouched.
    if (FirstInvalidInput() >= 0)
        return 0;
    pluginkit::CConfigImage& config = images.Image(kConfig);
    for (int i = 0; i < kDigitalInputCount; ++i) {
        const int n = i + 1;
        const DigitalInputRecord& input = m_inputs[std::size_t(i)];
        config.SetBits(Field("State", n), input.state != 0 ? 1 : 0);
        config.SetFloat(Field("KwScaleFactor", n), input.kwScaleFactor);
        config.SetBits(Field("Type", n), input.type);
        config.SetBits(Field("Kind", n), input.kind);
    }
    m_context.SetDataWritten(1);
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    // With no database the image alone is updated, and that counts as success. A 0 from the Store
    // below comes after the image was changed and the data marked as written.
    if (!db)
        return 1;
    extlists::ExtensionList record(*db, m_context.m_CurrentController, models::vn36c::record::DigitalInputNames,
                                   kDigitalInputCount);
    for (int i = 0; i < kDigitalInputCount; ++i) {
        const DigitalInputRecord& input = m_inputs[std::size_t(i)];
        // A ':' would split the record's list.
        record.SetItem(i, extlists::StateItem{QString(input.name).remove(QLatin1Char(':')), input.displayUnit}.Text());
    }
    return record.Store() ? 1 : 0;
}

// Needs ReadRecord to have run. Inputs whose record name is empty keep the name they have.
void DigitalInputs::TakeRecordNames()
{
    for (DigitalInputRecord& input : m_inputs)
        if (!input.recordName.isEmpty())
            input.name = input.recordName;
}

int DigitalInputs::CounterCount() const
{
    int count = 0;
    for (const DigitalInputRecord& input : m_inputs)
        count += dikind::IsCounter(input.kind) ? 1 : 0;
    return count;
}

int DigitalInputs::PulseMeterCount() const
{
    int count = 0;
    for (const DigitalInputRecord& input : m_inputs)
        count += input.kind == dikind::PulseMeter ? 1 : 0;
    return count;
}

// Counts by type alone, whatever the kind of the input.
int DigitalInputs::OccupancyCount() const
{
    int count = 0;
    for (const DigitalInputRecord& input : m_inputs)
        count += input.type == ditype::Occupancy ? 1 : 0;
    return count;
}

// An input that is already a counter is still offered the kind when the limit is reached;
// otherwise its own current choice would vanish from the list. The two methods below follow the
// same rule. The index must be in range, as it is not checked.
bool DigitalInputs::OffersCounters(int index) const
{
    return CounterCount() < kMaxCounters || dikind::IsCounter(m_inputs[std::size_t(index)].kind);
}

bool DigitalInputs::OffersPulseMeter(int index) const
{
    return PulseMeterCount() < kMaxPulseMeters || m_inputs[std::size_t(index)].kind == dikind::PulseMeter;
}

bool DigitalInputs::OffersOccupancy(int index) const
{
    return OccupancyCount() < kMaxOccupancySensors || m_inputs[std::size_t(index)].type == ditype::Occupancy;
}

void DigitalInputs::StoreInput(int index, const DigitalInputShown& shown)
{
    if (index < 0 || index >= kDigitalInputCount)
        return;
    DigitalInputRecord& input = m_inputs[std::size_t(index)];
    // Kept before the kind is overwritten, because the reset below depends on whether the input
    // was configured until now.
    const short before = input.kind;
    input.kind = shown.kind;
    if (dikind::IsContact(shown.kind))
        input.displayUnit = shown.unitCode >= 0 ? std::uint8_t(shown.unitCode) : kOffOnCode;
    else
        input.displayUnit = FixedDisplayUnit(shown.kind);
    if (shown.kind == dikind::Unconfigured) {
        // Made unconfigured it starts from the defaults; one shown as it was keeps what it holds.
        if (before != dikind::Unconfigured)
            ResetToDefaults(input);
    } else {
        input.state = shown.state != 0 ? 1 : 0;
        // A pulse meter is forced back to the plain type, so it does not use up one of the
        // occupancy places.
        input.type = shown.kind == dikind::PulseMeter ? ditype::Plain : shown.type;
        // Other kinds leave the stored factor alone, so it survives a change from pulse meter to
        // contact. A change to unconfigured puts it back to the default.
        if (shown.kind == dikind::PulseMeter)
            input.kwScaleFactor = shown.kwScaleFactor;
    }
    m_bConfigChanged = true;
}

// Only asks the point table to accept the change; the record itself is changed by StoreInput.
// False means the table declined. No change, or an index out of range, counts as accepted.
bool DigitalInputs::ChangeKind(int index, short before, short after)
{
    if (before == after || index < 0 || index >= kDigitalInputCount)
        return true;
    CIndexData digital(m_context, table::DigitalPoints);
    return digital.SetConfigured(category::DigitalInputs, index, after != dikind::Unconfigured ? 1 : 0, 1) !=
           status::Declined;
}

void DigitalInputs::RegisterPoints()
{
    CIndexData digital(m_context, table::DigitalPoints);
    for (int i = 0; i < kDigitalInputCount; ++i) {
        DigitalInputRecord& input = m_inputs[std::size_t(i)];
        // The attribute unit is registered here, not the display unit that the screen and report
        // use.
        digital.SetPoint(category::DigitalInputs, i, &input.name, input.kind != dikind::Unconfigured ? 1 : 0,
                         &input.attributeUnit, nullptr);
    }
}

// The caller's running position moves on by one for every input, configured or not, so the entries
// that follow keep their places. Counters are numbered by order of appearance: if inputs 2 and 5
// are counters, they get nvoCounter_0 with Counter_Out1 at 184 and nvoCounter_1 with Counter_Out2
// at 185.
int DigitalInputs::WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) const
{
    int counters = 0;
    int meters = 0;
    for (int i = 0; i < kDigitalInputCount; ++i, ++next) {
        const DigitalInputRecord& input = m_inputs[std::size_t(i)];
        const int n = i + 1;
        if (dikind::IsContact(input.kind)) {
            // Unlike counters, a contact is numbered by its position: the fifth input is on_off[5]
            // whatever the others are.
            SetUserAttributeEntry(m_context, next, input.name, table, QStringLiteral("nvoDISensor"),
                                  QString::asprintf("on_off[%d]", n), kOffOnCode, kSensorNv, input.kind);
        } else if (dikind::IsCounter(input.kind) && counters < kMaxCounters) {
            SetUserAttributeEntry(m_context, next, input.name, table, QString::asprintf("nvoCounter_%d", counters),
                                  QString::asprintf("Counter_Out%d", counters + 1), kNoUnitCode,
                                  kFirstCounterNv + counters, input.kind);
            ++counters;
        } else if (input.kind == dikind::PulseMeter && meters < kMaxPulseMeters) {
            SetUserAttributeEntry(m_context, next, input.name, table, QStringLiteral("nvoCascadeOut"),
                                  QStringLiteral("PowerOut"), kKilowattCode, kCascadeNv, input.kind);
            ++meters;
        } else if (input.kind != dikind::Unconfigured) {
            // A third counter or meter an older project holds has no NV of its own: only its name.
            ClearUserAttributeEntry(next, table, 0);
            table.SetName(next, input.name);
        } else {
            ClearUserAttributeEntry(next, table, 1);
        }
    }
    return 1;
}

void DigitalInputs::WriteReport(platform::CReportWriter& writer) const
{
    // Maps report columns to input indexes. With only inputs 1 and 4 configured it holds 0 and 3,
    // and the second column prints m_inputs[3] under DIGITAL_INPUT_4.
    std::vector<int> shown;
    QStringList columns;
    for (int i = 0; i < kDigitalInputCount; ++i)
        if (m_inputs[std::size_t(i)].kind != dikind::Unconfigured) {
            shown.push_back(i);
            columns << QString::asprintf("DIGITAL_INPUT_%d", i + 1);
        }
    // With nothing configured not even the title or the closing banner is written.
    if (shown.empty())
        return;
    platform::CReportTable table;
    table.SetSize(6, int(shown.size()));
    table.SetColumnHeadings(columns);
    table.SetRowHeadings({"Name", "Kind", "Engineering Unit", "State", "Type", "ScaleFactor"});
    for (int c = 0; c < int(shown.size()); ++c) {
        const DigitalInputRecord& input = m_inputs[std::size_t(shown[std::size_t(c)])];
        QString unit;
        if (dikind::IsContact(input.kind))
            CDigitalEnggUnits().GetString(input.displayUnit, unit);
        else if (dikind::IsCounter(input.kind))
            unit = LoadString(IDS_NOT_ASSIGNED);
        else
            unit = QStringLiteral("kW");
        // The order must match the row headings above, and the number of texts must match the
        // table's six rows and the loop below.
        const QString texts[] = {
            input.name,
            DigitalInputKindText(input.kind),
            unit,
            input.state == 0 ? QStringLiteral("Normally Open") : QStringLiteral("Normally Closed"),
            input.type == ditype::Occupancy ? QStringLiteral("Sensor Occupancy") : QStringLiteral("Unconfigured"),
            input.kind == dikind::PulseMeter ? QString::asprintf("%g KW Hr/Pulse", double(input.kwScaleFactor))
                                             : QString(),
        };
        for (int r = 0; r < 6; ++r)
            table.GetRow(r + 1)[c + 1] = texts[r];
    }
    writer.WriteTitle(QStringLiteral("VN36C Digital Inputs"), 70);
    writer.WriteTable(table, -1, 0);
    writer.WriteBanner(QStringLiteral("End VN36C Digital Inputs"), 70);
}

} // namespace vn36c
