/*
 * Moves the start/stop loops between the project's images and the records in m_loops, and offers
 * those records to the point tables, the attribute table and the report. A read fills names,
 * parameters and configurations, then resets point indexes that the tables do not know; a write
 * repeats that check before it stores them. Outputs 9 to 32 lie on remote modules and have two
 * numberings: the records hold the output's own place on the module, the file holds the command
 * that the module's select value names. ConvertRemoteOutputIndex translates between the two on the
 * way in and out.
 */
#include "StartStopLoops.h"

#include "AttributeEntries.h"
#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "CImageSet.h"
#include "CIndexData.h"
#include "CPointIndexTables.h"
#include "CReportTable.h"
#include "CReportWriter.h"
#include "ControllerModels.h"
#include "CRoleNameTable.h"
#include "CVN36CContext.h"
#include "MessageBox.h"
#include "VN36C.h"

#include <QStringList>

#include <optional>
#include <vector>

namespace vn36c {

namespace {

const QString kObjectNames = QStringLiteral("Object_Name_Table");
const QString kParameters = QStringLiteral("Start_Stop_Parameters");
constexpr int kObjectTableStartStopGroup = 2;
constexpr int kManualValueUnit = 251;
constexpr int kFirstManualValueNv = 195;
// The range 9 to 32 covers three modules of eight outputs: 9-16, 17-24 and 25-32.
// ConvertRemoteOutputIndex relies on this division.
constexpr std::uint16_t kFirstModuleOutput = 9;
constexpr std::uint16_t kLastModuleOutput = 32;

QString Field(const char* base, int n)
{
    return pluginkit::CConfigImage::Indexed(QLatin1String(base), n);
}

QString ConfigName(int n)
{
    return models::vn36c::LoopConfiguration(models::Loop::StartStop, n);
}

// Loop index's field in "Object_Name_Table".
QString NameField(int index)
{
    return nametables::LoopNameField(ctype::VN36C, nametables::Loop::StartStop, index + 1);
}

bool IsModuleOutput(std::uint16_t index)
{
    return index >= kFirstModuleOutput && index <= kLastModuleOutput;
}

// The command a module's output select value names: its low three bits, 0 counted as 8.
int CommandOf(int select)
{
    // Values 1 to 8 stand for themselves, and higher ones repeat in steps of eight: 13 gives 5,
    // and 16 gives 8.
    const int low = select & 7;
    return low == 0 ? 8 : low;
}

// A point the read set to unconfigured: told once for the whole load.
void Warn(CVN36CContext& context, const char* format, int loop)
{
    // The format must hold exactly one %d, which receives the loop number counted from 1.
    context.NoteResetPoint(QString::asprintf(format, loop + 1));
}

} // namespace

QString DefaultStartStopLoopName(int index)
{
    return models::vn36c::DefaultObjectName(models::vn36c::Object::StartStopLoop, index + 1);
}

QString OverridePriorityText(int priority)
{
    // Any value other than 0 reads as "Last One Wins", not just 1.
    return priority != 0 ? QStringLiteral("Last One Wins") : QStringLiteral("Network Wins");
}

// The default names are set here so that the records can be shown or registered before a read. The
// modules callback may be empty; module outputs then keep their numbers unconverted.
StartStopLoops::StartStopLoops(CVN36CContext& context, ModuleNames modules)
    : m_context(context), m_modules(std::move(modules))
{
    for (int i = 0; i < kStartStopLoopCount; ++i)
        m_loops[std::size_t(i)].name = DefaultStartStopLoopName(i);
}

// Always returns 1. Indexes that had to be reset are reported through the context, not through the
// result.
int StartStopLoops::ReadFromDatabase(pluginkit::CImageSet& images)
{
    ReadNames(images);
    ReadParameters(images);
    ReadConfigurations(images);
    return 1;
}

void StartStopLoops::ReadNames(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& names = images.Image(kObjectNames);
    for (int i = 0; i < kStartStopLoopCount; ++i) {
        const QString name = names.Text(NameField(i)).trimmed();
        // A blank field reads as the default name, the counterpart of WriteToDatabase storing the
        // default as an empty text.
        m_loops[std::size_t(i)].name = name.isEmpty() ? DefaultStartStopLoopName(i) : name;
    }
}

void StartStopLoops::ReadParameters(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& parameters = images.Image(kParameters);
    for (int i = 0; i < kStartStopLoopCount; ++i) {
        const int n = i + 1;
        StartStopLoopRecord& loop = m_loops[std::size_t(i)];
        loop.overridePriority = parameters.Byte(Field("Override_Priority_", n));
        loop.minOnTime = parameters.Byte(Field("MinOnTime_", n));
        loop.minOffTime = parameters.Byte(Field("MinOffTime_", n));
        loop.bypassTime = parameters.Word(Field("BypassTime_", n));
    }
}

void StartStopLoops::ReadConfigurations(pluginkit::CImageSet& images)
{
    for (int i = 0; i < kStartStopLoopCount; ++i) {
        const pluginkit::CConfigImage& config = images.Image(ConfigName(i + 1));
        StartStopLoopRecord& loop = m_loops[std::size_t(i)];
        loop.bypassInput = config.Word(QStringLiteral("BypassSS"));
        loop.disableInput = config.Word(QStringLiteral("DisableSS"));
        loop.output = config.Byte(QStringLiteral("DigitalOutSS"));
        // The conversion must come before CheckIndexes, which looks the output up by the number
        // used in the point table, not by the command number from the file.
        if (IsModuleOutput(loop.output))
            loop.output = ConvertRemoteOutputIndex(loop.output, false);
        CheckIndexes(i);
    }
}

// Sets an index to 0, with a warning, when its table does not accept it. Bypass and disable are
// looked up among the digital points, the output among the digital outputs. The answer depends on
// what the tables hold at the time of the call, so the points a loop may use have to be registered
// before a read or a write.
void StartStopLoops::CheckIndexes(int i)
{
    StartStopLoopRecord& loop = m_loops[std::size_t(i)];
    const CIndexData digital(m_context, table::DigitalPoints);
    const CIndexData outputs(m_context, table::DigitalOutputs);
    if (!digital.IsValidIndex(loop.bypassInput)) {
        loop.bypassInput = 0;
        Warn(m_context, "The StartStop Loop%d Bypass has become unconfigured", i);
    }
    if (!digital.IsValidIndex(loop.disableInput)) {
        loop.disableInput = 0;
        Warn(m_context, "The StartStop Loop%d Disable Loop has become unconfigured", i);
    }
    if (!outputs.IsValidIndex(loop.output)) {
        loop.output = 0;
        Warn(m_context, "The StartStop Loop%d Output has become unconfigured", i);
    }
}

int StartStopLoops::WriteToDatabase(pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& names = images.Image(kObjectNames);
    QString objectNames[kStartStopLoopCount];
    for (int i = 0; i < kStartStopLoopCount; ++i) {
        // The array keeps the full names, defaults included, for the object table update below;
        // only the image field gets the empty text.
        objectNames[i] = m_loops[std::size_t(i)].name;
        // The default name is one character longer than the field: it is stored as no name, which
        // reads as the default again.
        names.SetText(NameField(i),
                      objectNames[i] == DefaultStartStopLoopName(i) ? QString() : objectNames[i]);
    }
    // Without a project database the object table update is skipped and the images are still
    // filled.
    if (CCorvexProjectDatabase* db = m_context.GetProjectDatabase()) {
        const ControllerData& self = m_context.m_CurrentController;
        db->UpdateNameInObjectTable(self.Network_ID, std::uint8_t(self.Subnet_ID), std::uint8_t(self.Controller_ID),
                                    kObjectTableStartStopGroup, objectNames);
    }

    // An index no table holds any longer is named and stored as 0; the parameters are stored anyway.
    for (int i = 0; i < kStartStopLoopCount; ++i)
        CheckIndexes(i);

    pluginkit::CConfigImage& parameters = images.Image(kParameters);
    for (int i = 0; i < kStartStopLoopCount; ++i) {
        const int n = i + 1;
        const StartStopLoopRecord& loop = m_loops[std::size_t(i)];
        parameters.SetByte(Field("Override_Priority_", n), loop.overridePriority);
        parameters.SetByte(Field("MinOnTime_", n), loop.minOnTime);
        parameters.SetByte(Field("MinOffTime_", n), loop.minOffTime);
        parameters.SetWord(Field("BypassTime_", n), loop.bypassTime);
    }
    for (int i = 0; i < kStartStopLoopCount; ++i) {
        pluginkit::CConfigImage& config = images.Image(ConfigName(i + 1));
        const StartStopLoopRecord& loop = m_loops[std::size_t(i)];
        config.SetWord(QStringLiteral("BypassSS"), loop.bypassInput);
        config.SetWord(QStringLiteral("DisableSS"), loop.disableInput);
        // The file field is one byte, so the low eight bits are taken before the range test. The
        // conversion works on this local copy: the record must keep the module's own output
        // number, as the point tables and the report use it after the write.
        std::uint16_t output = loop.output & 0xFF;
        if (IsModuleOutput(output))
            output = ConvertRemoteOutputIndex(output, true);
        config.SetByte(QStringLiteral("DigitalOutSS"), std::uint8_t(output));
    }
    m_context.SetDataWritten(1);
    return 1;
}

// Translates a module output between its place on the module and the command stored in the file.
// Suppose output 3 of the first module has select value 13, which names command 5. Writing turns
// 11 into 13 (5 + 0 + 8); reading turns 13 back into 11, because output 3 is the first whose
// select value names command 5. The result depends on the module's stored select values at the
// time of the call. If the module or its settings cannot be found, the index comes back unchanged.
std::uint16_t StartStopLoops::ConvertRemoteOutputIndex(std::uint16_t index, bool toFile) const
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!IsModuleOutput(index) || !db || !m_modules)
        return index;
    // Splits the index into a module from 0 to 2 and an output from 1 to 8. The remainder 0 is the
    // eighth output: 16 is output 8 of module 0, and 17 is output 1 of module 1.
    const int module = index < 17 ? 0 : (index < 25 ? 1 : 2);
    const int output = index % 8 == 0 ? 8 : index % 8;
    const QString name = m_modules(module);
    ControllerData record;
    if (name.isEmpty() || !db->GetControllerDetailsFromName(m_context.m_CurrentController.Network_ID, name, record))
        return index;
    const pluginkit::CConfigImage select = pluginkit::CConfigImage::NV(record, QStringLiteral("nciIoSelect"));
    if (!select.IsKnown())
        return index;
    std::optional<int> converted;
    if (toFile) {
        // Towards the file, output is a place on the module, so its select value can be read
        // directly.
        converted = CommandOf(select.Byte(QStringLiteral("DigitalOut%1Select").arg(output)));
    } else {
        // From the file, output is a command number, so the eight select values are searched for
        // it. When several name the same command, the lowest output is taken.
        for (int i = 1; i <= 8 && !converted; ++i) {
            const int value = select.Byte(QStringLiteral("DigitalOut%1Select").arg(i));
            // These values have to be passed over before CommandOf, which would map them to a
            // command as well: 25 would count as command 1 and 255 as command 7.
            if ((value >= 25 && value <= 32) || value == 255)
                continue;
            if (CommandOf(value) == output)
                converted = i;
        }
    }
    // No output carries the command: the number from the file is kept and is left to CheckIndexes
    // to judge.
    if (!converted)
        return index;
    // Puts the module's offset back: output 1 of module 2 becomes 1 + 16 + 8 = 25, so the index
    // stays within the same module's eight.
    return std::uint16_t(*converted + 8 * module + 8);
}

