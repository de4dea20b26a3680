#pragma once
// Texts of the plug-in kit.
#include "StringTable.h"

namespace pluginkit {

enum StringId {
    IDS_PLUGIN_NOT_LOADED = 61314,
    IDS_EXPORT_MISSING = 61315,
    IDS_PLUGIN_NOT_DELIVERED = 1040,
    // Data exchange of the dialogs: one text for the whole system.
    IDS_ENTER_INTEGER = 1001,
    IDS_ENTER_NUMBER = 1002,
    IDS_ENTER_INTEGER_RANGE = 1003,
    IDS_ENTER_NUMBER_RANGE = 1004,
    // Numeric edits.
    IDS_RANGE_INVERTED = 1010,
    IDS_ENTER_NUMBER_BETWEEN = 1011,
    IDS_EDIT_BOX_EMPTY = 1012,
    IDS_INVALID_DATA = 1013,
    // Grid printing.
    IDS_PRINTING = 1020,
    // Configuration images.
    IDS_IMAGE_UNKNOWN = 1030,
    IDS_IMAGE_NO_FIELD = 1031,
    IDS_IMAGE_FIELD_OUTSIDE = 1032,
    IDS_IMAGE_NOT_IN_PROJECT = 1033,
    IDS_IMAGE_NOT_STORED = 1034,
    IDS_IMAGE_WRITE_FAILED = 1035,
    IDS_CHANGES_NOT_STORED = 1036,
    // A store the project database refused: one text for every sheet.
    IDS_STORE_REFUSED = 1037,
    IDS_STORE_REFUSED_CHANGES = 1038,
    IDS_STORE_NO_REASON = 1039,
    IDS_STORE_WHAT_PAGE = 1041,
    IDS_STORE_NOT_SAID = 1042,
    // What a field left out of what was typed or pasted.
    IDS_FIELD_TAKES_ONLY = 1050,
    IDS_FIELD_HOLDS_AT_MOST = 1051,
    IDS_TAKES_WHOLE_NUMBER = 1052,
    IDS_TAKES_DECIMAL_NUMBER = 1053,
    IDS_CELL_OUT_OF_RANGE = 1054,
    IDS_TAKES_NUMBER = 1055,
    IDS_CELL_NAME = 1056,
    // Why a number field left a typed character out.
    IDS_TAKES_ONE_DECIMAL = 1070,
    IDS_TAKES_AT_LEAST = 1071,
    IDS_TAKES_NO_LEADING_ZERO = 1072,
    IDS_TAKES_BETWEEN = 1073,
    // What a grid's cell takes.
    IDS_TAKES_TIME = 1090,
    IDS_TAKES_TIME_BETWEEN = 1091,
    IDS_TAKES_HEX_DIGIT = 1092,
    IDS_TAKES_DIGIT = 1093,
    IDS_TAKES_LETTER_OR_DIGIT = 1094,
    IDS_TAKES_LETTER = 1095,
    IDS_ENTRY_NOT_TAKEN = 1096,
    IDS_TAKES_DATE = 1097,
    IDS_TAKES_DATE_CHARACTERS = 1098,
    IDS_TAKES_CLOCK_CHARACTERS = 1099,
    IDS_TAKES_HALF_DAY_CHARACTERS = 1100,
    IDS_TAKES_DATE_BETWEEN = 1101,
    // Remote I/O modules.
    IDS_RIO_OUTPUTS_IN_USE = 1060,
    // What an upload brought that the point and loop names cannot be read from.
    IDS_UPLOAD_NO_TABLE_HEADER = 1080,
    IDS_UPLOAD_NAME_UNREADABLE = 1081,
    // What the writers of a store name when they refuse it.
    IDS_STORE_MODEL_TYPE = 1110,
    IDS_STORE_NO_CONTROLLER_ROW = 1111,
    IDS_STORE_EXTENSION_RECORD = 1112,
};

const platform::StringTable& strings();
inline QString LoadString(int id) { return strings().text(id); }

} // namespace pluginkit
