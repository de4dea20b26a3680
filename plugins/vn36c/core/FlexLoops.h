#pragma once
// The ten flexible control loops of a VN36C as the control-loops page owns them: their configuration,
// parameter and setpoint records, names and input unit texts, and how they are read from and written
// to the project ("Flexible_Loop_Config1".."10", "Flexible_Loop_Parameters", "nciFlexSetPt_0".."9",
// the loop names of "Object_Name_Table", extension records 207, 209 and 210). Also what the rest of
// the plug-in asks of the loops without a window: their points and references in the index tables,
// the outputs the unconfiguration cascade follows, the report rows and the manual-command entries of
// the user attribute table. The page (CVN36CFlexLoops) and the loop dialogs edit the records in place.
//
//     FlexLoops loops(context);
//     loops.SetRemoteTables(&sheet.RemoteAnalogOutputs(), &sheet.RemoteInputs());
//     loops.ReadFromDatabase(images);
//     loops.RegisterOutputPoints();
//     loops.RegisterPointReferences();
//     ...
//     loops.m_bParametersChanged = true;       // a dialog changed a parameter
//     loops.WriteToDatabase(images);
//
// Loops are counted from 0 in every operation (the loop number minus 1); point indexes are global
// indexes of the four point index tables, 0 for none, 255 for a loop output without a physical point.
#include "NameTables.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace pluginkit {
class CImageSet;
}

namespace vn36c {

class CVN36CContext;
class CRemoteInputTable;
class CRemoteOutputTable;
struct TablePoint;

inline constexpr int kFlexLoops = 10;
inline constexpr int kLoopOutputs = 4;   // EPID, Seq1, Seq2, Seq3
inline constexpr int kLoopStages = 16;   // four per output
inline constexpr int kLoopOverrides = 4;
inline constexpr int kSequencers = 3;
inline constexpr int kLoopNameLength = 18;
// A loop's points in table 5003, category 3005: sixteen stages, then the auxiliary output.
inline constexpr int kLoopDigitalPoints = 17;
inline constexpr int kAuxiliaryPoint = 16;

namespace looptype {
inline constexpr std::uint8_t Unconfigured = 0;
inline constexpr std::uint8_t FlexPid = 1;
inline constexpr std::uint8_t FlexNonLinear = 2;
} // namespace looptype

// The reference roles of a loop's index fields (owner: the loop).
namespace looprole {
inline constexpr short Sensor = 3001;
inline constexpr short Bypass = 3002;
inline constexpr short Reset = 3003;
inline constexpr short Recovery = 3004;
inline constexpr short OccSensor = 3005;
inline constexpr short Off = 3006;
inline constexpr short AILimit = 3007;
inline constexpr short DIOverride = 3008;  // + override 0..3
inline constexpr short AIOverride = 3012;  // + override 0..3
inline constexpr short AnalogOutput = 3016; // + output 0..3
inline constexpr short Stage = 3020;       // + stage 0..15 (4 x output + stage)
inline constexpr short Auxiliary = 3036;
} // namespace looprole

// The image of one "Flexible_Loop_Config" file variable, in memory form: analog and stage outputs as
// point indexes, the unit indexes in the units the sensors are shown in.
struct FlexLoopConfig {
    std::uint8_t Type = looptype::Unconfigured;
    std::uint8_t ZeroFifty = 0;
    std::uint8_t DirectReverse = 0;
    std::uint16_t SensorIndex = 0;
    std::uint16_t RecoveryIndex = 0;
    std::uint16_t ResetIndex = 0;
    std::uint16_t BypassIndex = 0;
    std::uint16_t OccSensorIndex = 0;
    std::uint16_t OffIndex = 0;
    std::array<std::uint16_t, kLoopOverrides> DISetPtOvrRdIndex{};
    std::array<std::uint16_t, kLoopOverrides> SetPtOvrRdIndex{};
    std::uint16_t AILimitIndex = 0;
    std::array<std::uint16_t, kLoopOutputs> AO_Index{};
    std::array<std::uint16_t, kLoopStages> DO_Index{};
    std::uint16_t AuxIndex = 0;
    std::uint8_t EUIndexControlAI = 95;
    std::uint8_t EUIndexRecoveryAI = 95;
    std::uint8_t EUIndexResetAI = 95;
};

// A loop's part of "Flexible_Loop_Parameters"; values with units in the native unit of their sensor.
struct FlexLoopParams {
    std::uint8_t AuxDO = 0;
    std::uint8_t OverridePrio = 0;
    std::uint8_t FlexOffUnocc = 0;
    std::uint8_t AILimitMode = 0;
    std::array<std::uint8_t, kLoopOutputs> LeadLag{};
    std::array<std::uint8_t, kLoopOutputs> MinOnTime{};
    std::array<std::uint8_t, kLoopOutputs> MinOffTime{};
    std::array<std::uint8_t, kLoopOutputs> MinISOnTime{};
    std::array<std::uint8_t, kLoopOutputs> MinISOffTime{};
    std::uint8_t AuxMinOnTime = 0;
    std::uint8_t AuxMinOffTime = 0;
    std::uint16_t BypassTime = 0;
    float DlcBump = 0;
    float SetPtDeltaHi = 0;
    float SetPtDeltaLo = 0;
    std::uint16_t SetPtPreDelay = 0;
    std::uint16_t SetPtPostDelay = 0;
    float RecMaxRampRate = 0;
    float RecMinRampRate = 0;
    float RecMaxSensorValue = 0;
    float RecMinSensorValue = 0;
    float RecSetBckRampRate = 0;
    std::uint8_t RecStep = 0;
    float ResetMaxSensorValue = 0;
    float ResetZeroSensorValue = 0;
    float ResetMaxAmount = 0;
    std::uint16_t StartupRampTime = 0;
    std::uint8_t StartupOutputValue = 0;
    float Thrng = 0;
    float IGain = 0;
    float DGain = 0;
    std::uint8_t DeadBand = 0;
    std::uint16_t DBDelay = 0;
    std::array<float, kSequencers> SeqX1{};
    std::array<float, kSequencers> SeqX2{};
    std::array<float, kSequencers> SeqY1{};
    std::array<float, kSequencers> SeqY2{};
};

// "nciFlexSetPt_<loop>", in the main sensor's native unit.
struct FlexLoopSetpoints {
    float Occupied = 0;
    float Standby = 0;
    float Unoccupied = 0;
};

// One input's units: "Not Assigned" where none is known.
struct LoopInputUnitTexts {
    QString spare;
    QString british;
    QString metric;
    QString native;
};

// The three analog inputs whose units the loops keep, with their extension records.
enum class LoopInput { Main, Reset, Recovery };

// The unit an analog point gives a loop or logic block that reads it: a remote point's is the default
// of its measure in the project's unit system, any other point's the unit it was registered with.
std::uint8_t LoopSensorUnit(CVN36CContext& context, std::uint16_t sensor);

// The rows the configuration report takes of a loop.
struct LoopReportInputRow {
    QString role;
    QString point;
    QString unit;
};
struct LoopReportOutputRow {
    QString role;
    QString point;
};
struct LoopReportOverrideRow {
    int number = 0;
    QString digitalPoint;
    QString analogPoint;
};
struct LoopReportParameterRow {
    QString label;
    QString value;
    QString unit;
};
struct LoopReportParameters {
    std::vector<LoopReportParameterRow> rows;
    std::array<int, 5> stagingGroups{}; // 1 for each output group with a stage; the fifth never set
};

// Which way TranslateRioOutput goes.
enum class RioDirection { FileToMemory, MemoryToFile };
// What TranslateRioOutput gives when no output of the module selects the stored number.
inline constexpr int kNoRioOutput = -1;

class FlexLoops {
public:
    explicit FlexLoops(CVN36CContext& context);

