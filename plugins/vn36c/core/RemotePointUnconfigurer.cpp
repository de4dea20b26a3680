/*
 * Removes references to remote points from the stored math, start/stop, control and logic loop
 * configurations of one VN36C. Run repeats a pass over all four kinds, because clearing an input
 * can end a block's output, whose point number then goes into m_analog or m_digital and must be
 * cleared wherever else it is used. Configurations are stored as each scan goes along, whereas the
 * unit records are changed in the m_units cache and written after the last pass. What was cleared
 * is reported in three parallel lists, if the caller passes them.
 */
#include "RemotePointUnconfigurer.h"

#include "CConfigImage.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "ControllerModels.h"
#include "ExtensionLists.h"
#include "MessageBox.h"
#include "PluginExports.h"
#include "VN36C.h"
#include "VN36CStrings.h"

namespace vn36c {

namespace {

namespace vn = models::vn36c;
using pluginkit::CConfigImage;
using pluginkit::ImageKind;

// The table tells ClearIfRemote which number range is remote and how to clear a field: a point
// reference is a word cleared to 0, an output reference a byte cleared to kNoOutput.
constexpr int kAnalogPoints = 5001, kAnalogOutputs = 5002, kDigitalPoints = 5003, kDigitalOutputs = 5004;
constexpr std::uint8_t kNoOutput = 255;
const char* const kReadFailed = "Failed to read data of '%1' from the database";
const char* const kWriteBackFailed = "Failed to write back data of '%1' to the database";
const char* const kWriteBackTheFailed = "Failed to write back the data of '%1' to the database";
// The item that replaces a loop's entry in a unit record; %1 takes the loop's user name and the
// last part, 95, is the index for no unit.
const QString kNotAssignedItem = QStringLiteral("%1~Not Assigned~-1~-1~95");

void Error(const QString& text)
{
    platform::MessageBox(text, platform::MB_OK | platform::MB_ICONERROR);
}

// The format must hold exactly one integer placeholder, since it goes to asprintf unchecked by the
// compiler.
QString Numbered(const char* format, int n)
{
    return QString::asprintf(format, n);
}

} // namespace

// Only the address and the type are filled in; the configuration images and extension records are
// read and stored with this record.
CRemotePointUnconfigurer::CRemotePointUnconfigurer(int networkId, std::uint8_t subnetId, std::uint8_t nodeId, int mode)
    : m_mode(mode)
{
    m_controller.Network_ID = networkId;
    m_controller.Subnet_ID = subnetId;
    m_controller.Controller_ID = nodeId;
    m_controller.Controller_Type = ctype::VN36C;
}

// Analog point number of a control loop's output, four to a loop and both arguments counted from
// 1: loop 2, output 3 is 47 + 4 + 2 = 53.
std::uint16_t CRemotePointUnconfigurer::ControlLoopAnalogOutput(int loop, int output)
{
    return std::uint16_t(47 + 4 * (loop - 1) + (output - 1));
}

// Seventeen digital points to a loop: outputs 1 to 16 are the stages and 17 is the auxiliary
// output. Loop 2's auxiliary output is 49 + 17 + 16 = 82.
std::uint16_t CRemotePointUnconfigurer::ControlLoopDigitalOutput(int loop, int output)
{
    return std::uint16_t(49 + 17 * (loop - 1) + (output - 1));
}

// Kind 0 is an ACDO block, 1 an AND block, 2 the OR block, and anything else the DCAO block. The
// first three are digital point numbers and the last is analog, so the caller must insert each
// into the matching set. ACDO and AND share a run of six numbers per loop, three each: AND block 3
// of loop 2 is 262 + 6 + 2 = 270. The block counts for kinds 0 and 1 only.
std::uint16_t CRemotePointUnconfigurer::LogicOutput(int loop, int kind, int block)
{
    switch (kind) {
    case 0: return std::uint16_t(259 + 6 * (loop - 1) + (block - 1));
    case 1: return std::uint16_t(262 + 6 * (loop - 1) + (block - 1));
    case 2: return std::uint16_t(219 + (loop - 1));
    default: break;
    }
    return std::uint16_t(87 + (loop - 1));
}

// The sixteen digital outputs are four stages for each of the four analog outputs: output 6 gives
// (5 % 4) + 1 = 2 and entry 5 / 4 = 1, so "Stage2 Output of Seq1(Heat) Output". A number out of
// range gives an empty label.
QString CRemotePointUnconfigurer::ControlLoopOutputLabel(int output, int table)
{
    static const char* const kOutputs[] = {"Loop EPID Output", "Seq1(Heat) Output", "Seq2(Econ) Output",
                                           "Seq3(Cool) Output"};
    if (table == kAnalogOutputs && output >= 1 && output <= 4)
        return QLatin1String(kOutputs[output - 1]);
    if (table == kDigitalOutputs && output >= 1 && output <= 16)
        return QStringLiteral("Stage%1 Output of %2").arg((output - 1) % 4 + 1).arg(QLatin1String(kOutputs[(output - 1) / 4]));
    return {};
}

// Appends to all three lists at once, because entries belong together by position.
void CRemotePointUnconfigurer::AddUsage(const QString& where, const QString& name, const QString& what,
                                        UnconfiguredPointLists* lists)
{
    if (!lists)
        return;
    lists->objectNames << where;
    lists->userNames << name;
    lists->pointNames << what;
}

// Drops the entries of one object so that a single summary entry can replace them.
void CRemotePointUnconfigurer::RemoveUsages(const QString& where, UnconfiguredPointLists* lists)
{
    if (!lists)
        return;
    for (qsizetype k = 0; k < lists->objectNames.size();) {
        if (lists->objectNames[k] != where) {
            ++k;
            continue;
        }
        // The index stays where it is after a removal, since the next entry has moved into its
        // place. The other two lists are checked for length in case they are shorter.
        lists->objectNames.removeAt(k);
        if (k < lists->userNames.size())
            lists->userNames.removeAt(k);
        if (k < lists->pointNames.size())
            lists->pointNames.removeAt(k);
    }
}

QString CRemotePointUnconfigurer::ObjectName(const QString& field) const
{
    const auto found = m_names.find(field);
    return found == m_names.end() ? QString() : found->second;
}

// Returns 1 once a pass has added no further point numbers, and 0 without a database, without a
// stored object name table or after a failed pass. On a failed pass the unit records are not
// written.
int CRemotePointUnconfigurer::Run(CCorvexProjectDatabase* db, UnconfiguredPointLists* lists)
{
    if (!db)
        return 0;
    const CConfigImage names(*db, m_controller, ImageKind::FV, QStringLiteral("Object_Name_Table"));
    if (!names.IsStored())
        return 0;
    for (const vn::Object kind : {vn::Object::ControlLoop, vn::Object::StartStopLoop, vn::Object::LogicLoop})
        for (int n = 1; n <= vn::ObjectCount(kind); ++n) {
            const QString field = vn::ObjectNameField(kind, n);
            // A missing field is kept as an empty name, so the report still gets an entry for that
            // object.
            m_names[field] = names.HasField(field) ? names.Text(field) : QString();
        }
    // The sets only grow: the passes end once one adds nothing to either.
    for (;;) {
        // One pass is not enough, because the scans run in a fixed order. If control loop 1 loses
        // its main sensor, point 47 may join m_analog after the math functions were scanned; a
        // math input that reads 47 is cleared in the next pass.
        const std::size_t analog = m_analog.size(), digital = m_digital.size();
        if (!RunPass(db, lists)) {
            Error(LoadString(IDS_UNCONFIGURE_REMOTE_FAILED));
            return 0;
        }
        if (m_analog.size() == analog && m_digital.size() == digital)
            break;
    }
    // Written once, after the passes, as several loops and passes may change items of the same
    // record. A type that no loop touched has changed unset and is left alone.
    for (const short type : {vn::record::MainSensorUnits, vn::record::ResetSensorUnits, vn::record::RecoverySensorUnits,
                             vn::record::LogicLoopUnits})
        if (m_units[type].changed)
            SaveUnitRecord(db, type);
    return 1;
}

// Stops at the first scan that fails. The scan has already named the record in its own message;
// the message here names the stage.
int CRemotePointUnconfigurer::RunPass(CCorvexProjectDatabase* db, UnconfiguredPointLists* lists)
{
    if (!db)
        return 0;
    if (!ScanMathFunctions(db, lists)) {
        Error(LoadString(IDS_UNCONFIGURE_MATH_FAILED));
        return 0;
    }
    if (!ScanStartStopLoops(db, lists)) {
        Error(LoadString(IDS_UNCONFIGURE_START_STOP_FAILED));
        return 0;
    }
    if (!ScanControlLoops(db, lists)) {
        Error(LoadString(IDS_UNCONFIGURE_CONTROL_LOOPS_FAILED));
        return 0;
    }
    if (!ScanLogicLoops(db, lists)) {
        Error(LoadString(IDS_UNCONFIGURE_LOGIC_LOOPS_FAILED));
        return 0;
    }
    return 1;
}

// Returns 1 only when the field held a remote reference and was overwritten, so callers can use
// the result to report it and to cut what depends on it. A field the image lacks gives 0.
int CRemotePointUnconfigurer::ClearIfRemote(const QString& field, CConfigImage& image, int table)
{
    if (!image.HasField(field))
        return 0;
    switch (table) {
    case kAnalogPoints:
    case kDigitalPoints: {
        const std::uint16_t value = image.Word(field);
        const bool analog = table == kAnalogPoints;
        // Mode 0 treats the whole remote input range as gone, analog 9 to 46 and digital 17 to 48.
        // In other modes only the numbers in the sets count. Analog value 12 is thus cleared at
        // once in mode 0, but 53 only after loop 2's output 3 has been cut.
        const bool remoteInput = analog ? value >= 9 && value <= 46 : value >= 17 && value <= 48;
        const std::set<std::uint16_t>& gone = analog ? m_analog : m_digital;
        if (value == 0 || !((m_mode == 0 && remoteInput) || gone.count(value)))
            return 0;
        return image.SetWord(field, 0) ? 1 : 0;
    }
    case kAnalogOutputs:
    case kDigitalOutputs: {
        const std::uint8_t value = image.Byte(field);
        // Outputs are judged by range alone, without the mode or the sets. The digital range is in
        // two parts of 24 numbers each.
        const bool remote = table == kAnalogOutputs ? value >= 15 && value <= 38
                                                    : (value >= 9 && value <= 32) || (value >= 42 && value <= 65);
        if (!remote)
            return 0;
        return image.SetByte(field, kNoOutput) ? 1 : 0;
    }
    default: break;
    }
    return 0;
}

// An unchanged image counts as success, so 0 means only that a store failed.
int CRemotePointUnconfigurer::StoreIfChanged(CConfigImage& image, const char* failure)
{
    if (!image.IsChanged())
        return 1;
    if (image.Store())
        return 1;
    Error(QString(QLatin1String(failure)).arg(image.Name()));
    return 0;
}

// All math functions share one configuration image, so it is stored once, after the last function
// has been checked.
int CRemotePointUnconfigurer::ScanMathFunctions(CCorvexProjectDatabase* db, UnconfiguredPointLists* lists)
{
    CConfigImage config(*db, m_controller, ImageKind::FV, QStringLiteral("Math_Configuration"));
    if (!config.IsStored()) {
        Error(QString(QLatin1String(kReadFailed)).arg(config.Name()));
        return 0;
    }
    const CConfigImage attributes(*db, m_controller, ImageKind::FV, QStringLiteral("User_Attribute_Name_Table"));
    if (!attributes.IsStored()) {
        Error(QStringLiteral("Failed to read data of '%1'from the database").arg(attributes.Name()));
        return 0;
    }
    for (int i = 1; i <= vn::kMathFunctions; ++i) {
        const QString nameField = Numbered("Math_Function_%d", i);
        const QString name = attributes.HasField(nameField) ? attributes.Text(nameField) : QString();
        for (int j = 1; j <= 6; ++j)
            if (ClearIfRemote(QString::asprintf("AI_Index%d_%d", j, i), config, kAnalogPoints))
                AddUsage(Numbered("Math Function %d", i), name, Numbered("Analog Input %d", j), lists);
    }
    if (config.IsChanged() && !config.Store()) {
        Error(QStringLiteral("Failed to write back the data of '%1' to database").arg(config.Name()));
        return 0;
    }
    return 1;
}

// Each loop has its own image and is stored before the next is read. The table beside each field
// matters: the two inputs are cleared to 0, the output to 255.
int CRemotePointUnconfigurer::ScanStartStopLoops(CCorvexProjectDatabase* db, UnconfiguredPointLists* lists)
{
    const struct {
        const char* field;
        int table;
        const char* what;
    } fields[] = {{"DisableSS", kDigitalPoints, "Disable Loop Input"},
                  {"BypassSS", kDigitalPoints, "Bypass Input"},
                  {"DigitalOutSS", kDigitalOutputs, "StartStopLoop Digital Output"}};
    for (int i = 1; i <= vn::kStartStopLoops; ++i) {
        CConfigImage config(*db, m_controller, ImageKind::FV, vn::LoopConfiguration(models::Loop::StartStop, i));
        if (!config.IsStored()) {
            Error(QString(QLatin1String(kReadFailed)).arg(config.Name()));
            return 0;
        }
        const QString where = Numbered("StartStopLoop %d", i);
        const QString name = ObjectName(vn::ObjectNameField(vn::Object::StartStopLoop, i));
        for (const auto& f : fields)
            if (ClearIfRemote(QLatin1String(f.field), config, f.table))
                AddUsage(where, name, QLatin1String(f.what), lists);
        if (!StoreIfChanged(config, kWriteBackFailed))
            return 0;
    }
    return 1;
}

// Puts the catalogue's default configuration in place of the loop's own. The outputs have to be
// collected from the image first, since that is the last place that shows which ones the loop had;
// their point numbers go into the sets so that users of those points are cleared too.
int CRemotePointUnconfigurer::ResetControlLoop(CCorvexProjectDatabase* db, int loop, const CConfigImage& image)
{
    const QString fvName = vn::LoopConfiguration(models::Loop::Control, loop);
    for (int j = 1; j <= 4; ++j)
        if (image.Byte(Numbered("AO_Index%d", j)) != 0)
            m_analog.insert(ControlLoopAnalogOutput(loop, j));
    for (int n = 1; n <= 16; ++n)
        if (image.Byte(Numbered("DO_Index%d", n)) != 0)
            m_digital.insert(ControlLoopDigitalOutput(loop, n));
    // The auxiliary output has a field of its own but is number 17 in the loop's digital points.
    if (image.Byte(QStringLiteral("AuxIndex")) != 0)
        m_digital.insert(ControlLoopDigitalOutput(loop, 17));
    QString name = fvName, defaults;
    // The default goes straight to the project database and not through the image, which still
    // holds the old configuration.
    if (!m_pDLLGenDbsPtr || !m_pDLLGenDbsPtr->GetFVDataFromGenDbs(std::uint8_t(ctype::VN36C), name, defaults) ||
        !db->SetFVDataInProjDbs(m_controller.Network_ID, m_controller.Subnet_ID, m_controller.Controller_ID, fvName,
                                defaults)) {
        Error(QString(QLatin1String(kWriteBackTheFailed)).arg(fvName));
        return 0;
    }
    return 1;
}

// The main sensor decides how a loop is treated: without one the loop is skipped, with a remote
// one it is reset as a whole, and otherwise its fields are cleared one by one.
int CRemotePointUnconfigurer::ScanControlLoops(CCorvexProjectDatabase* db, UnconfiguredPointLists* lists)
{
    for (int i = 1; i <= vn::kControlLoops; ++i) {
        const QString fvName = vn::LoopConfiguration(models::Loop::Control, i);
        CConfigImage config(*db, m_controller, ImageKind::FV, fvName);
        if (!config.IsStored()) {
            Error(QString(QLatin1String(kReadFailed)).arg(fvName));
            return 0;
        }
        const QString where = Numbered("Control Loop %d", i);
        const QString name = ObjectName(vn::ObjectNameField(vn::Object::ControlLoop, i));
        if (config.Word(QStringLiteral("SensorIndex")) == 0)
            continue;
        // The sensor may also be a point cut earlier. If loop 1's reset puts 47 into m_analog, a
        // later loop that has 47 as its sensor is reset in the same pass, an earlier loop in the
        // next.
        if (ClearIfRemote(QStringLiteral("SensorIndex"), config, kAnalogPoints)) {
            // Without its main sensor the loop loses everything. A failed store of its default fails
            // the walk: the loop would otherwise keep references to points of another node.
            if (!ResetControlLoop(db, i, config))
                return 0;
            // Entries for single fields from earlier passes give way to one entry for the whole
            // loop.
            RemoveUsages(where, lists);
            AddUsage(where, name, QStringLiteral("All Inputs and Outputs"), lists);
            for (const short type : {vn::record::MainSensorUnits, vn::record::ResetSensorUnits,
                                     vn::record::RecoverySensorUnits})
                ResetUnitEntry(db, type, i, name);
            // The image must not be stored here: it is marked changed and holds the old fields, so
            // storing it would overwrite the default just written.
            continue;
        }
        // Clears and reports one field, and returns whether it did, so that the unit of a sensor
        // is reset only together with its reference.
        const auto check = [&](const QString& field, int table, const QString& what) {
            if (!ClearIfRemote(field, config, table))
                return false;
            AddUsage(where, name, what, lists);
            return true;
        };
        if (check(QStringLiteral("RecoveryIndex"), kAnalogPoints, QStringLiteral("Recovery Sensor Input"))) {
            // A sensor's unit is kept twice, in this byte and in the unit record, and both have to
            // lose it.
            config.SetByte(QStringLiteral("EUIndexRecoveryAI"), 95);
            ResetUnitEntry(db, vn::record::RecoverySensorUnits, i, name);
        }
        if (check(QStringLiteral("ResetIndex"), kAnalogPoints, QStringLiteral("Reset Sensor Input"))) {
            config.SetByte(QStringLiteral("EUIndexResetAI"), 95);
            ResetUnitEntry(db, vn::record::ResetSensorUnits, i, name);
        }
        check(QStringLiteral("BypassIndex"), kDigitalPoints, QStringLiteral("Bypass Input"));
        check(QStringLiteral("OccSensorIndex"), kDigitalPoints, QStringLiteral("Occupancy Sensor"));
        check(QStringLiteral("OffIndex"), kDigitalPoints, QStringLiteral("Loop Disable Input"));
        check(QStringLiteral("AILimitIndex"), kAnalogPoints, QStringLiteral("Limit Analog Input"));
        for (int k = 1; k <= 4; ++k)
            check(Numbered("DISetPtOvrRdIndex%d", k), kDigitalPoints, Numbered("SetPoint Override Digital Input %d", k));
        for (int k = 1; k <= 4; ++k)
            check(Numbered("SetPtOvrRdIndex%d", k), kAnalogPoints, Numbered("SetPoint Override Analog Input %d", k));
        for (int j = 1; j <= 4; ++j)
            check(Numbered("AO_Index%d", j), kAnalogOutputs, ControlLoopOutputLabel(j, kAnalogOutputs));
        for (int n = 1; n <= 16; ++n)
            check(Numbered("DO_Index%d", n), kDigitalOutputs, ControlLoopOutputLabel(n, kDigitalOutputs));
        check(QStringLiteral("AuxIndex"), kDigitalOutputs, QStringLiteral("Auxiliary Output"));
        if (!StoreIfChanged(config, kWriteBackTheFailed))
            return 0;
    }
    return 1;
}

// Works through the blocks in the order ACDO, AND, OR, DCAO. A point number inserted for an early
// block is therefore already known when the later blocks of the same loop are checked. The blocks
// differ in what ends their output: one lost input for ACDO and DCAO, the loss of the last input
// for AND and OR.
int CRemotePointUnconfigurer::ScanLogicLoops(CCorvexProjectDatabase* db, UnconfiguredPointLists* lists)
{
    for (int f = 1; f <= vn::kLogicLoops; ++f) {
        CConfigImage config(*db, m_controller, ImageKind::FV, vn::LoopConfiguration(models::Loop::Logic, f));
        if (!config.IsStored()) {
            Error(QStringLiteral("Failed to read the data of '%1' from the database").arg(config.Name()));
            return 0;
        }
        const QString where = Numbered("Logic Loop %d", f);
        const QString name = ObjectName(vn::ObjectNameField(vn::Object::LogicLoop, f));
        const auto add = [&](const QString& what) { AddUsage(where, name, what, lists); };

        for (int b = 1; b <= 3; ++b) {
            bool cut = false;
            for (int k = 1; k <= 2; ++k) {
                if (!ClearIfRemote(QString::asprintf("ACDO%d_AI%d", b, k), config, kAnalogPoints))
                    continue;
                add(QString::asprintf("Analog Input%d of ACDO block %d", k, b));
                // Losing both inputs in one scan still cuts and reports the output once.
                if (!cut) {
                    cut = true;
                    m_digital.insert(LogicOutput(f, 0, b));
                    add(Numbered("Output of ACDO block %d", b));
                }
            }
        }
        for (int b = 1; b <= 3; ++b) {
            bool cleared = false;
            for (int k = 1; k <= 3; ++k)
                if (ClearIfRemote(QString::asprintf("AND%d_DI%d", b, k), config, kDigitalPoints)) {
                    add(QString::asprintf("Digital Input%d of AND block %d", k, b));
                    cleared = true;
                }
            bool empty = true;
            // Read after the clearing, so it sees what is left. In mode 0, inputs 20, 100 and 0
            // become 0, 100 and 0 and the output stays unless 100 is in m_digital; inputs 20, 0
            // and 0 end it, and in loop 1, block 1 point 262 joins m_digital.
            for (int k = 1; k <= 3; ++k)
                empty = empty && config.Word(QString::asprintf("AND%d_DI%d", b, k)) == 0;
            // Both conditions are needed: a block that never had an input is empty as well, but
            // nothing was taken from it.
            if (cleared && empty) {
                m_digital.insert(LogicOutput(f, 1, b));
                add(Numbered("AND block %d output", b));
            }
        }
        bool orCut = false;
        {
            bool cleared = false;
            for (int k = 1; k <= 6; ++k)
                if (ClearIfRemote(Numbered("OR_DI%d", k), config, kDigitalPoints)) {
                    add(Numbered("Digital Input%d of OR block", k));
                    cleared = true;
                }
            bool empty = true;
            for (int k = 1; k <= 6; ++k)
                empty = empty && config.Word(Numbered("OR_DI%d", k)) == 0;
            if (cleared && empty) {
                config.SetByte(QStringLiteral("OR_DO"), 0);
                add(QStringLiteral("Digital output"));
                m_digital.insert(LogicOutput(f, 2));
                // Keeps the later test of OR_DO away from an output that has been cut here.
                orCut = true;
            }
        }
        bool dcaoCut = false;
        // Shared by the three inputs, as the loss of any one of them ends the analog output. The
        // point number inserted is 87 for loop 1, 88 for loop 2.
        const auto cutDcao = [&] {
            config.SetByte(QStringLiteral("DCAO_AO"), 0);
            m_analog.insert(LogicOutput(f, 3));
            dcaoCut = true;
        };
        if (ClearIfRemote(QStringLiteral("DCAO_DI"), config, kDigitalPoints)) {
            add(QStringLiteral("Digital input of DCAO block"));
            cutDcao();
        }
        if (ClearIfRemote(QStringLiteral("DCAO_AI1"), config, kAnalogPoints)) {
            add(QStringLiteral("Analog input1 of DCAO block"));
            if (!dcaoCut)
                cutDcao();
            // The loop's item in the logic loop unit record follows the first analog input; the
            // second has no such item to reset.
            ResetUnitEntry(db, vn::record::LogicLoopUnits, f, name);
        }
        if (ClearIfRemote(QStringLiteral("DCAO_AI2"), config, kAnalogPoints)) {
            add(QStringLiteral("Analog input2 of DCAO block"));
            if (!dcaoCut) {
                cutDcao();
                add(QStringLiteral("Analog output"));
            }
        }
        // A block that kept its output may still drive a remote output, which is then cleared on
        // its own while the inputs stay.
        if (!orCut && ClearIfRemote(QStringLiteral("OR_DO"), config, kDigitalOutputs))
            add(QStringLiteral("Digital Output"));
        if (!dcaoCut && ClearIfRemote(QStringLiteral("DCAO_AO"), config, kAnalogOutputs))
            add(QStringLiteral("Analog Output"));
        if (!StoreIfChanged(config, kWriteBackTheFailed))
            return 0;
    }
    return 1;
}

// Items are keyed by loop number from 1, so the first stored item belongs to loop 1. If nothing
// can be read, loaded stays false and the next reset tries again.
void CRemotePointUnconfigurer::LoadUnitRecord(CCorvexProjectDatabase* db, short type)
{
    UnitRecord& record = m_units[type];
    record.items.clear();
    const std::optional<QStringList> items = extlists::StoredItems(*db, m_controller, type);
    if (!items)
        return;
    for (int k = 0; k < items->size(); ++k)
        record.items[k + 1] = (*items)[k];
    record.loaded = true;
}

// Changes the cached record only; Run writes it later. Returns 1 when the loop had an item to
// replace, 0 otherwise.
int CRemotePointUnconfigurer::ResetUnitEntry(CCorvexProjectDatabase* db, short type, int loop, const QString& loopName)
{
    if (!m_units[type].loaded)
        LoadUnitRecord(db, type);
    UnitRecord& record = m_units[type];
    record.changed = true;
    const auto found = record.items.find(loop);
    if (found == record.items.end())
        return 0;
    found->second = kNotAssignedItem.arg(loopName);
    return 1;
}

// The position of an item is its loop number, so the keys must run from 1 without a gap. With keys
// 1, 2 and 4 the size is 3, key 3 is not found, and 0 is returned with nothing stored.
int CRemotePointUnconfigurer::SaveUnitRecord(CCorvexProjectDatabase* db, short type)
{
    const UnitRecord& record = m_units[type];
    QStringList items;
    for (int k = 1; k <= int(record.items.size()); ++k) {
        const auto found = record.items.find(k);
        if (found == record.items.end())
            return 0;
        items << found->second;
    }
    return extlists::StoreItems(*db, m_controller, type, items);
}

} // namespace vn36c