void StartStopLoops::RegisterOutputPoints()
{
    CIndexData digital(m_context, table::DigitalPoints);
    for (int i = 0; i < kStartStopLoopCount; ++i) {
        StartStopLoopRecord& loop = m_loops[std::size_t(i)];
        // A point is registered for every loop at its own place in the category; the flag is 1
        // only for a loop with an output.
        digital.SetPoint(category::StartStopOutputs, i, &loop.name, loop.output != 0 ? 1 : 0, nullptr, nullptr);
    }
}

void StartStopLoops::RegisterPointReferences()
{
    // The references go to the same tables CheckIndexes looks in: disable and bypass to the
    // digital points, the output to the digital outputs. The addresses of the record's own members
    // are passed, not copies.
    CIndexData digital(m_context, table::DigitalPoints);
    CIndexData outputs(m_context, table::DigitalOutputs);
    for (int i = 0; i < kStartStopLoopCount; ++i) {
        StartStopLoopRecord& loop = m_loops[std::size_t(i)];
        digital.AddReference(&loop.disableInput, short(i), role::DisableLoop);
        digital.AddReference(&loop.bypassInput, short(i), role::Bypass);
        outputs.AddReference(&loop.output, short(i), role::StartStopOutput);
    }
}

std::uint16_t StartStopLoops::GetOutputPointIndex(int loop) const
{
    if (loop < 0 || loop >= kStartStopLoopCount || m_loops[std::size_t(loop)].output != 0)
        return 0;
    return CIndexData(m_context, table::DigitalPoints).GetPointIndex(category::StartStopOutputs, loop);
}

