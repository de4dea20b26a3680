/*
 * Moves the eight output records between the configuration image, the user attribute table, the
 * point index tables and the report, and keeps the floating motors' marks in step with the
 * records' kinds. A read takes the kinds first, because unit conversion and the marks both depend
 * on them. A kind change releases the old index point before it claims the new one, so a declined
 * release can still be rolled back. Times are held in tenths of a second and turned into seconds
 * only for edits and the report. A floating motor is two outputs, open and close, that share one
 * index point and one set of speed and sync values.
 */
#include "DigitalOutputs.h"

#include "CAnalogEnggUnits.h"
#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "CImageSet.h"
#include "CIndexData.h"
#include "CPointIndexTables.h"
#include "CReportTable.h"
#include "CReportWriter.h"
#include "CVN36CContext.h"
#include "MessageBox.h"
#include "NameTables.h"
#include "SheetStore.h"
#include "StoreUndo.h"
#include "VN36CStrings.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vn36c {

namespace {

// The name of output n's field (or entry) of that base: "Kind3".
QString Field(const char* base, int n)
{
    return pluginkit::CConfigImage::Indexed(QLatin1String(base), n);
}

const QString kConfig = QStringLiteral("Digital_Output_Config");

// %g drops trailing zeros: 900 tenths print as "90 Secs", 5 as "0.5 Secs".
QString Secs(std::uint16_t tenths)
{
    return QString::asprintf("%g Secs", Seconds(tenths));
}

// A unit code of the other system's pair where it has one; the code itself otherwise.
std::uint8_t PairedUnit(std::uint8_t unit, bool toBritish)
{
    CAnalogEnggUnits units;
    units.SetEnggUnitIndex(unit);
    int code = unit;
    if (toBritish ? units.GetBritishIndex(code) : units.GetMetricIndex(code))
        return std::uint8_t(code);
    // With no counterpart the argument is returned, not code, so nothing the failed lookup may
    // have left in code gets through.
    return unit;
}

int At(FloatKind kind)
{
    return int(kind);
}

} // namespace

QStringList DigitalOutputKinds()
{
    // ReadDigitalOutputSetting also uses this list as the set of kinds it accepts, so a kind
    // dropped from it would read back as unknown.
    return {dokind::Unconfigured, dokind::Digital,     dokind::Pwm,        dokind::Float1Open,
            dokind::Float2Open,   dokind::Float1Close, dokind::Float2Close};
}

bool FloatKindOf(const QString& kind, FloatKind& floatKind)
{
    // Must stay in the order of FloatKind's values, because the position found is cast straight to
    // the enumeration: "Float1 Close" at 2 becomes FloatKind::Float1Close.
    const QString* const names[] = {&dokind::Float1Open, &dokind::Float2Open, &dokind::Float1Close,
                                    &dokind::Float2Close};
    for (int i = 0; i < kFloatKinds; ++i)
        if (kind == *names[i]) {
            floatKind = FloatKind(i);
            return true;
        }
    // floatKind is left as it was, so a caller may read it only after a true result or must
    // initialise it.
    return false;
}

QString FloatKindText(FloatKind kind)
{
    switch (kind) {
    case FloatKind::Float1Open:
        return dokind::Float1Open;
    case FloatKind::Float2Open:
        return dokind::Float2Open;
    case FloatKind::Float1Close:
        return dokind::Float1Close;
    case FloatKind::Float2Close:
        return dokind::Float2Close;
    }
    return {};
}

bool IsFloatKind(const QString& kind)
{
    FloatKind floatKind;
    return FloatKindOf(kind, floatKind);
}

bool IsOpenKind(const QString& kind)
{
    return kind == dokind::Float1Open || kind == dokind::Float2Open;
}

bool IsCloseKind(const QString& kind)
{
    return kind == dokind::Float1Close || kind == dokind::Float2Close;
}

int MotorOf(FloatKind kind)
{
    return kind == FloatKind::Float1Open || kind == FloatKind::Float1Close ? 0 : 1;
}

