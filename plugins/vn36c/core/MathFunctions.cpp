/*
 * Keeps a controller's general-purpose and network math functions in memory and moves them between
 * the project database, the configuration images and the analog point table. Operators and the
 * general functions' inputs are stored in images, names and units in database records, while a
 * network function's inputs exist only as network bindings. Reading therefore rebuilds those
 * inputs from the bindings, and writing compares them with the bindings and changes only what
 * differs. The unit rows depend on native units read earlier, so the order of the read steps
 * matters. Point registration hands the table addresses of fields inside this object.
 */
#include "MathFunctions.h"

#include "AttributeEntries.h"
#include "BindingEffects.h"
#include "CAnalogEnggUnits.h"
#include "CConfigImage.h"
#include "CCorvexDatabase.h"
#include "CCorvexGenericDatabase.h"
#include "CCorvexProjectDatabase.h"
#include "CEngineeringUnit.h"
#include "CIndexData.h"
#include "CImageSet.h"
#include "CNVBindHelper.h"
#include "CReportTable.h"
#include "CReportWriter.h"
#include "CRoleNameTable.h"
#include "CVN36CContext.h"
#include "ExtensionLists.h"
#include "MathFunctionFields.h"
#include "MathStrings.h"
#include "MessageBox.h"
#include "StoreUndo.h"
#include "UnitNames.h"
#include "VN36C.h"

#include <algorithm>