// Ignores the running entry number, because the place of an entry follows from the loop's output
// and not from the loop's position. Two loops on the same output therefore address the same entry,
// the later loop last.
int StartStopLoops::WriteUserAttributeNames(int& /*next*/, nametables::UserAttributeTable& table) const
{
    const CIndexData outputs(m_context, table::DigitalOutputs);
    for (int i = 0; i < kStartStopLoopCount; ++i) {
        const std::uint16_t e = m_loops[std::size_t(i)].output;
        short group = 0;
        // A loop without an output, or one whose output has no attribute group, gets no entry.
        if (e == 0 || !GetUserAttributeGroup(table::DigitalOutputs, short(e), &group))
            continue;
        int entry = 0;
        // Outputs 1-8 go to entries 23-30, 9-32 to 131-154 and 36-41 to 17-22. Together these are
        // exactly the ranges ClearedAttributeEntries names, so a change here has to be matched
        // there. Outputs 33-35 and those above 41 have no entry.
        if (e >= 1 && e <= 8)
            entry = e + 22;
        else if (e >= 9 && e <= 32)
            entry = e + 122;
        else if (e >= 36 && e <= 41)
            entry = e - 19;
        else
            continue;
        QString name = outputs.GetPointName(e);
        // In a group other than 0 the part of the point name up to the first colon is dropped; a
        // name without a colon becomes empty.
        if (group != 0) {
            const int colon = name.indexOf(QLatin1Char(':'));
            name = colon >= 0 ? name.mid(colon + 1) : QString();
        }
        // The two field names count differently: the first takes the loop index from 0, the second
        // from 1. For the first loop the number passed after the unit is 196.
        SetUserAttributeEntry(m_context, entry, name, table, Field("nviStStpManVal_", i),
                              Field("StStpManDat_In", i + 1), kManualValueUnit, kFirstManualValueNv + i + 1, 0);
    }
    return 1;
}

