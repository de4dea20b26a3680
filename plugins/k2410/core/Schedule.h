#pragma once
// The Scheduling page's work without its window: the weekly schedule between "nciDaySchedule" and
// the schedule control's text, the controllers and VN36C objects that follow the thermostat's
// schedule (bound to its "nvoOccSchedule"), those that could, the bindings made and removed when the
// page is stored, and the page's report section. A follower is named by its controller's name, or
// by "<controller>:<object>" for one object of a VN36C.
#include "CReportWriter.h"
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

namespace pluginkit {
class CImageSet;
}

namespace k2410 {

class CK2410Context;

// The control's header in front of the stored schedule, and the length of the control's text.
inline constexpr const char* kScheduleHeader = "0001010004";
inline constexpr int kScheduleHeaderLength = 10;
inline constexpr int kScheduleTextLength = 138;
// What the follower bindings carry, so that they are found again.
inline constexpr int kScheduleGroup = 16;
inline constexpr int kScheduleBindingTag = -303;

// The control's text for the stored image (none: no text), and the image of a control's text.
QString ScheduleControlText(const QString& storedImage);
QString ScheduleImageOf(const QString& controlText);
// "nciDaySchedule" as the project holds it; empty when it holds none.
QString ReadDaySchedule(const ControllerData& thermostat);
// Into the images of the store that runs (a thermostat without one is given the catalogue's); false
// when the store was refused.
bool StoreDaySchedule(pluginkit::CImageSet& images, const ControllerData& thermostat, const QString& image);

// The followers as the bindings of "nvoOccSchedule" name them, in the order they were made.
QStringList ReadScheduleFollowers(const ControllerData& thermostat);
// The network's VN31 controllers no schedule drives yet and its objects that follow none, never
// the thermostat itself.
QStringList ReadScheduleCandidates(const ControllerData& thermostat);
// Whether the followers differ from a snapshot (order aside).
bool FollowersChanged(const QStringList& snapshot, const QStringList& followers);

// Storing the page, inside its store: the bindings of the followers no longer chosen are removed,
// then those of the newly chosen are made; a controller's mark and an object's count change only with
// its binding (a mark or count the engine refuses refuses the store).
struct FollowerChanges {
    QStringList notRemoved; // bindings that could not be removed
    QStringList notAdded;   // bindings that could not be made
    bool refused = false;   // the store cannot be kept: the rest was not tried
    bool Failed() const { return !notRemoved.isEmpty() || !notAdded.isEmpty(); }
    // One message for every failure.
    QString Message() const;
};
FollowerChanges ApplyScheduleFollowers(const CK2410Context& context, const QStringList& snapshot,
                                       const QStringList& followers);

// An event as the report shows it: "08:30am", "12:30pm", "12:00am", then " OC", " UO" or " SB";
// an event without a state is blank.
QString ScheduleEventText(int minutes, int state);
void WriteScheduleSummary(CK2410Context& context, platform::CReportWriter& writer);

} // namespace k2410