namespace vn36c {

using namespace mathfields;


// The position in the list is the operator's code: row 4 is SquareRoot, and MathOperatorName(4)
// gives the same text.
QStringList MathOperatorNames()
{
    QStringList names;
    for (const char* name : kOperators)
        names << QLatin1String(name);
    return names;
}

// A code outside the table gives an empty text instead of reading past its end.
QString MathOperatorName(int code)
{
    return code >= 0 && code < mathop::Count ? QLatin1String(kOperators[code]) : QString();
}

// The count limits the search to the first operators: with 4, Average (3) is found but SquareRoot
// (4) is not. A count larger than the table is cut to its size. The comparison is exact, and an
// unknown name gives -1.
int MathOperatorCode(const QString& name, int count)
{
    for (int i = 0; i < std::min(count, mathop::Count); ++i)
        if (name == QLatin1String(kOperators[i]))
            return i;
    return -1;
}

// Functions count from 0 and their names from 1: index 0 gives "Math_Fun_No_ 1", with the space
// before the number.
QString DefaultMathFunctionName(int index)
{
    return QStringLiteral("Math_Fun_No_ %1").arg(index + 1);
}

QString DefaultNetworkMathFunctionName(int index)
{
    return index >= 0 && index < kNetworkMathFunctions ? QLatin1String(kNetworkNames[index]) : QString();
}

// The percent functions restart their numbering, so index 2 is nviTemp_2 and index 4 is
// nviTerminalLoad_1. BindSource binds by this name while UnbindSource uses kFirstNetworkMathNV
// plus the index, so both have to mean the same NV.
QString NetworkMathNVName(int index)
{
    return index < 3 ? QStringLiteral("nviTemp_%1").arg(index) : QStringLiteral("nviTerminalLoad_%1").arg(index - 3);
}

QString NetworkMathKind(int index)
{
    return LoadMathString(index < 3 ? IDS_NET_MATH_TEMP_KIND : IDS_NET_MATH_PERCENT_KIND);
}

// The square root works on the first input and the enthalpy on the first two; the inputs they do
// not use are Emptied, whereas an unconfigured function has its inputs Disabled. ValidateFunction
// requires the same inputs for these two operators.
InputState MathInputState(std::uint8_t op, int input)
{
    switch (op) {
    case mathop::Unconfigured:
        return InputState::Disabled;
    case mathop::SquareRoot:
        return input == 0 ? InputState::Enabled : InputState::Emptied;
    case mathop::Enthalpy:
        return input < 2 ? InputState::Enabled : InputState::Emptied;
    default:
        return InputState::Enabled;
    }
}

int NetworkMathFunction::SourceCount() const
{
    return int(std::count_if(inputs.begin(), inputs.end(), [](const NetworkMathInput& in) { return in.IsSet(); }));
}

// Inputs of one measure are combined from left to right, with absolute and delta units kept apart.
// Adding allows one absolute among deltas and gives an absolute; two absolutes disagree.
// Subtracting an absolute from an absolute gives a delta, subtracting a delta leaves the kind
// unchanged, and subtracting an absolute from a delta disagrees.
AddSubtractUnit CombineAddSubtractUnits(std::uint8_t op, const std::array<int, kMathInputs>& units,
                                        const std::array<bool, kMathInputs>& hasPoint)
{
    AddSubtractUnit out;
    if (op != mathop::Add && op != mathop::Subtract)
        return out;
    const int kNoUnitType = NoUnitType();
    const int firstType = ComparedType(units[0]);
    out.unit = units[0];
    // This tells whether the running result is a difference, which can change from input to input,
    // not whether the first input was one.
    bool delta = IsDelta(units[0]);
    CEngineeringUnit library;
    // The loop ends at the first disagreement, and out.unit keeps the unit reached so far, which
    // ResolveAddSubtractUnit can still offer to the user.
    for (int j = 1; j < kMathInputs && !out.disagree; ++j) {
        // An input without a point has no say. A point that has no unit does take part.
        if (!hasPoint[std::size_t(j)])
            continue;
        const int u = units[std::size_t(j)];
        const int type = ComparedType(u);
        if (firstType == kNoUnitType && type != kNoUnitType) {
            out.unit = u;
            delta = IsDelta(u);
        } else if (type == kNoUnitType && firstType != kNoUnitType) {
            out.unit = units[0];
            delta = IsDelta(units[0]);
        } else if (firstType != type) {
            // Different measures, such as a temperature and a percentage, cannot be added or
            // subtracted.
            out.disagree = true;
        } else if (firstType != kNoUnitType && IsTemperatureOrEnthalpy(out.unit)) {
            const bool inputDelta = IsDelta(u);
            if (op == mathop::Add) {
                if (!delta && !inputDelta)
                    out.disagree = true;
                else if (delta && !inputDelta) {
                    // A delta plus an absolute is absolute: 144 then 64 gives 64, and a further 64
                    // would disagree.
                    out.unit = u;
                    delta = false;
                }
            } else {
                if (!delta && !inputDelta) {
                    // The difference of two absolutes is a delta: 64 less 64 gives the delta unit
                    // of 64. Subtracting a third 64 would then be a delta less an absolute, which
                    // disagrees.
                    out.unit = library.GetDeltaUnit(out.unit);
                    delta = true;
                } else if (delta && !inputDelta)
                    out.disagree = true;
            }
        }
    }
    return out;
}

// Compares the codes themselves and lets inputs without a unit pass. The first real unit becomes
// the one to match: 95, 64, 95, 64 agree, 64 and 62 do not. Inputs that all lack a unit agree as
// well.
bool InputUnitsAgree(const std::array<int, kMathInputs>& units)
{
    int running = units[0];
    for (int i = 1; i < kMathInputs; ++i) {
        const int u = units[std::size_t(i)];
        if (u == kNoUnit || u == running)
            continue;
        if (running == kNoUnit) {
            running = u;
            continue;
        }
        return false;
    }
    return true;
}

// Sets the defaults the readers fall back on, so each function has a name even when the database
// holds none. A row's three texts are, in order, the British, the metric and the native unit.
MathFunctions::MathFunctions(CVN36CContext& context) : m_context(context)
{
    for (int f = 0; f < kMathFunctions; ++f) {
        m_functions[std::size_t(f)].name = DefaultMathFunctionName(f);
        m_rows[std::size_t(f)] = {NotAssigned(), NotAssigned(), NotAssigned()};
    }
    for (int k = 0; k < kNetworkMathFunctions; ++k) {
        m_network[std::size_t(k)].name = DefaultNetworkMathFunctionName(k);
        m_network[std::size_t(k)].outputUnit = NetworkOutputUnit(k);
    }
}

bool MathFunctions::IsMetric() const
{
    return m_context.IsMetric() != 0;
}

// --- Reading ---

int MathFunctions::ReadFromDatabase(pluginkit::CImageSet& images)
{
    // The names come first because the same table gives the native units, from which
    // ReadOutputUnits starts its rows. The steps leave earlier values standing where the database
    // has nothing, and the result is 1 in that case too.
    ReadFunctionNames();
    ReadMathConfiguration(images);
    ReadNetworkOperators(images);
    ReadNetworkMathInputs();
    ReadOutputUnits();
    ReadNetworkMathNames();
    return 1;
}

void MathFunctions::ReadFunctionNames()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return;
    const nametables::UserAttributeTable table(*db, m_context.m_CurrentController);
    if (!table.Loaded())
        return;
    for (int f = 0; f < kMathFunctions; ++f) {
        MathFunction& function = m_functions[std::size_t(f)];
        const int entry = kFirstMathEntry + f;
        QString name;
        // A function whose entry is not found keeps the name it has. An entry found with an empty
        // name takes the one GetUserAttributeNameField gives for it.
        if (table.Name(entry, name))
            function.name = name.isEmpty() ? GetUserAttributeNameField(entry) : name;
        table.Unit(entry, function.nativeUnit);
    }
}

