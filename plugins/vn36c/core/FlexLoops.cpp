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
#include "UnitNames.h"
#include "UnitView.h"
#include "VN36C.h"
#include "VN36CStrings.h"

#include <optional>

namespace vn36c {

namespace {

const QString kParameters = QStringLiteral("Flexible_Loop_Parameters");
const QString kSetpoints = QStringLiteral("nciFlexSetPt_");
const QString kNameTable = QStringLiteral("Object_Name_Table");
const QString kManualValues = QStringLiteral("nviFTManVal_%1");
constexpr int kFirstManualValueNv = 186;
constexpr int kDigitalUnit = 251;
// The module's selection, read as the remote I/O module's catalogue lays it out.
constexpr int kRioModuleType = 6;
const QString kRioSelection = QStringLiteral("nciIoSelect");

const char* const kOutputElements[] = {"Loop EPID Output", "Seq1 Output", "Seq2 Output", "Seq3 Output"};
const char* const kOutputRoles[] = {"Loop AO", "Seq 1 AO", "Seq 2 AO", "Seq 3 AO"};

QString ConfigName(int loop)
{
    return models::vn36c::LoopConfiguration(models::Loop::Control, loop + 1);
}

QString Numbered(const char* base, int n)
{
    return QLatin1String(base) + QString::number(n);
}

bool In(int value, int low, int high)
{
    return value >= low && value <= high;
}

// The fields of one loop's part of "Flexible_Loop_Parameters" in the order they are read and written.
template <class Visitor> void VisitParameters(FlexLoopParams& p, int loop, Visitor&& v)
{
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
        const QString at = QString::number(s + 1) + QLatin1Char('_') + n;
        v.Float(QStringLiteral("Seq_X1_") + at, p.SeqX1[std::size_t(s)]);
        v.Float(QStringLiteral("Seq_X2_") + at, p.SeqX2[std::size_t(s)]);
        v.Float(QStringLiteral("Seq_Y1_") + at, p.SeqY1[std::size_t(s)]);
        v.Float(QStringLiteral("Seq_Y2_") + at, p.SeqY2[std::size_t(s)]);
    }
    for (int k = 0; k < kLoopOutputs; ++k) {
        const QString at = QString::number(k + 1) + QLatin1Char('_') + n;
        v.Byte(QStringLiteral("LeadLag") + at, p.LeadLag[std::size_t(k)]);
        v.Byte(QStringLiteral("MinOnTime") + at, p.MinOnTime[std::size_t(k)]);
        v.Byte(QStringLiteral("MinOffTime") + at, p.MinOffTime[std::size_t(k)]);
        v.Byte(QStringLiteral("MinISOnTime") + at, p.MinISOnTime[std::size_t(k)]);
        v.Byte(QStringLiteral("MinISOffTime") + at, p.MinISOffTime[std::size_t(k)]);
    }
}

struct ParameterReader {
    const pluginkit::CConfigImage& image;
    void Bits(const QString& f, std::uint8_t& x) { x = std::uint8_t(image.Bits(f)); }
    void Byte(const QString& f, std::uint8_t& x) { x = image.Byte(f); }
    void Word(const QString& f, std::uint16_t& x) { x = image.Word(f); }
    void Float(const QString& f, float& x) { x = image.Float(f); }
};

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

// The unit name the units catalogue gives a code; "Not Assigned" for the no-unit and a code it lacks.
QString UnitText(int code)
{
    return ShownUnitName(code);
}

int UnitCode(const QString& text)
{
    return UnitCodeOfShownName(text);
}

QString FloatText(float value)
{
    return QString::asprintf("%g", double(value));
}

} // namespace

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

QString LoopStageElement(int stage)
{
    return LoopOutputElement(stage / 4) + QStringLiteral("_Stage") + QString::number(stage % 4 + 1);
}

FlexLoops::FlexLoops(CVN36CContext& context) : m_context(context)
{
    for (int n = 0; n < kFlexLoops; ++n)
        m_names[std::size_t(n)] = models::vn36c::DefaultObjectName(models::vn36c::Object::ControlLoop, n + 1);
}

void FlexLoops::SetRemoteTables(const CRemoteOutputTable* analogOutputs, const CRemoteInputTable* inputs)
{
    m_remoteAnalogOutputs = analogOutputs;
    m_remoteInputs = inputs;
}

// --- Reading ---

int FlexLoops::ReadFromDatabase(pluginkit::CImageSet& images)
{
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
    if (HoldsOldNameLayout(table) && db)
        old.emplace(*db, m_context.m_CurrentController);
    for (int n = 0; n < kFlexLoops; ++n) {
        const QString name = old ? old->Name(nametables::Loop::Control, n + 1)
                                 : table.Text(models::vn36c::ObjectNameField(models::vn36c::Object::ControlLoop, n + 1));
        m_names[std::size_t(n)] =
            name.isEmpty() ? models::vn36c::DefaultObjectName(models::vn36c::Object::ControlLoop, n + 1) : name;
    }
}