FloatKind PartnerOf(FloatKind kind)
{
    switch (kind) {
    case FloatKind::Float1Open:
        return FloatKind::Float1Close;
    case FloatKind::Float2Open:
        return FloatKind::Float2Close;
    case FloatKind::Float1Close:
        return FloatKind::Float1Open;
    // Leaves the switch for the shared return below, which gives every path a value.
    case FloatKind::Float2Close:
        break;
    }
    return FloatKind::Float2Open;
}

QString DigitalOutputLabel(int index)
{
    return LoadString(IDS_DO_PREFIX) + QString::number(index + 1);
}

QString DefaultDigitalOutputName(int index)
{
    return Field("Digital_Output_", index + 1);
}

std::uint16_t Tenths(double seconds)
{
    // Rounding instead of truncating keeps a value that came from Seconds on its own tenth, since
    // 0.1 has no exact binary form. The clamp comes before the cast because converting an
    // out-of-range double is undefined: 12.34 s gives 123, 7000 s gives 65535, a negative time
    // gives 0.
    const double tenths = std::round(seconds * 10.0);
    return std::uint16_t(std::clamp(tenths, 0.0, 65535.0));
}

double Seconds(std::uint16_t tenths)
{
    return tenths * 0.1;
}

PwmRanges PwmRangesOf(double zero, double hundred, double period)
{
    // Each edit is bounded by what its neighbours show, which keeps 0 % <= 100 % <= period.
    // Showing 1, 5 and 10 s, the ranges are 0.1 to 5, 1 to 10 and 5 to 6553.5, so they have to be
    // computed again whenever one of the three changes.
    return {{kShortestPulse, hundred}, {zero, period}, {hundred, kLongestPulse}};
}

double RefilledSpeed(std::uint16_t storedTenths)
{
    return storedTenths != 0 ? Seconds(storedTenths) : kDefaultSpeed;
}

double RefilledPeriod(std::uint16_t storedTenths)
{
    return storedTenths != 0 ? Seconds(storedTenths) : kLongestPulse;
}

double RefilledHundred(std::uint16_t storedTenths)
{
    return storedTenths != 0 ? Seconds(storedTenths) : kLongestPulse;
}

double RefilledZero(std::uint16_t storedTenths)
{
    return storedTenths != 0 ? Seconds(storedTenths) : kShortestPulse;
}

double EscapedSpeed(std::uint16_t storedTenths)
{
    // Tests against the 10 s minimum, not just against 0: a stored 50 (5 s) comes back as 90 s,
    // while RefilledSpeed would show the 5 s.
    return Seconds(storedTenths) >= kShortestSpeed ? Seconds(storedTenths) : kDefaultSpeed;
}

double EscapedPeriod(std::uint16_t storedTenths, double hundredShown)
{
    // Never below the 100 % time shown: a stored 50 (5 s) beside 8 s gives 8 s, and a stored 0
    // gives the neighbour's value.
    return std::max(Seconds(storedTenths), hundredShown);
}

double EscapedHundred(std::uint16_t storedTenths, double zeroShown)
{
    return std::max(Seconds(storedTenths), zeroShown);
}

double EscapedZero(std::uint16_t storedTenths, double hundredShown)
{
    const double stored = Seconds(storedTenths);
    // A stored value outside the allowed range is replaced by the minimum, not by the nearer
    // bound: 20 tenths (2 s) beside a 100 % time of 1.5 s gives 0.1 s.
    return stored >= kShortestPulse && stored <= hundredShown ? stored : kShortestPulse;
}

DigitalOutputs::DigitalOutputs(CVN36CContext& context) : m_context(context)
{
    for (int i = 0; i < kDigitalOutputCount; ++i)
        m_outputs[std::size_t(i)].name = DefaultDigitalOutputName(i);
}

bool DigitalOutputs::IsMetric() const
{
    return m_context.IsMetric() != 0;
}

int DigitalOutputs::ReadFromDatabase(pluginkit::CImageSet& images)
{
    // The order matters: ReadUserAttributes looks at each output's kind to decide on unit
    // conversion, and MarkFloatKinds builds the marks from the kinds.
    ReadConfiguration(images);
    ReadUserAttributes();
    MarkFloatKinds();
    return 1;
}

