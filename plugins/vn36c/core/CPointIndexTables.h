#pragma once
// The four point index tables of a VN36C: every point a loop, function or logic block can read or
// drive has a global index in one of them (analog points 5001, analog outputs 5002, digital points
// 5003, digital outputs 5004), in a category of its kind. A page registers its points there (a
// reference to its name, its configured flag, references to its unit bytes) and every index field of
// a loop, function or block that names a point as a reference of that point. The tables hold
// pointers into the pages of the one sheet of an export call: the sheet empties them when it goes.
// CIndexData reads and changes them; the categories are data here, not code.
#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace vn36c {

namespace table {
inline constexpr short AnalogPoints = 5001;
inline constexpr short AnalogOutputs = 5002;
inline constexpr short DigitalPoints = 5003;
inline constexpr short DigitalOutputs = 5004;
} // namespace table

namespace category {
inline constexpr short Unconfigured = 1000; // index 0 of every table
// 5001
inline constexpr short AnalogInputs = 1001;
inline constexpr short RemoteAnalogInputs = 1002;   // 6 per remote I/O slot
inline constexpr short PolledAnalogPoints = 1003;
inline constexpr short LoopAnalogOutputs = 1004;    // 4 per control loop: EPID, Seq1, Seq2, Seq3
inline constexpr short LogicAnalogOutputs = 1005;
inline constexpr short MathOutputs = 1006;
inline constexpr short Setpoints = 1007;
inline constexpr short OutdoorPoints = 1008;
inline constexpr short NetworkAnalogPoints = 1009;
inline constexpr short NetworkMathOutputs = 1010;
// 5002
inline constexpr short AnalogOutputs = 2001;
inline constexpr short PwmOutputs = 2002;
inline constexpr short RemoteIoAnalogOutputs = 2003; // 8 per slot
inline constexpr short NetworkAnalogOutputs = 2004;
inline constexpr short FloatingOutputs = 2005;
inline constexpr short OwnAnalogOutput = 2006;       // index 255
inline constexpr short RemoteAnalogOutputs = 2007;
// 5003
inline constexpr short DigitalInputs = 3001;
inline constexpr short AnalogDigitalInputs = 3002;
inline constexpr short RemoteDigitalInputs = 3003;  // 4 per slot
inline constexpr short PolledDigitalPoints = 3004;
inline constexpr short LoopDigitalOutputs = 3005;   // 17 per control loop
inline constexpr short LogicDigitalOutputs = 3006;
inline constexpr short StartStopOutputs = 3007;
inline constexpr short LogicBlockOutputs = 3008;    // 6 per logic loop: ACDO1-3, AND1-3
inline constexpr short NetworkDigitalPoints = 3009;
// 5004
inline constexpr short DigitalOutputs = 4001;
inline constexpr short RemoteIoDigitalOutputs = 4002; // 8 per slot
inline constexpr short NetworkDigitalOutputs = 4003;
inline constexpr short AnalogDigitalOutputs = 4004;
inline constexpr short RemoteDigitalOutputs = 4005;
inline constexpr short OwnDigitalOutput = 4006;       // index 255
} // namespace category

// In the two output tables: an output of a loop or block that drives no physical point.
inline constexpr std::uint16_t kOwnOutputIndex = 255;
// The first indexes of the remote outputs, whose output numbers count from them.
inline constexpr std::uint16_t kFirstRemoteDigitalOutput = 42;
inline constexpr std::uint16_t kFirstRemoteAnalogOutput = 43;

// One index field of a loop, function or block that names a point.
struct IndexReference {
    std::uint16_t* field = nullptr;
    short role = 0;
    short owner = 0; // the loop, function or logic loop, from 0
};

struct IndexPoint {
    std::uint16_t index = 0;             // first + offset, written when registered
    QString* name = nullptr;             // the registering page's text
    std::uint8_t* unit = nullptr;        // the page's unit byte, or none
    bool configured = false;
    std::vector<IndexReference> references; // in the order added
    std::uint8_t* nativeUnit = nullptr;  // the page's native unit byte, or none
};

struct IndexCategory {
    short code = 0;
    std::uint16_t first = 0;
    std::uint16_t last = 0;
    std::uint16_t count = 0;
    std::vector<IndexPoint> entries; // entry i is index first + i
};

// A point collected while a point is unconfigured, with its table.
struct DependentPoint {
    short table = 0;
    IndexPoint* point = nullptr;
};
using DependentPointList = std::vector<DependentPoint>;

// What a table is besides its categories.
struct TableLayout {
    short id;
    std::span<const short> fixed;    // the controller's own I/O (with category 1000)
    short remoteIo;                  // the remote I/O modules' points
    std::array<short, 2> external;   // the points other nodes give, searched after they went away
    std::uint16_t highestIndex;      // the last index below the own-output index
};
// The layout of a table; null for an id that is none of the four.
const TableLayout* LayoutOf(short tableId);

class CPointIndexTables {
public:
    // The four tables, each category with its entries cleared. A table whose entries cannot be made is
    // told (strings 300 and 311) and left short; the others are still made.
    CPointIndexTables();

    // Null for an id that is none of the four.
    std::vector<IndexCategory>* Table(short tableId);
    // Every entry cleared: no names, units or references of a sheet that has gone are kept.
    void Clear();

private:
    std::array<std::vector<IndexCategory>, 4> m_tables;
};

} // namespace vn36c