void FlexLoops::ShowInvalidIndex(int loop, const QString& element) const
{
    m_context.NoteResetPoint(LoadString(IDS_LOOP_INVALID_INDEX).arg(loop + 1).arg(element));
}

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
        c.AuxIndex = CheckedIndex(loop, table::DigitalOutputs, image.Byte(QStringLiteral("AuxIndex")),
                                  QStringLiteral("Auxiliary Out"));
        c.EUIndexControlAI = image.Byte(QStringLiteral("EUIndexControlAI"));
        c.EUIndexRecoveryAI = image.Byte(QStringLiteral("EUIndexRecoveryAI"));
        c.EUIndexResetAI = image.Byte(QStringLiteral("EUIndexResetAI"));
        for (int v = 0; v < kLoopOutputs; ++v) {
            const std::size_t i = std::size_t(v);
            c.DISetPtOvrRdIndex[i] =
                CheckedIndex(loop, table::DigitalPoints, image.Word(Numbered("DISetPtOvrRdIndex", v + 1)),
                             QStringLiteral("Setpoint Override Digital Input ") + QString::number(v + 1));
            c.SetPtOvrRdIndex[i] =
                CheckedIndex(loop, table::AnalogPoints, image.Word(Numbered("SetPtOvrRdIndex", v + 1)),
                             QStringLiteral("Setpoint Override Setpoint ") + QString::number(v + 1));
            c.AO_Index[i] = CheckedIndex(loop, table::AnalogOutputs,
                                         AnalogOutputFromFile(image.Byte(Numbered("AO_Index", v + 1))),
                                         LoopOutputElement(v));
        }
        for (int d = 0; d < kLoopStages; ++d)
            c.DO_Index[std::size_t(d)] = CheckedIndex(
                loop, table::DigitalOutputs, StageOutputFromFile(image.Byte(Numbered("DO_Index", d + 1))),
                LoopStageElement(d));
    }
    LoadInputUnitTexts(LoopInput::Main);
    LoadInputUnitTexts(LoopInput::Reset);
    LoadInputUnitTexts(LoopInput::Recovery);
}

void FlexLoops::ReadLoopParameters(pluginkit::CImageSet& images)
{
    ParameterReader reader{images.Image(kParameters)};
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

// --- Unit texts ---

std::array<LoopInputUnitTexts, kFlexLoops>& FlexLoops::UnitTexts(LoopInput input)
{
    switch (input) {
    case LoopInput::Main: return m_mainUnits;
    case LoopInput::Reset: return m_resetUnits;
    default: return m_recoveryUnits;
    }
}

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

void FlexLoops::LoadInputUnitTexts(LoopInput input)
{
    std::array<LoopInputUnitTexts, kFlexLoops>& texts = UnitTexts(input);
    const QString notAssigned = NotAssigned();
    for (int loop = 0; loop < kFlexLoops; ++loop) {
        const int u = UnitIndex(input, loop);
        texts[std::size_t(loop)] = {QString(), notAssigned, notAssigned, u == NoUnitCode() ? notAssigned : UnitText(u)};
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
                const std::optional<pluginkit::DefaultUnits> defaults = pluginkit::ProjectDefaultUnits(item->measure);
                t.native = UnitText(item->native);
                if (item->british != -1)
                    t.british = UnitText(item->british);
                else if (defaults)
                    t.british = UnitText(defaults->british);
                if (item->metric != -1)
                    t.metric = UnitText(item->metric);
                else if (defaults)
                    t.metric = UnitText(defaults->metric);
            }
        } else if (u != NoUnitCode() && db) {
            const int type = catalogue.GetUnitType(std::uint8_t(u));
            unsigned char british = 0, metric = 0;
            const bool defaults = db->GetDefaultUnits(std::uint8_t(type), british, metric) != 0;
            if (catalogue.IsBritish(u)) {
                t.british = UnitText(u);
                if (defaults)
                    t.metric = UnitText(metric);
            } else {
                t.metric = UnitText(u);
                if (defaults)
                    t.british = UnitText(british);
            }
            const QString native = catalogue.GetDefaultNativeUnit(type);
            if (!native.isEmpty())
                t.native = UnitText(catalogue.GetUnitIndex(native));
        }
        UnitIndex(input, loop) = std::uint8_t(UnitCode(m_context.IsMetric() ? t.metric : t.british));
    }
}

