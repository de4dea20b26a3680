#pragma once
// What a host needs to know of the schedule control: the class identifier and program id under which
// it is created, the library that holds it, and the dispatch ids of its properties, methods and
// events.
namespace pluginkit {

inline constexpr const char* QENScheduleClassId = "{5D27002C-EC3C-11D3-ACE2-00C04F72C07B}";
inline constexpr const char* QENScheduleProgId = "TIMEGRID.QENScheduleCtrl.1";
inline constexpr const char* TimegridLibraryFile = "Timegrid.so";

namespace qenscheduledispid {
// Properties, all short.
inline constexpr int nEvents = 1;
inline constexpr int nSpecDays = 2;
inline constexpr int nStates = 3;
inline constexpr int nTempDays = 4;
inline constexpr int nTimeFormat = 5;
inline constexpr int nTimeRes = 6;
inline constexpr int ShowOrganize = 7;
inline constexpr int ScheduleType = 8;
inline constexpr int AutoOrganize = 9;
inline constexpr int ColWidth = 10;
inline constexpr int ScrollBarType = 11;
inline constexpr int RowHeight = 12;
// Methods.
inline constexpr int GetWholeSchedule = 13;
inline constexpr int SetWholeSchedule = 14;
inline constexpr int ClearWholeSchedule = 15;
inline constexpr int GetScheduleInByteForm = 16;
inline constexpr int SetScheduleFromByteString = 17;
inline constexpr int SetReadOnly = 18;
inline constexpr int SetNoOfStates = 19;
inline constexpr int SetTempEnable = 20;
inline constexpr int OrganizeSchedule = 21;
inline constexpr int SetState = 22;
inline constexpr int GetState = 23;
inline constexpr int SetRowTitle = 24;
inline constexpr int SetColTitle = 25;
inline constexpr int SetTempRowTitle = 26;
inline constexpr int AboutBox = -552;
} // namespace qenscheduledispid

namespace qenscheduleevent {
inline constexpr int OnChangeSchedule = 1;
inline constexpr int OnCellValueChange = 2;
inline constexpr int TempSchedHelpButtonClicked = 3;
} // namespace qenscheduleevent

} // namespace pluginkit
