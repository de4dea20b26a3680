#pragma once
// The alarm control's identity as hosts and the registry know it, its dispatch and event ids and the
// ids of its windows' controls.

namespace alarmctl {

inline constexpr const char* TypeLibraryId = "{7DC43C81-3422-11D1-8C26-0000F877B800}";
inline constexpr const char* TypeLibraryHelpString = "alarm OLE Control module";
inline constexpr unsigned short TypeLibraryMajor = 1;
inline constexpr unsigned short TypeLibraryMinor = 0;
inline constexpr const char* DispatchInterfaceId = "{7DC43C82-3422-11D1-8C26-0000F877B800}";
inline constexpr const char* DispatchInterfaceName = "Dispatch interface for Alarm Control";
inline constexpr const char* EventInterfaceId = "{7DC43C83-3422-11D1-8C26-0000F877B800}";
inline constexpr const char* EventInterfaceName = "Event interface for Alarm Control";
inline constexpr const char* ControlClassId = "{7DC43C84-3422-11D1-8C26-0000F877B800}";
inline constexpr const char* ControlProgId = "ALARM.AlarmControl.1";
inline constexpr unsigned MiscStatus = 0x20191;
inline constexpr const char* PropPageClassId = "{7DC43C85-3422-11D1-8C26-0000F877B800}";
inline constexpr const char* PropPageProgId = "ALARM.AlarmPropPage.1";

namespace dispid {
inline constexpr int SetAlarmData = 1;
inline constexpr int AddAlarmData = 2;
inline constexpr int AddAlarm = 3;
inline constexpr int SetAlarmHistoryData = 4;
inline constexpr int AddAlarmHistory = 5;
inline constexpr int AddAlarmHistoryData = 6;
inline constexpr int MultipleAlarms = 7;
inline constexpr int AboutBox = -552;
} // namespace dispid

namespace eventid {
inline constexpr int AlarmAcknowledge = 1;
inline constexpr int AlarmHistoryDelete = 2;
inline constexpr int AllAlarmsAcnowledged = 3;
inline constexpr int NewAlarmAdded = 4;
} // namespace eventid

// Controls of the control's window, the About box, the property page and the Alarm Logs dialog.
inline constexpr int IDC_VIEW_NEXT = 10000;
inline constexpr int IDC_ALARM_TEXT = 10002;
inline constexpr int IDD_ABOUTBOX_ALARM = 1;
inline constexpr int IDD_PROPPAGE_ALARM = 100;
inline constexpr int IDD_ALARM_LOGS = 203;
inline constexpr int IDC_ALARM_GRID = 203;
inline constexpr int IDC_PRINT = 208;
inline constexpr int IDC_SINGLE_ALARM_MODE = 215;

} // namespace alarmctl
