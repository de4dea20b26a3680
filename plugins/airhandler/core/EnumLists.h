#pragma once
// The plug-in's 22 enumeration lists on its one table, and the twin names of the outputs: each
// analog-output name ("Free1AO", "HeatAORev", ...) has a digital-output twin of the same value
// ("Free1", "HeatPwmRev", ...). A builder run again changes no lookup.
#include "CEnumStringTable.h"

#include <QString>

namespace airhandler {

void BuildEnumLists(pluginkit::CEnumStringTable& table);
// "ON_OFF", "D_OUTPUT_SEL" and "HT_PUMP", as BuildEnumLists registers them.
void BuildOutputEnumLists(pluginkit::CEnumStringTable& table);
// "R_INPUT_SEL", "V_INPUT_SEL" and "SPACE_SENSOR", as BuildEnumLists registers them.
void BuildInputEnumLists(pluginkit::CEnumStringTable& table);

bool IsAnalogOutputName(const QString& text);
// The twin of the other kind; any other text comes back unchanged.
QString ToAnalogOutputName(const QString& text);
QString ToDigitalOutputName(const QString& text);

} // namespace airhandler
