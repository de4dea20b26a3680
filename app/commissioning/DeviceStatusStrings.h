/*
 * Holds the user-visible texts as compile-time constants, grouped by the dialog or report that
 * they belong to. Markers such as %1 are in the form that QString::arg fills, so the number of
 * markers in a text and the arguments given by its users must change together. The texts are plain
 * ASCII, which QString::fromLatin1 and fromUtf8 convert alike; with any other character that
 * choice would start to matter.
 */
#pragma once
// The texts of the Neuron ID assignment, the online and offline device status and Create Network,
// each in one place.
namespace devstr {

// --- Neuron ID assignment.
inline constexpr const char* ASSIGN_CAPTION = "Controller AssignID";
inline constexpr const char* ASSIGN_HELP = "Controller AssignID Dialog Box";
inline constexpr const char* OBTAIN_ID = "Obtain ID";
inline constexpr const char* MANUAL_ID = "Manually Enter ID";
inline constexpr const char* SERVICE_PIN = "Use Service Pin";
inline constexpr const char* ASSIGN_ID = "Assign ID";
inline constexpr const char* NEURON_ID_LABEL = "Neuron ID";
inline constexpr const char* COLUMN_DEVICE_NAME = "Device Name";
inline constexpr const char* COLUMN_DEVICE_STATUS = "Device Status";
inline constexpr const char* COLUMN_NEURON_ID = "Neuron ID";
inline constexpr const char* COLUMN_CONTROLLER_TYPE = "Controller Type";
// One marker for the seconds: 30 gives "Time Left - 30 Secs".
inline constexpr const char* TIME_LEFT = "Time Left - %1 Secs";
inline constexpr const char* PIN_NOT_PRESSED = "Service pin of the controller has not been pressed";
inline constexpr const char* NOT_A_RUDE = "The selected device is not an RUDE";
inline constexpr const char* NOT_A_TIDEWIRE = "The selected device is not a Tidewire.";
// The literals are joined by the compiler, so the space that ends the first one is what separates
// "Message" from "received". %1 is the controller that was to get the ID, %2 the one the message
// came from.
inline constexpr const char* WRONG_DEVICE =
    "Unable to assign the neuron ID, Please select the proper controller. Trying to assign ID to %1.  Message "
    "received from %2";
inline constexpr const char* DUPLICATE_NEURON_ID =
    "A controller with the same neuron ID already exists in the project. Unable to effect the changes.";

// --- Online device status and Create Network.
inline constexpr const char* ONLINE_CAPTION = "Online Device Status";
inline constexpr const char* CREATE_CAPTION = "Create Network";
inline constexpr const char* ONLINE_HELP = "Online Device Status Dialog Box";
inline constexpr const char* CREATE_HELP = "Create Network from Online Devices";
inline constexpr const char* READING_STATUS = "Reading device status from the nodes. Please wait...";
inline constexpr const char* NO_DEVICE_FOUND = "No Device found.";
// Ours: what was being read of a device that stopped answering.
inline constexpr const char* STATUS_UNREAD = "Unable to read its status";
inline constexpr const char* DOMAIN_UNREAD = "Unable to read its domain table";
inline constexpr const char* VERSION_UNREAD = "Unable to read its version";
inline constexpr const char* DEVICE_NAME_UNREAD = "Unable to read its device name (nciDeviceName)";
// Of the network, when discovery found no node and the whole domain left its status query unanswered.
inline constexpr const char* NODES_UNFOUND =
    "Unable to find its nodes: none answers (the network interface or the network stopped answering)";
// LEGEND_UNKNOWN further down explains this word to the user, so a change here has to be made
// there as well.
inline constexpr const char* UNKNOWN = "UNKNOWN";
inline constexpr const char* UNAVAILABLE = "UNAVAILABLE";
// Twelve hex digits, the text length of a 6-byte Neuron ID. ReplaceWithTidewire compares with the
// same digits, written out there as a literal of its own, and stores configuration state 0 for
// them.
inline constexpr const char* NO_NEURON_ID = "000000000000";
inline constexpr const char* TYPE_VFD = "Variable Frequency Drive";
inline constexpr const char* TYPE_RUDE = "RUDE";
inline constexpr const char* TYPE_TIDEWIRE = "Tidewire";
inline constexpr const char* TYPE_VN36A = "VN36A Building Manager";
inline constexpr const char* UNKNOWN_TYPE_TICKED = "Unable to select the device due to unknown controller type.";
// The limit of 4 is part of the sentence, as is the 6 in the next text. Neither has a marker, so a
// change of a limit in the code does not reach the message.
inline constexpr const char* TOO_MANY_VN36A = "More than 4 VN36A Building Managers can not be added";
inline constexpr const char* TOO_MANY_INTERFACES = "Total count of RUDE and Tidewire devices in a network cannot exceed 6";
inline constexpr const char* UNASSIGNED_DEVICE = "Unable to add unassigned device ( %1 )which does exist in LonNetwork";
inline constexpr const char* INVALID_NAME = "Invalid Name. Unable to add controller.";
inline constexpr const char* UNABLE_TO_ADD = "Unable to add controller : %1";
// Ours: a found device whose type New Controller does not offer.
inline constexpr const char* UNSUPPORTED_TYPE = "Unable to add controller : %1. The type \"%2\" is not supported.";
// Subnet 3 gives "CHANNEL_3".
inline constexpr const char* DEFAULT_SUBNET = "CHANNEL_%1";
// With chained calls of arg, a first value that itself contains a marker such as %1 would be
// filled by the second call. The form arg(a, b) replaces both markers in one pass and avoids this.
inline constexpr const char* ROW_REFUSED = "%1 : %2";
inline constexpr const char* RESET_IMAGE_QUESTION =
    "Warning!. This operation will reset  all the selected node's  Domain Table, Address Table and NV Config Table. "
    "Do you want to proceed?";
inline constexpr const char* RESETTING_NODE = "Resetting the Node";
// This text and the next take the NV index in the same marker, one for the progress and one for
// the failure of the same step.
inline constexpr const char* UNBINDING_SELECTOR = "Unbinding selector for NV Index %1";
inline constexpr const char* UNBINDING_SELECTOR_ERROR = "Error in Unbinding selector for NV Index %1";
inline constexpr const char* SELECTOR_DOWNLOAD_ERROR = "Error in Selector Table Download";
// Ours: a node that did not take a reset keeps its state in the project.
inline constexpr const char* RESET_NOT_TAKEN =
    "%1: the node did not take its reset; its state in the project is kept.";
// The line breaks are part of the text, and the three markers have the same meaning and order as
// the first three of TIP_NORMAL.
inline constexpr const char* TIP_CREATE = "Device Name : %1 \n Neuron ID : %2\n Lon Network Subnet/Node : %3";
// Seven markers in a fixed order: name, Neuron ID, subnet/node, status in the database, node
// state, reset cause, last error. Leaving out or swapping an argument shifts values under the
// wrong label without any compile error.
inline constexpr const char* TIP_NORMAL =
    "Device Name : %1 \n Neuron ID : %2\n Lon Network Subnet/Node : %3 \n Device Status in Lumetra database : %4\n "
    "Lon Network Node State : %5 \n Last Reset Cause : %6 \nLast Error Logged : %7";
inline constexpr const char* PRINT_JOB = "DEVICE LIST";
inline constexpr const char* PRINT_TITLE = "Device List Report";
inline constexpr const char* PRINT_PROJECT = "Project Name : %1, Network Name : %2";
inline constexpr const char* LEGEND = "Legend";
// The entry numbers are typed into the two legend texts, so an entry put before or between them
// means renumbering by hand.
inline constexpr const char* LEGEND_UNKNOWN = "1. UNKNOWN -  Nodes not configured through current Project";
inline constexpr const char* LEGEND_CLASH =
    "2. Nodes marked in red has subnet/Node ID clash with another node(s) on the network";
inline constexpr const char* RESET_SUBNET_NODE = "Reset Subnet/Node ID";
inline constexpr const char* SET_CONFIG_ONLINE = "Set Config/Online";
inline constexpr const char* CLEAR_STATUS = "Clear Status";
inline constexpr const char* RESET_IMAGE = "Reset Network Image";
// In a Qt button or menu text the ampersand is not shown: it makes the U the shortcut letter,
// Alt+U.
inline constexpr const char* UPDATE_NETWORK = "&Update Network";
inline constexpr const char* SELECT_ALL_NEW = "(De)Select All New devices to Network";
// The three MENU_ texts are constants of their own. This one reads the same as RESET_SUBNET_NODE,
// while the other two are worded differently from their counterparts, so a change of wording may
// be needed in two places.
inline constexpr const char* MENU_RESET_SUBNET_NODE = "Reset Subnet/Node ID";
inline constexpr const char* MENU_SET_CONFIG_ONLINE = "Set to Config/Online";
inline constexpr const char* MENU_RESET_IMAGE = "Reset Domain, Address & NV Config Tables";

// --- Offline device status and its report.
inline constexpr const char* OFFLINE_CAPTION = "Offline Device Status";
inline constexpr const char* OFFLINE_HELP = "Offline Device Status Dialog Box";
inline constexpr const char* OFFLINE_REPORT = "Offline Device Status Report";
// This label and the next have no marker, unlike the date, time and page texts below, so the value
// has to be added separately by the code that prints them.
inline constexpr const char* REPORT_PROJECT = "Project Name:";
inline constexpr const char* REPORT_NETWORK = "Network Name:";
// The text does not say which part of the date each marker takes; the order of the caller's
// arguments decides it.
inline constexpr const char* REPORT_DATE = "Date: %1/%2/%3";
// Nothing is padded here: 9, 5 and 7 give "Time: 9:5:7" unless the caller passes two-digit values.
inline constexpr const char* REPORT_TIME = "Time: %1:%2:%3";
inline constexpr const char* REPORT_PAGE = "Page No. %1";
// The report has its own headings even where the words equal those of a COLUMN_ text, and the type
// is shortened to "Type", so the two sets can be changed independently.
inline constexpr const char* HEADING_DEVICE_NAME = "Device Name";
inline constexpr const char* HEADING_NEURON_ID = "Neuron ID";
inline constexpr const char* HEADING_TYPE = "Type";
inline constexpr const char* HEADING_SUBNET_NODE = "Subnet/Node";
inline constexpr const char* HEADING_STATUS = "Status";

} // namespace devstr