// The image's fields count functions and inputs from 1, the arrays from 0: the third input of the
// first function is AI_Index3_1.
void MathFunctions::ReadMathConfiguration(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& config = images.Image(kConfig);
    const CIndexData points(m_context, table::AnalogPoints);
    for (int f = 0; f < kMathFunctions; ++f) {
        MathFunction& function = m_functions[std::size_t(f)];
        config.Read(FieldName("Math_Operation_", f + 1), function.op);
        for (int i = 0; i < kMathInputs; ++i) {
            std::uint16_t& input = function.inputs[std::size_t(i)];
            config.Read(InputField(i + 1, f + 1), input);
            // An index the point table no longer accepts is dropped to 0, no point, in memory
            // only; the image keeps it until the next write.
            if (input != 0 && !points.IsValidIndex(input))
                input = 0;
        }
    }
}

// These fields count from 0, unlike those of the general-purpose functions.
void MathFunctions::ReadNetworkOperators(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& config = images.Image(kNetworkOperators);
    for (int k = 0; k < kNetworkMathFunctions; ++k)
        config.Read(FieldName("Operation_", k), m_network[std::size_t(k)].op);
}

// Lists what the database has bound to the function's NV. A partner whose controller has no name
// is still listed, with empty texts, so callers have to check for an empty controller. Without a
// database or bindings the list is empty.
std::vector<NetworkMathInput> MathFunctions::BoundSources(int function) const
{
    std::vector<NetworkMathInput> sources;
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return sources;
    const ControllerData& self = m_context.m_CurrentController;
    const int nv = kFirstNetworkMathNV + function;
    short count = 0;
    std::vector<quint32> partners;
    if (!db->GetBoundNVsDetailsOfNV(self, short(nv), count, partners, 0) || count <= 0)
        return sources;
    // The partners come as three numbers each, the last being the NV: binding 1 uses elements 3, 4
    // and 5. The second condition stops the loop when the list is shorter than the count promises.
    for (int b = 0; b < count && std::size_t(3 * b + 2) < partners.size(); ++b) {
        NetworkMathInput source;
        source.ownNV = nv;
        source.ownName = NetworkMathNVName(function);
        db->GetControllerNameFromID(self.Network_ID, static_cast<unsigned char>(partners[std::size_t(3 * b + 1)]),
                                    static_cast<unsigned char>(partners[std::size_t(3 * b)]), source.controller);
        unsigned char type = 0;
        if (!source.controller.isEmpty() &&
            db->GetControllerTypeFromControllerName(self.Network_ID, source.controller, type))
            source.alias = pluginkit::NVPointText(type, int(partners[std::size_t(3 * b + 2)]));
        sources.push_back(source);
    }
    return sources;
}

