/*
 * Writes two times into three heartbeat images, converting seconds to tenths: 60 is stored as 600.
 */
#include "Heartbeats.h"

#include <cstdint>

namespace m5100 {

bool SetHeartbeats(pluginkit::CImageSet& images, int refreshSeconds, int failureDetectSeconds)
{
    const struct {
        const char* name;
        int seconds;
    } beats[] = {
        {"nciNodeSendT", refreshSeconds}, {"nciSndHrtBt", refreshSeconds}, {"nciRcvHrtBt", failureDetectSeconds}};
    bool set = true;
    // SetWord stands before the &&, so one failure does not skip the later fields.
    for (const auto& beat : beats)
        set = images.Image(beat.name).SetWord(QLatin1String(beat.name), std::uint16_t(beat.seconds * 10)) && set;
    return set;
}

} // namespace m5100
