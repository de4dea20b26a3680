/*
 * Keeps the kit's texts for the user in one table keyed by the StringId numbers. LoadString looks
 * a text up here, and the caller fills its placeholders with QString::arg. Some entries are whole
 * messages, while others, in lower case and without a full stop, are phrases that read as part of
 * a longer sentence.
 */
#include "PluginKitStrings.h"

namespace pluginkit {

// The table is built on the first call, once even if two threads arrive together, and lives until
// the process ends, so the returned reference stays valid. A new id needs an entry here as well as
// in the enum, and the compiler does not check that pair. The order of entries need not follow the
// numbers: 1054 stands after 1101.
const platform::StringTable& strings()
{
    // QString::arg fills the lowest-numbered placeholder first, wherever it stands in the text.
    // IDS_IMAGE_NO_FIELD therefore takes the image's name first and the field second: "A", then
    // "B", gives "The catalogue lists no field B of A." In chained calls an inserted text that
    // itself holds "%2" is open to the next arg; passing the strings in one arg call avoids that.
    // IDS_ENTER_NUMBER_BETWEEN has no placeholder and ends in a blank, so arg would leave it
    // unchanged.
    static const platform::StringTable table{
        {IDS_PLUGIN_NOT_LOADED, "Unable to load the specified controller's DLL. Please check that the DLL is in "
                                "the correct path (%1)"},
        {IDS_EXPORT_MISSING, "Requested service is not supported from the controller DLL."},
        {IDS_PLUGIN_NOT_DELIVERED,
         "Lumetra has no configuration screen for %1; it is commissioned with the catalogue's defaults."},
        {IDS_ENTER_INTEGER, "Please enter an integer."},
        {IDS_ENTER_NUMBER, "Please enter a number."},
        {IDS_ENTER_INTEGER_RANGE, "Please enter an integer between %1 and %2."},
        {IDS_ENTER_NUMBER_RANGE, "Please enter a number between %1 and %2."},
        {IDS_RANGE_INVERTED, "Max = %1 should not be less than Min = %2"},
        {IDS_ENTER_NUMBER_BETWEEN, "Please enter a number between "},
        {IDS_EDIT_BOX_EMPTY, "Edit box is empty"},
        {IDS_INVALID_DATA, "Invalid data"},
        {IDS_PRINTING, "Printing..."},
        {IDS_IMAGE_UNKNOWN, "The catalogue of the controller's model has no %1 named %2."},
        {IDS_IMAGE_NO_FIELD, "The catalogue lists no field %2 of %1."},
        {IDS_IMAGE_FIELD_OUTSIDE, "The field %1 does not fit in the image of %2."},
        {IDS_IMAGE_NOT_IN_PROJECT, "The project holds no image of %1 for %2; nothing was stored."},
        {IDS_IMAGE_NOT_STORED, "The image of %1 for %2 could not be stored; nothing was stored."},
        {IDS_IMAGE_WRITE_FAILED, "A change of %1 failed (%2); nothing was stored."},
        {IDS_CHANGES_NOT_STORED, "The changes could not be stored in the project; nothing was stored."},
        {IDS_STORE_REFUSED, "%1: %2 could not be stored (%3). Nothing of this OK was stored."},
        {IDS_STORE_REFUSED_CHANGES, "the changes"},
        {IDS_STORE_NO_REASON, "the project database gave no reason"},
        {IDS_STORE_WHAT_PAGE, "the %1 page"},
        {IDS_STORE_NOT_SAID, "no reason was given"},
        {IDS_FIELD_TAKES_ONLY, "This field takes %1 only; %2 was left out."},
        {IDS_FIELD_HOLDS_AT_MOST, "This field holds at most %1 characters; %2 was left out."},
        {IDS_TAKES_WHOLE_NUMBER, "a whole number"},
        {IDS_TAKES_DECIMAL_NUMBER, "a number with at most %1 decimals"},
        {IDS_TAKES_NUMBER, "a number"},
        {IDS_CELL_NAME, "%1 of row %2"},
        {IDS_TAKES_ONE_DECIMAL, "a number with at most 1 decimal"},
        {IDS_TAKES_AT_LEAST, "a number of at least %1"},
        {IDS_TAKES_NO_LEADING_ZERO, "a number without leading zeros"},
        {IDS_TAKES_BETWEEN, "a number between %1 and %2"},
        {IDS_TAKES_TIME, "a time as %1"},
        {IDS_TAKES_TIME_BETWEEN, "a time between %1 and %2"},
        {IDS_TAKES_HEX_DIGIT, "a hexadecimal digit (0-9, A-F) here"},
        {IDS_TAKES_DIGIT, "a digit here"},
        {IDS_TAKES_LETTER_OR_DIGIT, "a letter or a digit here"},
        {IDS_TAKES_LETTER, "a letter here"},
        {IDS_ENTRY_NOT_TAKEN, "%1 is not %2; it was not taken."},
        {IDS_TAKES_DATE, "a date as %1"},
        {IDS_TAKES_DATE_CHARACTERS, "digits and '/'"},
        {IDS_TAKES_CLOCK_CHARACTERS, "digits and ':'"},
        {IDS_TAKES_HALF_DAY_CHARACTERS, "digits, ':', a blank and am or pm"},
        {IDS_TAKES_DATE_BETWEEN, "a date as %1 between %2 and %3"},
        {IDS_CELL_OUT_OF_RANGE, "%1 is out of range. Please enter a number between %2 and %3."},
        {IDS_RIO_OUTPUTS_IN_USE, "The following NVs :%1can not be bound as they are used by other controllers. The "
                                 "corresponding RIO DO points will not be displayed in the remote point selection "
                                 "dialog."},
        {IDS_UPLOAD_NO_TABLE_HEADER, "\"%1\" holds table type %2 with %3 entries, not table type %4 with %5"},
        {IDS_UPLOAD_NAME_UNREADABLE, "the name in \"%1\" holds characters that a name cannot hold"},
        {IDS_STORE_MODEL_TYPE, "the model type"},
        {IDS_STORE_NO_CONTROLLER_ROW, "the controller's row could not be read"},
        {IDS_STORE_EXTENSION_RECORD, "extension record %1"},
    };
    return table;
}

} // namespace pluginkit
