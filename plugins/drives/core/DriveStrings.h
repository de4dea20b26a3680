#pragma once
// The texts the two drive plug-ins share under their string-table ids; a model's own texts (help
// keywords, fault codes) are in its row of the model table.
#include <QString>

namespace drives {

enum StringId {
    IDS_CONFIGURATION_SUMMARY = 3,
    IDS_DISCARD_CHANGES = 4,
    IDS_TITLE_DIAGNOSTICS = 31,
    IDS_TITLE_RESET = 32,
    IDS_FETCH_SELECTOR_FAILED = 33,
    IDS_FETCH_FAILED = 34,
    IDS_NODE_NOT_RESPONDING = 35,
    IDS_FAULT_RESET_WARNING = 36,
    IDS_COUNTER_RESET_WARNING = 37,
    IDS_RESET_FAILED = 38,
    IDS_UNKNOWN_FAULT = 43,
    IDS_ENERGY_COUNTER = 44,
    IDS_FORWARD = 63,
    IDS_REVERSE = 64,
};

QString LoadString(int id);

} // namespace drives
