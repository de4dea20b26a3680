/*
 * Keeps the program's fixed messages in a table looked up by number, and beside it the texts that
 * carry placeholders. LoadString is the way into the table, and its keys have to agree with the
 * StringId values in the header, because the compiler does not compare the two. The placeholder
 * texts are plain constants that the commands fill through QString::arg.
 */
#include "FlasherStrings.h"

#include "StringTable.h"

namespace flasher {

namespace {

const platform::StringTable& table()
{
    // Built on the first call and then shared by later ones. The language guarantees a single
    // initialisation, and code that runs before main could use the table too.
    static const platform::StringTable strings{
        {101, "&About TWireFlasher..."},
        {103, "Detecting Tidewire on the system ports, please wait..."},
        {104, "Ready"},
        {105, "Failed while reading the system registry entries for serial ports"},
        {107, "Unable to convert the ELF file to binary file"},
        {108, "No Tidewire device found on the system ports"},
        {109, "Please provide the port name for upgrading firmware"},
        {110, "Upgrading firmware, please wait..."},
        {111, "No Tidewire device found on the specified port"},
        {112, "Firmware upgrade failed. Please attempt next upgrade after 2 minutes."},
        {113, "Firmware upgrade successful"},
        {114, "Detecting system ports, please wait..."},
        {115, "Setup for firmware upgrade:"},
        {116, "Firmware upgrade:"},
        {117, "Unable to get current firmware version. Do you want a forceful firmware upgrade ?"},
        {118, "Unable to get current firmware version."},
        {119, "Unable to get upgraded firmware version"},
        {120, "The selected file is not a Tidewire firmware file"},
        {121, "Unable to open the specified port."},
        {57344, "Tidewire Flasher 02.01.00"},
        {57345, "Modem Settings upload failed."},
        {57346, "Please select the country for uploading modem settings."},
        {57347, "Modem Settings upload has failed. Please try again."},
        {57348, "Modem Settings upload successful."},
        {57349, "Uploading modem settings to Tidewire modem, please wait..."},
        {57350, "Unable to get the firmware version. Country specific modem settings upload is possible only with "
                "version above 01.04.0. Aborting the operation..."},
        {57351, "Modem settings upload is successful. The new modem settings will come into effect only after the "
                "power to Tidewire is recycled. \r\nNote: If the modem LED blinks continuously, it indicates that the "
                "modem settings upload has failed."},
        {57352, "Upload Status :"},
        {57353, "Download Status :"},
        {57354, "Current firmware does not support modem settings upload feature."},
        {57355, "United States"},
    };
    // The reference stays valid after the return because the table is static.
    return strings;
}

} // namespace

QString LoadString(int id)
{
    return table().text(id);
}

// The extern declarations in the included header make these constants visible to other sources; a
// const at namespace scope is otherwise local to its own.
const char* const kUpgradeQuestion = "Current firmware version is '%1', Do you really want to upgrade ?";
// The old version is %1 and the new one %2. The caller passes both to a single arg call, so a
// percent sign inside the first cannot be taken for the second placeholder.
const char* const kUpgradedFromTo = "Firmware version upgraded from '%1' to '%2'";
const char* const kUpgradedTo = "Firmware version upgraded to '%1'";
// The limit is only quoted here; ModemSettingsSupported makes the decision, so a change there has
// to be repeated in this text.
const char* const kModemVersionTooOld = "Tidewire, with version 02.00.00 or greater, supports the upload of modem "
                                        "settings.  The current firmware version is '%1'. Aborting the operation...";
const char* const kMessageCaption = "TWireFlasher";

} // namespace flasher
