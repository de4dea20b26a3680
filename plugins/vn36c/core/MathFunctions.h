#pragma once
// The 30 general-purpose and six network math functions of a VN36C as the math page owns them: their
// operators, inputs and names; where each lives in the project ("Math_Configuration", "nciNvMathOp",
// user attribute entries 61-90, extension records 203 and 204, the bindings into "nviTemp_0" ..
// "nviTerminalLoad_2"); their points and references in table 5001; the unit rules of their outputs;
// and the report section. Headless: the page edits the records in place, the configuration report
// reads them without a window.
//
//     MathFunctions math(context);
//     math.ReadFromDatabase(images);
//     math.RegisterOutputPoints();
//     math.RegisterPointReferences();
//     math.WriteToDatabase(images);     // inside the sheet's save transaction
//     math.WriteReport(writer);
#include "NameTables.h"
#include "VN36C.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>

namespace pluginkit {
class CImageSet;
}
namespace platform {
class CReportWriter;
}

namespace vn36c {

class CVN36CContext;

namespace mathop {
inline constexpr std::uint8_t Unconfigured = 0;
inline constexpr std::uint8_t Minimum = 1;
inline constexpr std::uint8_t Maximum = 2;
inline constexpr std::uint8_t Average = 3;
inline constexpr std::uint8_t SquareRoot = 4;
inline constexpr std::uint8_t Add = 5;
inline constexpr std::uint8_t Subtract = 6;
inline constexpr std::uint8_t Multiply = 7;
inline constexpr std::uint8_t Divide = 8;
inline constexpr std::uint8_t Enthalpy = 9;
inline constexpr int Count = 10;
inline constexpr int NetworkCount = 4;
} // namespace mathop

inline constexpr int kMathFunctions = models::vn36c::kMathFunctions;
inline constexpr int kNetworkMathFunctions = 6;
inline constexpr int kMathInputs = 6;
inline constexpr int kMathNameLength = 18;
// Network function k (from 0) is fed through input NV 355 + k.
inline constexpr int kFirstNetworkMathNV = 355;
inline constexpr int kFirstMathEntry = 61;

// The names of the operator codes, in code order; the network functions offer the first four.
QStringList MathOperatorNames();
QString MathOperatorName(int code);
// The code of an operator name among the first count names; -1 for none.
int MathOperatorCode(const QString& name, int count = mathop::Count);

QString DefaultMathFunctionName(int index);        // "Math_Fun_No_ 3" for index 2
QString DefaultNetworkMathFunctionName(int index); // "SNVT_temp_p Math Function 1" for index 0
QString NetworkMathNVName(int index);              // "nviTemp_0" .. "nviTerminalLoad_2"
// The kind text the network point dialog lists sources by: "NET_MATH_105" for 0-2, "NET_MATH_81".
QString NetworkMathKind(int index);

// What each operator asks of the six inputs: enabled, and whether a disabled input is emptied.
enum class InputState { Enabled, Disabled, Emptied };
InputState MathInputState(std::uint8_t op, int input);

struct MathFunction {
    QString name;
    std::uint8_t op = mathop::Unconfigured;
    std::array<std::uint16_t, kMathInputs> inputs{}; // point indexes of table 5001, 0 for none
    std::uint8_t nativeUnit = 95;
    std::uint8_t displayUnit = 95;
};

// The unit names of one general-purpose function's output.
struct MathUnitRow {
    QString british;
    QString metric;
    QString native;
};

struct NetworkMathInput {
    int ownNV = 0; // 355 .. 360 when a source is set
    QString ownName;
    QString controller;
    QString alias;
    std::uint8_t unit = 95;

    bool IsSet() const { return ownNV >= kFirstNetworkMathNV; }
    QString Text() const { return controller + QLatin1Char(':') + alias; }
};

struct NetworkMathFunction {
    QString name;
    std::uint8_t op = mathop::Unconfigured;
    std::array<NetworkMathInput, kMathInputs> inputs;
    std::uint8_t outputUnit = 98;
    int changed = 0;

    int SourceCount() const;
};

// The answer of a unit question: Yes or No.
using MathQuestion = std::function<bool(const QString& text)>;

// Add and Subtract: the unit of the output from the inputs' units (95 where an input has no point).
// disagree tells whether the units clash; the result is then the running unit.
struct AddSubtractUnit {
    int unit = 95;
    bool disagree = false;
};
AddSubtractUnit CombineAddSubtractUnits(std::uint8_t op, const std::array<int, kMathInputs>& units,
                                        const std::array<bool, kMathInputs>& hasPoint);
// Minimum, Maximum and Average: the inputs' units agree (95 agrees with everything).
bool InputUnitsAgree(const std::array<int, kMathInputs>& units);

class MathFunctions {
public:
    explicit MathFunctions(CVN36CContext& context);

