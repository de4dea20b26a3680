/*
 * Holds the control loops of a plant controller in memory and moves them between the project's
 * images and the fields the pages edit. Reading checks each point index against its table, clears
 * the invalid ones and fills the unit texts; writing first confirms outputs that would be lost,
 * then stores setpoints, names, parameters and configurations. Outputs have different numbers in
 * the file and in memory, so they are translated on both ways, and reading needs the remote tables
 * to be set and filled beforehand. The index tables are given addresses of the names and index
 * fields held here, so those must stay in place while registered.
 */
#include "FlexLoops.h"

#include "LoopUnits.h"

#include "AttributeEntries.h"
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
#include "StoreUndo.h"
#include "UnitNames.h"
#include "UnitView.h"
#include "VN36C.h"
#include "VN36CStrings.h"

#include <optional>

namespace vn36c {

namespace {

const QString kParameters = QStringLiteral("Flexible_Loop_Parameters");
// The loop number added to this counts from 0, while the configuration names and parameter fields
// count from 1.
const QString kSetpoints = QStringLiteral("nciFlexSetPt_");
// The table is shared with other kinds of objects, so only the control loops' fields in it are
// touched here.
const QString kNameTable = QStringLiteral("Object_Name_Table");
// The module's selection, read as the remote I/O module's catalogue lays it out.
constexpr int kRioModuleType = 6;
const QString kRioSelection = QStringLiteral("nciIoSelect");

const char* const kOutputElements[] = {"Loop EPID Output", "Seq1 Output", "Seq2 Output", "Seq3 Output"};

// Takes the loop counted from 0, as the arrays are, and asks for the name by the number counted
// from 1.
QString ConfigName(int loop)
{
    return models::vn36c::LoopConfiguration(models::Loop::Control, loop + 1);
}

QString Numbered(const char* base, int n)
{
    return QLatin1String(base) + QString::number(n);
}

// Both ends belong to the range.
bool In(int value, int low, int high)
{
    return value >= low && value <= high;
}

// The fields of one loop's part of "Flexible_Loop_Parameters" in the order they are read and written.
template <class Visitor> void VisitParameters(FlexLoopParams& p, int loop, Visitor&& v)
{
    // Field names count loops from 1: for the loop at position 2 the dead band is "DeadBand_3".
    // The reader and the writer both go through this list, so a field added here is read and
    // written alike.
    const QString n = QString::number(loop + 1);
    const auto name = [&n](const char* base) { return QLatin1String(base) + n; };
    v.Bits(name("AuxDO_"), p.AuxDO);
    v.Bits(name("OverridePrio_"), p.OverridePrio);
    v.Bits(name("FlexOffUnocc_"), p.FlexOffUnocc);
    v.Byte(name("AILimitMode_"), p.AILimitMode);
    v.Byte(name("AuxMinOnTime_"), p.AuxMinOnTime);
    v.Byte(name("AuxMinOffTime_"), p.AuxMinOffTime);
    v.Word(name("BypassTime_"), p.BypassTime);
    v.Float(name("DlcBump_"), p.DlcBump);
    v.Float(name("SetPtDeltaHi_"), p.SetPtDeltaHi);
    v.Float(name("SetPtDeltaLo_"), p.SetPtDeltaLo);
    v.Word(name("SetPtPreDelay_"), p.SetPtPreDelay);
    v.Word(name("SetPtPostDelay_"), p.SetPtPostDelay);
    v.Float(name("RecMaxRampRate_"), p.RecMaxRampRate);
    v.Float(name("RecMinRampRate_"), p.RecMinRampRate);
    v.Float(name("RecMaxSensorValue_"), p.RecMaxSensorValue);
    v.Float(name("RecMinSensorValue_"), p.RecMinSensorValue);
    v.Float(name("RecSetBckRampRate_"), p.RecSetBckRampRate);
    v.Byte(name("RecStep_"), p.RecStep);
    v.Float(name("ResetMaxSensorValue_"), p.ResetMaxSensorValue);
    v.Float(name("ResetZeroSensorValue_"), p.ResetZeroSensorValue);
    v.Float(name("ResetMaxAmount_"), p.ResetMaxAmount);
    v.Word(name("StartupRampTime_"), p.StartupRampTime);
    v.Byte(name("StartupOutputValue_"), p.StartupOutputValue);
    v.Float(name("Thrng_"), p.Thrng);
    v.Float(name("IGain_"), p.IGain);
    v.Float(name("DGain_"), p.DGain);
    v.Byte(name("DeadBand_"), p.DeadBand);
    v.Word(name("DBDelay_"), p.DBDelay);
    for (int s = 0; s < kSequencers; ++s) {
        // The sequencer number comes before the loop number, so "Seq_X1_2_3" is the start X of the
        // second sequencer of the third loop.
        const QString at = QString::number(s + 1) + QLatin1Char('_') + n;
        v.Float(QStringLiteral("Seq_X1_") + at, p.SeqX1[std::size_t(s)]);
        v.Float(QStringLiteral("Seq_X2_") + at, p.SeqX2[std::size_t(s)]);
        v.Float(QStringLiteral("Seq_Y1_") + at, p.SeqY1[std::size_t(s)]);
        v.Float(QStringLiteral("Seq_Y2_") + at, p.SeqY2[std::size_t(s)]);
    }
    for (int k = 0; k < kLoopOutputs; ++k) {
        // These names have no underscore before the output number: "LeadLag2_3" is the second
        // output of the third loop.
        const QString at = QString::number(k + 1) + QLatin1Char('_') + n;
        v.Byte(QStringLiteral("LeadLag") + at, p.LeadLag[std::size_t(k)]);
        v.Byte(QStringLiteral("MinOnTime") + at, p.MinOnTime[std::size_t(k)]);
        v.Byte(QStringLiteral("MinOffTime") + at, p.MinOffTime[std::size_t(k)]);
        v.Byte(QStringLiteral("MinISOnTime") + at, p.MinISOnTime[std::size_t(k)]);
        v.Byte(QStringLiteral("MinISOffTime") + at, p.MinISOffTime[std::size_t(k)]);
    }
}

// Visitor for loading: each call copies one image field into the loop's parameters. Its methods
// must match those of ParameterWriter in name and argument order, because VisitParameters calls
// either one.
struct ParameterReader {
    const pluginkit::CConfigImage& image;
    void Bits(const QString& f, std::uint8_t& x) { x = std::uint8_t(image.Bits(f)); }
    void Byte(const QString& f, std::uint8_t& x) { x = image.Byte(f); }
    void Word(const QString& f, std::uint16_t& x) { x = image.Word(f); }
    void Float(const QString& f, float& x) { x = image.Float(f); }
};

// Visitor for saving, the counterpart of ParameterReader. It takes the values by copy, so writing
// cannot alter the loop's parameters.
struct ParameterWriter {
    pluginkit::CConfigImage& image;
    void Bits(const QString& f, std::uint8_t x) { image.SetBits(f, short(x)); }
    void Byte(const QString& f, std::uint8_t x) { image.SetByte(f, x); }
    void Word(const QString& f, std::uint16_t x) { image.SetWord(f, x); }
    void Float(const QString& f, float x) { image.SetFloat(f, x); }
};

// The index fields of a configuration with their tables, roles and element texts, in the order the
// input fields are read (the outputs follow them).
struct InputField {
    const char* name;
    // A pointer to member, so that one table serves both the reading and the writing of the inputs
    // of whichever loop is at hand.
    std::uint16_t FlexLoopConfig::*field;
    short table;
    const char* element;
};
constexpr InputField kInputFields[] = {
    {"SensorIndex", &FlexLoopConfig::SensorIndex, table::AnalogPoints, "Main Sensor"},
    {"RecoveryIndex", &FlexLoopConfig::RecoveryIndex, table::AnalogPoints, "Recovery Sensor"},
    {"ResetIndex", &FlexLoopConfig::ResetIndex, table::AnalogPoints, "Reset Sensor"},
    {"BypassIndex", &FlexLoopConfig::BypassIndex, table::DigitalPoints, "Bypass Input"},
    {"OccSensorIndex", &FlexLoopConfig::OccSensorIndex, table::DigitalPoints, "Occupancy Sensor"},
    {"OffIndex", &FlexLoopConfig::OffIndex, table::DigitalPoints, "Loop Disable Input"},
    {"AILimitIndex", &FlexLoopConfig::AILimitIndex, table::AnalogPoints, "Limit Analog Input"},
};

} // namespace

// Types other than these two give an empty text, which GetReportNameAndType takes as the sign to
// leave its type alone.
QString LoopTypeText(std::uint8_t type)
{
    if (type == looptype::FlexPid)
        return QStringLiteral("Flex PID");
    if (type == looptype::FlexNonLinear)
        return QStringLiteral("Flex NonLinear");
    return {};
}

QString LoopOutputElement(int output)
{
    return output >= 0 && output < kLoopOutputs ? QLatin1String(kOutputElements[output]) : QString();
}

// Stages run through the loop from 0, four to an output. Stage 9 gives 9 / 4 = 2 and 9 % 4 + 1 =
// 2, hence "Seq2 Output_Stage2".
QString LoopStageElement(int stage)
{
    return LoopOutputElement(stage / 4) + QStringLiteral("_Stage") + QString::number(stage % 4 + 1);
}

// The loops get their default names here, so they can be shown and registered even when the
// project has not been read.
FlexLoops::FlexLoops(CVN36CContext& context) : m_context(context)
{
    for (int n = 0; n < kFlexLoops; ++n)
        m_names[std::size_t(n)] = models::vn36c::DefaultObjectName(models::vn36c::Object::ControlLoop, n + 1);
}

// Keeps the pointers only, so both tables must outlive their use here. They must be set and filled
// before ReadFromDatabase: without the inputs table no module can be found and stage values 9 to
// 32 cannot be translated, and without the outputs table no analog value is recognised as a remote
// I/O command.
void FlexLoops::SetRemoteTables(const CRemoteOutputTable* analogOutputs, const CRemoteInputTable* inputs)
{
    m_remoteAnalogOutputs = analogOutputs;
    m_remoteInputs = inputs;
}

// --- Reading ---

int FlexLoops::ReadFromDatabase(pluginkit::CImageSet& images)
{
    // An invalid index is cleared and noted during these steps and does not count as a failure, so
    // the result is 1 in every case.
    ReadLoopNames(images);
    ReadLoopConfig(images);
    ReadLoopParameters(images);
    ReadLoopSetpoints(images);
    return 1;
}

namespace {

// A name table stored before the names grew to 18 characters: the database's own reader knows it and
// upgrades it when it stores.
bool HoldsOldNameLayout(const pluginkit::CConfigImage& table)
{
    return table.IsStored() && table.StoredSize() < table.Size();
}

} // namespace

void FlexLoops::ReadLoopNames(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& table = images.Image(kNameTable);
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    std::optional<nametables::ObjectNameTable> old;
    // The reader for the old layout is made only when the stored table is shorter than the present
    // one and there is a database; otherwise the names come from the image.
    if (HoldsOldNameLayout(table) && db)
        old.emplace(*db, m_context.m_CurrentController);
    for (int n = 0; n < kFlexLoops; ++n) {
        const QString name = old ? old->Name(nametables::Loop::Control, n + 1)
                                 : table.Text(models::vn36c::ObjectNameField(models::vn36c::Object::ControlLoop, n + 1));
        // An empty stored name is replaced by the default, so a loop read here has a name to show.
        m_names[std::size_t(n)] =
            name.isEmpty() ? models::vn36c::DefaultObjectName(models::vn36c::Object::ControlLoop, n + 1) : name;
    }
}

void FlexLoops::ShowInvalidIndex(int loop, const QString& element) const
{
    // Nothing is shown at this point. The message goes to the context, and DocumentController has
    // it told through TellResetPoints after the parts are read.
    m_context.NoteResetPoint(LoadString(IDS_LOOP_INVALID_INDEX).arg(loop + 1).arg(element));
}

// Returns the index if the table accepts it, and otherwise notes the element and returns 0, the
// value for "not assigned". The range is tested on the int before narrowing, since 65537 would
// otherwise become the valid-looking index 1.
std::uint16_t FlexLoops::CheckedIndex(int loop, short tableId, int value, const QString& element) const
{
    if (value >= 0 && value <= 0xFFFF && CIndexData(m_context, tableId).IsValidIndex(std::uint16_t(value)))
        return std::uint16_t(value);
    ShowInvalidIndex(loop, element);
    return 0;
}

void FlexLoops::ReadLoopConfig(pluginkit::CImageSet& images)
{
    for (int loop = 0; loop < kFlexLoops; ++loop) {
        const pluginkit::CConfigImage& image = images.Image(ConfigName(loop));
        FlexLoopConfig& c = m_configs[std::size_t(loop)];
        c.Type = std::uint8_t(image.Bits(QStringLiteral("Type")));
        c.ZeroFifty = std::uint8_t(image.Bits(QStringLiteral("ZeroFifty")));
        c.DirectReverse = std::uint8_t(image.Bits(QStringLiteral("DirectReverse")));
        for (const InputField& f : kInputFields)
            c.*f.field = CheckedIndex(loop, f.table, image.Word(QLatin1String(f.name)), QLatin1String(f.element));
        // The auxiliary output is stored by its memory number and is not translated, unlike the
        // analog outputs and the stages.
        c.AuxIndex = CheckedIndex(loop, table::DigitalOutputs, image.Byte(QStringLiteral("AuxIndex")),
                                  QStringLiteral("Auxiliary Out"));
        // Only the bare codes are taken here; LoadInputUnitTexts gives them their final meaning
        // after the loop.
        c.EUIndexControlAI = image.Byte(QStringLiteral("EUIndexControlAI"));
        c.EUIndexRecoveryAI = image.Byte(QStringLiteral("EUIndexRecoveryAI"));
        c.EUIndexResetAI = image.Byte(QStringLiteral("EUIndexResetAI"));
        // The override inputs are read in the same pass as the analog outputs, so their arrays
        // need at least kLoopOutputs entries.
        for (int v = 0; v < kLoopOutputs; ++v) {
            const std::size_t i = std::size_t(v);
            c.DISetPtOvrRdIndex[i] =
                CheckedIndex(loop, table::DigitalPoints, image.Word(Numbered("DISetPtOvrRdIndex", v + 1)),
                             QStringLiteral("Setpoint Override Digital Input ") + QString::number(v + 1));
            c.SetPtOvrRdIndex[i] =
                CheckedIndex(loop, table::AnalogPoints, image.Word(Numbered("SetPtOvrRdIndex", v + 1)),
                             QStringLiteral("Setpoint Override Setpoint ") + QString::number(v + 1));
            // The stored byte is translated to the memory number before it is checked, because the
            // table knows the memory numbers only.
            c.AO_Index[i] = CheckedIndex(loop, table::AnalogOutputs,
                                         AnalogOutputFromFile(image.Byte(Numbered("AO_Index", v + 1))),
                                         LoopOutputElement(v));
        }
        for (int d = 0; d < kLoopStages; ++d)
            c.DO_Index[std::size_t(d)] = CheckedIndex(
                loop, table::DigitalOutputs, StageOutputFromFile(image.Byte(Numbered("DO_Index", d + 1))),
                LoopStageElement(d));
    }
    // These come after all configurations are read, because each call works on the unit codes of
    // all loops and replaces them by the shown units.
    LoadInputUnitTexts(LoopInput::Main);
    LoadInputUnitTexts(LoopInput::Reset);
    LoadInputUnitTexts(LoopInput::Recovery);
}

void FlexLoops::ReadLoopParameters(pluginkit::CImageSet& images)
{
    ParameterReader reader{images.Image(kParameters)};
    // The parameters of all loops lie in one image, so one reader serves them all and the loop
    // number in the field names tells them apart.
    for (int loop = 0; loop < kFlexLoops; ++loop)
        VisitParameters(m_params[std::size_t(loop)], loop, reader);
}

void FlexLoops::ReadLoopSetpoints(pluginkit::CImageSet& images)
{
    for (int k = 0; k < kFlexLoops; ++k) {
        const pluginkit::CConfigImage& image = images.Image(kSetpoints + QString::number(k));
        FlexLoopSetpoints& s = m_setpoints[std::size_t(k)];
        s.Occupied = image.Float(QStringLiteral("FlexSetPtOcc"));
        s.Unoccupied = image.Float(QStringLiteral("FlexSetPtUnOcc"));
        s.Standby = image.Float(QStringLiteral("FlexSetPtStby"));
    }
}

// --- Output forms ---

int FlexLoops::TranslateRioOutput(int index, RioDirection direction, bool stage) const
{
    // Translates a remote I/O output between its memory and file numbers by means of the module's
    // own selection. Three modules of eight outputs take the numbers 9 to 32 for stages and 15 to
    // 38 for analog outputs; other numbers are returned unchanged.
    if (stage ? !In(index, 9, 32) : !In(index, 15, 38))
        return index;
    // Analog numbers are moved down by 6 so that both kinds share one calculation. Stage 18 and
    // analog output 24 both give position 18, which is slot (18 - 9) / 8 = 1 and output p = 2.
    const int position = stage ? index : index - 6;
    const int slot = (position - 9) / 8;
    const int p = position % 8 == 0 ? 8 : position % 8;
    // Maps a number to 1 to 8 and not to 0 to 7: 8, 16 and 24 all give 8, and 13 gives 5.
    const auto modulo8 = [](int value) { return value % 8 == 0 ? 8 : value % 8; };

    std::optional<pluginkit::CConfigImage> select;
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    // The module is found by the controller name in the inputs table's slot, in the network of the
    // current controller. Without a database, a table, a name or a matching record the selection
    // stays empty, and the branches below give their fallback values.
    if (db && m_remoteInputs) {
        const QString module = m_remoteInputs->Slot(slot).controller;
        ControllerData record;
        if (!module.isEmpty() && db->GetControllerDetailsFromName(m_context.m_CurrentController.Network_ID, module, record)) {
            // The type is set so that the selection is read in the remote I/O module's layout,
            // whatever type the record came with.
            record.Controller_Type = kRioModuleType;
            select.emplace(pluginkit::CConfigImage::NV(record, kRioSelection));
        }
    }
    int r = 0;
    // On the way to the file, output p's selection gives the file number directly. If stage 18 is
    // at hand and DigitalOut2Select holds 13, r is 5 and the result is 5 + 8 + 8 = 21. A selection
    // that cannot be read yields the own-output index.
    if (direction == RioDirection::MemoryToFile) {
        std::uint8_t value = 0;
        if (!select || !select->Read(Numbered("DigitalOut", p) + QStringLiteral("Select"), value))
            return kOwnOutputIndex;
        r = modulo8(value);
    } else {
        // On the way to memory the selection is searched backwards for the output that leads to p.
        // File number 21 is slot 1 with p = 5; DigitalOut2Select = 13 matches, so r is 2 and the
        // result is 18 again. If several outputs match, the lowest one wins.
        for (int i = 1; i <= 8 && r == 0; ++i) {
            std::uint8_t value = 0;
            if (!select || !select->Read(Numbered("DigitalOut", i) + QStringLiteral("Select"), value))
                continue;
            // These values must be left out before the comparison, since modulo8 would make 29,
            // for one, look like a match for 5.
            if (In(value, 25, 32) || value == 255)
                continue;
            if (modulo8(value) == p)
                r = i;
        }
        // No output of the module leads to this number. The callers hand the result on to
        // CheckedIndex, which decides whether it can be kept.
        if (r == 0)
            return kNoRioOutput;
    }
    // Undoes the split into slot and output: slot 1 with r = 2 is stage 18, or analog output 24
    // once the 6 is added back.
    return r + 8 * slot + 8 + (stage ? 0 : 6);
}

// File numbers 15 to 38 serve two groups of outputs. The remote table tells by the offset from 15
// whether a number is a remote I/O command, which stays in 15 to 38; the rest move up by 28 to 43
// to 66, so 20 becomes 48. Other values are the same in file and memory.
int FlexLoops::AnalogOutputFromFile(std::uint16_t value) const
{
    if (!In(value, 15, 38))
        return value;
    if (m_remoteAnalogOutputs && m_remoteAnalogOutputs->IsRioCommand(value - 15))
        return TranslateRioOutput(value, RioDirection::FileToMemory, false);
    return value + 28;
}

// The reverse of AnalogOutputFromFile. The category check must come first for remote outputs,
// while 43 to 66 go back down by 28, so 48 is stored as 20. Index 0 means no output and is not
// looked up.
int FlexLoops::AnalogOutputToFile(std::uint16_t index) const
{
    const CIndexData outputs(m_context, table::AnalogOutputs);
    if (index != 0 && outputs.IsRemoteCategory(outputs.GetCategoryOfIndex(index)))
        return TranslateRioOutput(index, RioDirection::MemoryToFile, false);
    if (In(index, 43, 66))
        return index - 28;
    return index;
}

// Stages have no second group to tell apart, so the value goes straight to the translation, which
// leaves numbers outside 9 to 32 as they are.
int FlexLoops::StageOutputFromFile(std::uint16_t value) const
{
    return TranslateRioOutput(value, RioDirection::FileToMemory, true);
}

int FlexLoops::StageOutputToFile(std::uint16_t index) const
{
    return TranslateRioOutput(index, RioDirection::MemoryToFile, true);
}

// --- Writing ---

int FlexLoops::WriteToDatabase(pluginkit::CImageSet& images)
{
    // The user's answer comes first: if the loss of outputs is declined, the save ends before a
    // record has been touched.
    if (!ApplyAllLoopOutputStates())
        return 0;
    return WriteRecords(images) ? 1 : 0;
}

// Lists the outputs still set on loops that have no main sensor, for the question asked before
// saving. It changes nothing, and loops with a sensor or without outputs are left out.
std::vector<FlexLoops::LostOutputs> FlexLoops::OutputsLostOnSave() const
{
    std::vector<LostOutputs> lost;
    for (int loop = 0; loop < kFlexLoops; ++loop) {
        const FlexLoopConfig& c = m_configs[std::size_t(loop)];
        if (c.SensorIndex != 0)
            continue;
        QStringList outputs;
        // The loop's own point (255) drives nothing of the controller's.
        const auto add = [&](const QString& element, short tableId, std::uint16_t index) {
            if (index != 0 && index != kOwnOutputIndex)
                outputs << element + QStringLiteral(": ") + CIndexData(m_context, tableId).GetPointName(index);
        };
        for (int v = 0; v < kLoopOutputs; ++v)
            add(LoopOutputElement(v), table::AnalogOutputs, c.AO_Index[std::size_t(v)]);
        for (int d = 0; d < kLoopStages; ++d)
            add(LoopStageElement(d), table::DigitalOutputs, c.DO_Index[std::size_t(d)]);
        add(QStringLiteral("Auxiliary Out"), table::DigitalOutputs, c.AuxIndex);
        if (!outputs.isEmpty())
            lost.push_back({loop, outputs});
    }
    return lost;
}

// Returns true when nothing would be lost or the user accepts. On refusal, firstLoop, if given,
// receives the first loop concerned so that the caller can go to it; in the other cases it is not
// written.
bool FlexLoops::ConfirmOutputsLost(int* firstLoop)
{
    const std::vector<LostOutputs> lost = OutputsLostOnSave();
    if (lost.empty())
        return true;
    QStringList loops;
    for (const LostOutputs& l : lost)
        loops << LoadString(IDS_LOOP_OUTPUTS_LOST_LOOP)
                     .arg(m_names[std::size_t(l.loop)])
                     .arg(l.loop + 1)
                     .arg(l.outputs.join(QStringLiteral(", ")));
    if (platform::MessageBox(LoadString(IDS_LOOP_OUTPUTS_LOST).arg(loops.join(QLatin1Char('\n'))),
                             platform::MB_YESNO | platform::MB_ICONWARNING) == platform::IDYES) {
        // Remembers the consent so that the save that follows does not put the same question
        // again.
        m_bOutputLossConfirmed = true;
        return true;
    }
    if (firstLoop)
        *firstLoop = lost.front().loop;
    return false;
}

bool FlexLoops::ApplyAllLoopOutputStates()
{
    // Asks only if ConfirmOutputsLost has not already had a yes for this save.
    if (!m_bOutputLossConfirmed && !ConfirmOutputsLost())
        return false;
    // The consent holds for one save; the next one has to ask again.
    m_bOutputLossConfirmed = false;
    for (int loop = 0; loop < kFlexLoops; ++loop)
        LoopOutputs(m_context, m_configs, m_params, loop).ApplyOutputState();
    return true;
}

// Writes the four groups and stops at the first store that is refused. The context is told that
// data was written only when all of them went through.
bool FlexLoops::WriteRecords(pluginkit::CImageSet& images)
{
    WriteLoopSetpoints(images);
    if (!WriteLoopNames(images))
        return false;
    WriteLoopParameters(images);
    if (!WriteLoopConfig(images))
        return false;
    m_context.SetDataWritten(1);
    return true;
}

void FlexLoops::WriteLoopSetpoints(pluginkit::CImageSet& images)
{
    for (int k = 0; k < kFlexLoops; ++k) {
        // Setpoints have a change mark and an image for each loop, so unchanged loops are passed
        // over.
        if (!pluginkit::TakeMark(m_setpointsChanged[std::size_t(k)]))
            continue;
        pluginkit::CConfigImage& image = images.Image(kSetpoints + QString::number(k));
        const FlexLoopSetpoints& s = m_setpoints[std::size_t(k)];
        image.SetFloat(QStringLiteral("FlexSetPtOcc"), s.Occupied);
        image.SetFloat(QStringLiteral("FlexSetPtUnOcc"), s.Unoccupied);
        image.SetFloat(QStringLiteral("FlexSetPtStby"), s.Standby);
    }
}

bool FlexLoops::WriteLoopNames(pluginkit::CImageSet& images)
{
    // One mark covers all names, so a change to one of them writes the whole set; with no change
    // there is nothing to do and that counts as success.
    if (!pluginkit::TakeMark(m_bNamesChanged))
        return true;
    pluginkit::CConfigImage& table = images.Image(kNameTable);
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (HoldsOldNameLayout(table) && db) {
        // The short layout cannot take the names through the image, so they go through the
        // database's own table, which is stored right here and can be refused.
        nametables::ObjectNameTable upgraded(*db, m_context.m_CurrentController);
        for (int n = 0; n < kFlexLoops; ++n)
            upgraded.SetName(nametables::Loop::Control, n + 1, m_names[std::size_t(n)]);
        if (!upgraded.Store())
            return false;
    } else {
        for (int n = 0; n < kFlexLoops; ++n)
            table.SetText(models::vn36c::ObjectNameField(models::vn36c::Object::ControlLoop, n + 1),
                          m_names[std::size_t(n)]);
    }
    const ControllerData& c = m_context.m_CurrentController;
    // The object table holds the names as well and is brought in line after the name table. It is
    // handed the start of the array, so the names must stay in loop order.
    if (db)
        db->UpdateNameInObjectTable(c.Network_ID, c.Subnet_ID, c.Controller_ID, 1, m_names.data());
    return true;
}

void FlexLoops::WriteLoopParameters(pluginkit::CImageSet& images)
{
    // The loops share this image and one mark, so a change in one loop writes the parameters of
    // all.
    if (!pluginkit::TakeMark(m_bParametersChanged))
        return;
    ParameterWriter writer{images.Image(kParameters)};
    for (int loop = 0; loop < kFlexLoops; ++loop)
        VisitParameters(m_params[std::size_t(loop)], loop, writer);
}

bool FlexLoops::WriteLoopConfig(pluginkit::CImageSet& images)
{
    // The units go native and the unit texts are filled from them as they are written: a refused
    // store leaves them as the pages had them.
    for (auto* texts : {&m_mainUnits, &m_resetUnits, &m_recoveryUnits})
        pluginkit::RestoreIfRefused(*texts);
    // This and the loop before it must stay ahead of the first change below, or there would be
    // nothing unaltered to go back to.
    pluginkit::RestoreIfRefused(m_configs);
    // The texts are saved while the unit codes still mean the shown units; SetNativeUnitIndexes
    // overwrites them in the loop that follows. A refused text record ends the write before a
    // configuration image is filled.
    if (!SaveInputUnitTexts(LoopInput::Main) || !SaveInputUnitTexts(LoopInput::Reset) ||
        !SaveInputUnitTexts(LoopInput::Recovery))
        return false;
    for (int loop = 0; loop < kFlexLoops; ++loop) {
        SetNativeUnitIndexes(loop);
        pluginkit::CConfigImage& image = images.Image(ConfigName(loop));
        const FlexLoopConfig& c = m_configs[std::size_t(loop)];
        image.SetBits(QStringLiteral("Type"), c.Type);
        image.SetBits(QStringLiteral("ZeroFifty"), c.ZeroFifty);
        image.SetBits(QStringLiteral("DirectReverse"), c.DirectReverse);
        for (const InputField& f : kInputFields)
            image.SetWord(QLatin1String(f.name), c.*f.field);
        // The file has one byte for an output number, whereas the input indexes above are written
        // as words.
        image.SetByte(QStringLiteral("AuxIndex"), std::uint8_t(c.AuxIndex));
        image.SetByte(QStringLiteral("EUIndexControlAI"), c.EUIndexControlAI);
        image.SetByte(QStringLiteral("EUIndexRecoveryAI"), c.EUIndexRecoveryAI);
        image.SetByte(QStringLiteral("EUIndexResetAI"), c.EUIndexResetAI);
        for (int v = 0; v < kLoopOutputs; ++v) {
            const std::size_t i = std::size_t(v);
            image.SetWord(Numbered("DISetPtOvrRdIndex", v + 1), c.DISetPtOvrRdIndex[i]);
            image.SetWord(Numbered("SetPtOvrRdIndex", v + 1), c.SetPtOvrRdIndex[i]);
            // Written in the file's numbering, the reverse of what ReadLoopConfig does, so memory
            // number 48 is stored as 20.
            image.SetByte(Numbered("AO_Index", v + 1), std::uint8_t(AnalogOutputToFile(c.AO_Index[i])));
        }
        for (int d = 0; d < kLoopStages; ++d)
            image.SetByte(Numbered("DO_Index", d + 1), std::uint8_t(StageOutputToFile(c.DO_Index[std::size_t(d)])));
    }
    // The codes were made native for writing. They are now taken anew from the sensors' entries in
    // the point table, which gives remote sensors their own unit again.
    RefreshInputUnitIndexes();
    return true;
}

// --- Defaults ---

void FlexLoops::ResetLoopWithoutSensor(int loop)
{
    // Puts a loop back to the state of one without a main sensor: type, setpoints, most
    // parameters, and the sensor, input and override indexes. The name, the outputs, the lead/lag
    // choices and the stage times are left as they are.
    FlexLoopConfig& c = m_configs[std::size_t(loop)];
    FlexLoopParams& p = m_params[std::size_t(loop)];
    c.Type = looptype::Unconfigured;
    p.OverridePrio = 0;
    m_setpoints[std::size_t(loop)] = {};
    // In minutes, as the report labels it, so the default is three hours.
    p.BypassTime = 180;
    p.FlexOffUnocc = p.RecStep = p.DeadBand = 0;
    p.AuxMinOnTime = p.AuxMinOffTime = p.StartupOutputValue = 0;
    p.StartupRampTime = p.DBDelay = p.SetPtPreDelay = p.SetPtPostDelay = 0;
    for (float* value : {&p.ResetZeroSensorValue, &p.ResetMaxSensorValue, &p.ResetMaxAmount, &p.RecMinSensorValue,
                         &p.RecMaxSensorValue, &p.RecMinRampRate, &p.RecMaxRampRate, &p.RecSetBckRampRate, &p.DlcBump,
                         &p.Thrng, &p.IGain, &p.DGain, &p.SetPtDeltaHi, &p.SetPtDeltaLo})
        *value = 0;
    // Read by column, these are three lines: from (0,100) to (33,0), from (33,0) to (66,100) and
    // from (66,0) to (100,100). Together they cover X from 0 to 100 without a gap.
    p.SeqX1 = {0, 33, 66};
    p.SeqY1 = {100, 0, 0};
    p.SeqX2 = {33, 66, 100};
    p.SeqY2 = {0, 100, 100};
    CIndexData analog(m_context, table::AnalogPoints);
    CIndexData digital(m_context, table::DigitalPoints);
    // A reference is known by the address of its field, the same address RegisterPointReferences
    // gave. Clearing the field alone would leave the table holding a reference for a point no
    // longer used.
    const auto release = [](CIndexData& table, std::uint16_t& field) {
        table.RemoveReference(&field);
        field = 0;
    };
    for (int v = 0; v < kLoopOverrides; ++v)
        release(digital, c.DISetPtOvrRdIndex[std::size_t(v)]);
    for (int v = 0; v < kLoopOverrides; ++v)
        release(analog, c.SetPtOvrRdIndex[std::size_t(v)]);
    // The analog fields and the digital ones below must each be released from the table they were
    // registered in.
    for (std::uint16_t* field : {&c.SensorIndex, &c.ResetIndex, &c.RecoveryIndex, &c.AILimitIndex})
        release(analog, *field);
    for (std::uint16_t* field : {&c.BypassIndex, &c.OccSensorIndex, &c.OffIndex})
        release(digital, *field);
}

// --- Index tables ---

void FlexLoops::RegisterOutputPoints()
{
    // Enters the loops' own outputs as points that other parts can pick. A point counts as
    // configured when the matching output index is not 0, so this must run again after outputs
    // change.
    CIndexData analog(m_context, table::AnalogPoints);
    CIndexData digital(m_context, table::DigitalPoints);
    for (int loop = 0; loop < kFlexLoops; ++loop) {
        FlexLoopConfig& c = m_configs[std::size_t(loop)];
        // The tables get the address of the name and not its text, so the name must stay at this
        // place.
        QString* name = &m_names[std::size_t(loop)];
        for (int i = 0; i < kLoopStages; ++i)
            digital.SetPoint(category::LoopDigitalOutputs, LoopStagePointOffset(loop, i), name,
                             c.DO_Index[std::size_t(i)] != 0, nullptr, nullptr);
        digital.SetPoint(category::LoopDigitalOutputs, LoopAuxiliaryPointOffset(loop), name, c.AuxIndex != 0, nullptr,
                         nullptr);
        for (int v = 0; v < kLoopOutputs; ++v)
            analog.SetPoint(category::LoopAnalogOutputs, LoopAnalogPointOffset(loop, v), name,
                            c.AO_Index[std::size_t(v)] != 0, nullptr, nullptr);
    }
}

int FlexLoops::RegisterPointReferences()
{
    // Registers the address of each index field with the table it points into, along with the loop
    // and the field's role. Fields that are 0 are registered too. The addresses lie in this
    // object, so it must not be moved afterwards.
    CIndexData analog(m_context, table::AnalogPoints);
    CIndexData analogOutputs(m_context, table::AnalogOutputs);
    CIndexData digital(m_context, table::DigitalPoints);
    CIndexData digitalOutputs(m_context, table::DigitalOutputs);
    int result = 0;
    for (int loop = 0; loop < kFlexLoops; ++loop) {
        FlexLoopConfig& c = m_configs[std::size_t(loop)];
        const short owner = short(loop);
        // The role is the base value plus the position, so the roles of neighbouring kinds must be
        // far enough apart not to overlap.
        for (int i = 0; i < kLoopStages; ++i)
            result = digitalOutputs.AddReference(&c.DO_Index[std::size_t(i)], owner, short(looprole::Stage + i));
        result = digitalOutputs.AddReference(&c.AuxIndex, owner, looprole::Auxiliary);
        for (int v = 0; v < kLoopOutputs; ++v)
            result = analogOutputs.AddReference(&c.AO_Index[std::size_t(v)], owner, short(looprole::AnalogOutput + v));
        result = analog.AddReference(&c.SensorIndex, owner, looprole::Sensor);
        result = analog.AddReference(&c.RecoveryIndex, owner, looprole::Recovery);
        result = analog.AddReference(&c.ResetIndex, owner, looprole::Reset);
        result = digital.AddReference(&c.BypassIndex, owner, looprole::Bypass);
        result = digital.AddReference(&c.OccSensorIndex, owner, looprole::OccSensor);
        result = digital.AddReference(&c.OffIndex, owner, looprole::Off);
        result = analog.AddReference(&c.AILimitIndex, owner, looprole::AILimit);
        for (int v = 0; v < kLoopOverrides; ++v)
            result = digital.AddReference(&c.DISetPtOvrRdIndex[std::size_t(v)], owner, short(looprole::DIOverride + v));
        for (int v = 0; v < kLoopOverrides; ++v)
            result = analog.AddReference(&c.SetPtOvrRdIndex[std::size_t(v)], owner, short(looprole::AIOverride + v));
    }
    return result;
}

// Gives the points still configured for a loop that has lost its main sensor. A loop with a
// sensor, or a number outside the range, gives an empty list.
std::vector<TablePoint> FlexLoops::GetConfiguredOutputs(int loop) const
{
    std::vector<TablePoint> outputs;
    if (loop < 0 || loop >= kFlexLoops)
        return outputs;
    const FlexLoopConfig& c = m_configs[std::size_t(loop)];
    if (c.SensorIndex != 0)
        return outputs;
    const CIndexData analog(m_context, table::AnalogPoints);
    const CIndexData digital(m_context, table::DigitalPoints);
    // The points table decides what is configured, so RegisterOutputPoints must have run; the
    // index returned is the one in that table, not the loop's output number.
    const auto add = [&outputs](const CIndexData& table, short category, int offset) {
        if (table.IsConfigured(category, offset))
            outputs.push_back({table.TableId(), table.GetPointIndex(category, offset)});
    };
    for (int v = 0; v < kLoopOutputs; ++v) {
        if (c.AO_Index[std::size_t(v)] != 0) {
            add(analog, category::LoopAnalogOutputs, LoopAnalogPointOffset(loop, v));
            // An analog output stands in place of the position's stages, as in the report.
            continue;
        }
        for (int j = 0; j < 4; ++j)
            if (c.DO_Index[std::size_t(4 * v + j)] != 0)
                add(digital, category::LoopDigitalOutputs, LoopStagePointOffset(loop, 4 * v + j));
    }
    // No test of AuxIndex is needed, because the point was registered as configured only when that
    // index was not 0.
    add(digital, category::LoopDigitalOutputs, LoopAuxiliaryPointOffset(loop));
    return outputs;
}

} // namespace vn36c
