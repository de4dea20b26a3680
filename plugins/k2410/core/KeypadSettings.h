#pragma once
// The KeyPd/Display page's values without its window: keypad lockout, display units and clock format
// ("nciConfig"), the fan switch ("nviFanAuto") and the System Switch (the sheet's index); -1 until read.
#include "CReportWriter.h"

namespace pluginkit {
class CConfigImage;
class CImageSet;
}

namespace k2410 {

class CK2410Context;

struct KeypadSettings {
    int lockout = -1;
    int units = -1;
    int clock = -1;
    int systemSwitch = -1;
    int fan = -1; // 0 ON, 1 AUTO

    // From the project; what cannot be read stays -1.
    static KeypadSettings Load(const CK2410Context& context);
    // The three "nciConfig" fields into an image (the sheet's working image or the one being stored).
    void ApplyToConfigImage(pluginkit::CConfigImage& config) const;
    // "nciConfig" then "nviFanAuto" into the images of the store that runs; false when it was refused.
    bool Store(pluginkit::CImageSet& images) const;
};

void WriteKeypadSummary(CK2410Context& context, platform::CReportWriter& writer);

} // namespace k2410