// The inputs take the sources in the order the database returns them, and sources beyond the last
// input are not read. The changed mark is left alone, so reading and then saving does not by
// itself rebind a configured function.
int MathFunctions::ReadNetworkMathInputs()
{
    for (int k = 0; k < kNetworkMathFunctions; ++k) {
        const std::vector<NetworkMathInput> sources = BoundSources(k);
        for (std::size_t i = 0; i < sources.size() && i < std::size_t(kMathInputs); ++i) {
            NetworkMathInput& input = m_network[std::size_t(k)].inputs[i];
            input = sources[i];
            // A source whose controller is gone has no name: shown as no source, left for the user.
            if (input.controller.isEmpty())
                input = NetworkMathInput{};
            else
                input.unit = GetSourceUnit(input.controller, input.alias);
        }
    }
    return 1;
}

// Fills the rows in stages: first only the native unit, then the stored record when there is one,
// otherwise units worked out from the native unit. Without a database the first stage is all a row
// gets.
void MathFunctions::ReadOutputUnits()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    CEngineeringUnit units;
    for (int f = 0; f < kMathFunctions; ++f) {
        const MathFunction& function = m_functions[std::size_t(f)];
        m_rows[std::size_t(f)] = {NotAssigned(), NotAssigned(),
                                  function.nativeUnit == kNoUnit ? NotAssigned() : UnitName(function.nativeUnit)};
    }
    if (!db)
        return;
    const std::optional<QStringList> items =
        extlists::StoredItems(*db, m_context.m_CurrentController, models::vn36c::record::MathFunctionUnits);
    // A stored record rules out the fallback further down, even when it has fewer items than there
    // are functions; the remaining rows then keep only their native unit.
    if (items) {
        QString measure;
        int british = 0, metric = 0, native = kNoUnit;
        for (int f = 0; f < kMathFunctions && f < items->size(); ++f) {
            if (const std::optional<extlists::UnitItem> unit = extlists::UnitItem::Parse(items->at(f))) {
                measure = unit->measure;
                british = unit->british;
                metric = unit->metric;
                native = unit->native;
            }
            unsigned char britishDefault = kNoUnit, metricDefault = kNoUnit;
            db->GetDefaultUnits(CatalogueMeasure(measure), britishDefault, metricDefault);
            MathUnitRow& row = m_rows[std::size_t(f)];
            row.native = UnitName(native);
            // A stored -1 stands for the project's default unit of the measure. It is resolved at
            // each read, so such a row follows a later change of the defaults, while a unit stored
            // by its code stays fixed.
            row.british = UnitName(british == -1 ? britishDefault : british);
            row.metric = UnitName(metric == -1 ? metricDefault : metric);
            // Has to follow the two lines above, as the shown name is taken from the row just
            // filled.
            m_functions[std::size_t(f)].displayUnit = std::uint8_t(UnitOfName(ShownUnitName(f)));
        }
        return;
    }
    for (int f = 0; f < kMathFunctions; ++f) {
        MathFunction& function = m_functions[std::size_t(f)];
        if (function.nativeUnit == kNoUnit)
            continue;
        const int type = units.GetUnitType(function.nativeUnit);
        unsigned char britishDefault = kNoUnit, metricDefault = kNoUnit;
        db->GetDefaultUnits(static_cast<unsigned char>(type), britishDefault, metricDefault);
        MathUnitRow& row = m_rows[std::size_t(f)];
        // The native unit fills the side of its own system, and the project's default for the same
        // measure fills the other.
        if (units.IsBritish(function.nativeUnit)) {
            row.british = UnitName(function.nativeUnit);
            row.metric = UnitName(metricDefault);
        } else {
            row.metric = UnitName(function.nativeUnit);
            row.british = UnitName(britishDefault);
        }
        // The row's native text is the catalogue's native unit for the measure, which can differ
        // from the function's own nativeUnit.
        row.native = units.GetDefaultNativeUnit(type);
        // Left open by the record's absence: the row's own name gives the shown unit, as a record does.
        function.displayUnit = std::uint8_t(UnitOfName(ShownUnitName(f)));
    }
}

