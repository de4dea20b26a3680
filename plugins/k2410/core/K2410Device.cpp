#include "K2410Device.h"

#include "CatalogueFields.h"
#include "Clock.h"
#include "ControllerModels.h"
#include "K2410Strings.h"

#include <QRandomGenerator>

namespace k2410 {

namespace {

const QString kInUse = QStringLiteral("nviInUse");
constexpr int kAttempts = 3;
constexpr int kWriteSettleMilliseconds = 50;
constexpr std::uint16_t kNobody = 0, kReleased = 0xFFFF;

QByteArray HighByteFirst(std::uint16_t value)
{
    QByteArray bytes(2, '\0');
    bytes[0] = char(value >> 8);
    bytes[1] = char(value & 0xFF);
    return bytes;
}

} // namespace

bool UpdateDeviceNV(pluginkit::CDeviceAccess& device, const QString& nvName, const QByteArray& bytes,
                    QStringList& messages)
{
    const std::optional<NetworkVariableDetails> nv = pluginkit::CatalogueNV(device.ControllerType(), nvName);
    const std::optional<std::uint16_t> selector = nv ? device.FetchSelector(nv->NV_Index) : std::nullopt;
    if (!selector) {
        messages << LoadString(IDS_FETCH_SELECTOR_FAILED);
        return false;
    }
    if (!device.UpdateSelector(*selector, bytes)) {
        messages << LoadString(IDS_UPDATE_NV_FAILED);
        return false;
    }
    return true;
}

std::optional<QByteArray> ReadFileVariableFromDevice(pluginkit::CDeviceAccess& device, const QString& fvName,
                                                     QStringList& messages)
{
    using Read = pluginkit::CDeviceAccess::FileVariableRead;
    const Read read = device.ReadFileVariableReleasingInUse(fvName, kAttempts);
    if (read.outcome == Read::NotInCatalogue) {
        messages << LoadString(IDS_FAILED_READ_DATABASE);
        return std::nullopt;
    }
    if (read.outcome == Read::HeldByAnotherTool) {
        messages << LoadString(IDS_FILE_READ_TAKEN_OVER);
        return std::nullopt;
    }
    if (!read.released)
        messages << QStringLiteral("Failed to set nviInUse to 0");
    if (read.outcome != Read::Read) {
        messages << LoadString(IDS_UNABLE_TO_FETCH_FV) + fvName;
        return std::nullopt;
    }
    return read.bytes;
}

bool WriteFileVariableToDevice(pluginkit::CDeviceAccess& device, const QString& fvName, const QByteArray& bytes,
                               QStringList& messages)
{
    std::optional<int> result;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (attempt == 0)
            platform::clock().sleep(kWriteSettleMilliseconds);
        result = device.TransferFileVariableOut(fvName, bytes);
        if (!result) {
            messages << LoadString(IDS_FAILED_READ_DATABASE);
            return false;
        }
        if (*result == -1) {
            messages << LoadString(IDS_FILE_WRITE_TAKEN_OVER);
            return false;
        }
        if (*result == 1)
            break;
    }
    if (!device.SetInUse(0))
        messages << QStringLiteral("Failed in set nviInUse to 0");
    if (*result != 1) {
        messages << QStringLiteral("Unable to write ") + fvName;
        return false;
    }
    return true;
}

CLogonSession::CLogonSession(pluginkit::CDeviceAccess& device, std::function<std::uint16_t()> draw)
    : m_device(device), m_draw(std::move(draw)), m_inUseIndex(models::Of(device.ControllerType()).inUseNvIndex)
{
    if (!m_draw)
        m_draw = [] { return std::uint16_t(QRandomGenerator::system()->bounded(1, 32768)); };
}

std::optional<std::uint16_t> CLogonSession::ReadInUse(QStringList& messages)
{
    const std::optional<QByteArray> value = m_device.FetchNV(m_inUseIndex);
    if (!value || value->size() < 2) {
        messages << LoadString(IDS_FETCH_SELECTOR_FAILED);
        return std::nullopt;
    }
    return std::uint16_t((std::uint8_t(value->at(0)) << 8) | std::uint8_t(value->at(1)));
}

bool CLogonSession::WriteInUse(std::uint16_t value, QStringList& messages)
{
    const std::optional<std::uint16_t> selector = m_device.FetchSelector(m_inUseIndex);
    if (!selector) {
        messages << LoadString(IDS_FETCH_SELECTOR_FAILED);
        return false;
    }
    if (!m_device.UpdateSelector(*selector, HighByteFirst(value))) {
        messages << LoadString(IDS_UPDATE_NV_FAILED);
        return false;
    }
    return true;
}

CLogonSession::Result CLogonSession::Claim(QStringList& messages)
{
    const std::optional<std::uint16_t> held = ReadInUse(messages);
    if (!held)
        return Failed;
    if (m_token == 0 && *held != kNobody && *held != kReleased)
        return OtherTool;
    if (m_token != 0 && *held != m_token)
        return TakenOver;
    const bool drawn = m_token == 0;
    if (drawn)
        m_token = m_draw();
    if (!WriteInUse(m_token, messages)) {
        // A token the device never took is no logon: kept, the next claim would call it taken over.
        if (drawn)
            m_token = 0;
        return Failed;
    }
    const std::optional<std::uint16_t> readBack = ReadInUse(messages);
    if (!readBack)
        return Failed;
    if (*readBack != m_token) {
        m_token = 0;
        if (!drawn)
            return TakenOver;
        messages << QLatin1String(kLogonNotConfirmed);
        return Failed;
    }
    return Held;
}

std::optional<bool> CLogonSession::OtherToolHolds(QStringList& messages)
{
    const std::optional<std::uint16_t> held = ReadInUse(messages);
    if (!held)
        return std::nullopt;
    return *held != kNobody && *held != kReleased && *held != m_token;
}

void CLogonSession::Release()
{
    if (m_token == 0)
        return;
    QStringList ignored;
    const std::optional<std::uint16_t> held = ReadInUse(ignored);
    if (held && *held == m_token)
        WriteInUse(kNobody, ignored);
    m_token = 0;
}

} // namespace k2410
