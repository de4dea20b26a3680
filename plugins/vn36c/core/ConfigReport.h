#pragma once
// The configuration report of one VN36C, appended to the host's open report file: the header, one
// section per page in the sheet's order, and the control-loop tables, which the driver lays out
// itself. A page that could not read its data is given as null and its section is left out (its read
// has told the user why), never printed as its defaults.
//
//     ConfigReportSources sources{&analogInputs, &analogOutputs, ...};
//     CVN36CConfigReport(file, controller, sources).WriteReport();
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <vector>

namespace vn36c {

class AnalogInputs;
class AnalogOutputs;
class DigitalInputs;
class DigitalOutputs;
class FlexLoops;
class LogicLoops;
class MathFunctions;
class Setpoints;
class StartStopLoops;
struct LoopReportInputRow;
struct LoopReportOutputRow;
struct LoopReportOverrideRow;
struct LoopReportParameterRow;

struct ConfigReportSources {
    const AnalogInputs* analogInputs = nullptr;
    const AnalogOutputs* analogOutputs = nullptr;
    const DigitalInputs* digitalInputs = nullptr;
    const DigitalOutputs* digitalOutputs = nullptr;
    const Setpoints* setpoints = nullptr;
    const StartStopLoops* startStopLoops = nullptr;
    const MathFunctions* mathFunctions = nullptr;
    const FlexLoops* controlLoops = nullptr;
    const LogicLoops* logicLoops = nullptr;
};

// One control loop as the report prints it.
struct ControlLoopReport {
    int number = 0; // from 1
    QString name;
    QString type;
    std::vector<LoopReportInputRow> inputs;
    std::vector<LoopReportOutputRow> outputs;
    std::vector<LoopReportOverrideRow> overrides;
    std::vector<LoopReportParameterRow> parameters; // in the order the report prints them
};

// One block of a logic loop as the report draws it, in the loop's drawing order.
namespace logicblock {
inline constexpr int Acdo = 0;
inline constexpr int And = 1;
inline constexpr int Or = 2;
inline constexpr int Dcao = 3;
} // namespace logicblock
struct LogicBlockDrawing {
    int type = logicblock::Acdo;
    QStringList inputs; // the names of its inputs, as many as it has ("! " before a negated one)
    QString operatorText;
    QString delayOnText;
    QString delayOffText;
    QString outputName;         // an OR or DCAO block's
    int deadBandUnit = 95;      // an ACDO block's: the unit of its first input with one
    float deadBand = 0;
    QString deadBandText;       // "DeadBand = %g"
    QString name;               // "ACDO 2", "AND 1", "OR", "DCAO"
};
struct LogicLoopDrawing {
    int number = 0; // from 1
    QString name;
    std::vector<LogicBlockDrawing> blocks;
};

// The parameter rows in the report's order: the six leading rows, the staging rows as given, the
// rest by name; rows of names the order does not know come last.
std::vector<LoopReportParameterRow> ParametersInReportOrder(const std::vector<LoopReportParameterRow>& rows);

class CVN36CConfigReport {
public:
    CVN36CConfigReport(FILE* file, const ControllerData& controller, const ConfigReportSources& sources);

    void WriteReport();

    void WriteHeader();
    void WriteAnalogInputs();
    void WriteAnalogOutputs();
    void WriteDigitalInputs();
    void WriteDigitalOutputs();
    void WriteSetpoints();
    void WriteStartStopLoops();
    void WriteMathFunctions();
    void WriteControlLoops();
    // The loops' tables, the title before the first and the banner after the last; nothing for none.
    void WriteControlLoops(const std::vector<ControlLoopReport>& loops);

    // The loops' block drawings, the title before the first and the banner after the last; nothing for
    // none. The ACDO and AND blocks are counted from 1 in every loop.
    void WriteLogicLoops();
    void WriteLogicLoops(const std::vector<LogicLoopDrawing>& loops);
    // A block's input (side 1) right-aligned in 36 columns, or output (side 0); a longer name split
    // after its first ':' over two lines.
    void WriteLogicInputName(int side, const QString& name);
    // The dead band in the delta unit of the unit's measure: "2.0 Deg F", with no unit "2.0 ".
    static QString FormatDeltaValue(int unit, float value);

    void WriteDashes(int n);
    void WriteSpaces(int n);
    void WriteBar();
    // The separator above every row but a table's first, which is the "AuxDO" row.
    void WriteParameterRow(const QString& name, const QString& value, const QString& unit);

private:
    void Put(const QString& text);
    void Cell(const QString& text, int width);
    void WriteControlLoop(const ControlLoopReport& loop);
    void WriteLogicLoop(const LogicLoopDrawing& loop);
    void WriteBlock(const LogicBlockDrawing& block, int& acdo, int& gates);

    FILE* m_file;
    ControllerData m_controller;
    ConfigReportSources m_sources;
    int m_parameterRows = 0;
};

} // namespace vn36c
