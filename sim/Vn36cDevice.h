#pragma once
// The simulated VN36C plant controller: its node object's request input ("nviRequest": the object
// number, high byte first, and the request code) sets the mode its loops report, control loop n's
// (object n + 1) in bits 0-1 of byte 14 of "nvoFTStatus_<n>", start/stop loop n's (object n + 11) in
// bits 0-1 of byte 2 of "nvoStStpStatus_<n>", logic loop n's (object n + 19) in byte 0 of
// "nvoLLStatus_<n>": code 0 automatic (object 0: every loop), 1 disabled, 13 manual (mode 2). A
// start/stop loop in manual mode shows its manual command as its output's state. A control loop of
// type 1 or 2 with a main sensor reports, when its status is read, the set point of its effective
// occupancy ("nciFlexSetPt_<n>") and its sensor's reading (an analog input's or a set point's, in its
// native unit) as its effective set point and control sensor. Everything else (readings, offsets,
// manual values, the run-time file) is the plain device's.
//
//     auto& plant = static_cast<lonsim::Vn36cDevice&>(*simulator.device("PLANT"));
//     plant.setLoopMode(1, 2);          // control loop 0 reads as manual
//     plant.heldObjects.insert(11);     // start/stop loop 0 keeps its mode whatever is requested
#include "Device.h"

#include <optional>
#include <set>

namespace lonsim {

class Vn36cDevice : public Device {
public:
    Vn36cDevice();

    // Objects (1 to 50) whose mode no request changes: a loop under a local override.
    std::set<int> heldObjects;

    // The mode (0 automatic, 1 disabled, 2 manual) the loop of that object reports; false (nothing)
    // when the object is no loop.
    bool setLoopMode(int object, int mode);
    std::optional<int> loopMode(int object);

protected:
    void onNvUpdate(lonproto::NvEntry& nv, const lonproto::Packet& in) override;
    void onNvRead(lonproto::NvEntry& nv) override;

private:
    void onRequest(const lonproto::Bytes& value);
    // Control loop n's effective set point and control sensor as its configuration and inputs give
    // them; nothing changes for a loop without type or main sensor.
    void updateLoopStatus(lonproto::NvEntry& status, int loop);
    // The value of an analog point of the controller's table: its analog inputs' readings and its
    // set points; nothing for another.
    std::optional<float> analogPoint(int index);
    // Where a field of a file variable lies in the device's file, that many bytes of it; null where
    // it is not.
    const std::uint8_t* filePlace(const std::string& fv, const std::string& field, std::size_t bytes);
};

} // namespace lonsim
