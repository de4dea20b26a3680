#pragma once
// The modem command sets per country from "TWireCntyMdmSettings.mst" beside the program, and the
// upload of one country's commands into the device, one acknowledged frame at a time.
#include "TWireMessage.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>

namespace flasher {

class CTWFlasher;

class CModemCountrySettings {
public:
    static constexpr int kMaxCommand = 48;
    static constexpr int kResponseWaitMs = 2048;

    CModemCountrySettings();
    ~CModemCountrySettings();
    CModemCountrySettings(const CModemCountrySettings&) = delete;
    CModemCountrySettings& operator=(const CModemCountrySettings&) = delete;

    // Fills the map and the list from the file in the program's folder.
    bool ReadCountrySettingsFile();
    bool ReadCountrySettingsFile(const QString& path);
    // Builds the country's command buffer and uploads it over the open connection.
    std::uint32_t DownloadModemSettings(const QString& country);
    std::uint32_t RunModemDownload();

    const QStringList& CountryList() const { return m_countryList; }
    QString Settings(const QString& country) const { return m_settings.value(country); }
    std::uint32_t Result() const { return m_result; }
    std::uint32_t State() const { return m_state; }

    // Count (16-bit big-endian) then (length, characters) per command closed by a backslash; none
    // when a command is longer than 48 characters.
    static std::optional<QByteArray> CommandBuffer(const QByteArray& settings);

private:
    void InitModemDownload();
    void SendModemDataPacket();
    void WaitModemResponse();
    void SendModemClose();
    void EndModemDownload();
    void Abort(std::uint32_t result);
    bool Finished();

    QHash<QString, QByteArray> m_settings;
    std::uint32_t m_result = 0;
    QStringList m_countryList;
    std::uint32_t m_bytesLeft = 0;
    QByteArray m_buffer;
    std::uint32_t m_state = 0;
    CTWFlasher* m_connection = nullptr;
    bool m_closeSent = false;
    std::unique_ptr<TWireMessage> m_message;
};

} // namespace flasher
