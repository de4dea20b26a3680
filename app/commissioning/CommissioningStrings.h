#pragma once
// The texts of commissioning: messages, trace lines and step texts, each in one place.
namespace commstr {

// Messages.
inline constexpr const char* K2410_LOST_LOGON =
    "Some other external device has logged into the device and hence Lumetra has lost its logon session with "
    "the device. The external device might have changed the configuration. It is advisable to upload the "
    "configuration at a later point of time. Aborting the current operation...";
inline constexpr const char* NODE_NOT_RESPONDING = "Node is either offline or not responding , Aborting the operation";
inline constexpr const char* TYPE_MISMATCH = "Mismatch in the controller type . Please select the proper controller.";
inline constexpr const char* MODEL_MISMATCH = "Mismatch in Model Type. Please select the model type as %1 and try again.";
inline constexpr const char* ONLINE_FAILED = "Failed in setting controller state to Configured Online";
inline constexpr const char* OPTION_DIALOG_ERROR = "Error in launching the Commission Options Dialog";
inline constexpr const char* SELECTOR_TIMER_ERROR = "Timer Error in Selector Table Download Error Dialog  ";

// Trace lines.
inline constexpr const char* TRACE_NODE_TYPE_IN = "Inside CheckControllerNodeTypeNumber function ";
inline constexpr const char* TRACE_NODE_TYPE_LOOKUP = "before GetNVDetailsFromGenDBS in function CheckControllerNodeTypeNumber";
inline constexpr const char* TRACE_NODE_TYPE_LOOKUP_FAILED =
    "GetNVDetailsFromGenDBS failed in function CheckControllerNodeTypeNumber";
inline constexpr const char* TRACE_NODE_TYPE_OUT = "Out of CheckControllerNodeTypeNumber";
inline constexpr const char* TRACE_MODEL_BEFORE = "before CheckControllerModel in UpdateNetworkVariables";
inline constexpr const char* TRACE_MODEL_AFTER = "after CheckControllerModel in UpdateNetworkVariables";

// Step texts.
inline constexpr const char* STEP_APP_OFFLINE = "Set State app offline";
inline constexpr const char* STEP_APP_UNCONFIG = "Set State app unconfig";
inline constexpr const char* STEP_CONFIG_ONLINE = "Set State config online";
inline constexpr const char* STEP_APP_ONLINE = "Set State app online";

// Option dialogs.
inline constexpr const char* OPTION_TEMPLATE_CAPTION = "Commission Option";
inline constexpr const char* OPTION_CAPTION_VN36A = "Select an option for Commissioning VN36A";
inline constexpr const char* OPTION_CAPTION_VN36C = "Select an option for Commissioning VN36C";
inline constexpr const char* OPTION_QUICK = "Quick Commission *";
inline constexpr const char* OPTION_FULL = "Full Commission";
inline constexpr const char* OPTION_NOTE =
    "* Quick Commission will download only the changed File Variables and Network Variables. Address and NV "
    "Selector Table are also downloaded only when there are changes";
inline constexpr const char* SELECTOR_ERROR_CAPTION = "Selector Download Error";
inline constexpr const char* SELECTOR_ERROR_TEXT = "Error in Selector Table Download \nContinue Selector Download ?";

} // namespace commstr
