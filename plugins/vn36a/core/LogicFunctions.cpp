/*
 * Carries the logic functions between the configuration images, the editable model, the unit
 * extension record and the printed report. ReadLogicConfiguration fills the model with codes only;
 * LoadRemoteInputs then looks up a function's remote points and marks it visited, and the release,
 * assign and image-writing steps pass over functions without that mark. An operation code means
 * something only together with its kind, so the code, radio and text helpers take both. The report
 * reads the images into a model of its own, so edits not yet stored do not show in it.
 */
#include "LogicFunctions.h"

#include "CConfigImage.h"
#include "CEngineeringUnit.h"
#include "CHmrContext.h"
#include "CImageSet.h"
#include "CReportTable.h"
#include "CReportWriter.h"
#include "ExtensionLists.h"
#include "LocalPoints.h"
#include "PointTexts.h"
#include "PointUnits.h"
#include "RemotePoints.h"
#include "StoreUndo.h"
#include "UnitView.h"
#include "VN36A.h"

namespace vn36a::logic {

namespace {

namespace vn = models::vn36a;

// n counts from 1 here and in InputField, InputUse and the loops below; the arrays are indexed
// with n - 1.
QString ConfigName(int n)
{
    return models::vn36a::LoopConfiguration(models::Loop::Logic, n);
}

QString InputField(int k)
{
    return QStringLiteral("LogicInput%1").arg(k);
}

// The empty first entry lets the stored analog code serve as the index: 1 is Minimum, 3 is
// Average.
const char* const kAnalogOperators[] = {"", "Minimum", "Maximum", "Average"};
// Indexed by radio, that is the stored code less 3: code 4 is AND, code 10 is XNOR.
const char* const kDigitalOperators[] = {"Unconfigured", "AND", "OR", "XOR", "NOT", "NAND", "NOR", "XNOR"};

} // namespace

int OperationCode(int kind, int radio)
{
    // The two ranges meet at 3, which is Average for an analog function but the "Unconfigured"
    // radio of a digital one. A code must therefore be converted again when the kind changes.
    return kind == Digital ? radio + 3 : radio;
}

int OperationRadio(int kind, int code)
{
    // Codes 3 to 10 give radios 0 to 7. A digital function still holding code 0 gives -1, so a
    // caller has to check before using the result as an index.
    if (kind == Digital)
        return code >= 3 && code <= 10 ? code - 3 : -1;
    return code >= 0 && code <= 3 ? code : -1;
}

QString OperatorText(int kind, int code)
{
    // Analog code 0 gives an empty text, while the matching digital code 3 gives "Unconfigured".
    if (kind == Analog)
        return code >= 1 && code <= 3 ? QLatin1String(kAnalogOperators[code]) : QString();
    if (kind == Digital)
        return code >= 3 && code <= 10 ? QLatin1String(kDigitalOperators[code - 3]) : QString();
    return {};
}

QString KindText(int kind)
{
    switch (kind) {
    case Unconfigured:
        return QStringLiteral("unconfigured");
    case Analog:
        return QStringLiteral("Analog");
    case Digital:
        return QStringLiteral("Digital");
    default:
        return {};
    }
}

RemoteUse InputUse(int n, int k, int kind)
{
    // Every kind but Analog, the unconfigured one included, is treated as digital. Input 5 of
    // function 2 has the key "LOGIC_IN_2_5" under either kind; only the point type and keyword
    // differ.
    const bool analog = kind == Analog;
    return {QString::asprintf("LOGIC_IN_%d_%d", n, k), analog ? kind::RioAnalogInput : kind::RioDigitalInput,
            QLatin1String(analog ? keyword::LogicAnalog : keyword::LogicDigital)};
}

void ReadLogicConfiguration(pluginkit::CImageSet& images, LogicFunctions& functions)
{
    for (int n = 1; n <= kFunctions; ++n) {
        LogicFunction& f = functions[std::size_t(n - 1)];
        const pluginkit::CConfigImage& image = images.Image(ConfigName(n));
        image.ReadBits(QStringLiteral("LogicFunction"), f.kind);
        image.ReadBits(QStringLiteral("LogicOperation"), f.operation);
        for (int k = 1; k <= kInputs; ++k) {
            RemoteSlot& input = f.inputs[std::size_t(k - 1)];
            image.Read(InputField(k), input.code);
            // Both codes start equal, so an input nobody edits shows no difference between them.
            input.loadedCode = input.code;
        }
        // Kept apart from kind, which the page may edit, because StoreRemoteInputs needs the
        // earlier kind to release points.
        f.storedKind = f.kind;
    }
}

void WriteLogicConfiguration(pluginkit::CImageSet& images, const LogicFunctions& functions)
{
    for (int n = 1; n <= kFunctions; ++n) {
        const LogicFunction& f = functions[std::size_t(n - 1)];
        // The image of a function that was never shown is not touched at all, so its stored bits
        // and words stay as they were.
        if (!f.visited)
            continue;
        pluginkit::CConfigImage& image = images.Image(ConfigName(n));
        image.SetBits(QStringLiteral("LogicFunction"), f.kind);
        image.SetBits(QStringLiteral("LogicOperation"), f.operation);
        for (int k = 1; k <= kInputs; ++k)
            image.SetWord(InputField(k), f.inputs[std::size_t(k - 1)].code);
    }
}

void LoadRemoteInputs(LogicFunctions& functions, int i)
{
    LogicFunction& f = functions[std::size_t(i)];
    for (int k = 1; k <= kInputs; ++k) {
        RemoteUse use = InputUse(i + 1, k, f.kind);
        // The lookup uses the common "LOGIC_IN" in place of the analog or digital keyword that
        // InputUse supplies; releasing and assigning keep InputUse's own.
        use.keyword = kInputRecordKind;
        LoadRemoteSlot(f.inputs[std::size_t(k - 1)], use);
    }
    f.visited = true;
}

QStringList StoreRemoteInputs(LogicFunctions& functions)
{
    // Runs over all functions, visited or not, so that no input switched to a local point carries
    // a leftover remote name into the passes below.
    for (LogicFunction& f : functions)
        for (RemoteSlot& input : f.inputs)
            if (!input.remote)
                input.text.clear();
    // All releases finish before the first assignment, so a point moved from one function to
    // another is given up before it is claimed again.
    for (int n = 1; n <= kFunctions; ++n) {
        LogicFunction& f = functions[std::size_t(n - 1)];
        if (!f.visited || (f.storedKind != Analog && f.storedKind != Digital))
            continue;
        // A point is released under the kind it was assigned with.
        for (int k = 1; k <= kInputs; ++k)
            ReleaseIfChanged(f.inputs[std::size_t(k - 1)], InputUse(n, k, f.storedKind));
    }
    QStringList refused;
    for (int n = 1; n <= kFunctions; ++n) {
        LogicFunction& f = functions[std::size_t(n - 1)];
        if (!f.visited)
            continue;
        pluginkit::RestoreIfRefused(f.storedKind);
        f.storedKind = f.kind;
        for (int k = 1; k <= kInputs; ++k) {
            RemoteSlot& input = f.inputs[std::size_t(k - 1)];
            // Copied first because the call receives the slot itself and may alter it; the refusal
            // list must name what was asked for.
            const QString text = input.text;
            if (!AssignIfChanged(input, InputUse(n, k, f.kind)))
                refused << text;
        }
    }
    return refused;
}

QString UnitExtensionItem(CHmrContext& context, int i)
{
    const QString name = extlists::RecordSafeText(context.m_points.m_strLogicName[std::size_t(i)]);
    // A function beyond the end of the unit list still gets an item, so the record keeps one for
    // each function.
    if (i >= context.m_units.m_LogicUnits.GetSize())
        return extlists::UnitItem{name, kNotAssigned, 95, 95, 95}.Text();
    const PointUnitTexts& texts = context.m_units.m_LogicUnits.ElementAt(i);
    CEngineeringUnit units;
    // No unit reads back as the unit "Unassigned": it is written as none, whichever text it has, so
    // that an unchanged function writes the item it was read from.
    if (units.GetUnitIndex(texts.british) == pointrecords::kNoUnit)
        return extlists::UnitItem{name, kNotAssigned, 95, 95, int(units.GetUnitIndex(texts.native))}.Text();
    // The measure is found from the british text alone; a unit that belongs to no group is written
    // as not assigned.
    QString measure = units.GetGroupName(texts.british);
    if (measure.isEmpty())
        measure = kNotAssigned;
    extlists::UnitItem item{name, measure, units.GetUnitIndex(texts.british), units.GetUnitIndex(texts.metric),
                            units.GetUnitIndex(texts.native)};
    // British and metric are compared separately, so one can become -1 while the other keeps its
    // index. The native index is always written as it is.
    if (const std::optional<pluginkit::DefaultUnits> defaults = pluginkit::ProjectDefaultUnits(measure)) {
        if (item.british == defaults->british)
            item.british = -1;
        if (item.metric == defaults->metric)
            item.metric = -1;
    }
    return item.Text();
}

bool WriteUnitExtensionRecord(CHmrContext& context)
{
    extlists::ExtensionList list(context.m_CurrentController, vn::record::LogicFunctionUnits, kFunctions);
    // Every item is set again, including those of functions not visited, so the names and unit
    // lists in the context must be loaded before this is called.
    for (int i = 0; i < kFunctions; ++i)
        list.SetItem(i, UnitExtensionItem(context, i));
    return list.Store();
}

void PrintConfiguration(CHmrContext& context, platform::CReportWriter& writer)
{
    pluginkit::CProjectImages images(context.m_CurrentController);
    LogicFunctions functions;
    ReadLogicConfiguration(images, functions);
    const bool metric = context.m_nUnitsIndex == 1;
    for (int n = 1; n <= kFunctions; ++n) {
        LogicFunction& f = functions[std::size_t(n - 1)];
        writer.WriteLine(QStringLiteral("Logic Function %1").arg(n), 0);
        const QString kind = f.kind == Analog ? QStringLiteral("Analog")
                             : f.kind == Digital ? QStringLiteral("Digital")
                                                 : QStringLiteral("Unconfigured");
        writer.WriteLabelColonValue(QStringLiteral("Function"), kind, 1);
        // An unconfigured function prints just its heading and the "Function" line.
        if (f.kind == Unconfigured)
            continue;
        writer.WriteLabelColonValue(QStringLiteral("Function Name :"), context.m_points.m_strLogicName[std::size_t(n - 1)], 1);
        if (f.kind == Analog) {
            QString unit;
            if (n - 1 < context.m_units.m_LogicUnits.GetSize()) {
                const PointUnitTexts& texts = context.m_units.m_LogicUnits.ElementAt(n - 1);
                unit = metric ? texts.metric : texts.british;
            }
            writer.WriteLabelColonValue(QStringLiteral("Engineering Units"), unit, 1);
        }
        writer.WriteLabelColonValue(QStringLiteral("Operator"), OperatorText(f.kind, f.operation), 1);
        platform::CReportTable table;
        // The size counts data cells only, while rows and columns are addressed from 1: input k is
        // row k, with its type in column 1 and its value in column 2.
        table.SetSize(kInputs, 2);
        table.SetColumnHeadings({QStringLiteral("Type"), QStringLiteral(" Value")});
        QStringList rows;
        for (int k = 1; k <= kInputs; ++k)
            rows << QStringLiteral("Input %1").arg(k);
        table.SetRowHeadings(rows);
        for (int k = 1; k <= kInputs; ++k) {
            RemoteSlot& input = f.inputs[std::size_t(k - 1)];
            QString text;
            // The lookup gets a copy, so input.code is still the stored one when the local text is
            // made from it.
            std::uint16_t code = input.code;
            const bool remote =
                CHmrRemotePoints().GetRemotePointText(code, InputUse(n, k, f.kind).key, text, kInputRecordKind) != 0;
            table.GetRow(k)[1] = remote ? QStringLiteral("Remote") : QStringLiteral("Local");
            table.GetRow(k)[2] = remote ? text : LocalPointText(context, input.code);
        }
        writer.WriteTable(table, 5, 1);
    }
}

void PrintSection(CHmrContext& context, platform::CReportWriter& writer)
{
    writer.WriteTitle(QStringLiteral("VN36A Logic Function Details"), 70);
    PrintConfiguration(context, writer);
    writer.WriteBanner(QStringLiteral("End of VN36A Logic Function Details"), 70);
}

} // namespace vn36a::logic