// A shorter list still renames the first functions, but the result is 1 only when the list has one
// name for each network function. ReadFromDatabase does not look at the result.
int MathFunctions::ReadNetworkMathNames()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return 0;
    const std::optional<QStringList> names =
        extlists::StoredItems(*db, m_context.m_CurrentController, models::vn36c::record::NetworkMathNames);
    if (!names || names->isEmpty())
        return 0;
    for (int k = 0; k < kNetworkMathFunctions && k < names->size(); ++k)
        m_network[std::size_t(k)].name = names->at(k);
    return names->size() == kNetworkMathFunctions ? 1 : 0;
}

// --- Writing ---

int MathFunctions::WriteToDatabase(pluginkit::CImageSet& images)
{
    // Set before the first write, so it also holds when a failure returns early.
    m_context.SetDataWritten(1);
    WriteMathConfiguration(images);
    WriteNetworkOperators(images);
    // A failure to store the names ends the save before bindings and units are touched; by then
    // the two images already have their new values. Without a project database the names are
    // skipped, and the save goes on.
    if (m_context.GetProjectDatabase() && !WriteNetworkMathNames())
        return 0;
    // Refused bindings do not fail the save. They are shown to the user and listed in m_failures.
    WriteNetworkMathBindings();
    m_context.SetDataWritten(1);
    return WriteOutputUnits() ? 1 : 0;
}

// Uses the same field names as ReadMathConfiguration. The inputs of an unconfigured function are
// written too, so its points are still there when an operator is chosen again.
void MathFunctions::WriteMathConfiguration(pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& config = images.Image(kConfig);
    for (int f = 0; f < kMathFunctions; ++f) {
        const MathFunction& function = m_functions[std::size_t(f)];
        config.SetByte(FieldName("Math_Operation_", f + 1), function.op);
        for (int i = 0; i < kMathInputs; ++i)
            config.SetWord(InputField(i + 1, f + 1), function.inputs[std::size_t(i)]);
    }
}

void MathFunctions::WriteNetworkOperators(pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& config = images.Image(kNetworkOperators);
    for (int k = 0; k < kNetworkMathFunctions; ++k)
        config.SetByte(FieldName("Operation_", k), m_network[std::size_t(k)].op);
}

int MathFunctions::WriteNetworkMathNames()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return 0;
    // Names are stored by position, without the function's number, so the list has to hold all
    // functions in order, the unconfigured ones included.
    QStringList names;
    for (const NetworkMathFunction& function : m_network)
        names << function.name;
    return extlists::StoreItems(*db, m_context.m_CurrentController, models::vn36c::record::NetworkMathNames, names);
}

// The catalogue turns the source's alias into its NV name, and the binding runs from the source
// controller to this one. A lookup that fails returns false before anything is bound.
bool MathFunctions::BindSource(int function, const NetworkMathInput& source)
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    CCorvexGenericDatabase* catalogue = m_context.GetGenericDatabase();
    const ControllerData& self = m_context.m_CurrentController;
    ControllerData own, from;
    if (!db || !catalogue || !db->GetControllerDetailsFromName(self.Network_ID, self.Controller_Name, own) ||
        !db->GetControllerDetailsFromName(self.Network_ID, source.controller, from))
        return false;
    NetworkVariableDetails nv;
    nv.Controller_TypeID = static_cast<unsigned char>(from.Controller_Type);
    nv.AliasNVName = source.alias;
    if (!catalogue->GetNVDetailsFromGenDBSUsingAlias(nv))
        return false;
    pluginkit::CNVBindHelper helper(short(self.Network_ID), m_context.m_pfnControllerChanged);
    return helper.BindNVsMarkingControllers(&from, &own, nv.NV_Name, NetworkMathNVName(function), 0, kServiceType,
                                            kMathBindingExplicit) != 0;
}

