#pragma once
// The M5100 plug-in's string table: list entries, labels, messages and help keywords, by id.
#include "StringTable.h"

#include <QString>

namespace m5100 {

enum StringId {
    IDS_DEG_C = 5,
    IDS_DEG_F = 6,
    IDS_NO_HEATING = 7,
    IDS_ONE_STAGE = 8,
    IDS_TWO_STAGE = 9,
    IDS_THREE_STAGE = 10,
    IDS_NO_COOLING = 11,
    IDS_DISCARD_CHANGES = 12,
    IDS_3 = 13,
    IDS_4 = 14,
    IDS_6 = 15,
    IDS_8 = 16,
    IDS_9 = 17,
    IDS_BYPASS_60 = 18,
    IDS_BYPASS_180 = 19,
    IDS_BYPASS_480 = 20,
    IDS_BYPASS_720 = 21,
    IDS_FACTORY_DEFAULTS = 26,
    IDS_2 = 27,
    IDS_5 = 28,
    IDS_7 = 29,
    IDS_10 = 30,
    IDS_11 = 31,
    IDS_12 = 32,
    IDS_13 = 33,
    IDS_14 = 34,
    IDS_15 = 35,
    IDS_0 = 36,
    IDS_1 = 37,
    IDS_M1_11 = 141,
    IDS_P1_11 = 144,
    IDS_M3 = 146,
    IDS_M2 = 147,
    IDS_M1 = 148,
    IDS_LOCAL_SENSOR = 150,
    IDS_REMOTE_SENSOR = 151,
    IDS_AVERAGING_SENSOR = 152,
    IDS_NETWORK_SENSOR = 153,
    IDS_HEAT_UNOCC_NOT_LESS = 159,
    IDS_HEAT_OCC_NOT_LESS = 160,
    IDS_COOL_OCC_NOT_LESS = 161,
    IDS_HELP_KEYBOARD = 162,
    IDS_HELP_ASSIGN = 163,
    IDS_HELP_SCHEDULES = 164,
    IDS_HELP_SETPOINTS = 165,
    IDS_HELP_SYSTEM = 166,
    IDS_C1_1 = 167,
    IDS_C1_7 = 169,
    IDS_C2_2 = 170,
    IDS_C3_3 = 172,
    IDS_C3_9 = 173,
    IDS_C4_4 = 174,
    IDS_C5_6 = 175,
    IDS_C6_7 = 176,
    IDS_C7_2 = 177,
    IDS_C7_8 = 178,
    IDS_C8_3 = 179,
    IDS_C6_1 = 180,
    IDS_C5_0 = 181,
    IDS_C0_0 = 182,
    IDS_C2_8 = 183,
    IDS_F1_8 = 184,
    IDS_F3_6 = 185,
    IDS_F5_4 = 186,
    IDS_F9_0 = 187,
    IDS_F10_8 = 188,
    IDS_F12_6 = 189,
    IDS_F14_4 = 190,
    IDS_F16_2 = 191,
    IDS_F18_0 = 192,
    IDS_C0_6 = 193,
    IDS_NO_TEST_SCREEN = 194,
    IDS_SPACE_TEMP_UNBOUND = 195,
    IDS_M1_67 = 197,
    IDS_M0_56 = 198,
    IDS_P0_56 = 199,
    IDS_P1_67 = 200,
    IDS_P0_00 = 201,
};

const platform::StringTable& strings();
QString LoadString(int id);
// The text equals the string's text exactly.
bool MatchesStringId(const QString& text, int id);

// Texts with no id of their own.
inline constexpr const char* kSheetCaption = "Configuration Screen For ";
inline constexpr const char* kNotYetAvailable = "This screen of the M5100 is not available yet.";

} // namespace m5100
