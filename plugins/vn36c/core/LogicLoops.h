#pragma once
// The 32 logic loops of a VN36C as their page owns them: each a fixed chain of three ACDO blocks
// (analog compare, digital output), three AND blocks, an OR block that drives the loop's digital output
// and a DCAO block (digital compare, analog output) that drives its analog output. Their storage
// (names in "Object_Name_Table", one "Logic_Configuration<n>" per loop, the analog outputs' units in
// extension record 205), the index checks made on reading and writing, a remote I/O module's output in
// the device's numbering, the loops' points and references in the index tables and their manual-value
// attribute entries. Headless: the page and the block dialogs edit the records in place.
//
//     LogicLoops logic(context, {moduleName, isModuleAnalogOutput});
//     if (!logic.ReadFromDatabase(images)) ...     // a bad operator ended the read
//     logic.RegisterOutputPoints();
//     logic.RegisterPointReferences();
//     logic.WriteToDatabase(images);               // the images stored by the caller
#include "ConfigReport.h"
#include "NameTables.h"
#include "VN36C.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace pluginkit {
class CConfigImage;
class CImageSet;
} // namespace pluginkit

namespace vn36c {

class CVN36CContext;

inline constexpr int kLogicLoopCount = models::vn36c::kLogicLoops;
inline constexpr int kLogicNameLength = 18;
inline constexpr int kLogicBlocks = 3;    // ACDO and AND blocks of a loop
inline constexpr int kOrInputs = 6;
inline constexpr int kAndInputs = 3;
inline constexpr std::uint16_t kMaxLogicDelay = 65530;
inline constexpr std::uint8_t kNoLogicUnit = 95;
// The first NV of the loops' manual values ("nviLogicManVal_<i>" at 204 + i).
inline constexpr int kFirstLogicManualValueNV = 204;

namespace blocktype {
inline constexpr short Acdo = 0;
inline constexpr short And = 1;
inline constexpr short Or = 2;
inline constexpr short Dcao = 3;
} // namespace blocktype

// Where the output of block k (from 0) of a loop's ACDO or AND blocks stands among the digital
// points' logic block outputs: six a loop, its three ACDO outputs, then its three AND outputs.
constexpr int LogicBlockOutputOffset(int loop, short blockType, int block)
{
    return 2 * kLogicBlocks * loop + (blockType == blocktype::And ? kLogicBlocks : 0) + block;
}

namespace acdoop {
inline constexpr std::uint8_t Greater = 0;
inline constexpr std::uint8_t Less = 1;
inline constexpr std::uint8_t Equal = 2;
} // namespace acdoop

// Analog input 1 compared with analog input 2 (points of table 5001).
struct AcdoBlock {
    std::array<std::uint16_t, 2> inputs{};
    std::uint8_t op = acdoop::Greater;
    float deadBand = 0;
    std::uint16_t onDelay = 0;
    std::uint16_t offDelay = 0;

    bool InUse() const { return inputs[0] != 0 && inputs[1] != 0; }
};

// Digital points of table 5003, each with its negation (1 inverted).
struct AndBlock {
    std::array<std::uint16_t, kAndInputs> inputs{};
    std::array<std::uint8_t, kAndInputs> negated{};
    std::uint16_t onDelay = 0;
    std::uint16_t offDelay = 0;

    bool InUse() const { return inputs[0] != 0 || inputs[1] != 0 || inputs[2] != 0; }
};

struct OrBlock {
    std::array<std::uint16_t, kOrInputs> inputs{};
    std::array<std::uint8_t, kOrInputs> negated{};
    // Table 5004: 0 no output, 255 the loop's own point without a physical output.
    std::uint16_t output = 0;
    std::uint16_t onDelay = 0;
    std::uint16_t offDelay = 0;

    bool InUse() const;
};

// "if" the digital input "Then" analog input 1 "else" analog input 2.
struct DcaoBlock {
    std::uint16_t digitalInput = 0;            // table 5003
    std::array<std::uint16_t, 2> analogInputs{}; // table 5001
    std::uint16_t output = 0;                  // table 5002, 0 and 255 as the OR block's
    std::uint16_t onDelay = 0;
    std::uint16_t offDelay = 0;

