#pragma once
// The FCU's Fan page without its window: the fan mode, its minimum on and off times and the run-up
// and overrun times of an interlocked fan, enabled by the fan type, the interlocks and reheat.
#include "EnumChoice.h"
#include "PageCore.h"

namespace fancoil {

struct FanEnabled {
    bool general = false;   // list 1003, edits 1310 and 1311
    bool interlock = false; // edits 1312 and 1313
    bool operator==(const FanEnabled&) const = default;
};

class FanPage : public PageCore {
public:
    explicit FanPage(FamilyContext& context);

    EnumChoice fanMode;
    int minOff = 0, minOn = 0, runUp = 0, overrun = 0;
    FanEnabled enabled;

    QStringList ModeEntries() const { return Texts({S::ContinuousMode, S::AutoMode}); }

    void Load(pluginkit::CImageSet& images);
    void Store(pluginkit::CImageSet& images);
    void EnableControls();
    Refusal Validate() const;

    bool Document(platform::CReportWriter* writer, pluginkit::CImageSet& images) override;

private:
    struct Time {
        int FanPage::*member;
        const char* field;
    };
    static const Time kTimes[4];
    KeptFields m_kept;
};

} // namespace fancoil