// Finds both controllers and the source NV as BindSource does, but names the two ends to the
// helper by index instead of by name.
bool MathFunctions::UnbindSource(int function, const QString& controller, const QString& alias)
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    CCorvexGenericDatabase* catalogue = m_context.GetGenericDatabase();
    const ControllerData& self = m_context.m_CurrentController;
    ControllerData own, from;
    if (!db || !catalogue || !db->GetControllerDetailsFromName(self.Network_ID, self.Controller_Name, own) ||
        !db->GetControllerDetailsFromName(self.Network_ID, controller, from))
        return false;
    NetworkVariableDetails nv;
    nv.Controller_TypeID = static_cast<unsigned char>(from.Controller_Type);
    nv.AliasNVName = alias;
    if (!catalogue->GetNVDetailsFromGenDBSUsingAlias(nv))
        return false;
    pluginkit::CNVBindHelper helper(short(self.Network_ID), m_context.m_pfnControllerChanged);
    return helper.UnbindNVsMarkingControllers(&from, &own, nv.NV_Index, kFirstNetworkMathNV + function) != 0;
}

// Compares each function's chosen sources with those bound and changes only the difference: with A
// and B wanted and B and C bound, C is unbound, A is bound and B is left alone.
int MathFunctions::WriteNetworkMathBindings()
{
    m_failures.clear();
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    if (!db)
        return 1;
    // The unit is not compared, because a binding is identified by its controller and NV only; a
    // different unit alone must not cause a rebinding.
    const auto same = [](const NetworkMathInput& a, const NetworkMathInput& b) {
        return a.controller == b.controller && a.alias == b.alias;
    };
    for (int k = 0; k < kNetworkMathFunctions; ++k) {
        NetworkMathFunction& function = m_network[std::size_t(k)];
        const bool unconfigured = function.op == mathop::Unconfigured;
        // An unconfigured function is handled even without the mark: its wanted list stays empty,
        // so bindings it still has are removed.
        if (!unconfigured && !function.changed)
            continue;
        std::vector<NetworkMathInput> wanted;
        if (!unconfigured)
            for (const NetworkMathInput& input : function.inputs)
                if (input.IsSet())
                    wanted.push_back(input);
        // Read again from the database rather than taken from the inputs, which already hold the
        // new choice.
        const std::vector<NetworkMathInput> bound = BoundSources(k);
        QStringList failed;
        // The function's sources change together: a refusal leaves them all as they were.
        const bool rebound = pluginkit::CNVBindHelper::Together([&] {
            // A refusal is noted and the loops go on, so the user is told about each source that
            // failed, not just the first.
            for (const NetworkMathInput& old : bound) {
                if (std::any_of(wanted.begin(), wanted.end(), [&](const NetworkMathInput& w) { return same(w, old); }))
                    continue;
                // A source whose controller is gone goes with its controller; nothing to unbind here.
                if (!old.controller.isEmpty() && !UnbindSource(k, old.controller, old.alias))
                    failed << old.alias;
            }
            for (const NetworkMathInput& source : wanted) {
                if (std::any_of(bound.begin(), bound.end(), [&](const NetworkMathInput& b) { return same(b, source); }))
                    continue;
                if (!BindSource(k, source))
                    failed << source.alias;
            }
            return failed.isEmpty();
        });
        if (rebound) {
            pluginkit::TakeMark(function.changed);
            continue;
        }
        // The function stays changed for the next save.
        for (const QString& alias : failed) {
            platform::MessageBox(LoadMathString(IDS_MATH_BINDING_FAILED).arg(alias), platform::MB_OK);
            // Each failure names the function's NV and the source, as in "nviTemp_0 <- " followed
            // by the alias. The list is emptied at the start of the next save.
            m_failures << NetworkMathNVName(k) + QStringLiteral(" <- ") + alias;
        }
    }
    return 1;
}

// Makes the row fit what the operator yields. A difference of absolute temperatures or enthalpies
// has a delta unit: a native unit of 64 gives 144 for British and 143 for metric and native.
// Enthalpy sets its units whatever the row held. For Subtract, a native name other than the five
// tested leaves the row alone.
void MathFunctions::AdjustRowForOperator(int function)
{
    MathUnitRow& row = m_rows[std::size_t(function)];
    const std::uint8_t op = m_functions[std::size_t(function)].op;
    if (op == mathop::Subtract) {
        const QString native = row.native;
        if (native == UnitName(62) || native == UnitName(64) || native == UnitName(63))
            row = {UnitName(144), UnitName(143), UnitName(143)};
        else if (native == UnitName(125) || native == UnitName(148))
            row = {UnitName(219), UnitName(218), UnitName(218)};
    } else if (op == mathop::Enthalpy) {
        row = {UnitName(148), UnitName(125), UnitName(125)};
    }
}

