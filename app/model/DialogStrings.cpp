#include "DialogStrings.h"

#include "StringTable.h"

namespace dlgstr {

namespace {

const platform::StringTable& table()
{
    static const platform::StringTable strings{
        {EDIT_PROJECT_NAME_SPACE, "Project name cannot start or end with a space character."},
        {EDIT_PROJECT_NAME_CHARS, "Project name contains invalid characters.\nOnly alphanumeric characters, spaces "
                                  "and underscore characters are allowed."},
        {PROJECT_NAME_EMPTY, "Project name should not be empty."},
        {PROJECT_NAME_TAKEN, "A project with the similar name is already present in the database . Please specify a "
                             "different project name"},
        {PROJECT_FOLDER_TAKEN, "There is already a directory/file by that name. Please specify a different name."},
        {NO_PROJECTS_TO_DELETE, "No project(s) available for deletion"},
        {NO_PROJECT_SELECTED, "No project(s) selected for deletion"},
        {DELETE_PROJECT_WARNING, "Warning, Deleting the project will cause all the information to be lost "
                                 "permanently. Do you want to proceed?"},

        {DOMAIN_CHANGE_WARNING, "You have made changes to the domain , this will cause all the commisioned "
                                "controllers in the network to go to uncommisioned state . Do you want to proceed ?"},

        {INVALID_NETWORK_NAME, "Invalid network name"},
        {NETWORK_NAME_TAKEN, "A network with the same name already exists in the project , Please select a different "
                             "name"},
        {SITE_ID_NOT_AVAILABLE, "Site ID not available."},
        {DUPLICATE_SITE_ID, "Warning: Given Site ID already exists.Do you want to continue?"},
        {INVALID_IP_ADDRESS, "Enter valid IP address"},
        {UPDATING_DOMAIN_INDEX, "Updating domain index in all FVs. Please wait..."},
        {NO_NETWORK_SELECTED, "No Network is selected to open, Please select a network"},
        {DELETE_NETWORK_WARNING, "Warning, Deleting this network will cause all the subnets and controllers to get "
                                 "deleted permanently from the database. Do you want to proceed?"},

        {NO_SUBNET_NAME, "No Subnet name is given, Please enter the subnet name."},
        {SUBNET_NAME_TAKEN, "A subnet with the same name already exists in the network , Please select a different "
                            "name."},
        {DUPLICATE_SUBNET_ID_ADD, "The Subnet ID has been alloted to another subnet in this network. Enter a new  "
                                  "Subnet ID."},
        {DUPLICATE_SUBNET_ID_EDIT, "Given Subnet ID already exists. Select a unique ID."},
        {SUBNET_ID_NOT_AVAILABLE, "Subnet ID not available."},
        {NO_SUBNET_SELECTED, "No Subnet is selected for deletion, Please select a subnet"},
        {DELETE_SUBNET_WARNING, "Deleting this subnet will cause all the controllers in this subnet to be deleted "
                                "from the project database permanently , Do you want to Proceed ?"},

        {INCOMPLETE_CONTROLLER_INFO, "Incomplete controller information, Please fill in all the information"},
        {CONTROLLER_NAME_TAKEN, "A Controller with the same name already exists in the network . Please enter a "
                                "different name for the controller."},
        {SUBNET_FULL_WITH_VN36B, "Selected subnet already has 121 controllers including VN36B. No more controllers "
                                 "can be added."},
        {REPEATER_NEEDED_WITH_VN36B, "A repeater has to be added to network. The maximum number of controllers "
                                     "without addition of a repeater is 61."},
        {SUBNET_FULL, "Selected subnet already has 120 controllers . No more controllers can be added."},
        {REPEATER_NEEDED, "A repeater has to be added to network. The maximum number of controllers without addition "
                          "of a repeater is 60."},
        {INVALID_DEVICE_NAME, "Invalid device name. Only alphabets, numbers, _ and space are allowed."},
        {CONTROLLER_NOT_CREATED, "Unable to copy the default data from the generic database to project database. "
                                 "Failed to create the controller"},
        {CONTROLLER_NAME_EMPTY, "Controller name should not be empty"},
        {DUPLICATE_NEURON_ID, "A controller with the same neuron ID already exists in the project. Unable to effect "
                              "the changes."},
        {NO_CONTROLLERS, "No Controller(s) is existing in the subnet"},
        {NO_CONTROLLER_SELECTED, "No controller is currently selected."},
        {DELETE_CONTROLLER_WARNING, "Warning, Deleting this controller(s) will cause the controller(s) information to "
                                    "be removed from the database permanently. Any Binding /Remote Points connected "
                                    "with this controller will be invalid.Do you want to proceed?."},
        {NEURON_ID_DIGITS, "Neuron_ID should have 12 hex digits "},
        {CONTROLLER_NOT_UPDATED, "Unable to store the changes of the controller %1. Nothing was changed."},
        {CONTROLLER_NOT_DELETED, "Unable to delete the controller %1."},
    };
    return strings;
}

} // namespace

QString text(int id)
{
    return table().text(id);
}

QString integerRangeMessage(long minimum, long maximum)
{
    return QStringLiteral("Please enter an integer between %1 and %2.").arg(minimum).arg(maximum);
}

QString valueRangeMessage(long minimum, long maximum)
{
    // The text is the dialog's own format with the bounds put in.
    return QStringLiteral("Please Enter a value between %1 and %2 \n").arg(minimum).arg(maximum);
}

QString maxCharactersMessage(int count)
{
    return QStringLiteral("Please enter no more than %1 characters.").arg(count);
}

} // namespace dlgstr
