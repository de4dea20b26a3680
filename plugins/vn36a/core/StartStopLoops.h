#pragma once
// The building manager's eight start/stop loops: times and flags ("Start_Stop_Runtime"), the
// schedule ("SSLoop_<j>" of "Schedule_Assignment_Table": 0 none, else schedule index + 15), the DLC
// load ("SSLoop_<j>" of "Load_Assignment_File") and the bypass, disable and output points
// ("Start_Stop_Config<n>"), each own or another controller's. Both assignment tables also get the
// loop's own address entry j + 7. The page edits the model; the images change only when it stores.
#include "RemoteSlots.h"
#include "VN36A.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace pluginkit {
class CImageSet;
}

namespace vn36a {
class CHmrContext;
}

namespace vn36a::ssloop {

inline constexpr int kLoops = models::vn36a::kStartStopLoops;
inline constexpr int kNoSchedule = 8;
inline constexpr int kMaxBypassTime = 1080;
inline constexpr int kMaxOnOffTime = 254;

struct StartStopLoop {
    std::uint16_t bypassTime = 0;  // minutes, 0-1080
    std::uint8_t minOnTime = 0;    // minutes, 0-254
    std::uint8_t minOffTime = 0;
    short overridePriority = 0;    // 0 "Network_Wins", 1 "Last_One_Wins"
    short notDisable = 0;          // the disable input inverted
    int schedule = kNoSchedule;    // 0-7, 8 none
    std::uint8_t load = 0;         // DLC load 1-34, 0 none
    RemoteSlot bypass, disable, output;
    bool detailsLoaded = false;
};
using StartStopLoops = std::array<StartStopLoop, kLoops>;

// The remote-point uses of loop n (1-8).
RemoteUse BypassUse(int n);
RemoteUse DisableUse(int n);
RemoteUse OutputUse(int n);

// A stored schedule value: 0 none, 15-22 schedules 1-8; any other reads as none.
int ScheduleOfValue(std::uint16_t value);
std::uint16_t ValueOfSchedule(int schedule);

// The loops from the images; the output codes from the shared start/stop output table.
void ReadStartStopLoops(CHmrContext& context, pluginkit::CImageSet& images, StartStopLoops& loops);
// The loops into the images, the output codes also into the shared table.
void WriteStartStopLoops(CHmrContext& context, pluginkit::CImageSet& images, const StartStopLoops& loops);
// The remote points of the first showing of each loop looked up; the others as they were.
void LoadRemotePoints(StartStopLoop& loop, int n);

inline const QString kRemotePointsNotWritten =
    QStringLiteral("Some remote point selections made in StartStop Loops configuration not written to database");
// Remote points released and assigned as they changed; the texts of those refused.
QStringList StoreRemotePoints(CHmrContext& context, StartStopLoops& loops);

} // namespace vn36a::ssloop
