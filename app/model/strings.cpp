#include "strings.h"

const platform::StringTable& appStrings()
{
    static const platform::StringTable table{
        {IDS_APP_TITLE, "Lumetra 05.01.00.00"},
        {IDS_READY, "Ready"},
        {IDS_OLE_INIT_FAILED,
         "OLE initialization failed.  Make sure that the OLE libraries are the correct version."},
        {IDS_NOT_ADMINISTRATOR, "Currently logged on user is not a local administrator of this machine\n and hence "
                                "cannot launch Lumetra."},
        {IDS_ALREADY_RUNNING, "Another instance of Lumetra is aleady running either in current user's login or "
                              "another user's login."},
        {IDS_NO_TREE_MANAGER, "Graphview ptr is NULL , Terminating the app"},
        {IDS_NETWORK_DISCONNECTED, "Warning , Network is disconnected. Changing to Offline mode."},
        {IDS_TEMPLATE_MISSING, "Required database file is not found at the installed location,Unable to create a "
                               "new project."},
        {IDS_PROJECT_DB_MISSING, "Required Project Database File is not present at the project Location ,Unable "
                                 "to Open the project"},
        // Ours: a damaged file, or one of another kind, is left as it is.
        {IDS_PROJECT_DB_UNSOUND, "The project database file %1 is damaged or is not a project database (%2). It is "
                                 "left as it is; the project cannot be opened."},
        {IDS_PROJECT_NOT_LISTED, "The project could not be added to the list of projects (the catalogue is missing or "
                                 "damaged); the project was not created."},
        {IDS_RENAME_DIRECTORY_FAILED, "Unable to rename the directory"},
        {IDS_REMOVE_CONNECTED_NETWORK, "The selected network is connected. This operation will disconnect the "
                                       "network before deleting it. Do you want to proceed ?"},
        {IDS_LOADING_NETWORK, "Loading Network From The Project Database. Please Wait..."},
        {IDS_PROJECTS_ROOT, "Lumetra Projects"},
        {IDS_LEGEND_COMMISSIONED, "COMMISSIONED"},
        {IDS_LEGEND_NOT_COMMISSIONED, "NOT COMMISSIONED"},
        {IDS_LEGEND_NOT_ASSIGNED, "NOT ASSIGNED"},
        {IDS_CONNECTING, "Connecting to the network. Please wait..."},
        {IDS_DISCONNECTING, "Disconnecting from the network. Please wait..."},
        {IDS_DETECTING_MODEMS, "Lumetra is in the process of detecting modems. Please try after sometime."},
        {IDS_INVALID_VN36B_HOST, "Unable to connect to the network. Invalid Vireon36B host name or IP address."},
        {IDS_UNABLE_TO_CONNECT, "Unable to connect the network"},
        {IDS_UNABLE_TO_READ_CONTROLLER, "Unable to read from controller"},
        {IDS_VN36D_NOT_SUPPORTED, "VN36D Brisqel Controller is not supported by Lumetra. Use Brisqel software to "
                                  "configure this controller."},
        {IDS_TEST_SCREEN_NOT_SUPPORTED, "Test Screen Not Supported for this controller type."},
        {IDS_CLOSE_FOR_NEW_PROJECT, "One project is already open , Creating a new project will close the existing "
                                    "open project and disconnet any connected networks. Do you want to proceed ?"},
        {IDS_NEW_PROJECT_PREFIX, "NEW_PROJECT_"},
        {IDS_PROJECT_NAME_SPACE_ENDS, "Project name cannot start or end with a space character."},
        {IDS_PROJECT_NAME_INVALID, "Project name contains invalid characters.\nOnly alphanumeric characters, spaces "
                                   "and underscore characters are allowed."},
        {IDS_PROJECT_NAME_EMPTY, "Project name should not be empty."},
        {IDS_PROJECT_PATH_EXISTS, "There is already a directory/file by that name. Please specify a different name."},
        {IDS_PROJECT_NAME_TAKEN, "A project with the similar name is already present in the database . Please "
                                 "specify a different project name"},
        {IDS_PROJECT_LOCATION_TAKEN, "One Lumetra project is already existing at the specified location .Please "
                                     "specify a different location"},
        {IDS_PROJECT_CREATE_FAILED, "Error while  creating  a new project."},
        {IDS_CLOSE_FOR_OPEN_PROJECT, "One project is already open , Opening  a new project will close the existing "
                                     "open project and disconnect any connected networks. Do you want to proceed ?"},
        {IDS_NO_PROJECT_SELECTED, "No project(s) selected for deletion"},
        {IDS_NO_NETWORK_SELECTED, "No Network is selected to open, Please select a network"},
        {IDS_PHONE_ONLY_SPACES, "Phone numbers cannot be empty spaces only."},
        {IDS_PHONE_INVALID, "Invalid phone number. Only digits 0-9, #, *, space,fullstops and commas are valid."},
        {IDS_HOST_INVALID, "Invalid Host name. Only digits 0-9 and chars a-z A-Z,_,-,. are valid."},
        // Ours: shown while the program is built without the LON communication library.
        {IDS_COMM_NOT_AVAILABLE, "LON communication is not available in this version of Lumetra."},
        {IDS_OFFLINE, "OFFLINE"},
        {IDS_MEMORY_FAILURE, "Attempted operation has caused a memory allocation failure. Unable to continue. "
                             "Application will be terminated."},
        {IDS_OPEN_PARENT_PROJECT_FIRST, "Before opening the network, the parent project has to be opened"},
        {IDS_TRAINING_FAILED, "Unable to load training application. Please check the path and associated files of "
                              "the training application."},
        {IDS_PROJECT_ALREADY_OPEN, "One project is already open , Opening  a new project will close the existing open "
                                   "project and disconnect any connected networks. Do you want to proceed ?"},
        {IDS_DELETE_OPEN_PROJECT, "Warning, Deleting the current project will cause any  open networks to get closed  "
                                  "and any connected networks to get disconnected . Do you want to proceed?"},
        {IDS_DELETE_PROJECT, "Warning, Deleting the project will cause all the information to be lost permanently. "
                             "Do you want to proceed?"},
        {IDS_DELETE_NETWORK, "Warning, Deleting this network will cause all the subnets and controllers to get "
                             "deleted permanently from the database. Do you want to proceed?"},
        {IDS_DELETE_SUBNET, "Deleting this subnet will cause all the controllers in this subnet to be deleted from the "
                            "project database permanently , Do you want to Proceed ?"},
        {IDS_DELETE_CONTROLLER, "Warning, Deleting this controller(s) will cause the controller(s) information to be "
                                "removed from the database permanently. Any Binding /Remote Points connected with this "
                                "controller will be invalid.Do you want to proceed?."},
        {IDS_NO_CONTROLLER_SELECTED, "No Controller is selected for deletion, please select a controller."},
        {IDS_HELP_APPLICATION_SELECTION, "Application Selection (Controller Selection)"},
        {IDS_HELP_CONTROLLER_DIAGNOSTICS, "Controller Diagnostics"},
        {IDS_HELP_MONITOR_CONTROLLER, "Monitor Controller Activities"},
        {IDS_HELP_RESET_COUNTERS, "Reset Counters and Runtime"},
        {IDS_MONITORING_NOT_SUPPORTED, "Monitoring is not supported for this controller type."},
        {IDS_DELETE_POINT_GROUP, "Delete the selected point group?"},
        {IDS_UNABLE_TO_READ_DEVICE_VALUES,
         "Unable to read values from the device.Device may be either offline or not responding."},
        {IDS_HELP_DEFAULT_UNITS, "Project Default Engineering Units"},
        {IDS_DEFAULT_UNITS_NOT_SAVED, "Unable to save Default Units settings"},
        {IDS_METRIC_AS_ENGLISH_DEFAULT, "A Metric Unit is being set as default English unit"},
        {IDS_ENGLISH_AS_METRIC_DEFAULT, "An English Unit is being set as default Metric unit"},
        // Ours: the report file that could not be opened, by its path.
        {IDS_REPORT_NOT_OPENED, "Unable to open the report file %1"},
        {IDS_REPORT_NOT_WRITTEN, "Unable to write the report file %1. A report that was there is left as it was."},
        {IDS_RESTORE_CLOSES_PROJECT, "Restore operation will cause the existing open project to get closed and any "
                                     "connected networks to get disconnected . Do you want to proceed?"},
        {IDS_RESTORE_FAILED, "Error in the restore operation."},
        {IDS_CLOSE_PROJECT, "Closing the currently open project will cause any connected networks to get "
                            "disconnected . Do you want to proceed ?"},
        {IDS_EXIT_CLOSES_PROJECT, "Exiting the application will close the open project and disconnect any "
                                  "connected networks.  Do you wish to proceed?"},
        {IDS_REPLICATE_CLOSES_PROJECT, "Replicate operation will cause the existing open project to get closed and "
                                       "any connected networks to get disconnected . Do you want to proceed?"},
        {IDS_REPLICATE_FAILED, "Error in Replicate operation."},
        {IDS_RESTORE_LOG_OPENING, "Log File Created while restoring - "},
        {IDS_BATCH_RESTORE_LOG_OPENING, "Log File created while restoring - "},
        {IDS_VN36B_DATABASE_PATH_EMPTY, "Lumetra database path is empty."},
        {IDS_VN36B_VERSION_EMPTY, "Lumetra version is empty."},
        {IDS_VN36B_USER_NAME_EMPTY, "Lumetra Username is empty."},
        {IDS_VN36B_STORING, "Downloading Vireon36B database..."},
        {IDS_VN36B_STORE_FAILED, "Failed to download the Lumetra database from Vireon36b"},
        {IDS_VN36B_STORE_FAILED_STEP, "Failed to download the Lumetra database from Vireon36b..."},
        {IDS_VN36B_STORED, "Successfully downloaded the Lumetra database to Vireon36B"},
        {IDS_VN36B_RETRIEVING, "Uploading Vireon36B database..."},
        {IDS_FOLDER_READ_ONLY, "The selected folder is read only. Please select another folder"},
        {IDS_VN36B_RETRIEVE_FAILED, "Failed to upload the Lumetra database from Vireon36b"},
        {IDS_VN36B_RETRIEVE_FAILED_STEP, "Error in uploading the Vireon36B database..."},
        {IDS_VN36B_RESTORE_RETRIEVED, "Do you wish to restore the uploaded project?"},
        {IDS_SELECT_PROJECT_DIRECTORY, "Select Project Directory"},
        // Ours: a retrieved database never replaces a file unasked, and is checked before a restore.
        {IDS_VN36B_REPLACE_PROJECT_FILE, "The folder %1 already holds a project.mdb. Do you want to replace it with "
                                         "the database of the Vireon36B?"},
        {IDS_VN36B_NOT_A_PROJECT, "The database received from the Vireon36B is not a Lumetra project database."},
        {IDS_BACKUP_NO_SPACE, "Selected drive does not have enough space for a backup operation, Aborting."},
        {IDS_BACKUP_ERASES_FLOPPIES, "Backup operation will cause entire contents of the floppies to get deleted. You may "
                                     "loose any valuable data. Do you want to proceed?"},
        {IDS_FLOPPIES_REQUIRED, "Total Number of floppies required for backup operation = "},
        {IDS_INSERT_FLOPPY, "Please insert floppy No "},
        {IDS_FILE_OPEN_FAILED, "Error in opening the file, Aborting the operation"},
        {IDS_BACKING_UP, "Backing up Lumetra Project - "},
        {IDS_PLEASE_WAIT, " Please wait..."},
        {IDS_BACKUP_NAME_UNSTORABLE, "The project name holds \"|\" or a line break, which a backup header cannot "
                                     "carry. Rename the project before backing it up."},
        {IDS_BACKUP_DRIVE_UNUSABLE, "A backup cannot be written to this drive (it is neither a fixed, network nor "
                                    "removable drive of the user's): "},
        {IDS_BACKUP_DATABASE_EMPTY, "The project database file is empty, Aborting the operation"},
        {IDS_BACKUP_NOT_WRITTEN, "The backup could not be written to %1: %2. The files already there are kept as "
                                 "they were, Aborting."},
        {IDS_RESTORE_NO_SPACE, "Selected drive does not have enough space for a Restore operation, Aborting."},
        {IDS_RESTORE_HEADER_MISSING, "Required header %1  is not present, Aborting."},
        {IDS_INCORRECT_DISKETTE, "Incorrect Disketter ID, Do you want to retry with another diskette?"},
        {IDS_RESTORING, "Restoring Lumetra Project - "},
        {IDS_HELP_BATCH_RESTORE, "Batch Restore"},
        // Ours: a backup's name becomes a folder, and what the restore could not finish is told.
        {IDS_RESTORE_NAME_INVALID, "The project name \"%1\" of %2 is not a valid project name (letters, digits, \"_\" "
                                   "and spaces only), Aborting."},
        {IDS_RESTORE_VOLUMES_SHORT, "The diskettes hold %1 bytes of the project database, but its backup has %2, "
                                    "Aborting."},
        {IDS_RESTORE_NOT_IN_PLACE, "Unable to put the restored database in place as %1, Aborting."},
        {IDS_RESTORE_STEP_WITHOUT_PLUGIN, "Could not run \"%1\": the plug-in \"%2\" cannot be loaded from %3"},
        {IDS_RESTORE_NOT_A_PROJECT, "%1 is not a project database: it cannot be restored.\n%2"},
        {IDS_RESTORE_DAMAGED, "%1 holds a damaged project database (%2): nothing of it is restored, Aborting."},
        {IDS_RESTORE_STEP_FAILED, "The step \"%1\" did not complete: %2"},
        {IDS_RESTORE_STEP_FAILED_AT, "The step \"%1\" did not complete at %2: %3"},
        {IDS_RESTORE_UNCOMMISSIONED_BY, "%1 of network %2 is no longer commissioned: the step \"%3\" changed what "
                                        "the device must hold. Commission it again."},
        {IDS_RESTORE_UNCOMMISSIONED_AS_BACKED_UP, "%1 of network %2 is no longer commissioned: its backup held changes "
                                                  "that were never sent to the device. Commission it again."},
        {IDS_RESTORE_FAILED_OFFER_LOG, "%1\n\nThe restore log %2 tells what the restore did. Do you want to open "
                                       "it?"},
        {IDS_RESTORE_NOT_COPIED, "The project database could not be copied into %1: %2. The project there is kept "
                                 "as it was, Aborting."},
        {IDS_RESTORE_CLASH_OVERWRITTEN, "A project named %1 exists and nobody answered the question within 45 "
                                        "seconds: %2 is restored over it."},
        {IDS_RESTORE_CLASH_KEPT, "A project named %1 exists and nobody answered the question within 45 seconds: "
                                 "the existing project is kept and nothing of %2 was restored over it."},
        {IDS_REPLICATE_NO_SPACE, "Disk space not sufficient for a Replicate operation.\nAborting."},
        {IDS_REPLICATE_OUTSIDE_BASE, "The new project's folder would lie outside the projects folder."},
        {IDS_UPGRADING_OLD_DATABASE, "Upgrading the database from old version to new version. Please wait..."},
        {IDS_VN36C_ANALOG_INPUT_FIELD, "Analog_Input_"},
        {IDS_VN36C_MATH_FUNCTION_FIELD, "Math_Function_"},
        {IDS_VN36C_SETPOINT_FIELD, "Setpoint_"},
        {IDS_DOMAIN_INDICES_NOT_UPDATED, "Unable to update the Domain indices"},
        {IDS_VN36A_MODSTAGE1_OUTPUT, "Modulating/Stage1 output"},
        {IDS_VN36A_STAGE2_OUTPUT, "Stage2 output"},
        {IDS_VN36A_STAGE3_OUTPUT, "Stage3 output"},
        {IDS_VN36A_STAGE4_OUTPUT, "Stage4 output"},
        {IDS_VN36A_AUXILIARY_OUTPUT, "Auxiliary output"},
        {IDS_VN36A_START_STOP_OUTPUT, "Start/Stop Digital Output"},
        {IDS_NODE_STATE_TEXTS, "No Application/Unconfigured |Application/Unconfigured | Configured/Hard Off-line "
                               "|Configured/ Soft Off-line | Configured/Bypass Off-line |Configured/On-line|"},
        {IDS_RESET_CAUSE_TEXTS, "Power-up Reset | External Reset | Watchdog Reset | Software Reset | Cleared|"},
        {IDS_ERROR_LOG_TEXTS,
         "No Error |Bad Event |NV Length Mismatch |NV Msg  Short | EPROM Write Fail | Bad Address Type | Preemption "
         "Mode Timeout |Already Preempted |Sync NV Update Lost |Invalid Resp Alloc |Invalid Domain |Read Past End Of "
         "Msg |Write Past End Of Msg |Invalid Address Table Index |Incomplete Messge | NV Update On Output NV |No Msg "
         "Available |Illegal Send | Unknown PDU |Invalid NV Index |Devide By Zero |Invalid Application Error |Memory "
         "Alloc Failure |Write Past End Of Net Buffer |Application CS Error |Config CS Error |Invalid XCVR Reg Address "
         "|XCVR Reg Timeout |Write Past End Of Appl Buffer | IO Ready |Self Test Failed |Subnet Router "
         "|Authentication Mismatch |Self Inst Semaphore Set |Read Write Semaphore Set |Appl Signature Bad |Router "
         "Firmware Version Mismatch|"},
        {IDS_VN36D_TYPE_TEXT, "VN36D Brisqel Controller"},
        {IDS_COMMAND_DATABASE_ERROR, "%1 could not be completed: the project database reported an error, and the "
                                     "change was not made.\n\n%2"},
        {IDS_LOGS_NO_CONTROLLER, "No controller of this network keeps alarms and logs to read."},
        {IDS_LOGS_NOT_ASSIGNED, "%1 is not commissioned yet: alarms and logs are read from commissioned "
                                "controllers only. Commission %1 to read them."},
        {IDS_LOGS_NOT_COMMISSIONED, "%1 is not commissioned since its upload or the last change of its "
                                    "configuration: alarms and logs are read from commissioned controllers only. "
                                    "Commission %1 to read them."},
        {IDS_RUNNING_BROUGHT_TO_FRONT, "Lumetra is already running: its window has been brought to the front."},
        {IDS_BACKUP_FINISHED, "Backup of %1 finished: %2"},
        {IDS_REPLICATE_FINISHED, "Replicate finished: %1 copied as %2"},
        {IDS_RESTORE_FINISHED, "Restore finished: project %1"},
        {IDS_BATCH_RESTORE_FINISHED, "Batch Restore finished: %1 of %2 files restored"},
        {IDS_PROJECT_CLOSED_UNSAVED, "The project %1 is closed, but the project database reported an error as it "
                                     "closed, so its closing date could not be saved:\n\n%2\n\nIts file %3 is left "
                                     "as it is."},
        {IDS_NETWORK_UNREADABLE, "The network %1 cannot be read from the project database:\n\n%2"},
        {IDS_NETWORK_NOT_STORED, "the project holds no network of that name."},
        {IDS_NOT_A_DIAL_STRING, "The telephone number of network %1 is not dialled: only digits, blanks, full stops "
                                "and the dial modifiers * # , + W T P - ( ) may appear in it. Correct it in Edit "
                                "Network."},
        {IDS_INSTANCE_FILE_STUCK, "Lumetra cannot start: the file %1, by which it makes sure that only one copy "
                                  "runs, is in the way, no running copy answers on it, and it cannot be removed (%2). "
                                  "Remove it, then start Lumetra again."},
        {IDS_RUNTIME_FOLDER_NOT_PRIVATE, "Lumetra cannot start: the folder %1, where it keeps its locks and the file "
                                         "by which it makes sure that only one copy runs, cannot be made yours alone "
                                         "(%2). Remove it or make it a folder of yours, then start Lumetra again."},
    };
    return table;
}
