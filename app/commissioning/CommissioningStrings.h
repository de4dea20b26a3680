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

// Tables.
inline constexpr const char* NO_NV_INDICES = "Unable to get the nv indices to update the unbound selectors.";
inline constexpr const char* CLEAR_SELECTORS_FAILED = "Error in clearing the network variable selector information.";
inline constexpr const char* NO_NV_DETAILS = "Unable to get the nv details to update the unbound selectors.";
inline constexpr const char* UNBOUND_SELECTOR_ERROR = "Error in Updating Selector Unbound Info\nContinue Selector Download ?";
inline constexpr const char* BOUND_SELECTOR_ERROR = "Error in Updating NV Bind Selector\n Continue Selector Download ?";
inline constexpr const char* BIND_SELECTORS_FAILED = "Unable to update few Bind Selectors";
inline constexpr const char* STEP_CLEARING_SELECTORS = "Clearing selectors for NV indices %1 to %2.Please wait...";
inline constexpr const char* STEP_SELECTOR_UNBOUND = "Selector Unbound %1";
inline constexpr const char* STEP_BIND_SELECTOR = "Bind Selector %1";
// Download.
inline constexpr const char* FETCH_SELECTOR_FAILED = "Failed in Fetch NV Selector";
inline constexpr const char* UPDATE_NV_FAILED = "Failed in Update NV";
inline constexpr const char* NV_NOT_IN_CATALOGUE = "The network variable %1 is not in the controller's catalogue; it was not sent.";
inline constexpr const char* NV_TOO_LONG = "The network variable %1 is longer than a network variable can hold; it was not sent.";
inline constexpr const char* UNABLE_TO_WRITE = "Unable to write ";
inline constexpr const char* UNABLE_TO_WRITE_FILE_INDEX = "Unable to write File Index %1 to the controller";
// A write that failed because the device stopped answering, and the wait for it.
inline constexpr const char* NOT_ANSWERING = ": %1 does not answer (the controller or the network interface stopped "
                                             "answering)";
inline constexpr const char* STEP_WRITING_FILE_INDEX = "Writing file index %1 data to the device";
inline constexpr const char* STEP_NOT_ANSWERING = "%1: %2 does not answer, trying again (%3 of %4)";
inline constexpr const char* STEP_WAITING_FOR_ANSWER = "%1: %2 does not answer, waiting (attempt %3 of %4)";
inline constexpr const char* FILE_INDEX_LACKS_FILE_VARIABLE =
    "File Index %1 was not written: the project holds no \"%2\" of this controller. Open its configuration "
    "screen once, which adds it at its default, then commission it again.";
inline constexpr const char* STEP_READ_FILE_INDEX_1 = "Getting file index 1 data From the database";
inline constexpr const char* STEP_WRITE_FILE_INDEX_1 = "Writing file index 1 data to the device";
inline constexpr const char* STEP_READ_FILE_INDEX_3 = "Getting file index 3 data From the database";
inline constexpr const char* STEP_WRITE_FILE_INDEX_3 = "Writing file index 3 data to the device";
inline constexpr const char* STEP_READ_FILE_INDEX_8 = "Getting file index 8 data From the database";
inline constexpr const char* STEP_WRITE_FILE_INDEX_8 = "Writing file index 8 data to the device";
inline constexpr const char* TRACE_CHANGED_START = "within get changed nvfv";
inline constexpr const char* TRACE_CHANGED_FVS_START = "GetChangedConfigFVs 2 start";
inline constexpr const char* TRACE_CHANGED_FVS_END = "GetChangedConfigFVs 2 end";
inline constexpr const char* TRACE_TO_ONLINE_START = "ChangeControllerStateToOnline start";
inline constexpr const char* TRACE_TO_ONLINE_END = "ChangeControllerStateToOnline end";
inline constexpr const char* TRACE_CHANGED_ONLINE_END = "GetChangedOnlineConfigNVs 1 end";
inline constexpr const char* TRACE_CHANGED_OFFLINE_START = "GetChangedOfflineConfigNVs start";
inline constexpr const char* TRACE_CHANGED_OFFLINE_END = "GetChangedOfflineConfigNVs end";
inline constexpr const char* TRACE_NV_LOOKUP_BEFORE = "before GetNVDetailsFromGenDBS in UpdateNetworkVariables";
inline constexpr const char* TRACE_NV_LOOKUP_AFTER = "after GetNVDetailsFromGenDBS in UpdateNetworkVariables";


// The commissioning run.
inline constexpr const char* INTERFACE_NOT_AVAILABLE =
    "Network interface connection is not available, Aborting the operation";
