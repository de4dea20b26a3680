#pragma once
// The simulated VAV II box controller: a device whose box data follows the manual override it is
// sent and the platform clock. ManualState 5 puts it under manual position control (mode 9) and
// closes its damper over damperCloseMilliseconds; 2 holds "BoxFlow" at "ManualFlow" (mode 10); 0
// gives the box back to automatic control (automaticMode, the flow and damper it had). For a while
// after startUp it reports mode 14. A write that ends on the last byte of its three-point field
// calibration re-zeroes the flow sensor: "ZeroFlowCorrection" takes zeroCorrection in its top four
// bits, another value at every re-zero with unstableZero. Field layouts come from its catalogue.
//
//     auto& vav = static_cast<lonsim::Vav2Device&>(*simulator.device("VAV"));
//     vav.setWord("nvoData", "BoxFlow", 120);
//     vav.damperCloseMilliseconds = 0;
#include "Catalogue.h"
#include "Device.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace lonsim {

class Vav2Device : public Device {
public:
    Vav2Device();

    // Reports mode 14 from now for that long.
    void startUp(int milliseconds);
    std::uint8_t automaticMode = 2;        // "in Cool"
    int damperCloseMilliseconds = 10000;
    int zeroCorrection = 5;
    bool unstableZero = false;

    // Fields of its NVs and memory-file variables by name: whole bytes, 16-bit words (big-endian) and
    // bit fields; false or nothing when the NV or the field is not there.
    bool setByte(const std::string& nv, const std::string& field, int value);
    bool setWord(const std::string& nv, const std::string& field, int value);
    std::optional<int> byteOf(const std::string& nv, const std::string& field);
    std::optional<int> wordOf(const std::string& nv, const std::string& field);
    // The same in a memory-file variable (file and place from the catalogue).
    bool setFileWord(const std::string& fv, const std::string& field, int value);
    std::optional<int> fileWordOf(const std::string& fv, const std::string& field);

    // The override's state and the mode the box reports now.
    int manualState() const { return m_manualState; }
    int mode();
    int reZeroes() const { return m_reZeroes; }

protected:
    bool readingsRun() const override { return live && m_manualState == 0; }
    std::optional<lonproto::Bytes> handleManagement(const lonproto::Packet& in) override;
    void onNvUpdate(lonproto::NvEntry& nv, const lonproto::Packet& in) override;

private:
    // The box data as of now on the platform clock.
    void update();
    void onManualOverride(const lonproto::NvEntry& nv);
    void afterMemoryWrite(int address, int count);
    // Where a field of an NV's value lies, cached.
    std::optional<CatalogueField> layout(const std::string& nv, const std::string& field);
    // The bytes of an NV or memory-file variable and the field's place in them.
    std::uint8_t* place(const std::string& nv, const std::string& field, int bytes);
    std::uint8_t* filePlace(const std::string& fv, const std::string& field, int bytes);

    std::map<std::string, std::optional<CatalogueField>> m_layouts;
    std::map<std::string, std::optional<CatalogueFileVariable>> m_fileVariables;
    std::uint64_t m_startUpUntil = 0;
    int m_manualState = 0;
    std::uint64_t m_overrideAt = 0;
    int m_damperAtOverride = 0;
    std::optional<int> m_automaticFlow, m_automaticDamper;
    int m_reZeroes = 0;
};

// A new device of the type: the model of its type where the simulator has one, else a plain device.
std::unique_ptr<Device> makeDevice(int type);

} // namespace lonsim