std::optional<DigitalOutputSetting> ReadDigitalOutputSetting(const pluginkit::CConfigImage& config, int n)
{
    QString kind = config.BitsEnumName(Field("Kind", n));
    // The stored "Boolean" becomes the list's "Digital". A stored "Digital" is emptied, and since
    // the empty text is not in the kind list the whole setting is then rejected.
    if (kind == dokind::StoredDigital)
        kind = dokind::Digital;
    else if (kind == dokind::Digital)
        kind.clear(); // shown so, never stored so
    const QString state = config.BitsEnumName(Field("State", n));
    // The sync of a pulse-width output is not looked at, so an unknown name there cannot make the
    // output unknown.
    const QString sync = kind == dokind::Pwm ? QString() : config.BitsEnumName(Field("Sync_Kind", n));
    const bool known = DigitalOutputKinds().contains(kind) && (state == kEnergizedOn || state == kEnergizedOff) &&
                       (kind == dokind::Pwm || sync == kSyncClose || sync == kSyncOpen || sync == kSyncNone);
    if (!known)
        return std::nullopt;
    return DigitalOutputSetting{kind, state, sync};
}

void DigitalOutputs::ReadConfiguration(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& config = images.Image(kConfig);
    for (int i = 0; i < kDigitalOutputCount; ++i) {
        const int n = i + 1;
        DigitalOutputRecord& output = m_outputs[std::size_t(i)];
        const std::optional<DigitalOutputSetting> setting = ReadDigitalOutputSetting(config, n);
        if (!setting) {
            platform::MessageBox(LoadString(IDS_DO_UNKNOWN_KIND).arg(DigitalOutputLabel(i)),
                                 platform::MB_OK | platform::MB_ICONWARNING);
            // A record a save can store again as it is.
            const QString name = output.name;
            // Assigning a fresh record would wipe the name, which must survive in case
            // ReadUserAttributes finds no project database and leaves names alone.
            output = DigitalOutputRecord{};
            output.name = name;
            output.sync = kSyncClose;
            continue;
        }
        output.kind = setting->kind;
        output.state = setting->state;
        // The word PW_At_Zero has two meanings: 900 is a 90 s motor speed under any kind but PWM,
        // and a 90 s pulse at 0 % under PWM. The branch here and the one in WriteConfiguration
        // must therefore test the same kind. The fields the kind does not use get fixed starting
        // values, so an output later switched to the other use has something to show.
        if (setting->kind != dokind::Pwm) {
            output.pwAtZero = kUnreadShortestPulse;
            output.pwAtHundred = kUnreadLongestPulse;
            output.pwPeriod = kUnreadLongestPulse;
            output.motorSpeed = config.Word(Field("PW_At_Zero", n));
            output.sync = setting->sync;
        } else {
            output.pwAtZero = config.Word(Field("PW_At_Zero", n));
            output.pwAtHundred = config.Word(Field("PW_At_Hund", n));
            output.pwPeriod = config.Word(Field("PW_Period", n));
            output.motorSpeed = kUnreadSpeed;
            output.sync.clear();
        }
    }
}

void DigitalOutputs::ReadUserAttributes()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    // Without a project database the names and units stay as they are.
    if (!db)
        return;
    nametables::UserAttributeTable table(*db, m_context.m_CurrentController);
    for (int i = 0; i < kDigitalOutputCount; ++i) {
        DigitalOutputRecord& output = m_outputs[std::size_t(i)];
        // Starts at the record's own default, which stands if the table sets nothing.
        std::uint8_t unit = 95;
        table.Unit(DigitalOutputEntry(i), unit);
        // Table codes are metric. They are converted for a British host, except for a digital
        // output, whose code passes through unchanged; WriteUserAttributes converts back under the
        // same condition.
        output.unit = output.kind != dokind::Digital && !IsMetric() ? PairedUnit(unit, true) : unit;
        QString name;
        table.Name(DigitalOutputEntry(i), name);
        // A name of blanks counts as none, but any other name is kept with its outer spaces.
        output.name = name.trimmed().isEmpty() ? DefaultDigitalOutputName(i) : name;
    }
}

int DigitalOutputs::WriteToDatabase(pluginkit::CImageSet& images)
{
    WriteConfiguration(images);
    // WriteConfiguration has already run at this point. A refused store returns before the
    // data-written flag is set.
    if (!WriteUserAttributes())
        return 0;
    m_context.SetDataWritten(1);
    return 1;
}

