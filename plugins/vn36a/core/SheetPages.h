#pragma once
// The pages of the building manager's configuration sheet in tab order, and the group buttons that
// jump to the first page of a group. Headless: the sheet builds its tabs and tool bar from them, the
// report and the tests read them.
#include <QString>

#include <span>

namespace vn36a {

// The page indexes the sheet and the group buttons name.
namespace page {
inline constexpr int General = 0;
inline constexpr int AnalogInputs = 1;
inline constexpr int AnalogOutputs = 2;
inline constexpr int DigitalInputs = 3;
inline constexpr int DigitalOutputs = 4;
inline constexpr int Schedules = 5;
inline constexpr int Exceptions = 6;
inline constexpr int ScheduleAssign = 7;
inline constexpr int ControlLoops = 8;
inline constexpr int StartStopLoops = 9;
inline constexpr int LogicFunctions = 10;
inline constexpr int RunTimes = 11;
inline constexpr int Trends = 12;
inline constexpr int BypassLog = 13;
inline constexpr int Alarms = 14;
inline constexpr int DLC = 15;
inline constexpr int Dialing = 16;
inline constexpr int Blank = 17;
inline constexpr int Count = 18;
} // namespace page

struct SheetPage {
    int index;
    const char* pageClass;
    int dialogId;
    const char* caption;
    int helpKeyword; // string id; 0 for none
};
// The eighteen pages; the last is the blank tab that ends the row (155 spaces).
std::span<const SheetPage> SheetPages();
const SheetPage& SheetPageAt(int index);
QString PageCaption(int index);
QString PageHelpKeyword(int index);

struct GroupButton {
    int commandId;
    int page;
};
// Top to bottom.
std::span<const GroupButton> GroupButtons();
// The command's string up to its first line break.
QString GroupButtonTip(int commandId);

} // namespace vn36a
