#include "Heartbeats.h"

#include "CConfigImage.h"

#include <cstdint>

namespace m5100 {

void WriteHeartbeats(const ControllerData& controller, int refreshSeconds, int failureDetectSeconds)
{
    const struct {
        const char* name;
        int seconds;
    } beats[] = {
        {"nciNodeSendT", refreshSeconds}, {"nciSndHrtBt", refreshSeconds}, {"nciRcvHrtBt", failureDetectSeconds}};
    for (const auto& beat : beats) {
        pluginkit::CConfigImage image = pluginkit::CConfigImage::FV(controller, QLatin1String(beat.name));
        if (image.SetWord(QLatin1String(beat.name), std::uint16_t(beat.seconds * 10)))
            image.Store();
    }
}

} // namespace m5100
