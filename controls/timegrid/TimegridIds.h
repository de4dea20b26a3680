#pragma once
// Identity of the schedule control's module and the ids of its dialogs and their controls (each
// control's object name is its id).
#include "QENScheduleIds.h"

namespace timegrid {

inline constexpr const char* TypeLibraryId = "{5D270029-EC3C-11D3-ACE2-00C04F72C07B}";
inline constexpr const char* TypeLibraryName = "Timegrid ActiveX Control module";
inline constexpr const char* TypeLibraryHelpFile = "Timegrid.hlp";
inline constexpr const char* DispatchInterfaceId = "{5D27002A-EC3C-11D3-ACE2-00C04F72C07B}";
inline constexpr const char* EventInterfaceId = "{5D27002B-EC3C-11D3-ACE2-00C04F72C07B}";
inline constexpr const char* PropPageClassId = "{5D27002D-EC3C-11D3-ACE2-00C04F72C07B}";
inline constexpr const char* PropPageProgId = "TIMEGRID.QENSchedulePropPage.1";
inline constexpr unsigned MiscStatus = 0x20191;

// Verbs the control answers: the primary one (Edit) and Properties.
inline constexpr int VerbPrimary = 0;
inline constexpr int VerbProperties = -7;

// Dialogs.
inline constexpr int IDD_ABOUTBOX = 1;
inline constexpr int IDD_PROPPAGE = 200;
inline constexpr int IDD_SCHEDULE_GRID = 204;
inline constexpr int IDD_DATE_RANGE = 295;
inline constexpr int IDD_TEMP_SCHEDULE = 312;

// Grid dialog.
inline constexpr int IDC_GRID = 201;
inline constexpr int IDC_TEMP_SCHEDULE = 206;
inline constexpr int IDC_STATE_GROUP = 217;
inline constexpr int IDC_ORGANIZE = 225;
// State buttons by state index 0 to 4; the menu items of the states carry the same ids.
inline constexpr int StateButtonIds[5] = {218, 219, 221, 220, 222};
inline constexpr int GridSwatchIds[5] = {231, 232, 233, 234, 235};
// Right-click menu.
inline constexpr int IDR_CELL_MENU = 208;
inline constexpr int ID_EDIT_COPY = 32769;
inline constexpr int ID_EDIT_PASTE = 32770;

// Temporary Schedules dialog.
inline constexpr int IDC_TEMP_GRID = 1332;
inline constexpr int TempSwatchIds[4] = {237, 238, 239, 240};
inline constexpr int IDC_TEMP1_DATES = 1304;
inline constexpr int IDC_TEMP2_DATES = 1305;
inline constexpr int IDC_TEMP1_DATE_BUTTON = 1234;
inline constexpr int IDC_TEMP2_DATE_BUTTON = 1236;
inline constexpr int IDC_ORGANIZE_TIMES = 1034;
inline constexpr int IDC_TEMP_HELP = 1036;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// Date dialog: the calendars, and below each the recurring choices of its day, month and year.
inline constexpr int IDC_START_CALENDAR = 1109;
inline constexpr int IDC_STOP_CALENDAR = 1111;
inline constexpr int IDC_START_DAY_REPEAT = 1112;
inline constexpr int IDC_START_MONTH_REPEAT = 1113;
inline constexpr int IDC_START_YEAR_REPEAT = 1114;
inline constexpr int IDC_STOP_DAY_REPEAT = 1115;
inline constexpr int IDC_STOP_MONTH_REPEAT = 1116;
inline constexpr int IDC_STOP_YEAR_REPEAT = 1117;

// Property page.
inline constexpr int IDC_SPEC_DAYS = 209;
inline constexpr int IDC_TEMP_DAYS = 210;
inline constexpr int IDC_EVENTS = 211;
inline constexpr int IDC_STATES = 212;
inline constexpr int IDC_HOUR_12 = 213;
inline constexpr int IDC_HOUR_24 = 214;
inline constexpr int IDC_TIME_RES = 216;
inline constexpr int IDC_TYPE_GENERAL = 244;
inline constexpr int IDC_TYPE_CALVANE = 245;
inline constexpr int IDC_TYPE_K2410 = 201;
inline constexpr int IDC_SHOW_ORGANIZE = 246;
inline constexpr int IDC_AUTO_ORGANIZE = 247;
inline constexpr int IDC_SCROLL_BAR = 248;
inline constexpr int IDC_COL_WIDTH = 249;
inline constexpr int IDC_ROW_HEIGHT = 250;

} // namespace timegrid