void FlexLoops::SaveInputUnitTexts(LoopInput input)
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return;
    CEngineeringUnit catalogue;
    std::array<LoopInputUnitTexts, kFlexLoops>& texts = UnitTexts(input);
    extlists::ExtensionList record(*db, m_context.m_CurrentController, RecordOf(input), kFlexLoops);
    const bool metric = m_context.IsMetric() != 0;
    for (int loop = 0; loop < kFlexLoops; ++loop) {
        LoopInputUnitTexts& t = texts[std::size_t(loop)];
        int u = UnitIndex(input, loop);
        if (!catalogue.IsValidIndex(u))
            u = NoUnitCode();
        const QString group = catalogue.GetGroupName(catalogue.GetUnitName(u));
        const std::optional<pluginkit::DefaultUnits> defaults = pluginkit::ProjectDefaultUnits(group);
        const int type = catalogue.GetUnitType(std::uint8_t(u));
        if (metric) {
            t.metric = UnitText(u);
            if (defaults && catalogue.GetUnitType(std::uint8_t(UnitCode(t.british))) != type)
                t.british = UnitText(defaults->british);
        } else {
            t.british = UnitText(u);
            if (defaults && catalogue.GetUnitType(std::uint8_t(UnitCode(t.metric))) != type)
                t.metric = UnitText(defaults->metric);
        }
        t.native = UnitText(LoopNativeUnit(u));
        extlists::UnitItem item;
        item.name = m_names[std::size_t(loop)];
        const int british = UnitCode(t.british);
        const int metricUnit = UnitCode(t.metric);
        item.measure = catalogue.GetGroupName(catalogue.GetUnitName(british));
        item.british = defaults && british == defaults->british ? -1 : british;
        item.metric = defaults && metricUnit == defaults->metric ? -1 : metricUnit;
        item.native = UnitCode(t.native);
        record.SetItem(loop, item.Text());
    }
    record.Store();
}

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

std::uint8_t LoopSensorUnit(CVN36CContext& context, std::uint16_t sensor)
{
    const CIndexData analog(context, table::AnalogPoints);
    if (!analog.IsRemoteCategory(analog.GetCategoryOfIndex(sensor)))
        return analog.GetNativeEngUnitIndex(sensor);
    const std::uint8_t unit = analog.GetEngUnitIndex(sensor);
    unsigned char british = unit, metric = unit;
    if (CCorvexProjectDatabase* db = context.GetProjectDatabase()) {
        CEngineeringUnit catalogue;
        db->GetDefaultUnits(catalogue.GetGroupName(catalogue.GetUnitName(unit)), british, metric);
    }
    return context.IsMetric() ? metric : british;
}

void FlexLoops::UpdateSensorUnits(int loop)
{
    const auto unitOf = [this](std::uint16_t sensor) { return LoopSensorUnit(m_context, sensor); };
    FlexLoopConfig& c = m_configs[std::size_t(loop)];
    c.EUIndexControlAI = unitOf(c.SensorIndex);
    c.EUIndexResetAI = unitOf(c.ResetIndex);
    c.EUIndexRecoveryAI = unitOf(c.RecoveryIndex);
}

// --- Output forms ---

int FlexLoops::TranslateRioOutput(int index, RioDirection direction, bool stage) const
{
    if (stage ? !In(index, 9, 32) : !In(index, 15, 38))
        return index;
    const int position = stage ? index : index - 6;
    const int slot = (position - 9) / 8;
    const int p = position % 8 == 0 ? 8 : position % 8;
    const auto modulo8 = [](int value) { return value % 8 == 0 ? 8 : value % 8; };

    std::optional<pluginkit::CConfigImage> select;
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (db && m_remoteInputs) {
        const QString module = m_remoteInputs->Slot(slot).controller;
        ControllerData record;
        if (!module.isEmpty() && db->GetControllerDetailsFromName(m_context.m_CurrentController.Network_ID, module, record)) {
            record.Controller_Type = kRioModuleType;
            select.emplace(pluginkit::CConfigImage::NV(record, kRioSelection));
        }
    }
    int r = 0;
    if (direction == RioDirection::MemoryToFile) {
        std::uint8_t value = 0;
        if (!select || !select->Read(Numbered("DigitalOut", p) + QStringLiteral("Select"), value))
            return kOwnOutputIndex;
        r = modulo8(value);
    } else {
        for (int i = 1; i <= 8 && r == 0; ++i) {
            std::uint8_t value = 0;
            if (!select || !select->Read(Numbered("DigitalOut", i) + QStringLiteral("Select"), value))
                continue;
            if (In(value, 25, 32) || value == 255)
                continue;
            if (modulo8(value) == p)
                r = i;
        }
        if (r == 0)
            return kNoRioOutput;
    }
    return r + 8 * slot + 8 + (stage ? 0 : 6);
}

