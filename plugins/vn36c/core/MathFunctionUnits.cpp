// The math functions' units: the network functions' sources and output units, and the units of a
// general-purpose function's inputs and output with the rules that check them.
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
#include "UnitNames.h"
#include "VN36C.h"

#include <algorithm>

namespace vn36c {

using namespace mathfields;

// --- Network units and sources ---

std::uint8_t MathFunctions::GetSourceUnit(const QString& controller, const QString& alias) const
{
    // The controller's name gives its type, type and alias give the catalogue's NV, and the NV's
    // SNVT type gives the unit. A step that fails ends in no unit (95), so a source can still be
    // recorded without a known unit.
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    CCorvexGenericDatabase* catalogue = m_context.GetGenericDatabase();
    unsigned char type = 0;
    if (!db || !catalogue || !db->GetControllerTypeFromControllerName(m_context.m_CurrentController.Network_ID,
                                                                      controller, type))
        return kNoUnit;
    NetworkVariableDetails nv;
    nv.Controller_TypeID = type;
    nv.AliasNVName = alias;
    if (!catalogue->GetNVDetailsFromGenDBSUsingAlias(nv))
        return kNoUnit;
    int unit = kNoUnit;
    CAnalogEnggUnits().GetEnggUnitForSNVT(nv.SNVT_Type, unit);
    if (unit == kNoUnit)
        return kNoUnit;
    // A unit of the other measuring system is swapped for its counterpart by name and looked up
    // again; a unit already in the context's system stays as it is.
    CEngineeringUnit units;
    if (IsMetric() && units.IsBritish(unit))
        unit = units.GetUnitIndex(units.GetCorrespondingMetric(unit));
    else if (!IsMetric() && units.IsMetric(unit))
        unit = units.GetUnitIndex(units.GetCorrespondingBritish(unit));
    // The record holds the unit in one byte: an index of -1 would otherwise be stored as 255, so
    // anything outside 0 to 255 becomes 95.
    return unit >= 0 && unit <= 255 ? std::uint8_t(unit) : std::uint8_t(kNoUnit);
}

// Functions 0 to 2 are the temperature ones and those from 3 on the percent ones, in the order of
// kNetworkNames. NetworkUnitText splits at the same index and has to stay in step.
std::uint8_t MathFunctions::NetworkOutputUnit(int index) const
{
    if (index >= 3)
        return kPercent;
    return IsMetric() ? 62 : 64;
}

QString MathFunctions::NetworkUnitText(int index) const
{
    if (index >= 3)
        return LoadMathString(IDS_PERCENT_TEXT);
    return LoadMathString(IsMetric() ? IDS_DEG_C_TEXT : IDS_DEG_F_TEXT);
}

// Gives the first configured function that already reads this source, or -1. The function named by
// except is passed over. Unconfigured functions do not count, because the next save removes their
// bindings.
int MathFunctions::NetworkFunctionUsing(const QString& controller, const QString& alias, int except) const
{
    for (int k = 0; k < kNetworkMathFunctions; ++k) {
        const NetworkMathFunction& function = m_network[std::size_t(k)];
        if (k == except || function.op == mathop::Unconfigured)
            continue;
        for (const NetworkMathInput& input : function.inputs)
            if (input.IsSet() && input.controller == controller && input.alias == alias)
                return k;
    }
    return -1;
}

// An empty controller clears the input. The changed mark, which makes WriteNetworkMathBindings
// look at a configured function, is raised only when controller or alias differ, and it is not
// lowered here, so choosing the same source again causes no rebinding.
void MathFunctions::SetNetworkSource(int function, int input, const QString& controller, const QString& alias)
{
    NetworkMathFunction& network = m_network[std::size_t(function)];
    NetworkMathInput& record = network.inputs[std::size_t(input)];
    // Copies are needed, as the record is overwritten before the comparison.
    const QString oldController = record.controller, oldAlias = record.alias;
    if (controller.isEmpty()) {
        record = NetworkMathInput{};
    } else {
        record.unit = GetSourceUnit(controller, alias);
        record.controller = controller;
        record.alias = alias;
        record.ownName = NetworkMathNVName(function);
        record.ownNV = kFirstNetworkMathNV + function;
    }
    if (record.controller != oldController || record.alias != oldAlias)
        network.changed = 1;
}

// --- Units of a general-purpose function ---

int MathFunctions::InputUnit(int function, int input) const
{
    const std::uint16_t index = m_functions[std::size_t(function)].inputs[std::size_t(input)];
    if (index == 0)
        return kNoUnit;
    const CIndexData points(m_context, table::AnalogPoints);
    // A remote point takes the project's default unit for its measure in the current system, and
    // 95 when there is no project database. The controller's other points give their native unit.
    if (points.IsRemoteCategory(points.GetCategoryOfIndex(index))) {
        CEngineeringUnit units;
        CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
        unsigned char british = kNoUnit, metric = kNoUnit;
        if (db)
            db->GetDefaultUnits(static_cast<unsigned char>(units.GetUnitType(points.GetEngUnitIndex(index))), british,
                                metric);
        return IsMetric() ? metric : british;
    }
    return points.GetNativeEngUnitIndex(index);
}

std::array<int, kMathInputs> MathFunctions::InputUnits(int function) const
{
    std::array<int, kMathInputs> units{};
    for (int i = 0; i < kMathInputs; ++i)
        units[std::size_t(i)] = InputUnit(function, i);
    return units;
}

bool MathFunctions::ResolveAddSubtractUnit(int function, std::uint8_t op, int& unit, bool ask,
                                           const MathQuestion& question) const
{
    // Other operators return true and leave unit untouched. When the inputs disagree and nothing
    // may be asked, unit still gets the combined unit but the result is false: adding 64 and 64,
    // two absolute temperatures, gives 64 and false.
    if (op != mathop::Add && op != mathop::Subtract)
        return true;
    std::array<bool, kMathInputs> hasPoint{};
    for (int i = 0; i < kMathInputs; ++i)
        hasPoint[std::size_t(i)] = m_functions[std::size_t(function)].inputs[std::size_t(i)] != 0;
    const AddSubtractUnit result = CombineAddSubtractUnits(op, InputUnits(function), hasPoint);
    unit = kNoUnit;
    if (!result.disagree) {
        unit = result.unit;
        return true;
    }
    if (!ask) {
        unit = result.unit;
        return false;
    }
    // A yes accepts the combined unit in spite of the mismatch. After a no, or without a question
    // to call, unit stays 95 as set above.
    if (question && question(LoadMathString(IDS_MATH_UNIT_MISMATCH))) {
        unit = result.unit;
        return true;
    }
    return false;
}

bool MathFunctions::CheckInputUnitsMatch(int function, std::uint8_t op, const MathQuestion& question) const
{
    // Unit codes are compared here, not measures, so 62 beside 64 raises the question although
    // both are absolute temperatures.
    if (op != mathop::Minimum && op != mathop::Maximum && op != mathop::Average)
        return true;
    if (InputUnitsAgree(InputUnits(function)))
        return true;
    return question && question(LoadMathString(IDS_MATH_UNIT_MISMATCH));
}

void MathFunctions::SetRowUnit(int function, int unit)
{
    CCorvexProjectDatabase* db = m_context.GetProjectDatabase();
    CEngineeringUnit units;
    MathUnitRow& row = m_rows[std::size_t(function)];
    const QString name = UnitName(unit);
    QString& own = IsMetric() ? row.metric : row.british;
    QString& other = IsMetric() ? row.british : row.metric;
    own = name;
    // The other system's unit is replaced only when its measure no longer fits, so a change within
    // one measure keeps what was chosen for the other system.
    if (units.GetUnitType(other) != units.GetUnitType(name) && db) {
        unsigned char british = kNoUnit, metric = kNoUnit;
        db->GetDefaultUnits(static_cast<unsigned char>(units.GetUnitType(name)), british, metric);
        other = UnitName(IsMetric() ? british : metric);
    }
    QString native;
    int nativeIndex = kNoUnit;
    // A unit for which the catalogue has no native unit serves as its own.
    if (units.GetDefaultNativeUnit(name, native, nativeIndex) && !native.isEmpty())
        row.native = native;
    else
        row.native = name;
    m_functions[std::size_t(function)].displayUnit = std::uint8_t(UnitOfName(name));
}

QString MathFunctions::ShownUnitName(int function) const
{
    const MathUnitRow& row = m_rows[std::size_t(function)];
    return IsMetric() ? row.metric : row.british;
}

// A broken rule is put as a question, and without a question to call it refuses the function. For
// missing inputs the answer is returned at once, so a yes there also skips the checks further
// down.
bool MathFunctions::ValidateFunction(int function, bool network, std::uint8_t op, const MathQuestion& question) const
{
    const auto ask = [&](int id) { return question && question(LoadMathString(id)); };
    if (op == mathop::Unconfigured)
        return true;
    if (network)
        return m_network[std::size_t(function)].SourceCount() >= 2 || ask(IDS_MATH_TWO_INPUTS);
    if (!CheckInputUnitsMatch(function, op, question))
        return false;
    const MathFunction& f = m_functions[std::size_t(function)];
    const int set = int(std::count_if(f.inputs.begin(), f.inputs.end(), [](std::uint16_t i) { return i != 0; }));
    switch (op) {
    case mathop::SquareRoot:
        if (f.inputs[0] == 0)
            return ask(IDS_MATH_AI1_NEEDED);
        break;
    case mathop::Enthalpy: {
        const int first = InputUnit(function, 0);
        // The full qualification picks the free function that names a unit; the member of the same
        // name takes a function number and would hide it.
        const bool humidity = ::vn36c::ShownUnitName(InputUnit(function, 1)) == LoadMathString(IDS_PERCENT_TEXT);
        // A yes here only goes on to the next check, so the user can be asked a second time when
        // one of the two inputs is empty.
        if (!(IsAbsoluteTemperature(first) && humidity) && !ask(IDS_MATH_ENTHALPY_INPUTS))
            return false;
        if (f.inputs[0] == 0 || f.inputs[1] == 0)
            return ask(IDS_MATH_AI1_AI2_NEEDED);
        break;
    }
    default:
        if (set < 2)
            return ask(IDS_MATH_TWO_INPUTS);
        break;
    }
    // This question works the other way round: a yes returns false, while a no accepts the
    // function without a unit.
    if (op == mathop::SquareRoot || op == mathop::Multiply || op == mathop::Divide) {
        CEngineeringUnit units;
        if (units.GetUnitType(ShownUnitName(function)) == NoUnitType() && ask(IDS_MATH_NO_UNIT))
            return false;
    }
    return true;
}

} // namespace vn36c
