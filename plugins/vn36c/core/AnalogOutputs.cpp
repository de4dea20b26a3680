/*
 * Moves the analog outputs' data between their records and two stores: names and SNVT types live
 * in the user attribute table, kinds and milliamp limits in the configuration image. Reading fills
 * the records from both, and writing stores the attributes first, touching the image only once
 * that has succeeded. The record's kind steers the rest: which of the two index tables marks the
 * point configured, whether the attribute entry is written, and whether the output appears in the
 * report.
 */
#include "AnalogOutputs.h"

#include "CConfigImage.h"
#include "CCorvexProjectDatabase.h"
#include "CImageSet.h"
#include "CIndexData.h"
#include "CPointIndexTables.h"
#include "CReportTable.h"
#include "CReportWriter.h"
#include "CVN36CContext.h"
#include "NameTables.h"
#include "PointRecords.h"
#include "SheetStore.h"
#include "VN36CStrings.h"

#include <QStringList>

#include <vector>

namespace vn36c {

namespace {

// The name of output n's field (or entry) of that base: "Kind3".
QString Field(const char* base, int n)
{
    return pluginkit::CConfigImage::Indexed(QLatin1String(base), n);
}

const QString kConfig = QStringLiteral("Analog_Output_Config");
const QString kSnvtType = QLatin1String(pointrecords::kVN36CAttributes.fields.snvtType);
// Indexed by kind and searched by text, so the order must follow the aokind values 0, 1 and 2.
const char* const kKindTexts[] = {"Unconfigured", "Analog", "Digital"};

// The %g format drops trailing zeros: 20.0 gives "20 mA" and 4.5 gives "4.5 mA".
QString Milliamps(float value)
{
    return QString::asprintf("%g mA", double(value));
}

} // namespace

// The range check guards the array index, because a kind read from the configuration image may be
// any number; outside 0 to 2 the text is empty.
QString AnalogOutputKindText(short kind)
{
    return kind >= aokind::Unconfigured && kind <= aokind::Digital ? QLatin1String(kKindTexts[kind]) : QString();
}

short AnalogOutputKindOfText(const QString& text)
{
    for (short kind = aokind::Unconfigured; kind <= aokind::Digital; ++kind)
        if (text == QLatin1String(kKindTexts[kind]))
            return kind;
    return -1;
}

QString AnalogOutputLabel(int index)
{
    return QString::asprintf("%s%d", "AO_", index + 1);
}

// Index 2 gives "Analog_Output_3".
QString DefaultAnalogOutputName(int index)
{
    return Field("Analog_Output_", index + 1);
}

// Default names are set here so that a record has a usable name even when no project database is
// open.
AnalogOutputs::AnalogOutputs(CVN36CContext& context) : m_context(context)
{
    for (int i = 0; i < kAnalogOutputCount; ++i)
        m_outputs[i].name = DefaultAnalogOutputName(i);
}

int AnalogOutputs::ReadFromDatabase(pluginkit::CImageSet& images)
{
    ReadUserAttributes();
    ReadConfiguration(images);
    return 1;
}

// Without a project database the records keep the names and SNVT types they already hold.
void AnalogOutputs::ReadUserAttributes()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return;
    nametables::UserAttributeTable table(*db, m_context.m_CurrentController);
    for (int i = 0; i < kAnalogOutputCount; ++i) {
        AnalogOutputRecord& output = m_outputs[i];
        QString name;
        table.Name(AnalogOutputEntry(i), name);
        name = name.trimmed();
        // A blank or all-space name in the table falls back to the default, so reading never
        // leaves an output nameless.
        output.name = name.isEmpty() ? DefaultAnalogOutputName(i) : name;
        std::uint8_t snvt = 0;
        table.Byte(kSnvtType, AnalogOutputEntry(i), snvt);
        output.snvtType = snvt;
    }
}

// Record index i maps to the fields numbered i + 1, so index 0 reads Kind1, MA_At_Zero1 and
// MA_At_Hund1. The kind is taken as stored, without a range check.
void AnalogOutputs::ReadConfiguration(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& config = images.Image(kConfig);
    for (int i = 0; i < kAnalogOutputCount; ++i) {
        const int n = i + 1;
        AnalogOutputRecord& output = m_outputs[i];
        output.kind = short(config.Bits(Field("Kind", n)));
        output.maAtZero = config.Float(Field("MA_At_Zero", n));
        output.maAtHundred = config.Float(Field("MA_At_Hund", n));
    }
}

int AnalogOutputs::WriteToDatabase(pluginkit::CImageSet& images)
{
    // A refused store ends the write here, with the configuration image unchanged and the
    // data-written mark not set.
    if (!WriteUserAttributes())
        return 0;
    WriteConfiguration(images);
    m_context.SetDataWritten(1);
    return 1;
}