bool MathFunctions::WriteOutputUnits()
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    // Having no database to store in counts as success, so the save is not reported as failed.
    if (!db)
        return true;
    CEngineeringUnit units;
    QStringList items;
    for (int f = 0; f < kMathFunctions; ++f) {
        // Comes before the row is read, because a changed row can have another measure, and the
        // measure decides which defaults the units are compared with.
        AdjustRowForOperator(f);
        const MathUnitRow& row = m_rows[std::size_t(f)];
        const QString measure = units.GetGroupName(row.british);
        unsigned char britishDefault = kNoUnit, metricDefault = kNoUnit;
        db->GetDefaultUnits(measure, britishDefault, metricDefault);
        const int british = UnitOfName(row.british);
        const int metric = UnitOfName(row.metric);
        // Five fields separated by "~": name, measure, British, metric and native unit. A unit
        // equal to the project's default is stored as -1: with 64 as the British default, a row in
        // 64 stores -1 and one in 62 stores 62. The native unit is stored by its code.
        items << QString::asprintf("%s~%s~%d~%d~%d", qPrintable(extlists::RecordSafeText(m_functions[std::size_t(f)].name)),
                                   qPrintable(measure), british == britishDefault ? -1 : british,
                                   metric == metricDefault ? -1 : metric, UnitOfName(row.native));
    }
    return extlists::StoreItems(*db, m_context.m_CurrentController, models::vn36c::record::MathFunctionUnits, items) != 0;
}

// --- Points ---

int MathFunctions::RegisterPointReferences()
{
    // Each input is registered by the address of its stored index, the function's number and a
    // role counted from MathInput1, which keeps the inputs of one function apart: the third input
    // of function 4 has number 4 and role MathInput1 + 2.
    CIndexData points(m_context, table::AnalogPoints);
    int result = 0;
    for (int f = 0; f < kMathFunctions; ++f)
        for (int j = 0; j < kMathInputs; ++j)
            result = points.AddReference(&m_functions[std::size_t(f)].inputs[std::size_t(j)], short(f),
                                         short(role::MathInput1 + j));
    return result;
}

void MathFunctions::RegisterOutputPoints()
{
    // Offers the functions' results as points that other parts can use; a point counts as
    // configured exactly when its function has an operator. It has to run again after an operator
    // changes for the table to be told.
    CIndexData points(m_context, table::AnalogPoints);
    for (int f = 0; f < kMathFunctions; ++f) {
        MathFunction& function = m_functions[std::size_t(f)];
        points.SetPoint(category::MathOutputs, f, &function.name, function.op != mathop::Unconfigured ? 1 : 0,
                        &function.nativeUnit, &function.displayUnit);
    }
    for (int k = 0; k < kNetworkMathFunctions; ++k) {
        NetworkMathFunction& function = m_network[std::size_t(k)];
        // Worked out again because the context's measuring system can have changed since
        // construction. The same field serves as native and as display unit.
        function.outputUnit = NetworkOutputUnit(k);
        points.SetPoint(category::NetworkMathOutputs, k, &function.name, function.op != mathop::Unconfigured ? 1 : 0,
                        &function.outputUnit, &function.outputUnit);
    }
}

// Writes one entry per function and moves the caller's entry past them all. An unconfigured
// function's entry is cleared but still counted, so the functions after it keep their places.
int MathFunctions::WriteUserAttributeNames(int& entry, nametables::UserAttributeTable& table)
{
    for (int f = 0; f < kMathFunctions; ++f) {
        const MathFunction& function = m_functions[std::size_t(f)];
        if (function.op != mathop::Unconfigured) {
            NVFieldDetails field;
            // Function 17 is the third record of the second NV: offset 13 x 2 = 26, attribute 502
            // + 17 = 519, NV 32841 + 1 = 32842.
            field.Byte_Offset = kFunctionRecordBytes * (f % kFunctionsPerNV);
            field.Engg_Units = function.nativeUnit;
            field.AttributeID = kFirstAttributeId + f;
            SetUserAttributeEntryFromDetails(m_context, entry, function.name, table,
                                             kFirstAttributeNV + f / kFunctionsPerNV, field);
        } else {
            ClearUserAttributeEntry(entry, table, 1);
        }
        ++entry;
    }
    return 1;
}