int FlexLoops::AnalogOutputFromFile(std::uint16_t value) const
{
    if (!In(value, 15, 38))
        return value;
    if (m_remoteAnalogOutputs && m_remoteAnalogOutputs->IsRioCommand(value - 15))
        return TranslateRioOutput(value, RioDirection::FileToMemory, false);
    return value + 28;
}

int FlexLoops::AnalogOutputToFile(std::uint16_t index) const
{
    const CIndexData outputs(m_context, table::AnalogOutputs);
    if (index != 0 && outputs.IsRemoteCategory(outputs.GetCategoryOfIndex(index)))
        return TranslateRioOutput(index, RioDirection::MemoryToFile, false);
    if (In(index, 43, 66))
        return index - 28;
    return index;
}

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
    if (!ApplyAllLoopOutputStates())
        return 0;
    WriteRecords(images);
    return 1;
}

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
        m_bOutputLossConfirmed = true;
        return true;
    }
    if (firstLoop)
        *firstLoop = lost.front().loop;
    return false;
}

bool FlexLoops::ApplyAllLoopOutputStates()
{
    if (!m_bOutputLossConfirmed && !ConfirmOutputsLost())
        return false;
    m_bOutputLossConfirmed = false;
    for (int loop = 0; loop < kFlexLoops; ++loop)
        LoopOutputs(m_context, m_configs, m_params, loop).ApplyOutputState();
    return true;
}

void FlexLoops::WriteRecords(pluginkit::CImageSet& images)
{
    WriteLoopSetpoints(images);
    WriteLoopNames(images);
    WriteLoopParameters(images);
    WriteLoopConfig(images);
    m_context.SetDataWritten(1);
}

void FlexLoops::WriteLoopSetpoints(pluginkit::CImageSet& images)
{
    for (int k = 0; k < kFlexLoops; ++k) {
        if (!m_setpointsChanged[std::size_t(k)])
            continue;
        m_setpointsChanged[std::size_t(k)] = 0;
        pluginkit::CConfigImage& image = images.Image(kSetpoints + QString::number(k));
        const FlexLoopSetpoints& s = m_setpoints[std::size_t(k)];
        image.SetFloat(QStringLiteral("FlexSetPtOcc"), s.Occupied);
        image.SetFloat(QStringLiteral("FlexSetPtUnOcc"), s.Unoccupied);
        image.SetFloat(QStringLiteral("FlexSetPtStby"), s.Standby);
    }
}

void FlexLoops::WriteLoopNames(pluginkit::CImageSet& images)
{
    if (!m_bNamesChanged)
        return;
    m_bNamesChanged = false;
    pluginkit::CConfigImage& table = images.Image(kNameTable);
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (HoldsOldNameLayout(table) && db) {
        nametables::ObjectNameTable upgraded(*db, m_context.m_CurrentController);
        for (int n = 0; n < kFlexLoops; ++n)
            upgraded.SetName(nametables::Loop::Control, n + 1, m_names[std::size_t(n)]);
        upgraded.Store();
    } else {
        for (int n = 0; n < kFlexLoops; ++n)
            table.SetText(models::vn36c::ObjectNameField(models::vn36c::Object::ControlLoop, n + 1),
                          m_names[std::size_t(n)]);
    }
    const ControllerData& c = m_context.m_CurrentController;
    if (db)
        db->UpdateNameInObjectTable(c.Network_ID, c.Subnet_ID, c.Controller_ID, 1, m_names.data());
}

void FlexLoops::WriteLoopParameters(pluginkit::CImageSet& images)
{
    if (!m_bParametersChanged)
        return;
    m_bParametersChanged = false;
    ParameterWriter writer{images.Image(kParameters)};
    for (int loop = 0; loop < kFlexLoops; ++loop)
        VisitParameters(m_params[std::size_t(loop)], loop, writer);
}