    // The sheet's remote analog outputs and remote input slots, which the output forms read; without
    // them no output counts as a remote I/O one.
    void SetRemoteTables(const CRemoteOutputTable* analogOutputs, const CRemoteInputTable* inputs);

    std::array<FlexLoopConfig, kFlexLoops> m_configs;
    std::array<FlexLoopParams, kFlexLoops> m_params;
    std::array<FlexLoopSetpoints, kFlexLoops> m_setpoints;
    std::array<QString, kFlexLoops> m_names;
    std::array<LoopInputUnitTexts, kFlexLoops> m_mainUnits;
    std::array<LoopInputUnitTexts, kFlexLoops> m_resetUnits;
    std::array<LoopInputUnitTexts, kFlexLoops> m_recoveryUnits;
    bool m_bParametersChanged = false;
    bool m_bNamesChanged = false;
    // The user took the loss of the outputs of loops without main sensor for the next write.
    bool m_bOutputLossConfirmed = false;
    std::array<int, kFlexLoops> m_setpointsChanged{};

    // --- The project ---
    // Names, configuration, parameters, setpoints; always 1 (what is missing reads as the codec gives
    // it). An index outside its table reads 0, and the user is told.
    int ReadFromDatabase(pluginkit::CImageSet& images);
    void ReadLoopNames(pluginkit::CImageSet& images);
    void ReadLoopConfig(pluginkit::CImageSet& images);
    void ReadLoopParameters(pluginkit::CImageSet& images);
    void ReadLoopSetpoints(pluginkit::CImageSet& images);
    void LoadInputUnitTexts(LoopInput input);

