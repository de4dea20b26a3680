#pragma once
// The thermostat's enumeration lists: each pairs the texts the pages, the report and the corrections
// show with the values the configuration fields hold, and the two conversions between the degrees
// Fahrenheit the device keeps and the degrees Celsius metric projects show.
#include "CEnumStringTable.h"

#include <QString>

namespace k2410 {

// The names of the lists (the texts of their string ids).
namespace lists {
QString SubType();        // "u_subtype_t"
QString Stages();         // "HeatCool Stages"
QString Month();          // "u_month_t"
QString AuxOpMode();      // "AuxOpMode"
QString HumSensor();      // "HumSensorSrc"
QString DischSensor();    // "DischSensorSrc"
QString OdSensor();       // "OdSensorSrc"
QString Ttype();          // "Ttype"
QString FanOperation();   // "Fan Operation"
QString SystemSwitch();   // "System Switch"
QString Hvac();           // "hvac_t"
} // namespace lists

// A table of the plug-in's texts: the value -1 for a text no list holds.
void InitEnumTable(pluginkit::CEnumStringTable& table);
// The 26 lists of the pages, the report and the corrections; called again, the same pairs go in
// front once more and every lookup answers as before.
void BuildEnumLists(pluginkit::CEnumStringTable& table);
// The two lists of the diagnostic screen, after BuildEnumLists.
void BuildTestScreenLists(pluginkit::CEnumStringTable& table);

// In place: to Celsius (value - 32) x 5/9, a difference x 5/9; to Fahrenheit value x 1.8 + 32, a
// difference x 1.8; in single precision. The whole-number form rounds halves away from zero.
void ConvertTemperature(int* value, bool toCelsius, bool difference);
void ConvertTemperatureFloat(float* value, bool toCelsius, bool difference);

} // namespace k2410