void FlexLoops::WriteLoopConfig(pluginkit::CImageSet& images)
{
    SaveInputUnitTexts(LoopInput::Main);
    SaveInputUnitTexts(LoopInput::Reset);
    SaveInputUnitTexts(LoopInput::Recovery);
    for (int loop = 0; loop < kFlexLoops; ++loop) {
        SetNativeUnitIndexes(loop);
        pluginkit::CConfigImage& image = images.Image(ConfigName(loop));
        const FlexLoopConfig& c = m_configs[std::size_t(loop)];
        image.SetBits(QStringLiteral("Type"), c.Type);
        image.SetBits(QStringLiteral("ZeroFifty"), c.ZeroFifty);
        image.SetBits(QStringLiteral("DirectReverse"), c.DirectReverse);
        for (const InputField& f : kInputFields)
            image.SetWord(QLatin1String(f.name), c.*f.field);
        image.SetByte(QStringLiteral("AuxIndex"), std::uint8_t(c.AuxIndex));
        image.SetByte(QStringLiteral("EUIndexControlAI"), c.EUIndexControlAI);
        image.SetByte(QStringLiteral("EUIndexRecoveryAI"), c.EUIndexRecoveryAI);
        image.SetByte(QStringLiteral("EUIndexResetAI"), c.EUIndexResetAI);
        for (int v = 0; v < kLoopOutputs; ++v) {
            const std::size_t i = std::size_t(v);
            image.SetWord(Numbered("DISetPtOvrRdIndex", v + 1), c.DISetPtOvrRdIndex[i]);
            image.SetWord(Numbered("SetPtOvrRdIndex", v + 1), c.SetPtOvrRdIndex[i]);
            image.SetByte(Numbered("AO_Index", v + 1), std::uint8_t(AnalogOutputToFile(c.AO_Index[i])));
        }
        for (int d = 0; d < kLoopStages; ++d)
            image.SetByte(Numbered("DO_Index", d + 1), std::uint8_t(StageOutputToFile(c.DO_Index[std::size_t(d)])));
    }
    RefreshInputUnitIndexes();
}

// --- Defaults ---

void FlexLoops::ResetLoopWithoutSensor(int loop)
{
    FlexLoopConfig& c = m_configs[std::size_t(loop)];
    FlexLoopParams& p = m_params[std::size_t(loop)];
    c.Type = looptype::Unconfigured;
    p.OverridePrio = 0;
    m_setpoints[std::size_t(loop)] = {};
    p.BypassTime = 180;
    p.FlexOffUnocc = p.RecStep = p.DeadBand = 0;
    p.AuxMinOnTime = p.AuxMinOffTime = p.StartupOutputValue = 0;
    p.StartupRampTime = p.DBDelay = p.SetPtPreDelay = p.SetPtPostDelay = 0;
    for (float* value : {&p.ResetZeroSensorValue, &p.ResetMaxSensorValue, &p.ResetMaxAmount, &p.RecMinSensorValue,
                         &p.RecMaxSensorValue, &p.RecMinRampRate, &p.RecMaxRampRate, &p.RecSetBckRampRate, &p.DlcBump,
                         &p.Thrng, &p.IGain, &p.DGain, &p.SetPtDeltaHi, &p.SetPtDeltaLo})
        *value = 0;
    p.SeqX1 = {0, 33, 66};
    p.SeqY1 = {100, 0, 0};
    p.SeqX2 = {33, 66, 100};
    p.SeqY2 = {0, 100, 100};
    CIndexData analog(m_context, table::AnalogPoints);
    CIndexData digital(m_context, table::DigitalPoints);
    const auto release = [](CIndexData& table, std::uint16_t& field) {
        table.RemoveReference(&field);
        field = 0;
    };
    for (int v = 0; v < kLoopOverrides; ++v)
        release(digital, c.DISetPtOvrRdIndex[std::size_t(v)]);
    for (int v = 0; v < kLoopOverrides; ++v)
        release(analog, c.SetPtOvrRdIndex[std::size_t(v)]);
    for (std::uint16_t* field : {&c.SensorIndex, &c.ResetIndex, &c.RecoveryIndex, &c.AILimitIndex})
        release(analog, *field);
    for (std::uint16_t* field : {&c.BypassIndex, &c.OccSensorIndex, &c.OffIndex})
        release(digital, *field);
}

// --- Index tables ---

