/*
 * Names the texts of the schedule control by id and gives access to the table that holds them.
 */
#pragma once
// Texts of the schedule control.
#include "StringTable.h"

namespace timegrid {

// The numbers are neither consecutive nor in order, so a new id needs an unused number of its own
// and an entry in the table behind strings().
enum StringId {
    IDS_QENSCHEDULE = 1,
    IDS_QENSCHEDULE_PPG = 2,
    IDS_QENSCHEDULE_PPG_CAPTION = 200,
    IDS_CREATION_FAILURE = 203,
    IDS_DUPLICATE_CELLS = 32779,
    IDS_CORRUPTED_DATA = 32780,
    IDS_SELECT_START_DATE = 32771,
    IDS_SELECT_STOP_DATE = 32772,
    IDS_STOP_YEAR_RANGE = 32773,
    IDS_STOP_BEFORE_START = 32774,
    IDS_EVERY_MONTH = 32795,
    IDS_DUPLICATE_IN_ROW = 32796,
    IDS_INVALID_TIME = 32797,
    IDS_DATE_FORMAT = 32798,
    IDS_START_YEAR_RANGE = 32799,
    IDS_TEMP_DUPLICATE_IN_ROW = 32800,
    IDS_HOLIDAY_ROW = 32801,
    IDS_EVENT_STATE = 32802,
    IDS_STANDBY_LIMIT = 32803,
};

const platform::StringTable& strings();
inline QString LoadString(int id) { return strings().text(id); }

} // namespace timegrid