void DigitalOutputs::WriteConfiguration(pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& config = images.Image(kConfig);
    for (int i = 0; i < kDigitalOutputCount; ++i) {
        const int n = i + 1;
        const DigitalOutputRecord& output = m_outputs[std::size_t(i)];
        // Reverses the renaming in ReadDigitalOutputSetting, which would reject a stored
        // "Digital".
        config.SetBitsEnumName(Field("Kind", n), output.kind == dokind::Digital ? dokind::StoredDigital : output.kind);
        config.SetBitsEnumName(Field("State", n), output.state);
        if (output.kind != dokind::Pwm) {
            // The speed goes into the word a pulse-width output uses for its 0 % time. PW_At_Hund
            // and PW_Period are not written here, just as Sync_Kind is not written for a PWM
            // output.
            config.SetWord(Field("PW_At_Zero", n), output.motorSpeed);
            // An output read as PWM holds no sync: it is stored as a floating output starts.
            config.SetBitsEnumName(Field("Sync_Kind", n), output.sync.isEmpty() ? kSyncClose : output.sync);
        } else {
            config.SetWord(Field("PW_At_Hund", n), output.pwAtHundred);
            config.SetWord(Field("PW_At_Zero", n), output.pwAtZero);
            config.SetWord(Field("PW_Period", n), output.pwPeriod);
        }
    }
    pluginkit::TakeMark(m_bConfigChanged);
    pluginkit::TakeMark(m_bNamesChanged);
}

bool DigitalOutputs::WriteUserAttributes()
{
    return StoreUserAttributes(m_context.m_CurrentController, LoadString(IDS_STORING_DO_NAMES),
                               [this](nametables::UserAttributeTable& table) {
                                   for (int i = 0; i < kDigitalOutputCount; ++i) {
                                       const DigitalOutputRecord& output = m_outputs[std::size_t(i)];
                                       // Skipping keeps the stored entry, so the name or unit held
                                       // in an unconfigured record is not saved.
                                       if (output.kind == dokind::Unconfigured)
                                           continue;
                                       const bool convert = output.kind != dokind::Digital && !IsMetric();
                                       // The first entry refused ends the loop, and the outputs
                                       // after it are not tried.
                                       if (!table.SetName(DigitalOutputEntry(i), output.name) ||
                                           !table.SetUnit(DigitalOutputEntry(i),
                                                          convert ? PairedUnit(output.unit, false) : output.unit))
                                           return false;
                                   }
                                   return true;
                               });
}

void DigitalOutputs::RegisterPoints()
{
    CIndexData analog(m_context, table::AnalogOutputs);
    CIndexData digital(m_context, table::DigitalOutputs);
    for (int i = 0; i < kDigitalOutputCount; ++i) {
        DigitalOutputRecord& output = m_outputs[std::size_t(i)];
        FloatKind floatKind;
        // Only the open output registers the motor's point, under the motor's number rather than
        // its own: output 5 as "Float2 Open" gives point 1. Its close output adds no floating
        // point.
        if (FloatKindOf(output.kind, floatKind) && IsOpenKind(output.kind))
            analog.SetPoint(category::FloatingOutputs, MotorOf(floatKind), &output.name, 1, &output.unit, nullptr);
        // Every output is entered in both the digital and the PWM category under its own index,
        // with a 1 in at most one of them.
        digital.SetPoint(category::DigitalOutputs, i, &output.name, output.kind == dokind::Digital ? 1 : 0,
                         &output.unit, nullptr);
        analog.SetPoint(category::PwmOutputs, i, &output.name, output.kind == dokind::Pwm ? 1 : 0, &output.unit,
                        nullptr);
    }
}

void DigitalOutputs::MarkFloatKinds()
{
    // Only the marks are cleared, so a holder means something only while its mark is set. If two
    // outputs have the same float kind, the higher index becomes the holder.
    m_inUse.fill(false);
    for (int i = 0; i < kDigitalOutputCount; ++i) {
        FloatKind floatKind;
        if (FloatKindOf(m_outputs[std::size_t(i)].kind, floatKind)) {
            m_inUse[std::size_t(At(floatKind))] = true;
            m_holder[std::size_t(At(floatKind))] = i;
        }
    }
}