inline constexpr const char* UNABLE_TO_READ = "Unable to read from controller";
inline constexpr const char* VN36D_NOT_SUPPORTED =
    "VN36D Brisqel Controller is not supported by Lumetra. Use Brisqel software to configure this controller.";
// The controller's name, the version the device reports, the versions whose layout the catalogue has.
inline constexpr const char* VERSION_WITHOUT_LAYOUT = "%1 reports version %2; Lumetra knows the file layout of %3";
inline constexpr const char* NODE_IN_USE =
    "Attempting to commission a controller logged in (nviInUse) with another tool or workstation.  Aborting "
    "operation.\n";
// The in-use check of a node that does not answer it, or that does not keep the value written to it
// though no other tool holds it (an unconfigured node takes no network variable).
inline constexpr const char* IN_USE_UNREAD = "Unable to read the in-use lock (nviInUse)";
inline constexpr const char* IN_USE_NOT_KEPT =
    "%1 does not keep the in-use lock (nviInUse) written to it, and no other tool holds it";
inline constexpr const char* NOT_CONFIGURED = ": the controller is not configured (never commissioned, or reset since)";
// Steps that failed, each followed by why when the controller no longer answers.
inline constexpr const char* IN_USE_SELECTOR_UNREAD = "Unable to read the selector of the in-use lock (nviInUse)";
inline constexpr const char* IN_USE_NOT_RENEWED = "Unable to renew the in-use lock (nviInUse)";
inline constexpr const char* UNABLE_TO_READ_NV = "Unable to read ";
inline constexpr const char* UNABLE_TO_SET_STATE = "Unable to set the controller's node state";
inline constexpr const char* UNABLE_TO_FETCH_SELECTOR = "Unable to read the selector of ";
inline constexpr const char* SELECTOR_TABLE_FAILED = "Unable to update the selector table";
inline constexpr const char* OFFLINE_MODE_FAILED = "Unable to put the controller into Offline Mode";
inline constexpr const char* ONLINE_MODE_FAILED = "Unable to put the controller into Online Mode";
inline constexpr const char* ADDRESS_TABLE_FAILED = "Unable to update address table";
inline constexpr const char* STEP_DOMAIN_TABLE = "Updating Domain Table";
// A quick commission of a device that does not hold what the project last commissioned into it.
inline constexpr const char* STEP_SENDING_ALL = "%1 %2: its whole configuration is sent, as by a Full Commission";
inline constexpr const char* FOUND_NOT_CONFIGURED = "was found not configured";
inline constexpr const char* ANOTHER_PROGRAM_STAMP = "holds another program stamp (nciApplVer) than the project last sent";
inline constexpr const char* ANOTHER_FILE_HEADER =
    "holds a user attribute table whose header is not the one the project last sent";
inline constexpr const char* STEP_ADDRESS_TABLE = "Updating Address Table";
inline constexpr const char* STEP_SELECTOR_TABLE = "Updating Selector Table";
inline constexpr const char* STEP_VALIDATING_MODEL = "Validating Proper H/W Model";
inline constexpr const char* STEP_SENDING_FV = "Sending FV ";
inline constexpr const char* STEP_SENDING_NV = "Sending NV ";
inline constexpr const char* TRACE_START_SENDING = "Start sending ";
inline constexpr const char* TRACE_END_SENDING = "End sending ";
inline constexpr const char* TRACE_RUDE_START = "checking rude status start";
inline constexpr const char* TRACE_RUDE_END = "checking rude status end";
inline constexpr const char* TRACE_INUSE_BEFORE = "before Getting index of nvinuse";
inline constexpr const char* TRACE_INUSE_AFTER = "after Getting index of nvinuse";
inline constexpr const char* TRACE_QUERY_END = "query domain status end";
inline constexpr const char* TRACE_ONLINE_END = "query SetDeviceToOnLine end";
inline constexpr const char* TRACE_TYPE_BEFORE = "before calling CheckControllerNodeTypeNumber";
inline constexpr const char* TRACE_TYPE_END = "check controller type end";
inline constexpr const char* TRACE_SELECTOR_END = "fetch nv selector end";
inline constexpr const char* TRACE_INUSE_END = "check for nodeinuse end";
inline constexpr const char* TRACE_NAME_END = "write devicename end";
inline constexpr const char* TRACE_MODEL_START = "model check start";
inline constexpr const char* TRACE_MODEL_END = "model check end";
inline constexpr const char* TRACE_BEFORE_PRECOMMISSION = "Before precommission";
inline constexpr const char* TRACE_AFTER_PRECOMMISSION = "After precommission";
inline constexpr const char* TRACE_FILE_VARIABLE_START = "has file variable start";
inline constexpr const char* TRACE_MEMORY_INDEX = "get memory file index";
inline constexpr const char* TRACE_MEMORY_INDEX_END = "get memory file index end";
inline constexpr const char* TRACE_TIME_BASE = "get time base start";
inline constexpr const char* TRACE_CONFIG_BASE_START = "get configi nv base start";
inline constexpr const char* TRACE_CONFIG_BASE_END = "get configi nv base end";
inline constexpr const char* TRACE_APPLVER_START = "nciapplvernv base start";
inline constexpr const char* TRACE_APPLVER_END = "nciapplvernv base end";
inline constexpr const char* TRACE_CHANGED_PASS_START = "get changed FVs start";
inline constexpr const char* TRACE_CHANGED_PASS_END = "get changed FVs end";