void StartStopLoops::WriteReport(platform::CReportWriter& writer) const
{
    // Maps report columns to loops, since loops without an output are left out. With outputs on
    // loops 1 and 3 only, the table has two columns, headed START_STOP_LOOP_1 and
    // START_STOP_LOOP_3.
    std::vector<int> shown;
    QStringList columns;
    for (int i = 0; i < kStartStopLoopCount; ++i)
        if (m_loops[std::size_t(i)].output != 0) {
            shown.push_back(i);
            columns << QString::asprintf("START_STOP_LOOP_%d", i + 1);
        }
    // With no loop to show, not even the title is written.
    if (shown.empty())
        return;
    const CIndexData digital(m_context, table::DigitalPoints);
    const CIndexData outputs(m_context, table::DigitalOutputs);
    platform::CReportTable table;
    table.SetSize(8, int(shown.size()));
    table.SetColumnHeadings(columns);
    table.SetRowHeadings({"Name", "Bypass Input", "Loop Disable Input", "Output", "Override Priority", "Min.On Time",
                          "Min.Off Time", "Bypass Time"});
    for (int c = 0; c < int(shown.size()); ++c) {
        const int i = shown[std::size_t(c)];
        const StartStopLoopRecord& loop = m_loops[std::size_t(i)];
        // A loop set to its own output is named from its start/stop point among the digital
        // points; other outputs are named from the digital outputs table.
        const QString output = loop.output == kOwnStartStopOutput
                                   ? digital.GetPointNameAt(category::StartStopOutputs, i)
                                   : outputs.GetPointName(loop.output);
        // The order must follow the row headings above, and the count must agree with the 8 in
        // SetSize and in the loop below.
        const QString texts[] = {
            loop.name,
            digital.GetPointName(loop.bypassInput),
            digital.GetPointName(loop.disableInput),
            output,
            OverridePriorityText(loop.overridePriority),
            QString::asprintf("%d Min", loop.minOnTime),
            QString::asprintf("%d Min", loop.minOffTime),
            QString::asprintf("%d Min", loop.bypassTime),
        };
        for (int r = 0; r < 8; ++r)
            table.GetRow(r + 1)[c + 1] = texts[r];
    }
    writer.WriteTitle(QStringLiteral("VN36C Start Stop Loops"), 70);
    writer.WriteTable(table, -1, 0);
    writer.WriteBanner(QStringLiteral("End VN36C Start Stop Loops"), 70);
}

} // namespace vn36c