// The lambda fills the table that StoreUserAttributes hands it. It gives up with false at the
// first field the table refuses, so later outputs are then not set.
bool AnalogOutputs::WriteUserAttributes()
{
    return StoreUserAttributes(m_context.m_CurrentController, LoadString(IDS_STORING_AO_NAMES),
                               [this](nametables::UserAttributeTable& table) {
                                   for (int i = 0; i < kAnalogOutputCount; ++i) {
                                       const AnalogOutputRecord& output = m_outputs[i];
                                       if (output.kind != aokind::Analog && output.kind != aokind::Digital)
                                           continue;
                                       if (!table.SetName(AnalogOutputEntry(i), output.name) ||
                                           !table.SetByte(kSnvtType, AnalogOutputEntry(i), output.snvtType))
                                           return false;
                                   }
                                   return true;
                               });
}

// Unlike the attribute entries, the image gets unconfigured outputs too; otherwise an output
// switched off would keep its old kind there.
void AnalogOutputs::WriteConfiguration(pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& config = images.Image(kConfig);
    for (int i = 0; i < kAnalogOutputCount; ++i) {
        const int n = i + 1;
        const AnalogOutputRecord& output = m_outputs[i];
        config.SetBits(Field("Kind", n), output.kind);
        config.SetFloat(Field("MA_At_Zero", n), output.maAtZero);
        config.SetFloat(Field("MA_At_Hund", n), output.maAtHundred);
    }
}

// Each output is entered in both index tables, configured in at most one: kind Analog gives 1 and
// 0, Digital gives 0 and 1, Unconfigured 0 and 0.
void AnalogOutputs::RegisterOutputPoints()
{
    CIndexData analog(m_context, table::AnalogOutputs);
    CIndexData digital(m_context, table::DigitalOutputs);
    for (int i = 0; i < kAnalogOutputCount; ++i) {
        AnalogOutputRecord& output = m_outputs[i];
        analog.SetPoint(category::AnalogOutputs, i, &output.name, output.kind == aokind::Analog ? 1 : 0, nullptr,
                        nullptr);
        digital.SetPoint(category::AnalogDigitalOutputs, i, &output.name, output.kind == aokind::Digital ? 1 : 0,
                         nullptr, nullptr);
    }
}

// Equal kinds or an index out of range count as success and change nothing. The record's own kind
// is not touched here, so the caller must set it after a true result.
bool AnalogOutputs::ChangeKind(int index, short before, short after)
{
    if (before == after || index < 0 || index >= kAnalogOutputCount)
        return true;
    CIndexData analog(m_context, table::AnalogOutputs);
    CIndexData digital(m_context, table::DigitalOutputs);
    // The index table follows the kind passed in, so one change can act on both: the old kind's
    // table first, then the new kind's.
    auto configure = [&](short kind, int configured) {
        return kind == aokind::Analog ? analog.SetConfigured(category::AnalogOutputs, index, configured, 1)
                                      : digital.SetConfigured(category::AnalogDigitalOutputs, index, configured, 1);
    };
    AnalogOutputRecord& output = m_outputs[index];
    // The old point is released before anything else is altered, because this step can be
    // declined; returning here leaves the record and the new kind's point as they were.
    if (before != aokind::Unconfigured && configure(before, 0) == status::Declined)
        return false;
    if (after != aokind::Unconfigured) {
        configure(after, 1);
        output.maAtHundred = kMaxOutputMilliamps;
    }
    // Reached when the output becomes unconfigured as well: the 0 % value is then cleared while
    // the 100 % value stays as it was.
    output.maAtZero = 0;
    return true;
}

// The first pass collects the indexes to show, since the table size and row headings must be known
// before the cells are filled. With no configured output nothing is written, not even the title.
void AnalogOutputs::WriteReport(platform::CReportWriter& writer) const
{
    std::vector<int> shown;
    QStringList rows;
    for (int i = 0; i < kAnalogOutputCount; ++i)
        if (m_outputs[i].kind == aokind::Analog || m_outputs[i].kind == aokind::Digital) {
            shown.push_back(i);
            rows << QString::asprintf("ANALOG_OUPUT_%d", i + 1);
        }
    if (shown.empty())
        return;
    platform::CReportTable table;
    table.SetSize(int(shown.size()), 4);
    table.SetColumnHeadings({"Name", "Kind", "0 Percent", "100 Percent"});
    table.SetRowHeadings(rows);
    // Rows and cells are filled from 1. With only outputs 2 and 5 configured, shown holds 1 and 4,
    // and output 5 lands in row 2.
    for (int r = 0; r < int(shown.size()); ++r) {
        const AnalogOutputRecord& output = m_outputs[std::size_t(shown[std::size_t(r)])];
        QStringList& cells = table.GetRow(r + 1);
        cells[1] = output.name;
        cells[2] = AnalogOutputKindText(output.kind);
        cells[3] = Milliamps(output.maAtZero);
        cells[4] = Milliamps(output.maAtHundred);
    }
    writer.WriteTitle(QStringLiteral("VN36C Analog Outputs"), 70);
    writer.WriteTable(table, -1, 0);
    writer.WriteBanner(QStringLiteral("End VN36C Analog Outputs"), 70);
}

} // namespace vn36c
