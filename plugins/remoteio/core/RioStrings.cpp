#include "RioStrings.h"

namespace remoteio {

const platform::StringTable& strings()
{
    static const platform::StringTable table{
        {IDS_DISCARD_CHANGES, "Closing the property sheet will cause all the changes to be discarded. Do you want to "
                              "proceed  with this action ?"},
        {IDS_HELP_INPUTS, "Configuring RIO Inputs"},
        {IDS_HELP_DELTAS, "Configuring RIO Deltas"},
        {IDS_HELP_OUTPUTS, "Configuring RIO Outputs"},
        {IDS_HELP_DIAGNOSTICS, "RIO Diagnostics"},
        {IDS_MANUAL_TO_AUTO, "Controller is in Manual Mode. Do you want to put to AutoMode ?"},
        {IDS_FETCH_SELECTOR_FAILED, "Failed in Fetch NV Selector"},
        {IDS_NOT_CALIBRATABLE, "Calibration Not Supported for UNUSED Analog Inputs"},
        {IDS_UPDATE_NV_FAILED, "Failed in Update NV"},
        {IDS_UNIT_DEG_F, "Deg F"},
        {IDS_UNIT_DDF, "DDF"},
        {IDS_UNIT_DEG_C, "Deg  C"},
        {IDS_UNIT_DDC, "DDC"},
        {IDS_UNIT_PERCENT, "%"},
        {IDS_UNIT_PPM, "PPM"},
        {IDS_UNIT_MA, "mA"},
        {IDS_UNIT_VOLTS, "volts"},
        {IDS_UNIT_KPA, "kPa"},
        {IDS_UNIT_IN_WC, "in. wc"},
        {IDS_ANALOG_INPUT1, "Analog Input 1"},
        {IDS_ANALOG_INPUT1 + 1, "Analog Input 2"},
        {IDS_ANALOG_INPUT1 + 2, "Analog Input 3"},
        {IDS_ANALOG_INPUT1 + 3, "Analog Input 4"},
        {IDS_ANALOG_INPUT1 + 4, "Analog Input 5"},
        {IDS_ANALOG_INPUT1 + 5, "Analog Input 6"},
        {IDS_FLOAT_PAIR, "A Float_Open Must Have a complementary Float_Close or viceversa"},
        {IDS_DEFAULT_AI1, "RemoteAnalog1"},
        {IDS_DEFAULT_AI1 + 1, "RemoteAnalog2"},
        {IDS_DEFAULT_AI1 + 2, "RemoteAnalog3"},
        {IDS_DEFAULT_AI1 + 3, "RemoteAnalog4"},
        {IDS_DEFAULT_AI1 + 4, "RemoteAnalog5"},
        {IDS_DEFAULT_AI1 + 5, "RemoteAnalog6"},
        {IDS_DEFAULT_AI1 + 6, "RemoteDigital1"},
        {IDS_DEFAULT_AI1 + 7, "RemoteDigital2"},
        {IDS_DEFAULT_AI1 + 8, "RemoteDigital3"},
        {IDS_DEFAULT_AI1 + 9, "RemoteDigital4"},
        {IDS_DEFAULT_DO1, "DigitalOutput1"},
        {IDS_DEFAULT_DO1 + 1, "DigitalOutput2"},
        {IDS_DEFAULT_DO1 + 2, "DigitalOutput3"},
        {IDS_DEFAULT_DO1 + 3, "DigitalOutput4"},
        {IDS_DEFAULT_DO1 + 4, "DigitalOutput5"},
        {IDS_DEFAULT_DO1 + 5, "DigitalOutput6"},
        {IDS_DEFAULT_DO1 + 6, "DigitalOutput7"},
        {IDS_DEFAULT_DO1 + 7, "DigitalOutput8"},
        {IDS_DUPLICATE_NAME, "Duplicate name. Setting back the previous name."},
        {IDS_SAME_AS_CONTROLLER, "New name is same as Controller name. Setting back to oldname !"},
        {IDS_UNUSED_RAI, "UNUSED_RAI"},
        {IDS_UNUSED_VAI, "UNUSED_VAI"},
        {IDS_UNUSED_DI, "UNUSED_DI"},
        {IDS_MASTER_NOT_READ, "The settings of %1 were stored, but the point names could not be written into its "
                              "associated controller: its record could not be read."},
        {IDS_MASTER_NAMES, "the point names of %1 at %2"},
        {IDS_MASTER_NO_SLOT, "%1 has no slot bound to the module"},
        {IDS_MASTER_NO_TABLE, "%1 holds no user attribute name table"},
        {IDS_MASTER_ENTRY_REFUSED, "the user attribute name table of %1 does not take them"},
    };
    return table;
}

QString LoadString(int id)
{
    return strings().text(id);
}

} // namespace remoteio
