/*
 * Maps the ids of MathStrings.h to their English texts through one table held inside the lookup
 * function, so a new id needs a row here as well as its enum value.
 */
#include "MathStrings.h"

#include "StringTable.h"

namespace vn36c {

QString LoadMathString(int id)
{
    // Built on the first call and kept for later ones. The two NET_MATH texts serve as lookup
    // kinds, so rewording them would break the match with the dialog's sources.
    static const platform::StringTable table{
        {IDS_NET_MATH_TEMP_KIND, "NET_MATH_105"},
        {IDS_NET_MATH_PERCENT_KIND, "NET_MATH_81"},
        {IDS_MATH_BINDING_FAILED, "Math function binding with %1 not done, because the point is already bound"},
        {IDS_DEG_F_TEXT, "Deg F"},
        {IDS_DEG_C_TEXT, "Deg C"},
        {IDS_PERCENT_TEXT, "%"},
        {IDS_MATH_TWO_INPUTS, "A Minimum of two AIs need to be selected. Continue..?"},
        {IDS_MATH_AI1_NEEDED, "The AI1 should be configured. Continue..?"},
        {IDS_MATH_ENTHALPY_INPUTS, "A Temperature Input should be assigned to AI1 and a Humidity Input should be "
                                   "assigned to AI2 do you want to continue ?"},
        {IDS_MATH_AI1_AI2_NEEDED, "AI1 and AI2 need to be configured. Continue..?"},
        {IDS_MATH_NO_UNIT,
         "The current Math function is not assigned an engineering unit.Do you wish to select one?"},
        {IDS_MATH_UNIT_MISMATCH, "Mismatch in Engineering Units of AIs. Do you want to continue?"},
        {IDS_MATH_POINT_IN_USE, "The point \"%1:%2\" is already selected in the Network Math function \"%3\".\nThis "
                                "point cannot be used for this math function"},
        {IDS_FUNCTION_NUMBER, "Function #%1"},
    };
    // No arguments are passed here, so filling numbered markers is left to the caller: "Function
    // #%1" with 3 becomes "Function #3".
    return table.text(id);
}

} // namespace vn36c
