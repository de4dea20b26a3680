#pragma once
// The plug-in's string table: its messages, help keywords and the texts of its point lists by id.
#include "StringTable.h"

#include <QString>

namespace vn36c {

enum StringId {
    IDS_UNCONFIGURED = 101,
    IDS_NAME_IN_USE = 102,
    IDS_NAME_HOLDS_COLON = 103,
    IDS_NAME_STARTS_STARS = 104,
    IDS_NAME_TAKES = 105,
    IDS_DO_PREFIX = 137,
    // The special items of the point lists.
    IDS_NEW_ANALOG_INPUT = 182,
    IDS_NEW_DIGITAL_INPUT = 183,
    IDS_NEW_ANALOG_OUTPUT = 184,
    IDS_NEW_DIGITAL_OUTPUT = 185,
    IDS_SET_POINTS = 186,
    IDS_REMOTE = 187,
    IDS_ANALOG_PSEUDO_POINT = 188,
    IDS_DIGITAL_PSEUDO_POINT = 189,
    IDS_STAGED = 190,
    // What the sheet says when a page cannot read or write its data.
    IDS_READ_DIGITAL_INPUTS_FAILED = 291,
    IDS_READ_LOGIC_LOOPS_FAILED = 292,
    IDS_DISCARD_CHANGES = 299,
    IDS_OUT_OF_MEMORY = 300,
    IDS_WRITE_LOGIC_NAMES_FAILED = 302,
    IDS_WRITE_LOGIC_PARAMETERS_FAILED = 303,
    IDS_READ_ANALOG_INPUTS_FAILED = 304,
    IDS_READ_ANALOG_OUTPUTS_FAILED = 305,
    IDS_READ_DIGITAL_OUTPUTS_FAILED = 306,
    IDS_READ_SETPOINTS_FAILED = 307,
    IDS_READ_START_STOP_LOOPS_FAILED = 308,
    IDS_READ_MATH_FUNCTIONS_FAILED = 309,
    IDS_READ_CONTROL_LOOPS_FAILED = 310,
    IDS_INDEX_DATA_FAILED = 311,
    // Remote I/O modules and remote outputs.
    IDS_UNCONFIGURED_REMOTE_POINT = 330,
    IDS_RIO_SELECTION_UNREADABLE = 331,
    IDS_RIO_NAMES_UNREADABLE = 332,
    IDS_REMOTE_OUTPUTS_NOT_BOUND = 333,
    IDS_ASSOCIATIONS_KEPT = 334,
    // What the store writes besides the pages, named when the project refuses it.
    IDS_STORING_SHARED = 335,
    // The user attribute entries a store writes, and why it could not.
    IDS_STORING_ATTRIBUTE_TABLE = 336,
    IDS_STORING_DO_NAMES = 337,
    IDS_STORING_AO_NAMES = 338,
    IDS_NO_ATTRIBUTE_TABLE = 343,
    IDS_ATTRIBUTE_ENTRY_REFUSED = 342,
    // An analog input the project holds that its page cannot show as stored.
    IDS_AI_UNKNOWN_KIND = 340,
    IDS_AI_NAME_RESET = 341,
    // A digital output the project holds that its page cannot show as stored.
    IDS_DO_UNKNOWN_KIND = 345,
    // A digital input the project holds that its page cannot take, or store.
    IDS_DI_INVALID_CONFIG = 346,
    IDS_DI_NOT_STORED = 347,
    IDS_DI_NOT_TAKEN = 344,
    // What an upload brought that the pages cannot read.
    IDS_UPLOAD_AI_UNKNOWN = 348,
    IDS_UPLOAD_DI_INVALID = 349,
    IDS_UPLOAD_DO_UNKNOWN = 339,
    IDS_FLOAT_PAIRING = 57406,
    IDS_SENSOR_TYPE_MISMATCH = 57442,
    // General-poll points.
    IDS_GENERAL_POLL_POINTS_LOST = 350,
    // Control loops.
    IDS_LOOP_INVALID_INDEX = 360,
    // The points a read of the project set to unconfigured, told once.
    IDS_RESET_POINTS = 370,
    IDS_RESET_POINTS_MORE = 371,
    IDS_LOOP_UNCONFIGURE = 361,
    IDS_LOOP_UNCONFIGURE_TITLE = 362,
    IDS_LOOP_OUTPUTS_LOST = 365,
    IDS_LOOP_OUTPUTS_LOST_LOOP = 366,
    IDS_HELP_CONFIGURED_SETPOINTS = 364,
    // Logic loops.
    IDS_LOGIC_BLOCK_INVALID = 57482,
    IDS_LOGIC_ANALOG_INPUT = 57483,
    IDS_LOGIC_DIGITAL_INPUT = 57485,
    IDS_LOGIC_INPUT_INVALID = 57486,
    IDS_LOGIC_DIGITAL_OUTPUT = 57487,
    IDS_LOGIC_POINT_INVALID = 57488,
    IDS_LOGIC_ANALOG_OUTPUT = 57489,
    // The name the no-unit (unit 95) shows.
    IDS_NOT_ASSIGNED = 57490,
    // Help keywords.
    IDS_HELP_ANALOG_INPUTS = 57491,
    IDS_HELP_ANALOG_OUTPUTS = 57492,
    IDS_HELP_DIGITAL_INPUTS = 57493,
    IDS_HELP_DIGITAL_OUTPUTS = 57494,
    IDS_HELP_SETPOINTS = 57495,
    IDS_HELP_MATH_FUNCTIONS = 57496,
    IDS_HELP_START_STOP_LOOPS = 57497,
    IDS_HELP_CONTROL_LOOPS = 57498,
    IDS_HELP_LOGIC_LOOPS = 57499,
    IDS_HELP_UNCONFIGURE_WARNING = 57500,
    IDS_HELP_UNITS = 57504,
    IDS_HELP_SELECT_UNIT = 57506,
    IDS_HELP_EXTERNAL_UNCONFIGURED = 57507,
    IDS_HELP_LOGIC_SUMMARY = 57513,
    IDS_HELP_ANALOG_PSEUDO_POINT = 57514,
    IDS_HELP_DIGITAL_PSEUDO_POINT = 57523,

    // Device screens, the runtime log and the point usage walk.
    IDS_UPDATE_NV_FAILED = 57398,
    IDS_FETCH_SELECTOR_FAILED = 57399,
    IDS_NO_CONFIGURED_INPUTS = 57405,
    IDS_RUNTIME_READ_FAILED = 57433,
    IDS_NODE_NOT_RESPONDING = 57440,
    IDS_HELP_CALIBRATION = 57505,
    IDS_UNCONFIGURE_REMOTE_FAILED = 57563,
    IDS_UNCONFIGURE_MATH_FAILED = 57564,
    IDS_UNCONFIGURE_START_STOP_FAILED = 57566,
    IDS_UNCONFIGURE_CONTROL_LOOPS_FAILED = 57567,
    IDS_UNCONFIGURE_LOGIC_LOOPS_FAILED = 57568,
    IDS_LOGON_LOST = 57569,
};

const platform::StringTable& strings();
QString LoadString(int id);

inline constexpr const char* kSheetCaption = "Configuration Screen For ";

} // namespace vn36c
