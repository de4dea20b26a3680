// The enumeration lists of the three modules, one table each: every pair found both ways, its text
// the module's string of its id, and the lookups by an empty or unknown list name.
#include "EnumLists.h"

#include <QStringList>
#include <gtest/gtest.h>

using fancoil::Model;

namespace {

// "LIST|value|string id|text" for each pair of the module's set.
const char* const kFcuConfig[] = {
    "MODEL_TYPE|0|61319|P2632D_F", "MODEL_TYPE|1|61320|P2632E_G_J", "MODEL_TYPE|2|61523|P2650K",
    "VALVE_COUNT|1|61347|Two Pipe", "VALVE_COUNT|2|61346|Four Pipe",
    "FAN_TYPE|0|61504|No Fan", "FAN_TYPE|1|61505|One Speed", "FAN_TYPE|2|61506|Two Speed",
    "FAN_TYPE|3|61507|Three Speed",
    "OUTPUT_MODE|0|61413|Cool Mode", "OUTPUT_MODE|1|61414|Heat Mode", "OUTPUT_MODE|2|61415|Changeover Mode",
    "OUTPUT_MODE|-1|61416|Not Used",
    "OUTPUT_TYPE|0|61425|Floating", "OUTPUT_TYPE|1|61426|One Stage", "OUTPUT_TYPE|2|61428|Two Stage",
    "OUTPUT_TYPE|3|61427|Three Stage", "OUTPUT_TYPE|4|61328|PWM", "OUTPUT_TYPE|5|61329|Thermal",
    "OUTPUT_TYPE|6|61345|Floating Mid",
    "REHEAT_TYPE|0|61336|Reheat", "REHEAT_TYPE|1|61417|Free Use", "REHEAT_TYPE|-1|61418|Rel Not Used",
    "SET_PNT_KNOB|0|61419|Relative", "SET_PNT_KNOB|1|61420|No Knob", "SET_PNT_KNOB|2|61340|Absolute Middle",
    "TEMP_SENSOR_TYPE|0|61342|No", "TEMP_SENSOR_TYPE|1|61406|NTC Linearized", "TEMP_SENSOR_TYPE|2|61343|Yes",
    "DISPLAY_TYPE|0|61467|LED Override", "DISPLAY_TYPE|1|61468|LED Occupancy", "DISPLAY_TYPE|2|61469|LCD Display",
    "FAN_SWITCH_CONFIG|0|61421|No Fan Switch", "FAN_SWITCH_CONFIG|1|61422|Three Position Switch",
    "FAN_SWITCH_CONFIG|2|61423|Four Position Switch", "FAN_SWITCH_CONFIG|3|61424|Five Position Switch",
    "DI_INPUT|0|61352|Window Closed", "DI_INPUT|1|61400|Occupied Sensor", "DI_INPUT|2|61401|Airflow",
    "DI_INPUT|3|61402|Changeover Cool", "DI_INPUT|4|61405|Window Open", "DI_INPUT|5|61353|Unoccupied Sensor",
    "DI_INPUT|6|61354|No Airflow", "DI_INPUT|7|61355|Changeover Heat", "DI_INPUT|8|61404|Movement",
    "DI_INPUT|9|61403|No Movement", "DI_INPUT|-1|61356|Not Used",
    "OVERRIDE_TYPE|0|61365|No Button", "OVERRIDE_TYPE|1|61366|Bypass Unoccupied", "OVERRIDE_TYPE|2|61367|Bypass",
    "FAN_MODE|0|61368|Continuous Mode", "FAN_MODE|1|61369|Auto Mode",
    "BOOLEAN|0|61361|No", "BOOLEAN|1|61362|Yes",
    "FAN_INTERLOCK|0|61465|Enabled", "FAN_INTERLOCK|1|61466|Disabled",
    "VALVE_DIRECTION|0|61370|Direct", "VALVE_DIRECTION|1|61371|Reverse",
    "OVERRIDE_PRIORITY|0|61372|Last  Wins", "OVERRIDE_PRIORITY|1|61373|Network Wins",
};
// Numbers may have gaps and be negative: FAN_SPEED runs 1, 2, 3, 5 and also has -2 and -1.
// FCU_STATUS and RELAY_TYPE share their three strings but number "Relay Off" 0 and 1, so a text
// gives a definite value only together with its list name. The last rows repeat pairs of the
// configuration set, because the diagnosis set must answer for those lists too.
const char* const kFcuDiagnosis[] = {
    "OVERRIDE_BUTTON|0|61500|Normal", "OVERRIDE_BUTTON|1|61501|Pressed",
    "SNVT_LEV_DISC|0|61433|Fan Off", "SNVT_LEV_DISC|1|61434|Speed1", "SNVT_LEV_DISC|2|61435|Speed2",
    "SNVT_LEV_DISC|3|61436|Speed3", "SNVT_LEV_DISC|4|61437|Auto", "SNVT_LEV_DISC|-1|61438|Nul",
    "FCU_STATUS|0|61383|Relay Off", "FCU_STATUS|4|61382|Relay On", "FCU_STATUS|-1|61385|No Relay",
    "RELAY_TYPE|1|61383|Relay Off", "RELAY_TYPE|4|61382|Relay On", "RELAY_TYPE|-1|61385|No Relay",
    "FAN_SPEED|1|61407|Fan Off", "FAN_SPEED|2|61408|Fan Speed One", "FAN_SPEED|3|61409|Fan Speed Two",
    "FAN_SPEED|5|61410|Fan Speed Three", "FAN_SPEED|-2|61411|Fan Auto", "FAN_SPEED|-1|61412|Fan Nul",
    "SNVT_OCCUPANCY|-1|61439|Occ Nul", "SNVT_OCCUPANCY|0|61440|Occupied", "SNVT_OCCUPANCY|1|61441|Unoccupied",
    "SNVT_OCCUPANCY|2|61442|Bypass", "SNVT_OCCUPANCY|3|61443|Standby",
    "CTL_MODE|0|61444|Ctl Cool", "CTL_MODE|1|61445|Ctl Heat", "CTL_MODE|2|61446|Ctl Pressurize",
    "CTL_MODE|3|61447|Ctl Depressurize", "CTL_MODE|4|61448|Ctl Mode Manual", "CTL_MODE|5|61449|Ctl Mode Factory Set",
    "CTL_MODE|6|61450|Ctl Floating Out Sync", "CTL_MODE|7|61451|Ctl Fan Switch Off",
    "CTL_MODE|8|61452|Ctl Start Up Wait", "CTL_MODE|-1|61453|Ctl Disabled",
    "SNVT_HVAC_MODE|-1|61454|Hvac Nul", "SNVT_HVAC_MODE|0|61455|Hvac Auto", "SNVT_HVAC_MODE|1|61456|Hvac Heat",
    "SNVT_HVAC_MODE|2|61457|Hvac Morning Warm Up", "SNVT_HVAC_MODE|3|61458|Hvac Cool",
    "SNVT_HVAC_MODE|4|61459|Hvac Night Purge", "SNVT_HVAC_MODE|5|61460|Hvac PreCool", "SNVT_HVAC_MODE|6|61461|Hvac Off",
    "SNVT_HVAC_MODE|7|61462|Hvac Test", "SNVT_HVAC_MODE|8|61463|Hvac Emergency Heat",
    "SNVT_HVAC_MODE|9|61464|Havc Fan Only",
    "DI_INPUT|2|61401|Airflow", "OUTPUT_MODE|-1|61416|Not Used", "FAN_TYPE|3|61507|Three Speed",
    "DISPLAY_TYPE|2|61469|LCD Display", "OVERRIDE_TYPE|2|61367|Bypass", "REHEAT_TYPE|-1|61418|Rel Not Used",
    "OUTPUT_TYPE|6|61345|Floating Mid",
};
// What the CHC and the HYD share.
const char* const kChcHydConfig[] = {
    "VALVE_COUNT|1|61347|Two Pipe", "VALVE_COUNT|2|61346|Four Pipe",
    "OUTPUT_MODE|0|61422|Cool Mode", "OUTPUT_MODE|1|61423|Heat Mode", "OUTPUT_MODE|2|61420|Changeover Mode",
    "OUTPUT_MODE|-1|61421|Not Used",
    "OUTPUT_TYPE|0|61324|Floating", "OUTPUT_TYPE|1|61325|One Stage", "OUTPUT_TYPE|2|61326|Two Stage",
    "OUTPUT_TYPE|3|61327|Three Stage", "OUTPUT_TYPE|4|61328|PWM", "OUTPUT_TYPE|5|61329|Thermal",
    "OUTPUT_TYPE|6|61345|Floating Mid",
    "SET_PNT_KNOB|0|61339|Relative", "SET_PNT_KNOB|2|61340|Absolute Middle", "SET_PNT_KNOB|1|61341|No Knob",
    "TEMP_SENSOR_TYPE|0|61342|No", "TEMP_SENSOR_TYPE|1|61406|NTC Linearized", "TEMP_SENSOR_TYPE|2|61343|Yes",
    "DISPLAY_TYPE|0|61467|LED Override", "DISPLAY_TYPE|1|61468|LED Occupancy", "DISPLAY_TYPE|2|61469|LCD Display",
    "OVERRIDE_TYPE|0|61365|No Button", "OVERRIDE_TYPE|1|61366|Bypass Unoccupied", "OVERRIDE_TYPE|2|61367|Bypass",
    "VALVE_DIRECTION|0|61370|Direct", "VALVE_DIRECTION|1|61371|Reverse",
    "OVERRIDE_PRIORITY|0|61372|Last Wins", "OVERRIDE_PRIORITY|1|61373|Network Wins",
};
// Added to the shared rows for the CHC alone. DI_INPUT and AI2_INPUT number the same texts
// differently: "Cold Water" is 12 in the first and 0 in the second, "Window Closed" 0 and 1. "Not
// Used" also has a string id of its own in each of the three input lists, so a row can't be copied
// from one list to another by its text.
const char* const kChcConfig[] = {
    "SAFETY_TYPE|1|61492|Condensation Protection", "SAFETY_TYPE|0|61493|No Condensation Protection",
    "DI_INPUT|0|61352|Window Closed", "DI_INPUT|1|61400|Occupied Sensor", "DI_INPUT|3|61402|Changeover Cool",
    "DI_INPUT|4|61405|Window Open", "DI_INPUT|5|61353|Unoccupied Sensor", "DI_INPUT|7|61355|Changeover Heat",
    "DI_INPUT|8|61498|Condensation", "DI_INPUT|9|61499|No Condensation", "DI_INPUT|10|61404|Movement",
    "DI_INPUT|11|61403|No Movement", "DI_INPUT|12|61496|Cold Water", "DI_INPUT|-1|61356|Not Used",
    "AI2_INPUT|0|61496|Cold Water", "AI2_INPUT|1|61352|Window Closed", "AI2_INPUT|2|61400|Occupied Sensor",
    "AI2_INPUT|4|61402|Changeover Cool", "AI2_INPUT|5|61405|Window Open", "AI2_INPUT|6|61353|Unoccupied Sensor",
    "AI2_INPUT|8|61355|Changeover Heat", "AI2_INPUT|9|61498|Condensation", "AI2_INPUT|10|61499|No Condensation",
    "AI2_INPUT|11|61404|Movement", "AI2_INPUT|12|61403|No Movement", "AI2_INPUT|-1|61494|Not Used",
    "AI3_INPUT|0|61497|Humidity", "AI3_INPUT|-1|61495|Not Used",
};
// DI_INPUT stands here and not in the shared rows because the two modules disagree on it: 8 is
// "Movement" for the HYD but "Condensation" for the CHC, where "Movement" is 10. In MODEL_TYPE the
// lower string id belongs to the higher value, so ids can't be worked out from values.
const char* const kHydConfig[] = {
    "MODEL_TYPE|1|61319|P2640A", "MODEL_TYPE|0|61320|P2640B",
    "DI_INPUT|0|61352|Window Closed", "DI_INPUT|1|61400|Occupied Sensor", "DI_INPUT|3|61402|Changeover Cool",
    "DI_INPUT|4|61405|Window Open", "DI_INPUT|5|61353|Unoccupied Sensor", "DI_INPUT|7|61355|Changeover Heat",
    "DI_INPUT|8|61404|Movement", "DI_INPUT|9|61403|No Movement", "DI_INPUT|-1|61356|Not Used",
};
// The CHC's and the HYD's diagnosis lists (the CHC adds CONDENSATION_STATE and its inputs).
const char* const kChcHydDiagnosis[] = {
    "OVERRIDE_BUTTON|0|61490|Normal", "OVERRIDE_BUTTON|1|61491|Pressed",
    "SNVT_LEV_DISC|0|61433|Off", "SNVT_LEV_DISC|1|61434|Low", "SNVT_LEV_DISC|2|61435|Med",
    "SNVT_LEV_DISC|3|61436|High", "SNVT_LEV_DISC|4|61437|On", "SNVT_LEV_DISC|-1|61438|Nul",
    "CTL_MODE|4|61448|Ctl Manual Mode", "CTL_MODE|5|61449|Ctl Mode Factory Test", "CTL_MODE|-1|61453|Ctl Disabled",
    "SNVT_OCCUPANCY|3|61443|Standby", "SNVT_HVAC_MODE|9|61464|Havc Fan Only", "OUTPUT_TYPE|6|61345|Floating Mid",
    "OVERRIDE_TYPE|1|61366|Bypass Unoccupied",
};
// Checked on top of the shared diagnosis rows. CONDENSATION_STATE uses 0 for "Condensation" and 1
// for "No Condensation", the same strings that DI_INPUT numbers 8 and 9.
const char* const kChcDiagnosis[] = {
    "CONDENSATION_STATE|1|61499|No Condensation", "CONDENSATION_STATE|0|61498|Condensation",
    "AI2_INPUT|-1|61494|Not Used", "AI3_INPUT|0|61497|Humidity", "DI_INPUT|12|61496|Cold Water",
};

// One table to build and the pairs it must hold: the module, which of its two sets to define, and
// the rows. The rows point at string literals, so a Case can be copied freely and its pointers
// stay valid.
struct Case {
    Model model;
    bool diagnosis;
    std::vector<const char*> rows;
};

// Takes the array by reference so that N is deduced from it: a row added to a table above is
// picked up without a count to maintain. A plain pointer would not compile here.
template <size_t N> void Append(std::vector<const char*>& rows, const char* const (&more)[N])
{
    rows.insert(rows.end(), more, more + N);
}

// Joins the row tables into one case for each module and set, six in all. A new row table has no
// effect until it is appended to a case here.
std::vector<Case> Cases()
{
    std::vector<Case> cases;
    Case fcu{Model::Fcu, false, {}}, fcuDiag{Model::Fcu, true, {}};
    Append(fcu.rows, kFcuConfig);
    Append(fcuDiag.rows, kFcuDiagnosis);
    Case chc{Model::Chc, false, {}}, hyd{Model::Hyd, false, {}}, chcDiag{Model::Chc, true, {}},
        hydDiag{Model::Hyd, true, {}};
    // Shared rows first, then the module's own. The order decides only the order of the checks,
    // since each row is looked up by itself.
    Append(chc.rows, kChcHydConfig);
    Append(chc.rows, kChcConfig);
    Append(hyd.rows, kChcHydConfig);
    Append(hyd.rows, kHydConfig);
    Append(chcDiag.rows, kChcHydDiagnosis);
    Append(chcDiag.rows, kChcDiagnosis);
    // The HYD's diagnosis set is checked by the shared rows alone; the CHC's extra rows name lists
    // and inputs that belong to the CHC.
    Append(hydDiag.rows, kChcHydDiagnosis);
    return {fcu, fcuDiag, chc, hyd, chcDiag, hydDiag};
}

// Puts exactly one of the module's two sets into the table. Lists such as DI_INPUT and OUTPUT_TYPE
// are expected in both sets, so a table filled with both could no longer show which set a pair
// came from.
void Define(const Case& c, pluginkit::CEnumStringTable& table)
{
    const fancoil::Variant& v = fancoil::VariantOf(c.model);
    if (c.diagnosis)
        fancoil::DefineDiagnosisEnumLists(v, table);
    else
        fancoil::DefineConfigEnumLists(v, table);
}

TEST(EnumTablesTest, EveryPairIsFoundBothWaysWithItsModulesString)
{
    // The vector returned by Cases() lives until the loop ends, so the reference to its element
    // stays valid in the body.
    for (const Case& c : Cases()) {
        const fancoil::Variant& v = fancoil::VariantOf(c.model);
        // A new table for each case keeps the modules' lists apart; they use the same list names
        // with different texts and numbers. The -1 given here is also what the tests below expect
        // from a text that isn't found.
        pluginkit::CEnumStringTable table(-1, fancoil::TextLoader(v));
        Define(c, table);
        for (const char* row : c.rows) {
            // The split gives list, value, string id and text, in this order. It doesn't trim, so
            // the two blanks in the FCU's "Last  Wins" survive, and a text must not contain the
            // '|' sign itself.
            const QStringList part = QString::fromUtf8(row).split(QLatin1Char('|'));
            // The rows run in one loop, so without this trace a failure would not tell which
            // module, set and row it came from.
            SCOPED_TRACE(std::string(v.module) + (c.diagnosis ? " diagnosis " : " configuration ") + row);
            const int value = part[1].toInt();
            // Asks the module's strings directly, without the enumeration table. If this line
            // fails, the string of the id is wrong; if only the next two fail, the list is.
            EXPECT_EQ(v.Strings().TextOfId(part[2].toInt()), part[3]);
            EXPECT_EQ(table.GetTextFromValue(value, part[0]), part[3]);
            // The way back needs the text to be unique within its list. For a pair whose value is
            // -1 the lookup above is the one that proves the pair exists, because an unknown text
            // gives -1 as well.
            EXPECT_EQ(table.GetValueFromText(part[3], part[0]), value);
        }
    }
}

// Fixes what callers get when nothing matches: an empty text one way, -1 the other. As -1 is also
// a real value in several lists, a caller can't tell "Not Used" from no match by the number alone.
TEST(EnumTablesTest, LookupsOutsideTheLists)
{
    pluginkit::CEnumStringTable fcu(-1, fancoil::TextLoader(fancoil::VariantOf(Model::Fcu)));
    fancoil::DefineConfigEnumLists(fancoil::VariantOf(Model::Fcu), fcu);
    EXPECT_EQ(fcu.GetValueFromText("Four Pipe", ""), 2) << "an empty list name asks every list";
    EXPECT_EQ(fcu.GetValueFromText("Not Used", ""), -1) << "the lists' -1 is no answer";
    // An unknown name is not treated like an empty one: "Four Pipe" was found two lines above
    // without a list, but a wrong name must not fall back to searching them all.
    EXPECT_EQ(fcu.GetValueFromText("Four Pipe", "NO_SUCH_LIST"), -1);
    EXPECT_EQ(fcu.GetTextFromValue(2, "NO_SUCH_LIST"), "");
    EXPECT_EQ(fcu.GetTextFromValue(3, "SNVT_LEV_DISC"), "") << "a diagnosis list is not in the sheet's set";
    EXPECT_EQ(fcu.GetValueFromText("Last Wins", "OVERRIDE_PRIORITY"), -1) << "two blanks in the FCU's text";
    // A signed byte stored as 0xFF reads as -1 and must find the pair of that value. Taken as
    // unsigned it would be 255, which OUTPUT_MODE doesn't have.
    EXPECT_EQ(fcu.GetTextFromValue(std::int8_t(0xFF), "OUTPUT_MODE"), "Not Used");
    EXPECT_EQ(fcu.GetTextFromValue(7, "OUTPUT_MODE"), "");

    // A second table, filled with the diagnosis set only, so that the configuration lists defined
    // above can't answer for it.
    pluginkit::CEnumStringTable diagnosis(-1, fancoil::TextLoader(fancoil::VariantOf(Model::Fcu)));
    fancoil::DefineDiagnosisEnumLists(fancoil::VariantOf(Model::Fcu), diagnosis);
    // 4 falls in the gap between "Fan Speed Two" (3) and "Fan Speed Three" (5). A gap gives an
    // empty text, not the nearest entry, while -2 on the next line is an ordinary value.
    EXPECT_EQ(diagnosis.GetTextFromValue(4, "FAN_SPEED"), "");
    EXPECT_EQ(diagnosis.GetTextFromValue(-2, "FAN_SPEED"), "Fan Auto");
    EXPECT_EQ(diagnosis.GetTextFromValue(1, "MODEL_TYPE"), "");
}

} // namespace
