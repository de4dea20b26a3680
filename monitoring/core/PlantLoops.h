#pragma once
// The VN36C's loop status as its loop monitor pages show it: the points of start/stop loop n (1-8)
// and logic loop i (0-31), and the texts of their status fields. A state reads as its name where the catalogue names it, else as
// its number; an on/off field as "On"/"Off".
#include "LoopStatus.h"

namespace pluginkit {
class CConfigImage;
}

namespace monitoring {

// "nvoStStpStatus_<n - 1>", "nviManOcc_<n + 9>" with field "nviManOcc<n + 10>".
LoopPoints PlantStartStopPoints(int loop);
std::array<QString, kStartStopRows> PlantStartStopTexts(const pluginkit::CConfigImage& status, int loop);

// Logic loop i's "nvoLLStatus_<i>"; its fields end in i.
QString PlantLogicStatusNV(int loop);
struct PlantLogicTexts {
    QString loopControl;
    QString digitalOutput;
    QString analogOutput;
};
// The analog output converted from the unit the device gives it in to the display unit.
PlantLogicTexts PlantLogicStatusTexts(const pluginkit::CConfigImage& status, int loop, int sourceUnit, int displayUnit);

// The state name of a bit field or byte enumeration; its number where the catalogue names none.
QString StateName(const pluginkit::CConfigImage& image, const QString& field);
// "On" for a set bit field or a non-zero byte, else "Off".
QString OnOffText(const pluginkit::CConfigImage& image, const QString& field);

} // namespace monitoring
