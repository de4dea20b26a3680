#pragma once
// The texts of the math functions: the page's questions and messages, the network functions' unit
// texts and the kind texts by which the network point dialog lists their sources.
#include <QString>

namespace vn36c {

enum MathStringId {
    IDS_NET_MATH_TEMP_KIND = 57348,
    IDS_NET_MATH_PERCENT_KIND = 57349,
    IDS_MATH_BINDING_FAILED = 57441,
    IDS_DEG_F_TEXT = 57471,
    IDS_DEG_C_TEXT = 57472,
    IDS_PERCENT_TEXT = 57477,
    IDS_MATH_TWO_INPUTS = 57478,
    IDS_MATH_AI1_NEEDED = 57479,
    IDS_MATH_ENTHALPY_INPUTS = 57480,
    IDS_MATH_AI1_AI2_NEEDED = 57481,
    IDS_MATH_NO_UNIT = 57482,
    IDS_MATH_UNIT_MISMATCH = 57483,
    IDS_MATH_POINT_IN_USE = 57484,
    IDS_FUNCTION_NUMBER = 57485,
};

QString LoadMathString(int id);

} // namespace vn36c