// Upload.
inline constexpr const char* UPLOAD_DOMAIN_MISMATCH =
    "Subnet/Node ID's of the controller on the physical network and on the lumetra network does not match.\n "
    "Information will not be uploaded properly.";
inline constexpr const char* UPLOAD_EMPTY_NAME = "Fail";
inline constexpr const char* STEP_RECEIVING_NV = "Receiving NV ";
inline constexpr const char* STEP_RECEIVING_FV = "Receiving FV ";
inline constexpr const char* FILE_LENGTH_ZERO = "File length is 0";
inline constexpr const char* FV_LOST_LOGON =
    "Some other external device has logged onto the device and hence Lumetra has lost its logon session with "
    "the device. Aborting the current operation...";
inline constexpr const char* UNABLE_TO_FETCH_FV = "Unable to fetch the FV";
inline constexpr const char* UNRECOGNISED_MODEL = "Unrecognised model type for %1";
// The controller's name, and what its plug-in cannot read of what the upload brought.
inline constexpr const char* FILES_HOLD_NO_CONFIGURATION =
    "The files of %1 hold no configuration that Lumetra can read (%2). Nothing was uploaded: the project is left "
    "as it was.";
inline constexpr const char* TRACE_MODEL_WRITE_BEFORE = "before WriteControllerModelToDB in UpdateNetworkVariables";
inline constexpr const char* TRACE_MODEL_WRITE_AFTER = "after WriteControllerModelToDB in UpdateNetworkVariables";
// Upload option and selective upload dialogs.
inline constexpr const char* UPLOAD_OPTION_CAPTION = "Lumetra Upload Option";
inline constexpr const char* UPLOAD_QUESTION_TEMPLATE = "Do you want Selective Uploading of VN36 A file variables ?";
inline constexpr const char* UPLOAD_QUESTION_VN36A = "Do you want Selective Uploading of VN36A File Variables?";
inline constexpr const char* UPLOAD_QUESTION_VN36C = "Do you want Selective Uploading of VN36C File Variables?";
inline constexpr const char* SELECTIVE_CAPTION_VN36A = "VN36A File Variables";
inline constexpr const char* SELECTIVE_CAPTION_VN36C = "VN36C File Variables";
inline constexpr const char* SELECTIVE_LAUNCH_ERROR = "Error in launching the Selective File Download Dialog";
inline constexpr const char* SELECTIVE_AVAILABLE = "Available File Variables";
inline constexpr const char* SELECTIVE_RECEIVED = "Received File Variables";
inline constexpr const char* SELECTIVE_CURRENT = "FV Currently Being Received";
inline constexpr const char* SELECTIVE_RECEIVE = "Receive";
inline constexpr const char* STEP_UNABLE_TO_RECEIVE = "Unable To Receive ";

// Serial LON adapter and Tidewire.
inline constexpr const char* CONNECTED_DIRECTLY = "Is the network interface \"%1\" connected directly to your PC ? ";
inline constexpr const char* ASSIGN_NEURON_ID_FIRST = "Commissioning failed. Assign neuron id and try again";

// VN36B commissioning.
inline constexpr const char* STEP_VALIDATING_VN36B_VERSION = "Validating Vireon36B version...";
inline constexpr const char* STEP_VALIDATING_VN36B_DATES = "Validating Vireon36B Configuration Modified Dates...";
inline constexpr const char* STEP_READING_ALARMS = "Reading and validating the Alarm configuration...";
inline constexpr const char* UNASSIGNED_IN_ALARMS = "Unassigned devices detected in alarms configuration";
inline constexpr const char* ALARMS_NOT_SUPPORTED =
    "Alarm configuration contains points from device(s) that are not supported by the current version of "
    "VN36B.K2410 and TKVFD are supported by VN36B with version 2.2.0 and above. Current version of VN36B is %1.";