    std::array<MathFunction, kMathFunctions> m_functions;
    std::array<MathUnitRow, kMathFunctions> m_rows;
    std::array<NetworkMathFunction, kNetworkMathFunctions> m_network;

    bool IsMetric() const;

    // --- Reading, in order: names and native units, operators and inputs, network operators and
    // sources, units (record 203), network names (record 204). Always 1.
    int ReadFromDatabase(pluginkit::CImageSet& images);
    void ReadFunctionNames();
    void ReadMathConfiguration(pluginkit::CImageSet& images);
    void ReadNetworkOperators(pluginkit::CImageSet& images);
    int ReadNetworkMathInputs();
    void ReadOutputUnits();
    // 1 when record 204 held exactly six names; the names it held are taken in order.
    int ReadNetworkMathNames();

    // --- Writing, in order: operators and inputs, network operators, record 204, the bindings, record
    // 203. The images are stored by the caller. Always 1.
    int WriteToDatabase(pluginkit::CImageSet& images);
    void WriteMathConfiguration(pluginkit::CImageSet& images);
    void WriteNetworkOperators(pluginkit::CImageSet& images);
    int WriteNetworkMathNames();
    // Each network function whose operator is 0 loses its bindings; a changed one is brought to its
    // sources by difference (a kept source left bound), in one savepoint: any failure keeps the
    // function's bindings as they were and its changed flag, and each failed source is named in a
    // message. Always 1.
    int WriteNetworkMathBindings();
    bool WriteOutputUnits();
    // The sources that could not be bound or unbound by the last write.
    const QStringList& BindingFailures() const { return m_failures; }

    int RegisterPointReferences();
    void RegisterOutputPoints();
    // Entries from entry on for the 30 functions (61-90 in the sheet's run). Always 1.
    int WriteUserAttributeNames(int& entry, nametables::UserAttributeTable& table);
    // As the point tables ask it: 0 when the function has an operator, else its output's index.
    short GetOutputPointIndex(short function) const;

    // The engineering unit of a source's output NV in the host's system; 95 when none.
    std::uint8_t GetSourceUnit(const QString& controller, const QString& alias) const;
    // The fixed unit of a network function's output: 62 or 64 for 0-2, 98 for the others.
    std::uint8_t NetworkOutputUnit(int index) const;
    // "Deg C", "Deg F" or "%": what stands beside a network function's inputs.
    QString NetworkUnitText(int index) const;
    // A network function other than except whose operator is not 0 that already takes this source;
    // -1 for none.
    int NetworkFunctionUsing(const QString& controller, const QString& alias, int except) const;
    // The source of a network function's input is set (or cleared with an empty controller); the
    // function is marked changed when it differs.
    void SetNetworkSource(int function, int input, const QString& controller, const QString& alias);

    // --- Units of a general-purpose function ---
    // The unit the input's point shows (95 without a point).
    int InputUnit(int function, int input) const;
    std::array<int, kMathInputs> InputUnits(int function) const;
    // Add or Subtract: the output's unit, asking about a clash when ask is set; false when the
    // inputs clash and the user declined (or was not asked). Other operators: true, unit unchanged.
    bool ResolveAddSubtractUnit(int function, std::uint8_t op, int& unit, bool ask, const MathQuestion& question) const;
    // Minimum, Maximum, Average: false when the units clash and the user declined.
    bool CheckInputUnitsMatch(int function, std::uint8_t op, const MathQuestion& question) const;
    // The row's names follow a unit in the host's system: that system's name, the other system's
    // default of its measure when the other name is of another measure, the measure's native name.
    void SetRowUnit(int function, int unit);
    // The row's name in the host's system.
    QString ShownUnitName(int function) const;

    // The tests before the user may leave a function (network set: network function function):
    // false keeps the function shown.
    bool ValidateFunction(int function, bool network, std::uint8_t op, const MathQuestion& question) const;

    void WriteReport(platform::CReportWriter& writer) const;

private:
    bool BindSource(int function, const NetworkMathInput& source);
    bool UnbindSource(int function, const QString& controller, const QString& alias);
    std::vector<NetworkMathInput> BoundSources(int function) const;
    void AdjustRowForOperator(int function);

    CVN36CContext& m_context;
    QStringList m_failures;
};

} // namespace vn36c
