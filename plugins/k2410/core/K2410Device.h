#pragma once
// The thermostat on the wire for the calibration and diagnostic screens: its configuration file read
// and written by file transfer (three attempts, the device's in-use NV released afterwards), the
// in-use NV itself, and the logon under which the diagnostic screen commands the outputs. What went
// wrong comes back as the texts to show, in order.
#include "CDeviceAccess.h"

#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

namespace k2410 {

// An NV of the device set to the bytes: its selector fetched, then the update; false, and the text
// of the step that failed, when it could not be.
bool UpdateDeviceNV(pluginkit::CDeviceAccess& device, const QString& nvName, const QByteArray& bytes,
                    QStringList& messages);

// The file variable's bytes from the device; nothing (and the texts why) when it could not be read.
std::optional<QByteArray> ReadFileVariableFromDevice(pluginkit::CDeviceAccess& device, const QString& fvName,
                                                     QStringList& messages);
// The bytes written into the device's file variable after a 50 ms wait; false (and the texts why)
// when they could not be.
bool WriteFileVariableToDevice(pluginkit::CDeviceAccess& device, const QString& fvName, const QByteArray& bytes,
                               QStringList& messages);

// The logon a tool holds on the thermostat: its token (1 to 32767) in "nviInUse", renewed while the
// tool works, 0 when nobody holds it.
class CLogonSession {
public:
    enum Result { Held = 0, OtherTool = 1, TakenOver = 2, Failed = 3 };
    // draw: the source of new tokens (the system's random generator unless given).
    explicit CLogonSession(pluginkit::CDeviceAccess& device, std::function<std::uint16_t()> draw = {});

    // Claims the logon, or renews the one held. A renewal that the device does not read back lost
    // the logon to another tool: TakenOver, and the session holds no token any more.
    Result Claim(QStringList& messages);
    // Whether another tool's token is in "nviInUse" (neither 0, nor 0xFFFF, nor this session's);
    // nothing, and the text why, when it cannot be read.
    std::optional<bool> OtherToolHolds(QStringList& messages);
    // Gives the logon up: 0 is written only while the device holds this session's token, so that
    // another tool's logon is never ended.
    void Release();
    // The logon was lost: the next claim starts afresh.
    void Forget() { m_token = 0; }
    std::uint16_t Token() const { return m_token; }

private:
    std::optional<std::uint16_t> ReadInUse(QStringList& messages);
    bool WriteInUse(std::uint16_t value, QStringList& messages);

    pluginkit::CDeviceAccess& m_device;
    std::function<std::uint16_t()> m_draw;
    int m_inUseIndex;
    std::uint16_t m_token = 0;
};

} // namespace k2410