inline constexpr const char* STEP_DOWNLOADING_ALARMS = "Downloading Alarms configuration...";
inline constexpr const char* STEP_READING_TRENDS = "Reading and validating the Trends configuration...";
inline constexpr const char* UNASSIGNED_IN_TRENDS = "Unassigned devices detected in trends configuration";
inline constexpr const char* TRENDS_NOT_SUPPORTED =
    "Trend configuration contains points from device(s) that are not supported by the current version of "
    "VN36B.K2410 and TKVFD are supported by VN36B with version 2.2.0 and above. Current version of VN36B is %1.";
inline constexpr const char* STEP_DOWNLOADING_TRENDS = "Downloading Trends configuration...";
inline constexpr const char* STEP_READING_SCHEDULES = "Reading and validating the Schedule configuration...";
inline constexpr const char* UNASSIGNED_IN_ASSIGNMENTS = "Unassigned devices detected in schedule assignment configuration";
inline constexpr const char* ASSIGNMENTS_NOT_SUPPORTED =
    "Schedule assignment contains device(s) that are not supported by the current version of VN36B.K2410 and "
    "TKVFD are supported by VN36B with version 2.2.0 and above. Current version of VN36B is %1";
inline constexpr const char* STEP_DOWNLOADING_SCHEDULES = "Downloading Schedules configuration...";
inline constexpr const char* DLC_DOWNLOAD_NOT_SUPPORTED =
    "Unable to download the Demand Limit Control configuration as the DLC application is not supported by the "
    "connected Vireon36B.";
inline constexpr const char* DLC_NO_PRECOMMISSION =
    "Unable to download the Demand Limit Control configuration to the Vireon36B device";
inline constexpr const char* STEP_VALIDATING_DLC = "Validating the Demand Limit Control configuration";
inline constexpr const char* UNASSIGNED_IN_DLC = "Unassigned devices detected in Demand Limit Control configuration";
inline constexpr const char* STEP_DOWNLOADING_DLC = "Downloading DLC configuration...";

// VN36B upload.
inline constexpr const char* STEP_UPLOADING_ALARMS = "Uploading Vireon36B Alarms configuration...";
inline constexpr const char* STEP_UPLOAD_ALARMS_FAILED = "Error in uploading Vireon36B Alarms configuration ...";
inline constexpr const char* STEP_WRITING_ALARMS = "Writing the Vireon36B Alarms configuration to database...";
inline constexpr const char* STEP_WRITE_ALARMS_FAILED = "Error in writing the Vireon36B Alarms configuration to database...";
inline constexpr const char* STEP_UPLOADING_TRENDS = "Uploading Vireon36B Trends configuration...";
inline constexpr const char* STEP_UPLOAD_TRENDS_FAILED = "Error in uploading Vireon36B Trends configuration ...";
inline constexpr const char* STEP_WRITING_TRENDS = "Writing the Vireon36B Trends configuration to database...";
inline constexpr const char* STEP_WRITE_TRENDS_FAILED = "Error in writing the Vireon36B Trends configuration to database...";
inline constexpr const char* STEP_UPLOADING_SCHEDULES = "Uploading Vireon36B Schedules configuration...";
inline constexpr const char* STEP_WRITING_SCHEDULES = "Writing the Vireon36B Schedules configuration to database...";
inline constexpr const char* STEP_WRITE_HOLIDAYS_FAILED = "Error in writing the Vireon36B holiday configuration to database...";
inline constexpr const char* STEP_WRITE_TEMPORARY_FAILED =
    "Error in writing the Vireon36B temporary configuration to database...";
inline constexpr const char* STEP_WRITE_WEEKLY_FAILED = "Error in writing the Vireon36B weekly configuration to database...";
inline constexpr const char* STEP_WRITE_GLOBALS_FAILED =
    "Error in writing the Vireon36B global schedules configuration to database...";
inline constexpr const char* STEP_UPLOADING_DLC = "Uploading Vireon36B DLC configuration...";
inline constexpr const char* STEP_UPLOAD_DLC_FAILED = "Error in uploading Vireon36B DLC configuration ...";
inline constexpr const char* UPLOAD_HINT =
    "Invoke Create Network option to fetch the latest controller information and then try uploading Vireon36B "
    "configuration.";
