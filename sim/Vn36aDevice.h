#pragma once
// The simulated VN36A building manager: each loop's status reports the mode its manual-mode input was
// last given ("nviManualMode_<k>": control loop k's for k = 0 to 5, start/stop loop k - 6's after),
// in the status fields the catalogue places. Everything else is the plain device's.
#include "Device.h"

namespace lonsim {

class Vn36aDevice : public Device {
public:
    Vn36aDevice();

protected:
    void onNvUpdate(lonproto::NvEntry& nv, const lonproto::Packet& in) override;

private:
    // The bits of a bit field of one of its NVs; false when the NV or field is not there.
    bool setBits(const std::string& nv, const std::string& field, int value);
};

} // namespace lonsim
