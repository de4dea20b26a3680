#pragma once
// The nine pages of the configuration sheet in tab order and the orders in which the sheet reads,
// registers, writes them and lets them write the user attribute table. Headless: the sheet builds its
// tabs and runs its steps from these tables; the tests read them.
#include <QString>

#include <cstdint>
#include <span>

namespace vn36c {

namespace page {
inline constexpr int AnalogInputs = 0;
inline constexpr int AnalogOutputs = 1;
inline constexpr int DigitalInputs = 2;
inline constexpr int DigitalOutputs = 3;
inline constexpr int Setpoints = 4;
inline constexpr int MathFunctions = 5;
inline constexpr int StartStopLoops = 6;
inline constexpr int ControlLoops = 7;
inline constexpr int LogicLoops = 8;
inline constexpr int Count = 9;
} // namespace page

// The point kinds of the point lists' "**New ...**" and "**Set Points**" items, each a page shown on
// its own.
namespace pointkind {
inline constexpr std::uint16_t AnalogInput = 10001;
inline constexpr std::uint16_t DigitalInput = 10002;
inline constexpr std::uint16_t AnalogOutput = 10003;
inline constexpr std::uint16_t DigitalOutput = 10004;
inline constexpr std::uint16_t AnalogPseudoPoint = 10005;
inline constexpr std::uint16_t DigitalPseudoPoint = 10006;
inline constexpr std::uint16_t Remote = 10007;
inline constexpr std::uint16_t Setpoint = 10008;
inline constexpr std::uint16_t Staged = 10009;
} // namespace pointkind

struct SheetPage {
    int index;
    const char* pageClass;
    int dialogId;
    const char* caption;
    int helpKeyword;          // string id
    int readFailure;          // string id of the message when the page cannot read its data
    int firstAttributeEntry;  // where its user attribute entries begin; 0 for none
    std::uint16_t modalKind;  // the point kind that shows it on its own; 0 for none
    bool programPage;         // its first showing checks the points other nodes took away
};

std::span<const SheetPage> SheetPages();
const SheetPage& SheetPageAt(int index);
// The page a point kind shows on its own; -1 for a kind that shows none.
int PageOfPointKind(std::uint16_t kind);

// The orders of the sheet's steps, as page indexes.
std::span<const int> ReadIoOrder();          // analog inputs .. setpoints
std::span<const int> ReadProgramOrder();     // start/stop, math, control loops, logic loops
std::span<const int> ProgramPointsOrder();   // start/stop, math, logic loops, control loops
std::span<const int> ProgramReferencesOrder(); // start/stop, math, control loops, logic loops
std::span<const int> WriteOrder();           // the nine pages, inputs and outputs first
// The pages that write user attribute entries, in the order they write them.
std::span<const int> AttributeOrder();
// Where the remote input table's entries begin.
inline constexpr int kRemoteInputFirstEntry = 31;
// The entries the rebuild clears before the writers run (names kept): the loops' and the remote
// outputs'.
struct EntryRange {
    int first, last;
};
std::span<const EntryRange> ClearedAttributeEntries();

} // namespace vn36c