bool DigitalOutputs::ChangeOutputKind(int index, const QString& kind)
{
    if (index < 0 || index >= kDigitalOutputCount)
        return false;
    DigitalOutputRecord& output = m_outputs[std::size_t(index)];
    const QString old = output.kind;
    // Choosing the same kind again succeeds without touching points, marks or the change flag.
    if (old == kind)
        return true;
    // Kept for a declined release, because marks are changed before the user is asked.
    const std::array<bool, kFloatKinds> marksBefore = m_inUse;
    output.kind = kind;
    CIndexData analog(m_context, table::AnalogOutputs);
    CIndexData digital(m_context, table::DigitalOutputs);
    FloatKind newFloat = FloatKind::Float1Open, oldFloat = FloatKind::Float1Open;
    const bool toFloat = FloatKindOf(kind, newFloat);
    const bool fromFloat = FloatKindOf(old, oldFloat);
    auto inUse = [this](FloatKind k) -> bool& { return m_inUse[std::size_t(At(k))]; };

    // An open output gives the motor's point its name first, still unconfigured; the point becomes
    // configured further down, once the close output is there too.
    if (toFloat && IsOpenKind(kind)) {
        inUse(newFloat) = true;
        analog.SetPoint(category::FloatingOutputs, MotorOf(newFloat), &output.name, 0, nullptr, nullptr);
    }

    int released = status::Success;
    if (old == dokind::Digital)
        released = digital.SetConfigured(category::DigitalOutputs, index, 0, 1);
    else if (old == dokind::Pwm)
        released = analog.SetConfigured(category::PwmOutputs, index, 0, 1);
    else if (fromFloat) {
        // The motor's point needs both halves, so losing either one releases it. With output 5
        // "Float1 Open" and output 6 "Float1 Close", making output 6 digital clears the close
        // mark, finds the open mark set and releases point 0. Without a partner there is nothing
        // to release and the result stays Success.
        inUse(oldFloat) = false;
        if (inUse(PartnerOf(oldFloat)))
            released = analog.SetConfigured(category::FloatingOutputs, MotorOf(oldFloat), 0, 1);
    }
    // Only the marks and the kind need restoring: the holders and the change flag are not touched
    // until the release has been accepted.
    if (released == status::Declined) {
        m_inUse = marksBefore;
        output.kind = old;
        return false;
    }

    if (kind == dokind::Digital)
        digital.SetConfigured(category::DigitalOutputs, index, 1, 1);
    else if (kind == dokind::Pwm)
        analog.SetConfigured(category::PwmOutputs, index, 1, 1);
    else if (toFloat) {
        // Set after the release on purpose. Marked earlier, an output going from "Float1 Open" to
        // "Float1 Close" would be taken for its own partner in the test above.
        if (IsCloseKind(kind))
            inUse(newFloat) = true;
        // Whichever half arrives second configures the point, so open and close can be assigned in
        // either order.
        if (inUse(PartnerOf(newFloat)))
            analog.SetConfigured(category::FloatingOutputs, MotorOf(newFloat), 1, 1);
        m_holder[std::size_t(At(newFloat))] = index;
    }
    m_bConfigChanged = true;
    return true;
}

bool DigitalOutputs::IsFloatPairingValid() const
{
    // Judges by the marks, not the records, so code that sets a kind without ChangeOutputKind must
    // call MarkFloatKinds first.
    auto inUse = [this](FloatKind k) { return m_inUse[std::size_t(At(k))]; };
    return inUse(FloatKind::Float1Open) == inUse(FloatKind::Float1Close) &&
           inUse(FloatKind::Float2Open) == inUse(FloatKind::Float2Close);
}