void FlexLoops::RegisterOutputPoints()
{
    CIndexData analog(m_context, table::AnalogPoints);
    CIndexData digital(m_context, table::DigitalPoints);
    for (int loop = 0; loop < kFlexLoops; ++loop) {
        FlexLoopConfig& c = m_configs[std::size_t(loop)];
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
    CIndexData analog(m_context, table::AnalogPoints);
    CIndexData analogOutputs(m_context, table::AnalogOutputs);
    CIndexData digital(m_context, table::DigitalPoints);
    CIndexData digitalOutputs(m_context, table::DigitalOutputs);
    int result = 0;
    for (int loop = 0; loop < kFlexLoops; ++loop) {
        FlexLoopConfig& c = m_configs[std::size_t(loop)];
        const short owner = short(loop);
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
    const auto add = [&outputs](const CIndexData& table, short category, int offset) {
        if (table.IsConfigured(category, offset))
            outputs.push_back({table.TableId(), table.GetPointIndex(category, offset)});
    };
    for (int v = 0; v < kLoopOutputs; ++v) {
        if (c.AO_Index[std::size_t(v)] != 0) {
            add(analog, category::LoopAnalogOutputs, LoopAnalogPointOffset(loop, v));
            continue;
        }
        for (int j = 0; j < 4; ++j)
            if (c.DO_Index[std::size_t(4 * v + j)] != 0)
                add(digital, category::LoopDigitalOutputs, LoopStagePointOffset(loop, 4 * v + j));
    }
    add(digital, category::LoopDigitalOutputs, LoopAuxiliaryPointOffset(loop));
    return outputs;
}

// --- Report rows ---

QString FlexLoops::PointName(short tableId, std::uint16_t index, short ownCategory, int ownOffset) const
{
    if (index == kOwnOutputIndex && ownCategory != 0) {
        const short ownTable = tableId == table::AnalogOutputs ? table::AnalogPoints : table::DigitalPoints;
        return CIndexData(m_context, ownTable).GetPointNameAt(ownCategory, ownOffset);
    }
    return CIndexData(m_context, tableId).GetPointName(index);
}

int FlexLoops::GetReportInputs(std::vector<LoopReportInputRow>& rows, int loop) const
{
    rows.clear();
    const FlexLoopConfig& c = m_configs[std::size_t(loop)];
    if (c.Type == 0 || c.SensorIndex == 0)
        return 0;
    const struct {
        const char* role;
        std::uint16_t index;
        short table;
        std::optional<LoopInput> unit;
    } inputs[] = {
        {"Main Sensor", c.SensorIndex, table::AnalogPoints, LoopInput::Main},
        {"Recovery Sensor", c.RecoveryIndex, table::AnalogPoints, LoopInput::Recovery},
        {"Reset Sensor", c.ResetIndex, table::AnalogPoints, LoopInput::Reset},
        {"Bypass Sensor", c.BypassIndex, table::DigitalPoints, std::nullopt},
        {"Occupancy Sensor", c.OccSensorIndex, table::DigitalPoints, std::nullopt},
        {"Loop Disable Input", c.OffIndex, table::DigitalPoints, std::nullopt},
        {"Limit Analog Input", c.AILimitIndex, table::AnalogPoints, std::nullopt},
    };
    for (const auto& in : inputs)
        if (in.index != 0)
            rows.push_back({QLatin1String(in.role), PointName(in.table, in.index, 0, 0),
                            in.unit ? ShownUnitText(*in.unit, loop) : QString()});
    return 1;
}

int FlexLoops::GetReportOutputs(std::vector<LoopReportOutputRow>& rows, int loop) const
{
    rows.clear();
    const FlexLoopConfig& c = m_configs[std::size_t(loop)];
    for (int v = 0; v < kLoopOutputs; ++v) {
        const QString role = QLatin1String(kOutputRoles[v]);
        if (c.AO_Index[std::size_t(v)] != 0) {
            rows.push_back({role, PointName(table::AnalogOutputs, c.AO_Index[std::size_t(v)], category::LoopAnalogOutputs,
                                            LoopAnalogPointOffset(loop, v))});
            continue;
        }
        for (int j = 0; j < 4; ++j) {
            const int stage = 4 * v + j;
            if (c.DO_Index[std::size_t(stage)] != 0)
                rows.push_back({role + QStringLiteral("_Stage") + QString::number(j + 1),
                                PointName(table::DigitalOutputs, c.DO_Index[std::size_t(stage)],
                                          category::LoopDigitalOutputs, LoopStagePointOffset(loop, stage))});
        }
    }
    if (c.AuxIndex != 0)
        rows.push_back({QStringLiteral("Aux Out"), PointName(table::DigitalOutputs, c.AuxIndex, category::LoopDigitalOutputs,
                                                             LoopAuxiliaryPointOffset(loop))});
    return 1;
}

int FlexLoops::GetReportOverrides(std::vector<LoopReportOverrideRow>& rows, int loop) const
{
    rows.clear();
    const FlexLoopConfig& c = m_configs[std::size_t(loop)];
    if (c.Type == 0)
        return 0;
    for (int v = 0; v < kLoopOverrides; ++v)
        rows.push_back({v + 1, PointName(table::DigitalPoints, c.DISetPtOvrRdIndex[std::size_t(v)], 0, 0),
                        PointName(table::AnalogPoints, c.SetPtOvrRdIndex[std::size_t(v)], 0, 0)});
    return 1;
}

int FlexLoops::GetReportNameAndType(QString& name, QString& type, int loop) const
{
    name = m_names[std::size_t(loop)];
    const QString text = LoopTypeText(m_configs[std::size_t(loop)].Type);
    if (!text.isEmpty())
        type = text;
    return 1;
}

int FlexLoops::GetReportParameters(LoopReportParameters& parameters, int loop) const
{
    parameters.stagingGroups = {};
    parameters.rows.clear();
    const FlexLoopConfig& c = m_configs[std::size_t(loop)];
    const FlexLoopParams& p = m_params[std::size_t(loop)];
    const auto shownUnit = [&](LoopInput input) { return UnitCode(ShownUnitText(input, loop)); };
    const int mainUnit = shownUnit(LoopInput::Main);
    const QString mainText = ShownUnitText(LoopInput::Main, loop);
    const QString deltaText = UnitText(LoopDeltaUnit(mainUnit));
    const auto converted = [](float value, int shown, bool difference) {
        return FloatText(pluginkit::Converted(value, LoopNativeUnit(shown), shown, difference));
    };
    const auto row = [&parameters](const QString& label, const QString& value, const QString& unit = QString()) {
        parameters.rows.push_back({label, value, unit});
    };
    const auto number = [](unsigned value) { return QString::asprintf("%u", value); };
    const auto word = [](int value) { return QString::asprintf("%d", value); };

    row(QStringLiteral("AuxDO"), p.AuxDO == 0 ? QStringLiteral("Continuous") : QStringLiteral("Intermittent"));
    row(QStringLiteral("Override"), p.OverridePrio == 0 ? QStringLiteral("network Wins") : QStringLiteral("LastOne Wins"));
    row(QStringLiteral("Disable in Unoccupied"), p.FlexOffUnocc == 0 ? QStringLiteral("No") : QStringLiteral("Yes"));
    static const char* const kLimits[] = {"No Limit", "Low Limit", "High Limit"};
    row(QStringLiteral("AILimit"), p.AILimitMode <= 2 ? QLatin1String(kLimits[p.AILimitMode]) : number(p.AILimitMode));
    static const char* const kLeadLag[] = {"No Lead/Lag", "First On/First Off", "Equal Runtime"};
    for (int g = 0; g < kLoopOutputs; ++g) {
        bool staged = false;
        for (int j = 0; j < 4; ++j)
            staged = staged || c.DO_Index[std::size_t(4 * g + j)] != 0;
        if (!staged)
            continue;
        const std::size_t k = std::size_t(g);
        parameters.stagingGroups[k] = 1;
        const QString group = QLatin1String(kOutputRoles[g]);
        row(group + QStringLiteral(":Lead Lag Selection"),
            p.LeadLag[k] <= 2 ? QLatin1String(kLeadLag[p.LeadLag[k]]) : number(p.LeadLag[k]));
        row(group + QStringLiteral(":Min ON Time"), number(p.MinOnTime[k]), QStringLiteral("Min"));
        row(group + QStringLiteral(":Min OFF Time"), number(p.MinOffTime[k]), QStringLiteral("Min"));
        row(group + QStringLiteral(":Interstage ON Time"), number(p.MinISOnTime[k]), QStringLiteral("Min"));
        row(group + QStringLiteral(":Interstage OFF Time"), number(p.MinISOffTime[k]), QStringLiteral("Min"));
    }
    const QString minutes = QStringLiteral("Min");
    const QString seconds = QStringLiteral("Sec");
    const QString percent = QStringLiteral("%");
    const QString perHour = deltaText + QStringLiteral("/Hour");
    row(QStringLiteral("Aux Min OnTime"), number(p.AuxMinOnTime), minutes);
    row(QStringLiteral("Aux Min OffTime"), number(p.AuxMinOffTime), minutes);
    row(QStringLiteral("Bypass Time"), word(p.BypassTime), minutes);
    const FlexLoopSetpoints& s = m_setpoints[std::size_t(loop)];
    row(QStringLiteral("Occupied Setpoint"), converted(s.Occupied, mainUnit, false), mainText);
    row(QStringLiteral("Standby Setpoint"), converted(s.Standby, mainUnit, false), mainText);
    row(QStringLiteral("UnOccupied Setpoint"), converted(s.Unoccupied, mainUnit, false), mainText);
    row(QStringLiteral("Throttle Range"), converted(p.Thrng, mainUnit, true), deltaText);
    row(QStringLiteral("DLC Bump"), converted(p.DlcBump, mainUnit, true), deltaText);
    row(QStringLiteral("Control Action"),
        c.DirectReverse == 0 ? QStringLiteral("Direct Acting") : QStringLiteral("Reverse Acting"));
    row(QStringLiteral("Bias"), c.ZeroFifty == 0 ? QStringLiteral("Zero Percent") : QStringLiteral("Fifty Percent"));
    row(QStringLiteral("Reset Max Amount"), converted(p.ResetMaxAmount, mainUnit, true), deltaText);
    row(QStringLiteral("Recovery Max RampRate"), converted(p.RecMaxRampRate, mainUnit, true), perHour);
    row(QStringLiteral("Recovery Min RampRate"), converted(p.RecMinRampRate, mainUnit, true), perHour);
    row(QStringLiteral("Recovery Setback Ramp Rate"), converted(p.RecSetBckRampRate, mainUnit, true), perHour);
    row(QStringLiteral("SetPoint Delta High"), converted(p.SetPtDeltaHi, mainUnit, true), deltaText);
    row(QStringLiteral("SetPoint Delta Low"), converted(p.SetPtDeltaLo, mainUnit, true), deltaText);
    row(QStringLiteral("SetPoint PreDelay"), word(p.SetPtPreDelay), seconds);
    row(QStringLiteral("SetPoint PostDelay"), word(p.SetPtPostDelay), seconds);
    const int recoveryUnit = shownUnit(LoopInput::Recovery);
    const QString recoveryText = ShownUnitText(LoopInput::Recovery, loop);
    row(QStringLiteral("Recovery Max SensorValue"), converted(p.RecMaxSensorValue, recoveryUnit, false), recoveryText);
    row(QStringLiteral("Recovery Min SensorValue"), converted(p.RecMinSensorValue, recoveryUnit, false), recoveryText);
    row(QStringLiteral("Recovery Type"), p.RecStep == 0 ? QStringLiteral("Ramp") : QStringLiteral("Step"));
    const int resetUnit = shownUnit(LoopInput::Reset);
    const QString resetText = ShownUnitText(LoopInput::Reset, loop);
    row(QStringLiteral("Reset Max Sensor Value"), converted(p.ResetMaxSensorValue, resetUnit, false), resetText);
    row(QStringLiteral("Reset Zero Sensor Value"), converted(p.ResetZeroSensorValue, resetUnit, false), resetText);
    row(QStringLiteral("StartUp Ramp Time"), word(p.StartupRampTime), seconds);
    row(QStringLiteral("StartUp Output Value"), number(p.StartupOutputValue), percent);
    row(QStringLiteral("Integral Time"), FloatText(p.IGain), seconds);
    row(QStringLiteral("Derivative Time"), FloatText(p.DGain), seconds);
    row(QStringLiteral("Dead Band"), number(p.DeadBand), percent);
    row(QStringLiteral("Dead Band Delay"), word(p.DBDelay), seconds);
    const auto point = [](float x, float y) { return QString::asprintf("(%g,%g)", double(x), double(y)); };
    static const char* const kSequences[] = {"Seq1(Heat)", "Seq2(Econ)", "Seq3(Cool)"};
    for (int q = 0; q < kSequencers; ++q) {
        const std::size_t k = std::size_t(q);
        row(QLatin1String(kSequences[q]) + QStringLiteral(" Start"), point(p.SeqX1[k], p.SeqY1[k]), percent);
        row(QLatin1String(kSequences[q]) + QStringLiteral(" End"), point(p.SeqX2[k], p.SeqY2[k]), percent);
    }
    return 1;
}

// --- User attribute entries ---

int FlexLoops::WriteUserAttributeNames(int& /*next*/, nametables::UserAttributeTable& table)
{
    const CIndexData analogOutputs(m_context, table::AnalogOutputs);
    for (int k = 0; k < kFlexLoops; ++k) {
        const FlexLoopConfig& c = m_configs[std::size_t(k)];
        if (c.Type == 0 || c.SensorIndex == 0)
            continue;
        const QString nv = kManualValues.arg(k);
        const int nvIndex = kFirstManualValueNv + k;
        const auto write = [&](short tableId, std::uint16_t index, const QString& field, int unit) {
            if (const std::optional<OutputEntry> out = OutputAttributeEntry(m_context, tableId, index))
                SetUserAttributeEntry(m_context, out->entry, out->name, table, nv, field, unit, nvIndex);
        };
        for (int v = 0; v < kLoopOutputs; ++v) {
            const std::uint16_t ao = c.AO_Index[std::size_t(v)];
            if (ao != 0) {
                write(table::AnalogOutputs, ao, QStringLiteral("FlexManPerCmd_%1").arg(v),
                      analogOutputs.GetEngUnitIndex(ao));
                continue;
            }
            for (int j = 0; j < 4; ++j) {
                const int stage = 4 * v + j;
                if (const std::uint16_t d = c.DO_Index[std::size_t(stage)]; d != 0)
                    write(table::DigitalOutputs, d, QStringLiteral("FlexManStgCmd_%1").arg(stage), kDigitalUnit);
            }
        }
        if (c.AuxIndex != 0)
            write(table::DigitalOutputs, c.AuxIndex, QStringLiteral("FlexManAuxDO"), kDigitalUnit);
    }
    return 1;
}

} // namespace vn36c
