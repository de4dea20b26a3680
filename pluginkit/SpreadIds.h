#pragma once
// The dispatch and event ids by which the hosts' screens name the grid's properties, methods and
// events. CSpreadSheet offers each as a typed member; the ids stay for code that is written by id.
namespace pluginkit {

// The two class ids under which the grid is created.
inline constexpr const char* SpreadSheetClassId = "{B02F3641-766B-11CE-AF28-C3A2FBE76A13}";
inline constexpr const char* SpreadSheetClassIdVN36B = "{E2454650-4D87-11D2-B8B2-0000C00A958C}";

namespace spreaddispid {
inline constexpr int Action = 1;
inline constexpr int BlockMode = 12;
inline constexpr int CellType = 18;
inline constexpr int Col = 22;
inline constexpr int Col2 = 23;
inline constexpr int MaxCols = 67;
inline constexpr int MaxRows = 68;
inline constexpr int TextHeightNeeded = 69;
inline constexpr int TextWidthNeeded = 70;
inline constexpr int PrintAbortText = 78;
inline constexpr int PrintFooter = 82;
inline constexpr int PrintHeader = 84;
inline constexpr int PrintJobName = 85;
inline constexpr int PrintMarginLeft = 86;
inline constexpr int PrintMarginTop = 87;
inline constexpr int PrintMarginBottom = 88;
inline constexpr int PrintMarginRight = 89;
inline constexpr int Row = 102;
inline constexpr int Row2 = 103;
inline constexpr int ScrollBars = 110;
inline constexpr int ListIndex = 145;
inline constexpr int MaxTextLength = 157;
inline constexpr int Time24Hour = 186;
inline constexpr int TimeMax = 187;
inline constexpr int TimeMin = 188;
inline constexpr int TimeSeconds = 189;
inline constexpr int TimeSeparator = 190;
inline constexpr int Value = 195;
inline constexpr int FontName = 209;
inline constexpr int SetColWidth = 217;
inline constexpr int SetRowHeight = 220;
inline constexpr int IsVisible = 236;
inline constexpr int BackColor = -501;
inline constexpr int ForeColor = -513;
inline constexpr int Text = -517;
} // namespace spreaddispid

// Values of the action property.
namespace spreadaction {
inline constexpr int Print = 13;
} // namespace spreadaction

// Value of the cell-type property for a time cell.
inline constexpr int SpreadCellTypeTime = 6;

namespace spreadevent {
inline constexpr int Change = 4;
inline constexpr int Click = 5;
inline constexpr int EditMode = 15;
inline constexpr int LeaveCell = 17;
inline constexpr int RightClick = 22;
inline constexpr int SelChange = 24;
inline constexpr int KeyDown = -602;
inline constexpr int KeyPress = -603;
inline constexpr int KeyUp = -604;
} // namespace spreadevent

// Shift states of the key events.
inline constexpr int SpreadShiftKey = 1;
inline constexpr int SpreadCtrlKey = 2;
inline constexpr int SpreadAltKey = 4;

} // namespace pluginkit