void DigitalOutputs::FloatSettingsOf(int index, std::uint16_t& speedTenths, QString& sync) const
{
    // An index out of range is moved to the nearest output (-1 reads output 0, 8 reads output 7),
    // whereas SetMotorSettings ignores such an index.
    const DigitalOutputRecord& output = m_outputs[std::size_t(std::clamp(index, 0, kDigitalOutputCount - 1))];
    FloatKind floatKind;
    if (FloatKindOf(output.kind, floatKind) && IsCloseKind(output.kind)) {
        const FloatKind open = PartnerOf(floatKind);
        // The mark has to be checked before the holder is used, since a holder may be left over
        // from an earlier kind.
        if (m_inUse[std::size_t(At(open))]) {
            const DigitalOutputRecord& holder = m_outputs[std::size_t(m_holder[std::size_t(At(open))])];
            speedTenths = holder.motorSpeed;
            sync = holder.sync;
        } else {
            speedTenths = Tenths(kDefaultSpeed);
            sync = kSyncClose;
        }
        return;
    }
    speedTenths = output.motorSpeed;
    sync = output.sync;
}

void DigitalOutputs::SetMotorSettings(int index, std::uint16_t speedTenths, const QString& sync)
{
    if (index < 0 || index >= kDigitalOutputCount)
        return;
    DigitalOutputRecord& output = m_outputs[std::size_t(index)];
    // Stored whatever the kind is; only an open output passes the values on.
    output.motorSpeed = speedTenths;
    output.sync = sync;
    FloatKind floatKind;
    if (!FloatKindOf(output.kind, floatKind) || !IsOpenKind(output.kind))
        return;
    const FloatKind close = PartnerOf(floatKind);
    // WriteConfiguration stores each output's own speed and sync, so the close record needs its
    // own copy to agree with the open one.
    if (m_inUse[std::size_t(At(close))]) {
        DigitalOutputRecord& holder = m_outputs[std::size_t(m_holder[std::size_t(At(close))])];
        holder.motorSpeed = speedTenths;
        holder.sync = sync;
    }
}

int DigitalOutputs::FindOutputByName(const QString& name) const
{
    // The kind is not considered, so an unconfigured output can match, and of two outputs with the
    // same name the lower index wins.
    for (int i = 0; i < kDigitalOutputCount; ++i)
        if (m_outputs[std::size_t(i)].name.compare(name, Qt::CaseSensitive) == 0)
            return i;
    return -1;
}

void DigitalOutputs::WriteReport(platform::CReportWriter& writer) const
{
    // Maps table columns to outputs, since unconfigured ones get no column: with outputs 1 and 4
    // configured it holds 0 and 3, and output 4 fills column 2.
    std::vector<int> shown;
    QStringList columns;
    for (int i = 0; i < kDigitalOutputCount; ++i)
        if (m_outputs[std::size_t(i)].kind != dokind::Unconfigured) {
            shown.push_back(i);
            columns << QString::asprintf("DIGITAL_OUTPUT_%d", i + 1);
        }
    // With no configured output the section is left out entirely, title and end banner included.
    if (shown.empty())
        return;
    platform::CReportTable table;
    // The 8 has to match the number of row headings below and the row numbers used in the loop.
    table.SetSize(8, int(shown.size()));
    table.SetColumnHeadings(columns);
    table.SetRowHeadings({"Name", "Kind", "State", "Motor Speed", "0 Percent", "100 Percent", "Period",
                          "Position Startup Sync."});
    for (int c = 0; c < int(shown.size()); ++c) {
        const DigitalOutputRecord& output = m_outputs[std::size_t(shown[std::size_t(c)])];
        const int column = c + 1;
        const bool floating = IsFloatKind(output.kind);
        table.GetRow(1)[column] = output.name;
        table.GetRow(2)[column] = output.kind;
        // Cells that do not apply stay unset: a floating output has no state but a speed and sync,
        // a PWM output has the three times, and a digital output has just name, kind and state.
        if (!floating)
            table.GetRow(3)[column] = output.state;
        if (floating) {
            table.GetRow(4)[column] = Secs(output.motorSpeed);
            table.GetRow(8)[column] = output.sync;
        }
        if (output.kind == dokind::Pwm) {
            table.GetRow(5)[column] = Secs(output.pwAtZero);
            table.GetRow(6)[column] = Secs(output.pwAtHundred);
            table.GetRow(7)[column] = Secs(output.pwPeriod);
        }
    }
    writer.WriteTitle(QStringLiteral("VN36C Digital Outputs"), 70);
    writer.WriteTable(table, -1, 0);
    writer.WriteBanner(QStringLiteral("End VN36C Digital Outputs"), 70);
}

} // namespace vn36c
