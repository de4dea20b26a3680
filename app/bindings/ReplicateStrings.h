#pragma once
// The texts of the controller replication: messages, report texts and trace lines, each in one place.
namespace replstr {

// Checks before the copies.
inline constexpr const char* TARGET_EMPTY = "Target Controller cannot be empty spaces.";
inline constexpr const char* INVALID_NAME = "Invalid device name. Only alphabets, numbers, _ and space are allowed.";
inline constexpr const char* INCOMPLETE =
    "Incomplete information for Replicate operation. Please ensure that the source network, source controller, "
    "target network and target controller name are all selected.";
inline constexpr const char* TOO_MANY_WILDCARDS = "More than 3 wild characters are not allowed";
inline constexpr const char* SUBNET_FULL =
    "Selected subnet already has 120 controllers . No more controllers can be added.";
inline constexpr const char* SUBNET_WOULD_OVERFLOW =
    "Replicate operation will causes the No of controllers in the target subnet to go beyond the max No of 120. "
    "Unable to do a replication";
inline constexpr const char* VN36A_LIMIT =
    "Replication will cause the No of VN36 A controllers in the network to exceed the limit of 4. Please change "
    "the No of copies.";
inline constexpr const char* SERIAL_INTERFACE_LIMIT =
    "Unable to replicate as the total number of RUDE and Tidewire devices in the network will exceed the limit of 6.";
inline constexpr const char* VN36B_LIMIT =
    "The target network already has 1 VN36B device. Only 1 VN36B device is allowed per network.";
inline constexpr const char* NO_SUBNET = "Please ensure there is a subnet added under the selected network";

// One copy.
inline constexpr const char* NAME_TOO_LONG = "Target Controller Name cannot be more than 18 characters in length";
inline constexpr const char* NAME_DUPLICATE = "Because of name duplication unable to create  %1";
inline constexpr const char* ADD_FAILED = "Replication of  %1 failed while adding to database";
inline constexpr const char* EXTENSION_SAME_PROJECT =
    "Replication of '%1' failed during replicating extension records within same n/w";
inline constexpr const char* EXTENSION_FROM_SOURCE =
    "Replication of '%1' failed while copying of extension records from source";
inline constexpr const char* EXTENSION_TO_DEST = "Replication of '%1' failed while copying of extension records to dest";
inline constexpr const char* NVS_FROM_SOURCE = "Replication of '%1' failed while copying of config NVs from source for %2";
inline constexpr const char* NVS_TO_DEST = "Replication of '%1' failed while copying of config NVs to dest %2";
inline constexpr const char* FVS_FROM_SOURCE = "Replication of '%1' failed while copying of config FVs from source for %2";
inline constexpr const char* FVS_TO_DEST = "Replication of '%1' failed while copying of config FVs to dest %2";
inline constexpr const char* VN36A_REMOTE_POINTS =
    "Replication of '%1' failed during unconfiguring remote points in VN36A";
inline constexpr const char* VN36A_RIO = "Replication of '%1' failed during removing rio entries";
inline constexpr const char* VN36A_POLL_TABLE =
    "Replication of '%1' failed during replication of general poll table entries";
inline constexpr const char* VN36A_SCHEDULE =
    "Replication of '%1' failed during unconfiguring schedule assignment in VN36A";
inline constexpr const char* VN36A_DIAL_OUT = "Update dial related FVs failed in %1";
inline constexpr const char* POLL_TABLE_RESET = "Unconfiguring GPPollTable entries for Vn36c failed";
inline constexpr const char* NODE_ADDRESSES = "Updating Subnet Node Ids in the User Attribute name table failed";
inline constexpr const char* VN36C_REMOTE_POINTS = "Unconfiguring VN36C remote points failed";
inline constexpr const char* VN36C_RIO = "Removal of RIO entries from User Attribute Confg failed for %1";

// Notes of the report.
inline constexpr const char* NOTE_DIAL_OUT =
    "The RUDE selected for Dialout has been unconfigured.This has to be reconfigured.";
inline constexpr const char* NOTE_MATH_FUNCTIONS =
    "If Math functions are unconfigured, please check the engineering units that are used and if required, "
    "reconfigure them appropriately.";

// Trace lines of a run, in "LumetraTraceDump.txt".
inline constexpr const char* TRACE_FILE = "LumetraTraceDump.txt";
inline constexpr const char* TRACE_BEGIN = "Replicate operation begin\n";
inline constexpr const char* TRACE_POINTERS_FAILED = "Failed in SetProject Pointers";
inline constexpr const char* TRACE_POINTERS_SET = "Project pointers set";
inline constexpr const char* TRACE_SUBNET = "Obtained successfully subnet pointer";
inline constexpr const char* TRACE_BEGIN_OF = "Replicate operation begin of %1";
inline constexpr const char* TRACE_COPY = "%1 copy";
inline constexpr const char* TRACE_ADD_FAILED = "Replication of %1 failed during Add_Controller";
inline constexpr const char* TRACE_ADDED = "Added new controller to the database";
inline constexpr const char* TRACE_OBJECT_NAMES = "Updated object names in vn36c";
inline constexpr const char* TRACE_SAME_PROJECT_IMAGES =
    "Replication with in same project, success in copying config NVs and FVs";
inline constexpr const char* TRACE_ACROSS_NVS = "Replication across projects, success in replicating config nvs";
inline constexpr const char* TRACE_ACROSS_FVS = "Replication across projects, success in replicating config FVs";
inline constexpr const char* TRACE_SAME_PROJECT_EXTENSIONS =
    "Replication with in same project, success in replicating Extension records";
inline constexpr const char* TRACE_ACROSS_EXTENSIONS =
    "Replication across projects, success in replicating Extension records";
inline constexpr const char* TRACE_SENSORS = "copied the sensors data";
inline constexpr const char* TRACE_VN36A_REMOTE_POINTS = "Success in uncomfiguring HMR remote points";
inline constexpr const char* TRACE_VN36A_RIO = "Success in removing rio entries, bFirstReplicae = %1";
inline constexpr const char* TRACE_LOCAL_INPUTS = "Updated local input from source to database";
inline constexpr const char* TRACE_POLL_TABLE = "Replication of Poll table entries successful";
inline constexpr const char* TRACE_NODE_ADDRESSES =
    "Success in updating subnet/node ids  for  VN36c  in User Attribute table";
inline constexpr const char* TRACE_VN36C_REMOTE_POINTS = "Success in unconfiguring VN36c remote points";
inline constexpr const char* TRACE_VN36C_RIO = "Success in removal of rio entries for  VN36c from User Attribute table";
inline constexpr const char* TRACE_SOURCE_DATABASE = "Set the source ptr to PROJ_DBS_PTR to make subsequent copies";
inline constexpr const char* TRACE_FIRST_COPY_SOURCE = "Set the first copy as source controller";
inline constexpr const char* TRACE_DEST_POINTER = "Assigning dest ptr to PROJ_DBS_PTR";
inline constexpr const char* TRACE_NEW_PROJECT = "Dest project not same as source project.Creating new project pointer";
inline constexpr const char* TRACE_NEW_PROJECT_FAILED = "Failed to create dest project pointer";
inline constexpr const char* TRACE_GETTING_NETWORK = "Getting network pointer";
inline constexpr const char* TRACE_NETWORK_PRESENT = "Returning network pointer already present";
inline constexpr const char* TRACE_NEW_NETWORK = "Creating new network pointer";
inline constexpr const char* TRACE_RELEASE_NETWORK = "Releasing the m_pNewNetwork";
inline constexpr const char* TRACE_RELEASE_PROJECT = "Releasing the m_pNewProject";
inline constexpr const char* TRACE_RESTORED = "Set back the org project pointers";

// The report of a run and its file.
inline constexpr const char* REPORT_CAPTION = "Replicate Report for %1";
inline constexpr const char* REPORT_EXPLANATION =
    "The following points have been unconfigured from the replicated controller(s).This is may be because they "
    "might be using remote points or they might be using outputs of other loops which are unconfigured during "
    "replicate operation:";
inline constexpr const char* REPORT_COLUMNS[] = {"Object Names", "User Defined Object Names",
                                                 "Unconfigured Point Names"};
inline constexpr const char* REPORT_NOT_SAVED =
    "This information is not saved. It might be required later and it is recommended to save this information.Do "
    "you want to save?";
inline constexpr const char* REPORT_FILTER = "UnconfiguredPoints Report Files (*.txt)|*.txt|| ";
inline constexpr const char* REPORT_FILE_HEADER = "          Source Project     : %1\n          Source Network     : %2\n"
                                                  "          Source Controller  : %3\n          Target Project     : %4\n"
                                                  "          Target Network     : %5\n";
inline constexpr const char* REPORT_FILE_EXPLANATION =
    "The following points are unconfigured during replicate operation, because they either might be using remote "
    "points or outputs of other loops that got unconfigured during replicate operation.\n";
inline constexpr const char* REPORT_FILE_COLUMNS[] = {"Object Names", "User Defined Object Names", "Point Names"};
inline constexpr const char* REPORT_FILE_NOTE = "\n\nNote:%1\n";

// Help keywords.
inline constexpr const char* HELP_REPLICATE = "Replicate Controller Dialog Box";
inline constexpr const char* HELP_REPORT = "Replicate Report";

} // namespace replstr
