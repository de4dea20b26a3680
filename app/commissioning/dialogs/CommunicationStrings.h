#pragma once
// The texts of the Communication Settings, connection progress and component version dialogs.

namespace commdlgstr {

inline constexpr const char* SETTINGS_CAPTION = "Communication Settings";
inline constexpr const char* SETTINGS_READ_FAILED =
    "Failure in reading communication parameters. Assuming default values ( Comm1, 38400 baud, direct "
    "connection, RUDE). Please set parameters in communication settings";
inline constexpr const char* SETTINGS_WRITE_FAILED = "Failure in writing communication parameters to registry.";
inline constexpr const char* INVALID_IP_ADDRESS = "Enter valid IP address";
inline constexpr const char* USER_NAME_EMPTY =
    "User name is empty.Please enter the valid user name and password to connect to VN36B.";
inline constexpr const char* PASSWORD_EMPTY =
    "Password is empty.Please enter the valid user name and password to connect to VN36B.";
inline constexpr const char* SETTINGS_HELP = "Communication Settings Dialog Box";
inline constexpr const char* PORT_USED = "Port used";
inline constexpr const char* SLOT_USED = "Slot used";
inline constexpr const char* PROXY_IP_ADDRESS = "Proxy IP Address";

// The dialog's own text when it opens, and the one the Connect command puts in its place.
inline constexpr const char* CONNECTION_OPENING = "Connection in progress, please wait...";
inline constexpr const char* CONNECTION_IN_PROGRESS = "Connection in progress, Please wait...";

inline constexpr const char* VERSIONS_CAPTION = "Component Version Information";

} // namespace commdlgstr
