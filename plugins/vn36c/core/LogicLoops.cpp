/*
 * Carries the logic loops between the controller's configuration images and memory, and supplies
 * their points, references, drawings and output units. Reading takes the names and units first,
 * then the blocks of each loop; point indexes that are not valid are set to 0 and reported through
 * the context. Writing runs the same checks again before it fills the images. Output numbers of
 * remote I/O modules differ between page and device and are converted in both directions on the
 * way. The index tables receive the addresses of fields inside the loops, so these fields are
 * shared with them.
 */
#include "LogicLoops.h"

#include "AttributeEntries.h"
#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "CEngineeringUnit.h"
#include "CImageSet.h"
#include "CIndexData.h"
#include "CPointIndexTables.h"
#include "CRoleNameTable.h"
#include "CVN36CContext.h"
#include "ControllerModels.h"
#include "DatabaseUtility.h"
#include "ExtensionLists.h"
#include "MessageBox.h"
#include "StoreScope.h"
#include "UnitNames.h"
#include "UnitView.h"
#include "VN36C.h"
#include "VN36CStrings.h"

namespace vn36c {

namespace {

const QString kObjectNames = QStringLiteral("Object_Name_Table");
constexpr int kManualDigitalUnit = 251;
// Three modules of eight outputs make 24 numbers. The analog range 15-38 is the digital range 9-32
// moved up by 6, an offset that MapRemoteIoOutput takes off and adds back.
constexpr std::uint16_t kFirstModuleDigitalOutput = 9;
constexpr std::uint16_t kLastModuleDigitalOutput = 32;
constexpr std::uint16_t kFirstModuleAnalogOutput = 15;
constexpr std::uint16_t kLastModuleAnalogOutput = 38;
// The device keeps the remote analog outputs (43-66 on the page) at the module outputs' numbers.
constexpr std::uint16_t kRemoteAnalogShift = 28;
// 43 - 28 = 15 and 66 - 28 = 38, so on the device these outputs fill exactly the range of the
// module analog outputs. A stored 15-38 is therefore ambiguous, and DcaoFromDevice has to ask the
// sheet which one is meant.
constexpr std::uint16_t kFirstPageRemoteAnalog = 43;
constexpr std::uint16_t kLastPageRemoteAnalog = 66;

const QString kAcdo = QStringLiteral("ACDO");
const QString kAnd = QStringLiteral("AND");
const QString kOr = QStringLiteral("OR");
const QString kDcao = QStringLiteral("DCAO");

// Loop numbers in field and image names count from 1, while the arrays count from 0; callers pass
// i + 1.
QString ConfigName(int number)
{
    return models::vn36c::LoopConfiguration(models::Loop::Logic, number);
}

QString NameField(int number)
{
    return models::vn36c::ObjectNameField(models::vn36c::Object::LogicLoop, number);
}

// "ACDO2_AI1", "AND3_DI2_Neg", "OR_DI4", "DCAO_On_Delay_Time".
QString BlockField(const QString& block, int k, const char* suffix)
{
    // k = 0 stands for a block that exists once per loop and has no number in its field names, as
    // OR and DCAO.
    return (k > 0 ? block + QString::number(k) : block) + QLatin1String(suffix);
}
QString InputField(const QString& block, int k, const char* kind, int input, bool negation = false)
{
    return BlockField(block, k, kind) + QString::number(input) + (negation ? QStringLiteral("_Neg") : QString());
}

bool In(int value, int low, int high)
{
    return value >= low && value <= high;
}

// The command a module's output select value names: its low three bits, 0 counted as 8.
int CommandOf(int select)
{
    // 19 % 8 = 3 gives command 3, while 24 % 8 = 0 gives command 8.
    const int low = select % 8;
    return low == 0 ? 8 : low;
}

// Accepts unchecked codes: one that the unit catalogue rejects is shown as not assigned.
QString NameOfCode(int code)
{
    return CEngineeringUnit().IsValidIndex(code) ? ShownUnitName(code) : NotAssigned();
}

int TypeOfShown(const QString& shown)
{
    return CEngineeringUnit().GetUnitType(static_cast<unsigned char>(UnitCodeOfShownName(shown)));
}

// The catalogue's measure of a shown unit name ("Not Assigned" is the no-unit's).
QString MeasureOfShown(const QString& shown)
{
    CEngineeringUnit units;
    return units.GetGroupName(units.GetUnitName(UnitCodeOfShownName(shown)));
}

// A measure without project defaults gives a default-constructed pair, so callers can compare and
// name the units without testing for a result.
pluginkit::DefaultUnits DefaultsOf(const QString& measure)
{
    return pluginkit::ProjectDefaultUnits(measure).value_or(pluginkit::DefaultUnits{});
}

// The name that the lookup returns is not used; it is made again from the code so that it has the
// same shown form as the other unit names.
QString DefaultNativeName(int unit)
{
    QString name;
    int native = kNoLogicUnit;
    if (!CEngineeringUnit().GetDefaultNativeUnit(unit, name, native))
        return NotAssigned();
    return NameOfCode(native);
}

// A point the read or the write set to unconfigured: told once for the whole load.
void Tell(CVN36CContext& context, const QString& text)
{
    context.NoteResetPoint(text);
}

// "Logic Loop3  ACDO2 Analog Input1 has an invalid index...": loop from 0.
void BlockInputInvalid(CVN36CContext& context, int loop, const QString& block, int k, int what, int input)
{
    // The format is a string resource, so its placeholders have to follow this order: loop number,
    // block, block number, kind of input, input number. The compiler cannot check that.
    Tell(context, QString::asprintf(qPrintable(LoadString(IDS_LOGIC_BLOCK_INVALID)), loop + 1, qPrintable(block), k,
                                    qPrintable(LoadString(what)), input));
}
// For blocks without a number of their own (OR, DCAO) whose inputs are numbered. PointInvalid
// serves the points such a block has only one of.
void InputInvalid(CVN36CContext& context, int loop, const QString& block, int what, int input)
{
    Tell(context, QString::asprintf(qPrintable(LoadString(IDS_LOGIC_INPUT_INVALID)), loop + 1, qPrintable(block),
                                    qPrintable(LoadString(what)), input));
}
void PointInvalid(CVN36CContext& context, int loop, const QString& block, int what)
{
    Tell(context, QString::asprintf(qPrintable(LoadString(IDS_LOGIC_POINT_INVALID)), loop + 1, qPrintable(block),
                                    qPrintable(LoadString(what))));
}

} // namespace

// Only the inputs count: a gate with an output or delays but no input is treated as unused, and is
// neither drawn nor registered as configured.
bool OrBlock::InUse() const
{
    for (std::uint16_t input : inputs)
        if (input != 0)
            return true;
    return false;
}

QString DefaultLogicLoopName(int number)
{
    return models::vn36c::DefaultObjectName(models::vn36c::Object::LogicLoop, number);
}

LogicLoops::LogicLoops(CVN36CContext& context, Sheet sheet) : m_context(context), m_sheet(std::move(sheet))
{
    // Gives the loops usable names before anything was read.
    for (int i = 0; i < kLogicLoopCount; ++i)
        m_loops[std::size_t(i)].name = DefaultLogicLoopName(i + 1);
}

// --- Reading and writing ---

int LogicLoops::ReadFromDatabase(pluginkit::CImageSet& images)
{
    // Both parts run whatever the first one returns. ReadLoopNames returns 1 in any case, so the
    // outcome rests on the parameters.
    const int names = ReadLoopNames(images);
    const int parameters = ReadLoopParameters(images);
    return names == 1 && parameters == 1 ? 1 : 0;
}

int LogicLoops::ReadLoopNames(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& names = images.Image(kObjectNames);
    for (int i = 0; i < kLogicLoopCount; ++i) {
        const QString name = names.Text(NameField(i + 1));
        // An empty stored name becomes the default name, which the next write then stores.
        m_loops[std::size_t(i)].name = name.isEmpty() ? DefaultLogicLoopName(i + 1) : name;
    }
    // The output units travel with the names, not with the parameters; WriteLoopNames mirrors
    // this.
    ReadOutputUnits();
    return 1;
}

int LogicLoops::WriteLoopNames(pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& names = images.Image(kObjectNames);
    for (int i = 0; i < kLogicLoopCount; ++i)
        names.SetText(NameField(i + 1), m_loops[std::size_t(i)].name);
    // The names have only been put into the image here, so the result tells whether the output
    // units were stored.
    return WriteOutputUnits();
}

// Stops at the first part that fails, with a message of its own for each. The data counts as
// written only when both parts succeeded.
int LogicLoops::WriteToDatabase(pluginkit::CImageSet& images)
{
    if (!WriteLoopNames(images))
        return pluginkit::RefuseStore(QString(), LoadString(IDS_WRITE_LOGIC_NAMES_FAILED));
    if (!WriteLoopParameters(images))
        return pluginkit::RefuseStore(QString(), LoadString(IDS_WRITE_LOGIC_PARAMETERS_FAILED));
    m_context.SetDataWritten(1);
    return 1;
}

int LogicLoops::ReadLoopParameters(pluginkit::CImageSet& images)
{
    for (int i = 0; i < kLogicLoopCount; ++i) {
        const pluginkit::CConfigImage& image = images.Image(ConfigName(i + 1));
        LogicLoop& loop = m_loops[std::size_t(i)];
        for (int k = 1; k <= kLogicBlocks; ++k) {
            AcdoBlock& block = loop.acdo[std::size_t(k - 1)];
            block.inputs[0] = image.Word(InputField(kAcdo, k, "_AI", 1));
            block.inputs[1] = image.Word(InputField(kAcdo, k, "_AI", 2));
            block.op = image.Byte(BlockField(kAcdo, k, "_Operator"));
            block.deadBand = image.Float(BlockField(kAcdo, k, "_Deadband"));
            block.onDelay = image.Word(BlockField(kAcdo, k, "_On_Delay_Time"));
            block.offDelay = image.Word(BlockField(kAcdo, k, "_Off_Delay_Time"));
        }
        // The one check that can end the read. It fails on an unknown operator, and then the rest
        // of this loop and the loops after it keep the values they had.
        if (!CheckAcdoIndexes(i))
            return 0;
        for (int k = 1; k <= kLogicBlocks; ++k) {
            AndBlock& block = loop.gates[std::size_t(k - 1)];
            for (int d = 1; d <= kAndInputs; ++d) {
                block.inputs[std::size_t(d - 1)] = image.Word(InputField(kAnd, k, "_DI", d));
                block.negated[std::size_t(d - 1)] = image.Byte(InputField(kAnd, k, "_DI", d, true));
            }
            block.onDelay = image.Word(BlockField(kAnd, k, "_On_Delay_Time"));
            block.offDelay = image.Word(BlockField(kAnd, k, "_Off_Delay_Time"));
        }
        CheckAndIndexes(i);

        OrBlock& gate = loop.orBlock;
        for (int d = 1; d <= kOrInputs; ++d) {
            gate.inputs[std::size_t(d - 1)] = image.Word(InputField(kOr, 0, "_DI", d));
            gate.negated[std::size_t(d - 1)] = image.Byte(InputField(kOr, 0, "_DI", d, true));
        }
        // Converted before CheckOrIndexes runs, because that check expects page numbers. An output
        // that cannot be converted becomes 0 and is reported.
        const std::optional<std::uint8_t> output = MapRemoteIoOutput(image.Byte(QStringLiteral("OR_DO")), false, true);
        gate.output = output.value_or(0);
        if (!output)
            PointInvalid(m_context, i, kOr, IDS_LOGIC_DIGITAL_OUTPUT);
        gate.onDelay = image.Word(BlockField(kOr, 0, "_On_Delay_Time"));
        gate.offDelay = image.Word(BlockField(kOr, 0, "_Off_Delay_Time"));
        CheckOrIndexes(i);

        DcaoBlock& dcao = loop.dcao;
        dcao.digitalInput = image.Word(QStringLiteral("DCAO_DI"));
        dcao.analogInputs[0] = image.Word(QStringLiteral("DCAO_AI1"));
        dcao.analogInputs[1] = image.Word(QStringLiteral("DCAO_AI2"));
        // Has to give the page number before CheckDcaoIndexes looks it up among the analog
        // outputs.
        dcao.output = DcaoFromDevice(i, image.Byte(QStringLiteral("DCAO_AO")));
        dcao.onDelay = image.Word(BlockField(kDcao, 0, "_On_Delay_Time"));
        dcao.offDelay = image.Word(BlockField(kDcao, 0, "_Off_Delay_Time"));
        CheckDcaoIndexes(i);
    }
    return 1;
}

// Gives the page number for a stored analog output. Numbers outside 15-38 mean the same on both
// sides. Inside it the sheet decides: for 20 it is asked about module output 20 - 15 = 5; if that
// is not a module output, the value is the remote output 20 + 28 = 48. A sheet without the
// callback is treated as having no module outputs.
std::uint16_t LogicLoops::DcaoFromDevice(int loop, std::uint8_t value)
{
    if (!In(value, kFirstModuleAnalogOutput, kLastModuleAnalogOutput))
        return value;
    const bool moduleOutput = m_sheet.isModuleOutput && m_sheet.isModuleOutput(value - kFirstModuleAnalogOutput);
    if (!moduleOutput)
        return std::uint16_t(value + kRemoteAnalogShift);
    // A module output also needs its position converted. If that fails, the loop is left without
    // an output and the user is told.
    const std::optional<std::uint8_t> mapped = MapRemoteIoOutput(value, false, false);
    if (!mapped)
        PointInvalid(m_context, loop, kDcao, IDS_LOGIC_ANALOG_OUTPUT);
    return mapped.value_or(0);
}

// The reverse of DcaoFromDevice. It can change the loop: an output that cannot be placed on its
// module is cleared in memory too, so page and device agree.
std::uint8_t LogicLoops::DcaoToDevice(int loop)
{
    std::uint16_t& output = m_loops[std::size_t(loop)].dcao.output;
    CIndexData outputs(m_context, table::AnalogOutputs);
    // The category in the index table, not the number alone, tells whether the output belongs to a
    // module.
    if (output != 0 && outputs.IsRemoteCategory(outputs.GetCategoryOfIndex(output))) {
        if (const std::optional<std::uint8_t> mapped = MapRemoteIoOutput(output, true, false))
            return *mapped;
        PointInvalid(m_context, loop, kDcao, IDS_LOGIC_ANALOG_OUTPUT);
        // The reference is removed while the field still holds the old index; after the field is
        // zeroed, that index would be gone.
        outputs.RemoveReference(&output);
        output = 0;
        return 0;
    }
    // Page output 48 is stored as 48 - 28 = 20.
    if (In(output, kFirstPageRemoteAnalog, kLastPageRemoteAnalog))
        return std::uint8_t(output - kRemoteAnalogShift);
    return std::uint8_t(output);
}

int LogicLoops::WriteLoopParameters(pluginkit::CImageSet& images)
{
    for (int i = 0; i < kLogicLoopCount; ++i) {
        pluginkit::CConfigImage& image = images.Image(ConfigName(i + 1));
        LogicLoop& loop = m_loops[std::size_t(i)];
        // Runs before any field of this loop is set, so a loop with an unknown operator does not
        // reach its image.
        if (!CheckAcdoIndexes(i))
            return 0;
        for (int k = 1; k <= kLogicBlocks; ++k) {
            const AcdoBlock& block = loop.acdo[std::size_t(k - 1)];
            image.SetWord(InputField(kAcdo, k, "_AI", 1), block.inputs[0]);
            image.SetWord(InputField(kAcdo, k, "_AI", 2), block.inputs[1]);
            image.SetByte(BlockField(kAcdo, k, "_Operator"), block.op);
            image.SetFloat(BlockField(kAcdo, k, "_Deadband"), block.deadBand);
            image.SetWord(BlockField(kAcdo, k, "_On_Delay_Time"), block.onDelay);
            image.SetWord(BlockField(kAcdo, k, "_Off_Delay_Time"), block.offDelay);
        }
        // Checks come before the fields are copied, so that the image gets the corrected indexes.
        // The OR and DCAO parts below keep the same order.
        CheckAndIndexes(i);
        for (int k = 1; k <= kLogicBlocks; ++k) {
            const AndBlock& block = loop.gates[std::size_t(k - 1)];
            for (int d = 1; d <= kAndInputs; ++d) {
                image.SetWord(InputField(kAnd, k, "_DI", d), block.inputs[std::size_t(d - 1)]);
                image.SetByte(InputField(kAnd, k, "_DI", d, true), block.negated[std::size_t(d - 1)]);
            }
            image.SetWord(BlockField(kAnd, k, "_On_Delay_Time"), block.onDelay);
            image.SetWord(BlockField(kAnd, k, "_Off_Delay_Time"), block.offDelay);
        }
        CheckOrIndexes(i);
        OrBlock& gate = loop.orBlock;
        for (int d = 1; d <= kOrInputs; ++d) {
            image.SetWord(InputField(kOr, 0, "_DI", d), gate.inputs[std::size_t(d - 1)]);
            image.SetByte(InputField(kOr, 0, "_DI", d, true), gate.negated[std::size_t(d - 1)]);
        }
        std::optional<std::uint8_t> output = MapRemoteIoOutput(gate.output, true, true);
        if (!output) {
            // An output that cannot be placed on the device is not stored as another one.
            PointInvalid(m_context, i, kOr, IDS_LOGIC_DIGITAL_OUTPUT);
            // As in DcaoToDevice, the reference goes before the index is cleared.
            CIndexData(m_context, table::DigitalOutputs).RemoveReference(&gate.output);
            gate.output = 0;
            output = 0;
        }
        image.SetByte(QStringLiteral("OR_DO"), *output);
        image.SetWord(BlockField(kOr, 0, "_On_Delay_Time"), gate.onDelay);
        image.SetWord(BlockField(kOr, 0, "_Off_Delay_Time"), gate.offDelay);
        CheckDcaoIndexes(i);
        const DcaoBlock& dcao = loop.dcao;
        image.SetWord(QStringLiteral("DCAO_DI"), dcao.digitalInput);
        image.SetWord(QStringLiteral("DCAO_AI1"), dcao.analogInputs[0]);
        image.SetWord(QStringLiteral("DCAO_AI2"), dcao.analogInputs[1]);
        // Called after CheckDcaoIndexes, so an output already found invalid arrives here as 0 and
        // is stored as 0.
        image.SetByte(QStringLiteral("DCAO_AO"), DcaoToDevice(i));
        image.SetWord(BlockField(kDcao, 0, "_On_Delay_Time"), dcao.onDelay);
        image.SetWord(BlockField(kDcao, 0, "_Off_Delay_Time"), dcao.offDelay);
    }
    return 1;
}

// --- Index checks ---

int LogicLoops::CheckAcdoIndexes(int loop)
{
    const CIndexData analog(m_context, table::AnalogPoints);
    for (int k = 0; k < kLogicBlocks; ++k) {
        AcdoBlock& block = m_loops[std::size_t(loop)].acdo[std::size_t(k)];
        for (int j = 0; j < 2; ++j)
            if (!analog.IsValidIndex(block.inputs[std::size_t(j)])) {
                BlockInputInvalid(m_context, loop, kAcdo, k + 1, IDS_LOGIC_ANALOG_INPUT, j + 1);
                // 0 is the value for no point, so the input becomes empty instead of pointing at
                // something else.
                block.inputs[std::size_t(j)] = 0;
            }
        // Operators 0 to 2 are accepted. The byte is read as signed, so 255 arrives as -1 and
        // fails the lower bound. Unlike a bad index, a bad operator is not replaced but refused.
        const int op = std::int8_t(block.op);
        if (op < 0 || op > 2)
            return 0;
    }
    return 1;
}

// Repairs instead of refusing, so the result is 1 in any case. The negation flag of a cleared
// input is left as it was.
int LogicLoops::CheckAndIndexes(int loop)
{
    const CIndexData digital(m_context, table::DigitalPoints);
    for (int k = 0; k < kLogicBlocks; ++k) {
        AndBlock& block = m_loops[std::size_t(loop)].gates[std::size_t(k)];
        for (int j = 0; j < kAndInputs; ++j)
            if (!digital.IsValidIndex(block.inputs[std::size_t(j)])) {
                BlockInputInvalid(m_context, loop, kAnd, k + 1, IDS_LOGIC_DIGITAL_INPUT, j + 1);
                block.inputs[std::size_t(j)] = 0;
            }
    }
    return 1;
}

// Inputs are looked up among the digital points and the output among the digital outputs; the two
// tables number their entries separately. The output has to be in page numbering by now.
int LogicLoops::CheckOrIndexes(int loop)
{
    OrBlock& gate = m_loops[std::size_t(loop)].orBlock;
    const CIndexData digital(m_context, table::DigitalPoints);
    for (int j = 0; j < kOrInputs; ++j)
        if (!digital.IsValidIndex(gate.inputs[std::size_t(j)])) {
            InputInvalid(m_context, loop, kOr, IDS_LOGIC_DIGITAL_INPUT, j + 1);
            gate.inputs[std::size_t(j)] = 0;
        }
    if (!CIndexData(m_context, table::DigitalOutputs).IsValidIndex(gate.output)) {
        PointInvalid(m_context, loop, kOr, IDS_LOGIC_DIGITAL_OUTPUT);
        gate.output = 0;
    }
    return 1;
}

// Draws on three tables: digital points for the switching input, analog outputs for the output,
// and analog points for the two values. An invalid index is cleared and reported on its own, so
// the others survive.
int LogicLoops::CheckDcaoIndexes(int loop)
{
    DcaoBlock& dcao = m_loops[std::size_t(loop)].dcao;
    if (!CIndexData(m_context, table::DigitalPoints).IsValidIndex(dcao.digitalInput)) {
        PointInvalid(m_context, loop, kDcao, IDS_LOGIC_DIGITAL_INPUT);
        dcao.digitalInput = 0;
    }
    if (!CIndexData(m_context, table::AnalogOutputs).IsValidIndex(dcao.output)) {
        PointInvalid(m_context, loop, kDcao, IDS_LOGIC_ANALOG_OUTPUT);
        dcao.output = 0;
    }
    const CIndexData analog(m_context, table::AnalogPoints);
    for (int j = 0; j < 2; ++j)
        if (!analog.IsValidIndex(dcao.analogInputs[std::size_t(j)])) {
            InputInvalid(m_context, loop, kDcao, IDS_LOGIC_ANALOG_INPUT, j + 1);
            dcao.analogInputs[std::size_t(j)] = 0;
        }
    return 1;
}

// --- Remote I/O module outputs ---

std::optional<std::uint8_t> LogicLoops::MapRemoteIoOutput(std::uint16_t index, bool toDevice, bool digital) const
{
    // No output is a valid answer and maps to itself; an empty result is kept for outputs that
    // cannot be converted.
    if (index == 0)
        return 0;
    // Outputs outside the module range have the same number on both sides and need no module
    // lookup.
    if (digital ? !In(index, kFirstModuleDigitalOutput, kLastModuleDigitalOutput)
                : !In(index, kFirstModuleAnalogOutput, kLastModuleAnalogOutput))
        return std::uint8_t(index);
    // Brings analog numbers onto the digital scale, so one calculation serves both: analog 15
    // becomes 9 and analog 38 becomes 32.
    const int work = digital ? index : index - 6;
    // 9-16 is module 0, 17-24 module 1 and 25-32 module 2. Digital output 19 is module 1, position
    // 19 % 8 = 3; 24 is the same module, position 8.
    const int module = work <= 16 ? 0 : (work <= 24 ? 1 : 2);
    const int position = work % 8 == 0 ? 8 : work % 8;

    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    const QString name = m_sheet.moduleName ? m_sheet.moduleName(module) : QString();
    ControllerData record;
    // Without a database, a module name or a matching controller on this network the assignment is
    // unknown, and the callers report the output instead of storing a guess.
    if (!db || name.isEmpty() ||
        !db->GetControllerDetailsFromName(m_context.m_CurrentController.Network_ID, name, record))
        return std::nullopt;
    // The assignment is read from the module's own record, not from this controller's, and only if
    // the module has it stored.
    const pluginkit::CConfigImage select = pluginkit::CConfigImage::NV(record, QStringLiteral("nciIoSelect"));
    if (!select.IsKnown() || !select.IsStored())
        return std::nullopt;
    std::optional<int> converted;
    // Towards the device, the position is an output of the module and its select value names the
    // command. With DigitalOut3Select at 21, position 3 becomes 21 % 8 = 5.
    if (toDevice) {
        std::uint8_t value = 0;
        if (select.Read(QStringLiteral("DigitalOut%1Select").arg(position), value))
            converted = CommandOf(value);
    } else {
        // From the device, the position is a command, and the module's outputs are searched for
        // the first one that carries it. Values 25-32 and 255 are passed over; otherwise 25 would
        // match command 1.
        for (int i = 1; i <= 8 && !converted; ++i) {
            std::uint8_t value = 0;
            if (!select.Read(QStringLiteral("DigitalOut%1Select").arg(i), value) || In(value, 25, 32) || value == 255)
                continue;
            if (CommandOf(value) == position)
                converted = i;
        }
    }
    if (!converted)
        return std::nullopt;
    // Puts the number together again within the same module. For digital output 19 from above, 5 +
    // 8 * (1 + 1) = 21. Reading 21 back gives position 5, finds output 3, and 3 + 16 = 19. Analog
    // numbers get their 6 back.
    return std::uint8_t(*converted + 8 * (module + 1) + (digital ? 0 : 6));
}

// --- Points ---

void LogicLoops::RegisterOutputPoints()
{
    // Blocks that are not in use are registered too, with the configured flag at 0, so a block
    // that was emptied loses its configured state on the next call.
    CIndexData digital(m_context, table::DigitalPoints);
    CIndexData analog(m_context, table::AnalogPoints);
    for (int i = 0; i < kLogicLoopCount; ++i) {
        LogicLoop& loop = m_loops[std::size_t(i)];
        // The block outputs of a loop share the loop's name and are told apart by their offset
        // alone.
        for (int k = 0; k < kLogicBlocks; ++k) {
            digital.SetPoint(category::LogicBlockOutputs, LogicBlockOutputOffset(i, blocktype::Acdo, k),
                             &loop.name, loop.acdo[std::size_t(k)].InUse() ? 1 : 0, nullptr, nullptr);
            digital.SetPoint(category::LogicBlockOutputs, LogicBlockOutputOffset(i, blocktype::And, k),
                             &loop.name, loop.gates[std::size_t(k)].InUse() ? 1 : 0, nullptr, nullptr);
        }
        digital.SetPoint(category::LogicDigitalOutputs, i, &loop.name, loop.orBlock.InUse() ? 1 : 0, nullptr, nullptr);
        // The analog output is the one point here with a unit. The loop's single unit serves as
        // both stored and displayed unit.
        analog.SetPoint(category::LogicAnalogOutputs, i, &loop.name, loop.dcao.InUse() ? 1 : 0, &loop.outputUnit,
                        &loop.outputUnit);
    }
}

// Hands the tables the address of each index field, with the loop as owner and a role that tells
// which field of the loop it is. Roles have to be distinct within a loop, hence the block and
// input numbers in them.
int LogicLoops::RegisterPointReferences()
{
    CIndexData analog(m_context, table::AnalogPoints);
    CIndexData digital(m_context, table::DigitalPoints);
    CIndexData analogOutputs(m_context, table::AnalogOutputs);
    CIndexData digitalOutputs(m_context, table::DigitalOutputs);
    int result = 0;
    for (int i = 0; i < kLogicLoopCount; ++i) {
        LogicLoop& loop = m_loops[std::size_t(i)];
        const short owner = short(i);
        for (int k = 0; k < kLogicBlocks; ++k) {
            for (int j = 0; j < 2; ++j)
                analog.AddReference(&loop.acdo[std::size_t(k)].inputs[std::size_t(j)], owner, role::AcdoInput(k, j));
            for (int j = 0; j < kAndInputs; ++j)
                digital.AddReference(&loop.gates[std::size_t(k)].inputs[std::size_t(j)], owner, role::AndInput(k, j));
        }
        // The OR inputs have consecutive roles: the fourth input is OrInput1 + 3.
        for (int j = 0; j < kOrInputs; ++j)
            digital.AddReference(&loop.orBlock.inputs[std::size_t(j)], owner, short(role::OrInput1 + j));
        digitalOutputs.AddReference(&loop.orBlock.output, owner, role::OrOutput);
        digital.AddReference(&loop.dcao.digitalInput, owner, role::DcaoDigitalInput);
        analog.AddReference(&loop.dcao.analogInputs[0], owner, role::DcaoAnalogInput1);
        analog.AddReference(&loop.dcao.analogInputs[1], owner, short(role::DcaoAnalogInput1 + 1));
        result = analogOutputs.AddReference(&loop.dcao.output, owner, role::DcaoOutput);
    }
    return result;
}

// A loop or block number out of range gives 0, as does an unknown block type. OR and DCAO exist
// once per loop, so the block number is not looked at for them.
std::uint16_t LogicLoops::GetOutputPointIndex(short blockType, short loop, short block) const
{
    if (loop < 0 || loop >= kLogicLoopCount)
        return 0;
    const LogicLoop& l = m_loops[std::size_t(loop)];
    const CIndexData digital(m_context, table::DigitalPoints);
    switch (blockType) {
    case blocktype::Acdo:
        if (block < 0 || block >= kLogicBlocks || l.acdo[std::size_t(block)].InUse())
            return 0;
        return digital.GetPointIndex(category::LogicBlockOutputs, LogicBlockOutputOffset(loop, blockType, block));
    case blocktype::And:
        if (block < 0 || block >= kLogicBlocks || l.gates[std::size_t(block)].InUse())
            return 0;
        return digital.GetPointIndex(category::LogicBlockOutputs, LogicBlockOutputOffset(loop, blockType, block));
    case blocktype::Or:
        return l.orBlock.InUse() ? 0 : digital.GetPointIndex(category::LogicDigitalOutputs, loop);
    case blocktype::Dcao:
        return l.dcao.InUse() ? 0
                              : CIndexData(m_context, table::AnalogPoints).GetPointIndex(category::LogicAnalogOutputs, loop);
    default: return 0;
    }
}

// Names the manual-value variable of each loop after the output it drives. The variable's position
// is fixed by the loop number, so the running counter in the first parameter is not needed.
int LogicLoops::WriteUserAttributeNames(int& /*next*/, nametables::UserAttributeTable& table) const
{
    for (int i = 0; i < kLogicLoopCount; ++i) {
        const LogicLoop& loop = m_loops[std::size_t(i)];
        // Counted from 0, unlike the loop names: the first loop has nviLogicManVal_0.
        const QString nv = QString::asprintf("nviLogicManVal_%d", i);
        const int nvIndex = kFirstLogicManualValueNV + i;
        // A loop can add two entries, one for its digital and one for its analog output. They
        // share the variable and differ in the field.
        if (loop.orBlock.InUse())
            if (const std::optional<OutputEntry> out =
                    OutputAttributeEntry(m_context, table::DigitalOutputs, loop.orBlock.output))
                SetUserAttributeEntry(m_context, out->entry, out->name, table, nv, QStringLiteral("LogicManValDO"),
                                      kManualDigitalUnit, nvIndex);
        if (loop.dcao.InUse())
            if (const std::optional<OutputEntry> out =
                    OutputAttributeEntry(m_context, table::AnalogOutputs, loop.dcao.output)) {
                // The analog value takes the unit of the output it drives, whereas the digital
                // entry has a fixed one.
                const int unit = CIndexData(m_context, table::AnalogOutputs).GetEngUnitIndex(loop.dcao.output);
                SetUserAttributeEntry(m_context, out->entry, out->name, table, nv, QStringLiteral("LogicManValAO"),
                                      unit, nvIndex);
            }
    }
    return 1;
}

// --- Drawings ---

std::vector<LogicBlockDrawing> LogicLoops::BuildLogicBlocks(int loop, QString& name) const
{
    // The drawings come in a fixed order, ACDO, AND, OR and DCAO, and blocks not in use are left
    // out. For a loop number out of range the list is empty and the caller's name is not changed.
    std::vector<LogicBlockDrawing> blocks;
    if (loop < 0 || loop >= kLogicLoopCount)
        return blocks;
    const LogicLoop& l = m_loops[std::size_t(loop)];
    name = l.name;
    const CIndexData analog(m_context, table::AnalogPoints);
    const CIndexData digital(m_context, table::DigitalPoints);
    const auto delays = [](LogicBlockDrawing& block, std::uint16_t on, std::uint16_t off) {
        block.delayOnText = QString::asprintf("DelayOn  = %d", on);
        block.delayOffText = QString::asprintf("DelayOff = %d", off);
    };
    const auto digitalInput = [&](std::uint16_t input, std::uint8_t negated) {
        // The mark for a negated input appears only when the flag is exactly 1.
        return (negated == 1 ? QStringLiteral("! ") : QString()) + digital.GetPointName(input);
    };
    for (int k = 0; k < kLogicBlocks; ++k) {
        const AcdoBlock& acdo = l.acdo[std::size_t(k)];
        if (!acdo.InUse())
            continue;
        LogicBlockDrawing block;
        block.type = logicblock::Acdo;
        block.name = QString::asprintf("ACDO %d", k + 1);
        // Both inputs are listed even if one is empty, so the first name is the left side of the
        // comparison. The AND and OR drawings skip empty inputs, since the order of their inputs
        // carries no meaning.
        block.inputs = {analog.GetPointName(acdo.inputs[0]), analog.GetPointName(acdo.inputs[1])};
        block.outputName =
            digital.GetPointNameAt(category::LogicBlockOutputs, LogicBlockOutputOffset(loop, blocktype::Acdo, k));
        // Anything but Less and Equal is drawn as greater; the operator check at reading admits no
        // more than three values.
        block.operatorText = acdo.op == acdoop::Less ? QStringLiteral("<")
                                                     : (acdo.op == acdoop::Equal ? QStringLiteral("=") : QStringLiteral(">"));
        block.deadBand = acdo.deadBand;
        block.deadBandText = QString::asprintf("DeadBand = %g", double(acdo.deadBand));
        // The dead band is shown in the unit of the first input. If that input has no unit, the
        // second one supplies it.
        const int first = analog.GetNativeEngUnitIndex(acdo.inputs[0]);
        block.deadBandUnit = first == kNoLogicUnit ? analog.GetNativeEngUnitIndex(acdo.inputs[1]) : first;
        delays(block, acdo.onDelay, acdo.offDelay);
        blocks.push_back(block);
    }
    for (int k = 0; k < kLogicBlocks; ++k) {
        const AndBlock& gate = l.gates[std::size_t(k)];
        if (!gate.InUse())
            continue;
        LogicBlockDrawing block;
        block.type = logicblock::And;
        block.name = QString::asprintf("AND %d", k + 1);
        for (int j = 0; j < kAndInputs; ++j)
            if (gate.inputs[std::size_t(j)] != 0)
                block.inputs << digitalInput(gate.inputs[std::size_t(j)], gate.negated[std::size_t(j)]);
        block.outputName =
            digital.GetPointNameAt(category::LogicBlockOutputs, LogicBlockOutputOffset(loop, blocktype::And, k));
        delays(block, gate.onDelay, gate.offDelay);
        blocks.push_back(block);
    }
    if (l.orBlock.InUse()) {
        LogicBlockDrawing block;
        block.type = logicblock::Or;
        block.name = QStringLiteral("OR");
        for (int j = 0; j < kOrInputs; ++j)
            if (l.orBlock.inputs[std::size_t(j)] != 0)
                block.inputs << digitalInput(l.orBlock.inputs[std::size_t(j)], l.orBlock.negated[std::size_t(j)]);
        // This index stands for the loop's own output, which is a point named in the digital
        // points table; other indexes are looked up among the digital outputs.
        block.outputName = l.orBlock.output == kOwnOutputIndex
                               ? digital.GetPointNameAt(category::LogicDigitalOutputs, loop)
                               : CIndexData(m_context, table::DigitalOutputs).GetPointName(l.orBlock.output);
        delays(block, l.orBlock.onDelay, l.orBlock.offDelay);
        blocks.push_back(block);
    }
    if (l.dcao.InUse()) {
        LogicBlockDrawing block;
        block.type = logicblock::Dcao;
        block.name = QStringLiteral("DCAO");
        // The three inputs keep their places even when empty: the digital input first, then the
        // two analog ones.
        block.inputs = {digital.GetPointName(l.dcao.digitalInput), analog.GetPointName(l.dcao.analogInputs[0]),
                        analog.GetPointName(l.dcao.analogInputs[1])};
        // As for OR, the loop's own output is found among the points, here the analog ones.
        block.outputName = l.dcao.output == kOwnOutputIndex
                               ? analog.GetPointNameAt(category::LogicAnalogOutputs, loop)
                               : CIndexData(m_context, table::AnalogOutputs).GetPointName(l.dcao.output);
        delays(block, l.dcao.onDelay, l.dcao.offDelay);
        blocks.push_back(block);
    }
    return blocks;
}

// --- Output units (record 205) ---

int LogicLoops::ReadOutputUnits()
{
    // Starts with the name of the loop's current unit in the native column. Without a stored
    // record, the second half of the method takes that name from there.
    m_outputUnits.clear();
    for (const LogicLoop& loop : m_loops)
        m_outputUnits.push_back(
            {NotAssigned(), NotAssigned(), loop.outputUnit == kNoLogicUnit ? NotAssigned() : NameOfCode(loop.outputUnit)});
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    const std::optional<QStringList> items =
        db ? extlists::StoredItems(*db, m_context.m_CurrentController, models::vn36c::record::LogicLoopUnits)
           : std::nullopt;
    const bool metric = m_context.IsMetric() != 0;
    if (items) {
        // Items belong to loops by position. With fewer items than loops, the remaining loops keep
        // their starting row; extra items are ignored.
        for (int n = 0; n < kLogicLoopCount && n < items->size(); ++n) {
            // A line that does not split leaves its loop without a unit.
            const std::optional<extlists::UnitItem> item = extlists::UnitItem::Parse(items->at(n));
            if (!item)
                continue;
            const pluginkit::DefaultUnits defaults = DefaultsOf(item->measure);
            LoopOutputUnits& units = m_outputUnits[std::size_t(n)];
            units.native = NameOfCode(item->native);
            // -1 in an item stands for the project's default unit of that measure, as
            // WriteOutputUnits stores it.
            units.british = NameOfCode(item->british == -1 ? defaults.british : item->british);
            units.metric = NameOfCode(item->metric == -1 ? defaults.metric : item->metric);
            // The loop's own unit follows the unit system of the project: the metric name gives
            // the code in a metric project, otherwise the British one.
            m_loops[std::size_t(n)].outputUnit =
                std::uint8_t(UnitCodeOfShownName(metric ? units.metric : units.british));
        }
        return 1;
    }
    CEngineeringUnit catalogue;
    // Without a stored record, the row is worked out from the unit code alone: the unit fills the
    // column of its own system and the project default the other.
    for (int n = 0; n < kLogicLoopCount; ++n) {
        const int unit = m_loops[std::size_t(n)].outputUnit;
        if (unit == kNoLogicUnit)
            continue;
        LoopOutputUnits& units = m_outputUnits[std::size_t(n)];
        const int type = catalogue.GetUnitType(static_cast<unsigned char>(unit));
        const pluginkit::DefaultUnits defaults = DefaultsOf(catalogue.GetTypeName(type));
        // The native column still holds the name of the loop's unit here. It has to be copied
        // before it is replaced with the type's native unit below.
        if (catalogue.IsBritish(unit)) {
            units.british = units.native;
            units.metric = NameOfCode(defaults.metric);
        } else {
            units.metric = units.native;
            units.british = NameOfCode(defaults.british);
        }
        const QString native = catalogue.GetDefaultNativeUnit(type);
        units.native = native.isEmpty() ? NotAssigned() : native;
    }
    return 1;
}

int LogicLoops::WriteOutputUnits()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    CEngineeringUnit catalogue;
    const bool metric = m_context.IsMetric() != 0;
    // Adds empty rows if the units were not read before; existing rows are kept.
    m_outputUnits.resize(kLogicLoopCount, {NotAssigned(), NotAssigned(), NotAssigned()});
    QStringList items;
    for (int n = 0; n < kLogicLoopCount; ++n) {
        LogicLoop& loop = m_loops[std::size_t(n)];
        LoopOutputUnits& units = m_outputUnits[std::size_t(n)];
        // Has to come first, as the lookups below are made with this code.
        if (!catalogue.IsValidIndex(loop.outputUnit))
            loop.outputUnit = kNoLogicUnit;
        const int unit = loop.outputUnit;
        const pluginkit::DefaultUnits defaults = DefaultsOf(catalogue.GetGroupName(catalogue.GetUnitName(unit)));
        const int type = catalogue.GetUnitType(static_cast<unsigned char>(unit));
        // The unit on display is the one the user can have changed, so it is taken from the loop.
        // The other system's unit is kept as long as it measures the same thing: if a metric loop
        // changes from a temperature to a pressure, the British temperature unit gives way to the
        // project's British default.
        if (metric) {
            units.metric = NameOfCode(unit);
            if (type != TypeOfShown(units.british))
                units.british = NameOfCode(defaults.british);
        } else {
            units.british = NameOfCode(unit);
            if (type != TypeOfShown(units.metric))
                units.metric = NameOfCode(defaults.metric);
        }
        units.native = DefaultNativeName(unit);

        extlists::UnitItem item;
        item.name = extlists::RecordSafeText(loop.name);
        // Taken from the British name, so it has to wait until both columns have been brought up
        // to date.
        item.measure = MeasureOfShown(units.british);
        const pluginkit::DefaultUnits shown = DefaultsOf(item.measure);
        item.british = UnitCodeOfShownName(units.british);
        item.metric = UnitCodeOfShownName(units.metric);
        // A unit equal to the project default is stored as -1, so the loop follows if that default
        // is changed later. Only a differing unit is stored by its code.
        if (item.british == shown.british)
            item.british = -1;
        if (item.metric == shown.metric)
            item.metric = -1;
        item.native = UnitCodeOfShownName(units.native);
        items << item.Text();
    }
    // Without a database there is nothing to store, and that counts as success, so the loop names
    // do not fail because of it.
    return !db || extlists::StoreItems(*db, m_context.m_CurrentController, models::vn36c::record::LogicLoopUnits,
                                       items) != 0
               ? 1
               : 0;
}

} // namespace vn36c