    bool InUse() const { return digitalInput != 0 && analogInputs[0] != 0 && analogInputs[1] != 0; }
};

struct LogicLoop {
    QString name;
    std::array<AcdoBlock, kLogicBlocks> acdo;
    std::array<AndBlock, kLogicBlocks> gates;
    OrBlock orBlock;
    DcaoBlock dcao;
    // The data of the loop's two output points in the index tables; nothing here reads them.
    std::uint8_t digitalOutputData = 0;
    std::uint8_t analogOutputData = 0;
    // The unit of the analog output (95 none); kept in record 205, not in the file variables.
    std::uint8_t outputUnit = kNoLogicUnit;
};

// The units of a loop's analog output in both systems and its native unit, as shown names.
struct LoopOutputUnits {
    QString british;
    QString metric;
    QString native;
};

// "Logic_Loop_7" for loop 7 (from 1).
QString DefaultLogicLoopName(int number);

class LogicLoops {
public:
    // What the loops need of the sheet: the controller of remote I/O slot 0-2, and whether remote
    // analog output k (0-23) is a command output of a remote I/O module (its flag byte 255).
    struct Sheet {
        std::function<QString(int slot)> moduleName;
        std::function<bool(int output)> isModuleOutput;
    };
    explicit LogicLoops(CVN36CContext& context, Sheet sheet = {});

    std::array<LogicLoop, kLogicLoopCount> m_loops;
    std::vector<LoopOutputUnits> m_outputUnits; // one per loop once the names were read

    // Names (and units), then parameters; 0 when a loop's ACDO operator is none of the three (the
    // later loops stay unread).
    int ReadFromDatabase(pluginkit::CImageSet& images);
    int ReadLoopNames(pluginkit::CImageSet& images);
    int ReadLoopParameters(pluginkit::CImageSet& images);
    // Names (and units), then parameters; 0 after message 303 when a bad operator ended the write.
    // The caller stores the images.
    int WriteToDatabase(pluginkit::CImageSet& images);
    int WriteLoopNames(pluginkit::CImageSet& images);
    int WriteLoopParameters(pluginkit::CImageSet& images);
    int ReadOutputUnits();
    int WriteOutputUnits();

    // Each index no table holds is named in a message and set to 0; the ACDO check answers 0 at once
    // for an operator outside 0-2.
    int CheckAcdoIndexes(int loop);
    int CheckAndIndexes(int loop);
    int CheckOrIndexes(int loop);
    int CheckDcaoIndexes(int loop);

    // A remote I/O module's output (digital 9-32, analog 15-38) between the page's numbering and the
    // device's, through the module's output selection; any other index is returned as it is. Nothing
    // when the module, its selection or a matching select cannot be found: the output cannot be
    // placed.
    std::optional<std::uint8_t> MapRemoteIoOutput(std::uint16_t index, bool toDevice, bool digital) const;

    void RegisterOutputPoints();
    // The result of the last reference (loop 32's analog output).
    int RegisterPointReferences();
    // The point a block drives once it is no longer in use; 0 while it still is (or for another type).
    std::uint16_t GetOutputPointIndex(short blockType, short loop, short block) const;
    // The manual-value entries of the loops' outputs that have entries of their own. Always 1.
    int WriteUserAttributeNames(int& next, nametables::UserAttributeTable& table) const;

    // The blocks in use of the loop as the summary and the report draw them, in the order ACDO 1-3,
    // AND 1-3, OR, DCAO, each with its inputs' and output's names; the loop's name in name.
    std::vector<LogicBlockDrawing> BuildLogicBlocks(int loop, QString& name) const;

private:
    // The device's DCAO output of a loop as the page numbers it, and back.
    std::uint16_t DcaoFromDevice(int loop, std::uint8_t value);
    std::uint8_t DcaoToDevice(int loop);

    CVN36CContext& m_context;
    Sheet m_sheet;
};

} // namespace vn36c
