#pragma once
// Writes the converted image "TWireBin.bin" into the device over the open connection: the alert,
// the init with length and checksum, the image as raw packets back to back, then the wait for the
// device's completion answer. One object per attempt, run once on the user-interface thread.
#include "TWireMessage.h"

#include <cstdint>
#include <cstdio>
#include <memory>

namespace flasher {

class CTWFlasher;

class CFirmwareDownload {
public:
    static constexpr int kAlertWaitMs = 2048;
    static constexpr int kInitWaitMs = 2048;
    static constexpr int kCloseWaitMs = 20480;
    static constexpr int kChecksumBlock = 2048;
    static constexpr int kProgressBytes = 768;

    CFirmwareDownload();
    ~CFirmwareDownload();
    CFirmwareDownload(const CFirmwareDownload&) = delete;
    CFirmwareDownload& operator=(const CFirmwareDownload&) = delete;

    // 0, or the error number of the first failure.
    std::uint32_t RunFirmwareDownload();
    // (0 - sum of the image bytes) mod 65536 into the image checksum; 0, 13 or 14.
    std::uint32_t ComputeImageChecksum();

    std::uint32_t State() const { return m_state; }
    std::uint32_t ImageLength() const { return m_imageLength; }
    std::uint16_t ImageChecksum() const { return m_imageChecksum; }

private:
    void InitDownload();
    void SendAlert();
    void WaitAlertAck();
    void SendInit();
    void WaitInitResponse();
    void SendWindowPacket();
    void WaitCloseResponse();
    void EndDownload();
    // The answer with code expected within milliseconds of entering the state, else 17 or 18.
    bool WaitFor(std::uint8_t expected, int milliseconds, const char* timeoutTrace, const char* unexpectedTrace);
    void Abort(std::uint32_t result);
    void TraceImageDigest();

    std::uint32_t m_state = 0;
    std::uint32_t m_imageLength = 0;
    std::uint32_t m_bytesLeft = 0;
    std::unique_ptr<TWireMessage> m_message;
    std::uint32_t m_result = 0;
    std::FILE* m_image = nullptr;
    std::uint16_t m_imageChecksum = 0;
    CTWFlasher* m_connection = nullptr;
};

} // namespace flasher
