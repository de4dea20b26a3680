#pragma once
// Identifiers of the property sheet's buttons and the notification codes its pages receive.
namespace pluginkit {

inline constexpr int IDOK_BUTTON = 1;
inline constexpr int IDCANCEL_BUTTON = 2;
inline constexpr int IDHELP_BUTTON = 9;
inline constexpr int ID_APPLY_NOW = 12321;
// The command a page receives from its default Help notification.
inline constexpr int ID_HELP = 57670;

// Notification codes of OnCommand: a click, a selection change of a list or combo box, an edit's
// text change, and an edit gaining and losing the focus.
inline constexpr int BN_CLICKED = 0;
inline constexpr int SEL_CHANGE = 1;
inline constexpr int EN_SETFOCUS = 0x100;
inline constexpr int EN_KILLFOCUS = 0x200;
inline constexpr int EN_CHANGE = 0x300;

// OnNotify: the sheet's Help button.
inline constexpr int PSN_HELP = -205;

// The message a range-checking numeric edit sends its parent when the user left it (id, 0).
inline constexpr int WM_NUMERIC_EDIT_DONE = 1029;

enum class SheetButton { OK, Apply, Cancel, Help };

// Header flags of a sheet: "<caption> Properties" as the title, no Apply button, a Help button.
inline constexpr unsigned PSH_PROPTITLE = 0x1;
inline constexpr unsigned PSH_NOAPPLYNOW = 0x80;
inline constexpr unsigned PSH_HASHELP = 0x200;

} // namespace pluginkit
