#pragma once
// The building manager plug-in's string table: the sheet's texts, the group buttons' tool tips (under
// their command ids), the pages' help keywords and the messages, by id.
#include "StringTable.h"

#include <QString>

namespace vn36a {

enum StringId {
    IDS_DISCARD_CHANGES = 21300,
    IDS_PAGE_NOT_BUILT = 21301,
    IDS_TRACE_NAMES_DEFAULTED = 21302,
    IDS_TRACE_OBJECT_NAMES_MISSING = 21303,
    IDS_TRACE_OBJECT_NAMES_SHORT = 21304,
    IDS_TRACE_DIAL_OUT_LENGTH = 21305,
    IDS_PROGRAM_VERSION_UNREAD = 21306,
    IDS_TIDEWIRE_FIRMWARE = 21307,
    // Help keywords of the pages, in page order.
    IDS_HELP_GENERAL = 21310,
    IDS_HELP_ANALOG_INPUTS = 21311,
    IDS_HELP_ANALOG_OUTPUTS = 21312,
    IDS_HELP_DIGITAL_INPUTS = 21331,
    IDS_HELP_DIGITAL_OUTPUTS = 21332,
    IDS_HELP_SCHEDULES = 21313,
    IDS_HELP_EXCEPTIONS = 21314,
    IDS_HELP_SCHEDULE_ASSIGN = 21315,
    IDS_HELP_CONTROL_LOOPS = 21316,
    IDS_HELP_START_STOP_LOOPS = 21317,
    IDS_HELP_LOGIC_FUNCTIONS = 21318,
    IDS_HELP_RUN_TIMES = 21319,
    IDS_HELP_TRENDS = 21352,
    IDS_HELP_BYPASS_LOG = 21320,
    IDS_HELP_ALARMS = 21321,
    IDS_HELP_DLC = 21322,
    IDS_HELP_DIALING = 21323,
    // The group buttons: each command's text, its tool tip up to the first line break.
    ID_GROUP_GENERAL = 32794,
    ID_GROUP_INPUT_OUTPUT = 32772,
    ID_GROUP_SCHEDULE = 32795,
    ID_GROUP_CONTROL_LOOPS = 32774,
    ID_GROUP_LOGS = 32796,
    ID_GROUP_ALARM = 32797,
    ID_GROUP_DLC = 32798,
    ID_GROUP_DIALING = 32799,
    // The points' default names, "Analog Output 1" .., each list numbered from its first id.
    IDS_AO_NAME_1 = 21701,
    IDS_DI_NAME_1 = 21703,
    IDS_DO_NAME_1 = 21707,
    IDS_LOGIC_NAME_1 = 21715,
    IDS_AI_NAME_1 = 21723,
    // The sensor calibration screen.
    IDS_CALIBRATION_CAPTION = 21360,
    IDS_CALIBRATION_INPUT_LABEL = 21361,
    IDS_HELP_CALIBRATION = 21362,
    IDS_NODE_NOT_RESPONDING = 21363,
    IDS_NO_CONFIGURED_INPUTS = 21364,
    IDS_FETCH_NV_FAILED = 21365,
    IDS_FETCH_SELECTOR_FAILED = 21366,
    IDS_UPDATE_NV_FAILED = 21367,
    IDS_OFFSET_OUT_OF_RANGE = 21368,
    IDS_CALIBRATION_ACTUAL = 21369,
    IDS_CALIBRATION_EDIT = 21370,
    // The test screen.
    IDS_TEST_CAPTION = 21600,
    IDS_HELP_DIAGNOSTICS = 21601,
    IDS_PERCENT_RANGE = 21602,
    IDS_CONTROL_LOOPS_LEFT_MANUAL = 21603,
    IDS_START_STOP_LEFT_MANUAL = 21604,
    // The control loops page and its input/output dialog.
    IDS_LOOP_OUTPUTS_CLEARED_QUESTION = 21605,
    IDS_TWO_THERMOSTATS = 21606,
    IDS_TWO_FAST_LOOPS = 21607,
    IDS_LOOP_DIALOG_NOT_BUILT = 21608,
    IDS_THERMOSTAT_SENSOR_UNITS = 21609,
    IDS_HELP_LOOP_IO = 21610,
    // The Units dialog's help.
    IDS_HELP_UNITS = 32802,
    // The input and output pages' messages.
    IDS_AI_RANGE = 21380,
    IDS_DI_COUNTER_LIMIT = 21381,
    IDS_DI_PULSE_METER_LIMIT = 21382,
    IDS_DI_SILENCER_STATE = 21383,
    IDS_DI_SILENCER_OCCUPANCY = 21384,
    IDS_DO_FLOAT_REPEATED = 21385,
    IDS_DO_FLOAT_UNPAIRED = 21386,
    IDS_DUPLICATE_NAME = 21387,
    // The floating actuators' output kinds.
    IDS_FLOAT1_OPEN = 32831,
    IDS_FLOAT1_CLOSE = 32832,
    IDS_FLOAT2_OPEN = 32833,
    IDS_FLOAT2_CLOSE = 32834,
    // The trends.
    IDS_TREND_INPUT_OF = 21670,
    IDS_TREND_RATE_TOO_LOW = 21677,
    IDS_TREND_STOP_BEFORE_START = 21679,
    IDS_TREND_INVALID_DATES = 21747,
    IDS_TREND_SELECT_FIRST = 22775,
    IDS_TRENDS_DROPPED = 21390,
    IDS_TRENDS_RESET = 21391,
};

const platform::StringTable& strings();
QString LoadString(int id);

inline constexpr const char* kSheetCaption = "Configuration Screen For ";

} // namespace vn36a
