#pragma once
// The controller's own points as the local point lists offer them: the text of a point code, the
// entries of each list type, a chosen text read back as a code and as a unit, whether a stored point
// may still be offered, and the in-use flags and the alarm silencer a choice moves. All of it reads
// the sheet's shared tables (the context's names, point tables and local-input flags), never the
// project.
//
//     const QString text = vn36a::LocalPointText(context, 0x0509);       // "AHU_LOOP_FAN"
//     const QStringList entries = vn36a::LocalPointList(context, vn36a::list::AnalogSources, owner);
//     const std::uint16_t code = vn36a::LocalPointCode(context, vn36a::list::AnalogSources, entries[2]);
#include "PointTexts.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

namespace vn36a {

class CHmrContext;

// The loop or function whose page uses a list, which leaves its own outputs out of it.
struct LocalPointOwner {
    enum Kind { None = -1, ControlLoop = 1, StartStopLoop = 2, LogicFunction = 3, DemandLimit = 200 };
    int index = 255;
    int kind = None;
    // The list picks a control loop's main sensor: a loop of type 1 or 2 leaves slow inputs out.
    bool mainSensor = false;
};

// The text of a code: "UNCONFIGURED" for 0 and for a loop output its loop's type has no suffix for;
// empty for a kind that is not one of the controller's own points (the remote ones) or a number
// beyond its table.
QString LocalPointText(const CHmrContext& context, std::uint16_t code);
// "UNCONFIGURED", then each entry of the list type once (letter case aside), in the list's order.
QStringList LocalPointList(const CHmrContext& context, int listType, const LocalPointOwner& owner);
// The code a text names among the list type's kinds, in their order (whole texts, letter case
// counts); 0 for "UNCONFIGURED", an empty text or a text that names nothing.
std::uint16_t LocalPointCode(const CHmrContext& context, int listType, const QString& text);
// The units catalogue's code of the point's native unit; 95 where the list type gives it none.
int LocalPointUnit(const CHmrContext& context, int listType, const QString& text);
// Whether a point missing from the list may still be shown as chosen: an input or output that is
// still configured, a loop or function output of the list's sort. An unconfigured output also loses
// its in-use flag.
bool IsLocalPointAvailable(CHmrContext& context, int listType, const QString& text);
// The in-use flags the list type keeps move from the point of one text to the point of the other.
void MoveInUseFlags(CHmrContext& context, int listType, const QString& from, const QString& to);

inline const QString kOccupancySilencerQuestion =
    QStringLiteral("The selected input is configured as an occupancy sensor.\nDo you want to set it as Alarm Annunciator?");
// The digital input named by the text (letter case aside) becomes the alarm silencer, the one before
// it losing the role. An occupancy sensor is asked about first: No gives the role back to the input
// that had it and answers false.
bool MoveAlarmSilencer(CHmrContext& context, const QString& text, const std::function<bool(const QString&)>& askYesNo);

// The digital input types.
inline constexpr short kAlarmSilencer = 1;
inline constexpr short kOccupancySensor = 2;

} // namespace vn36a