inline constexpr const char* VN36B_UPLOAD_FAILED = "Uploading of Vireon36B configuration failed. %1";
inline constexpr const char* DLC_UPLOAD_NOT_SUPPORTED =
    "Unable to upload the Demand Limit Control configuration as the DLC application is not supported by the "
    "connected Vireon36B.";
inline constexpr const char* DLC_NO_UPLOAD_EXPORT =
    "Unable to upload the Demand Limit Control configuration from the Vireon36B device";
inline constexpr const char* STEP_UPLOADING_DLC_BINDINGS = "Uploading and validating the Demand Limit Control configuration";
inline constexpr const char* NO_SCHEDULE_BINDINGS_EXPORT = "Unable to create schedule assignment bindings";
inline constexpr const char* UPLOAD_ERROR_1 =
    "Uploading failed.There is no global schedule assigned to the DLC application or the global schedule "
    "configured is not present in the Lumetra database.";
inline constexpr const char* UPLOAD_ERROR_2 =
    "Uploading failed.Pulse meter device configured in DLC is not available in the Lumetra network.";
inline constexpr const char* UPLOAD_ERROR_3 =
    "Uploading failed.Device(s) configured in the DLC override conditions not available in Lumetra network. ";
inline constexpr const char* UPLOAD_ERROR_4 =
    "Uploading failed.Device(s) assigned to the loads in DLC configuration not available in Lumetra network.";
inline constexpr const char* UPLOAD_ERROR_5 =
    "Some of the devices/objects are already bound to Vireon36A devices for DLC load assignment.Ignoring duplicate "
    "device assignments made to Vireon36B DLC loads.";
inline constexpr const char* UPLOAD_ERROR_6 =
    "Some of the devices/objects are already bound to other controllers for schedule assignment.Ignoring duplicate "
    "device assignments made to Vireon36B schedules.";
// Network Time Settings.
inline constexpr const char* NETWORK_TIME_CAPTION = "Network Time Settings";
inline constexpr const char* READ_TIME_FAILED = "Failed to read time from the controller";
inline constexpr const char* ENTER_VALID_DATE = "Please enter a valid date.";
inline constexpr const char* DATA_NOT_AVAILABLE = "Data not available";
inline constexpr const char* HELP_NETWORK_TIME = "Network Time Settings Dialog Box";

// Reset Counters & Runtimes.
inline constexpr const char* RESET_CAPTION = "Reset Counters & Runtimes";
inline constexpr const char* RESET_FAILED = "Reset Failed !";
inline constexpr const char* ENABLE_FAILED = "Enable / Disable operation failed !";
inline constexpr const char* VALUE_UNAVAILABLE = "UNAVAILABLE";
inline constexpr const char* NVDATA_FILE = "NvData";
inline constexpr const char* RUNTIMES_FAILED = "Failed in To Read  Runtimes";
inline constexpr const char* LOST_LOGON_READ =
    "Some other external device has logged onto the device and hence Lumetra has lost its logon session with the "
    "device. Aborting file read operation...";
inline constexpr const char* LOST_LOGON_WRITE =
    "Some other external device has logged onto the device and hence Lumetra has lost its logon session with the "
    "device. Aborting file write operation...";
inline constexpr const char* UPDATE_PREVIOUS_CHANGE = "Do you want to update the previous change?";

// Alarms.
inline constexpr const char* ALARMS_CAPTION = "Alarms";
inline constexpr const char* ALARM_ENTRY = "ALARM : ";
inline constexpr const char* NORMAL_ENTRY = "NORMAL : ";
inline constexpr const char* DEVICE_FAILURE = " device failure";
inline constexpr const char* UNKNOWN_DEVICE = "\"UNKNOWN DEVICE\"";
inline constexpr const char* SETPOINT_OF = "SetPoint of ";
inline constexpr const char* HELP_ALARMS = "Read Alarms & Logs Dialog Box";
inline constexpr const char* READING_ALARMS = "Reading the alarms of %1. Please wait...";

// Calibrate Controller.
inline constexpr const char* CALIBRATE_CAPTION = "Calibrate Controller";
inline constexpr const char* CALIBRATION_NOT_SUPPORTED = "Calibration is not supported for this controller type.";
inline constexpr const char* HELP_CALIBRATE = "Calibrate Controller Dialog Box";

// Replace RUDE with Tidewire.
inline constexpr const char* REPLACE_CAPTION = "Replace RUDE with Tidewire";
inline constexpr const char* DELETE_FAILED = "Unable to delete the controller.";
inline constexpr const char* ADD_FAILED = "Unable to add the controller to the database.";
inline constexpr const char* HELP_REPLACE = "Replace RUDE with Tidewire";

} // namespace commstr