short MathFunctions::GetOutputPointIndex(short function) const
{
    if (function < 0 || function >= kMathFunctions)
        return 0;
    // As the tables ask it: a function with an operator answers 0.
    if (m_functions[std::size_t(function)].op != mathop::Unconfigured)
        return 0;
    const CIndexData points(m_context, table::AnalogPoints);
    return short(points.GetPointIndex(category::MathOutputs, function));
}

// --- Report ---

void MathFunctions::WriteReport(platform::CReportWriter& writer) const
{
    // The configured functions are collected first, since the table needs its column count before
    // it is filled. With none configured, nothing is written, not even the title.
    QStringList columns;
    std::vector<int> general, network;
    for (int f = 0; f < kMathFunctions; ++f)
        if (m_functions[std::size_t(f)].op != mathop::Unconfigured) {
            general.push_back(f);
            // The heading carries the function's own number, not the column's: functions 0 and 4
            // give MATHFUNCTION_1 and MATHFUNCTION_5 side by side.
            columns << QString::asprintf("MATHFUNCTION_%d", f + 1);
        }
    for (int k = 0; k < kNetworkMathFunctions; ++k)
        if (m_network[std::size_t(k)].op != mathop::Unconfigured) {
            network.push_back(k);
            columns << QString::asprintf("NETWORK_MATHFUNCTION_%d", k + 1);
        }
    if (columns.isEmpty())
        return;
    platform::CReportTable table;
    table.SetSize(10, int(columns.size()));
    table.SetColumnHeadings(columns);
    table.SetRowHeadings({"Name", "Type", "Operator", "AnalogInput1", "AnalogInput2", "AnalogInput3", "AnalogInput4",
                          "AnalogInput5", "AnalogInput6", "Engineering Unit"});
    const CIndexData points(m_context, table::AnalogPoints);
    // Runs on through both loops, general functions first, and so follows the order in which the
    // headings were added. The values start at row 1 and column 1; the inputs take the rows from 4
    // on, and the unit is in row 10.
    int column = 1;
    for (int f : general) {
        const MathFunction& function = m_functions[std::size_t(f)];
        table.GetRow(1)[column] = function.name;
        table.GetRow(2)[column] = QStringLiteral("General Purpose");
        table.GetRow(3)[column] = MathOperatorName(function.op);
        for (int i = 0; i < kMathInputs; ++i)
            table.GetRow(4 + i)[column] = points.GetPointName(function.inputs[std::size_t(i)]);
        table.GetRow(10)[column] = IsMetric() ? m_rows[std::size_t(f)].metric : m_rows[std::size_t(f)].british;
        ++column;
    }
    for (int k : network) {
        const NetworkMathFunction& function = m_network[std::size_t(k)];
        table.GetRow(1)[column] = function.name;
        table.GetRow(2)[column] = QStringLiteral("Network Special");
        table.GetRow(3)[column] = MathOperatorName(function.op);
        for (int i = 0; i < kMathInputs; ++i) {
            const NetworkMathInput& input = function.inputs[std::size_t(i)];
            // A network input without a source is reported with the text of the unconfigured
            // operator, "UNCONFIGURED".
            table.GetRow(4 + i)[column] = !input.controller.isEmpty() || !input.alias.isEmpty()
                                              ? input.Text()
                                              : MathOperatorName(mathop::Unconfigured);
        }
        table.GetRow(10)[column] = NetworkUnitText(k);
        ++column;
    }
    writer.WriteTitle(QStringLiteral("VN36C Math Functions"), 70);
    writer.WriteTable(table, -1, 0);
    writer.WriteBanner(QStringLiteral("End VN36C Math Functions"), 70);
}

} // namespace vn36c