    // Every loop's output-state check, then WriteRecords: 1. A loop without main sensor counts as
    // unconfigured and gives up its outputs there, so a save that would give any up asks first
    // (ConfirmOutputsLost, unless asked already): 0 when the user went back, nothing changed. The
    // sheet's steps between the two (general-poll points, remote outputs) are the page's.
    int WriteToDatabase(pluginkit::CImageSet& images);
    // Asks as above, then runs every loop's output-state check; false (nothing changed) when the user
    // went back.
    bool ApplyAllLoopOutputStates();
    // What the output-state check would take of each loop without main sensor: the outputs, stages and
    // auxiliary output it drives ("Seq1 Output: AO_2"); loops that lose nothing are left out.
    struct LostOutputs {
        int loop = 0;
        QStringList outputs;
    };
    std::vector<LostOutputs> OutputsLostOnSave() const;
    // Names each such loop and what it would lose and asks whether to save; true when nothing would be
    // lost or the user said Yes (the next write asks no more), false when the user went back: the
    // loop of firstLoop (when given) is the first named.
    bool ConfirmOutputsLost(int* firstLoop = nullptr);
    // Setpoints of the loops flagged, names and parameters when changed, the configuration always;
    // the images are stored by the caller; false when the project refused a unit or name record.
    bool WriteRecords(pluginkit::CImageSet& images);
    void WriteLoopSetpoints(pluginkit::CImageSet& images);
    bool WriteLoopNames(pluginkit::CImageSet& images);
    void WriteLoopParameters(pluginkit::CImageSet& images);
    bool WriteLoopConfig(pluginkit::CImageSet& images);
    bool SaveInputUnitTexts(LoopInput input);
    void SetNativeUnitIndexes(int loop);
    void RefreshInputUnitIndexes();
    // The loop's three unit indexes from its sensors as the input dialog sets them: a remote I/O
    // sensor's measure's default unit in the project's system, any other sensor's own unit.
    void UpdateSensorUnits(int loop);

    // A stage or analog output index between point index and file form through the remote I/O module
    // of its slot: 255 when memory-to-file cannot read the module's selection, kNoRioOutput when
    // file-to-memory finds no output that selects the number; other indexes unchanged.
    int TranslateRioOutput(int index, RioDirection direction, bool stage) const;
    // The file form of an analog or stage output and back; kNoRioOutput when a stored number names
    // no output.
    int AnalogOutputToFile(std::uint16_t index) const;
    int AnalogOutputFromFile(std::uint16_t value) const;
    int StageOutputToFile(std::uint16_t index) const;
    int StageOutputFromFile(std::uint16_t value) const;

    // The defaults of a loop without main sensor; its input references released. No flag set.
    void ResetLoopWithoutSensor(int loop);

    // The units an input of the loop is shown in: the metric or British text by the project.
    const QString& ShownUnitText(LoopInput input, int loop) const;
    std::array<LoopInputUnitTexts, kFlexLoops>& UnitTexts(LoopInput input);
    std::uint8_t& UnitIndex(LoopInput input, int loop);

    // --- The point index tables ---
    void RegisterOutputPoints();
    int RegisterPointReferences();
    // The configured outputs the cascade follows of a loop without main sensor; none for a loop with
    // one.
    std::vector<TablePoint> GetConfiguredOutputs(int loop) const;

    // --- The report ---
    int GetReportInputs(std::vector<LoopReportInputRow>& rows, int loop) const;
    int GetReportOutputs(std::vector<LoopReportOutputRow>& rows, int loop) const;
    int GetReportOverrides(std::vector<LoopReportOverrideRow>& rows, int loop) const;
    int GetReportNameAndType(QString& name, QString& type, int loop) const;
    int GetReportParameters(LoopReportParameters& parameters, int loop) const;

    // --- The user attribute table ---
    // The manual-command entries of every typed loop with a main sensor; always 1.
    int WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table);

    CVN36CContext& Context() const { return m_context; }

private:
    void ShowInvalidIndex(int loop, const QString& element) const;
    std::uint16_t CheckedIndex(int loop, short tableId, int value, const QString& element) const;
    QString PointName(short tableId, std::uint16_t index, short ownCategory, int ownOffset) const;

    CVN36CContext& m_context;
    const CRemoteOutputTable* m_remoteAnalogOutputs = nullptr;
    const CRemoteInputTable* m_remoteInputs = nullptr;
};

// "Flex PID", "Flex NonLinear"; empty for any other type.
QString LoopTypeText(std::uint8_t type);
// "Loop EPID Output", "Seq1 Output", ...; "Seq1 Output_Stage3" for stage 6 (from 0).
QString LoopOutputElement(int output);
QString LoopStageElement(int stage);

} // namespace vn36c
