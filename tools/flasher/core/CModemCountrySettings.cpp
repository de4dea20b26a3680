#include "CModemCountrySettings.h"

#include "CErrorReporter.h"
#include "CTWFlasher.h"
#include "Clock.h"
#include "FlasherPaths.h"
#include "MessageBox.h"
#include "ProgressControl.h"
#include "TWireMessages.h"

#include <QFile>

namespace flasher {

namespace {

constexpr const char* kSettingsFile = "TWireCntyMdmSettings.mst";
constexpr const char* kSectionHead = "[COUNTRY]";

enum State : std::uint32_t { kInit = 0, kSendData = 1, kWaitResponse = 2, kSendClose = 3, kEnd = 4 };

// The lines of the file, each without its line end (CR LF or LF).
QList<QByteArray> linesOf(const QByteArray& text)
{
    QList<QByteArray> lines = text.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray& line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

} // namespace

CModemCountrySettings::CModemCountrySettings() = default;
CModemCountrySettings::~CModemCountrySettings() = default;

bool CModemCountrySettings::ReadCountrySettingsFile()
{
    return ReadCountrySettingsFile(GetProgramDirectory() + "/" + kSettingsFile);
}

bool CModemCountrySettings::ReadCountrySettingsFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        m_result = Fail(FL_IMAGE_OPEN_FAILED, "Unable to Open the Country Settings file..using fopen\n");
        platform::MessageBox("Unable to Open the Country Settings file..", platform::MB_OK);
        return false;
    }
    const QList<QByteArray> lines = linesOf(file.readAll());
    qsizetype i = 0;
    while (i < lines.size()) {
        // Empty lines between entries carry nothing.
        if (lines[i].isEmpty()) {
            ++i;
            continue;
        }
        const qsizetype at = i + 1 < lines.size() ? lines[i + 1].indexOf('@') : -1;
        if (lines[i] != kSectionHead || at < 0) {
            m_result = Fail(FL_INVALID_FILE, "Invalid file format\n");
            return false;
        }
        const QString country = QString::fromLatin1(lines[i + 1].left(at));
        m_countryList.append(country);
        m_settings.insert(country, i + 2 < lines.size() ? lines[i + 2] : QByteArray());
        i += 3;
    }
    m_result = FL_SUCCESS;
    return true;
}

std::optional<QByteArray> CModemCountrySettings::CommandBuffer(const QByteArray& settings)
{
    QByteArray commands;
    qsizetype from = 0;
    // What follows the last backslash is no command.
    for (qsizetype end = settings.indexOf('\\'); end >= 0; end = settings.indexOf('\\', from)) {
        const QByteArray command = settings.mid(from, end - from);
        if (command.size() > kMaxCommand)
            return std::nullopt;
        commands.append(char(command.size()));
        commands.append(command);
        from = end + 1;
    }
    QByteArray buffer;
    buffer.append(char(commands.size() >> 8));
    buffer.append(char(commands.size() & 0xFF));
    return buffer + commands;
}

std::uint32_t CModemCountrySettings::DownloadModemSettings(const QString& country)
{
    const QByteArray settings = m_settings.value(country);
    if (settings.isEmpty()) {
        Trace(TRACE_ERROR, "Failed to get the country settings from the map...\n");
        return m_result = FL_SYSTEM_ERROR;
    }
    const std::optional<QByteArray> buffer = CommandBuffer(settings);
    if (!buffer) {
        Trace(TRACE_ERROR, "Length of a command is more than 48 bytes.Aborting download...\n");
        return m_result = FL_MODEM_DOWNLOAD_ERROR;
    }
    m_buffer = *buffer;
    m_bytesLeft = std::uint32_t(m_buffer.size());
    if (CProgressBar* bar = ProgressControl()) {
        bar->SetRange(0, int(m_buffer.size() / kMaxModemData + 3));
        bar->SetStep(1);
    }
    return RunModemDownload();
}

std::uint32_t CModemCountrySettings::RunModemDownload()
{
    Trace(TRACE_DETAIL, "Starting Modem Settings download...\n");
    for (;;) {
        switch (m_state) {
        case kInit:
            InitModemDownload();
            break;
        case kSendData:
            RawDownloadMode = false;
            SendModemDataPacket();
            break;
        case kWaitResponse:
            WaitModemResponse();
            break;
        case kSendClose:
            RawDownloadMode = false;
            SendModemClose();
            break;
        default:
            EndModemDownload();
            return m_result;
        }
    }
}

void CModemCountrySettings::Abort(std::uint32_t result)
{
    m_result = result;
    m_state = kEnd;
}

void CModemCountrySettings::InitModemDownload()
{
    m_message = std::make_unique<TWireMessage>();
    m_connection = GetFlasherInstance();
    if (!m_connection) {
        Fail(FL_NO_MEMORY, "Unable to allocate memory in INIT state...\n");
        return Abort(FL_NO_MEMORY);
    }
    m_result = FL_SUCCESS;
    m_connection->ClearMessageQueue();
    m_state = kSendData;
    StepProgress();
}

// Between the acknowledged frames the device has nothing to say; once the close is answered the
// upload is complete.
bool CModemCountrySettings::Finished()
{
    if (m_closeSent) {
        m_closeSent = false;
        m_state = kEnd;
        return true;
    }
    if (m_connection->TakeUnexpectedFrame()) {
        Abort(FL_INVALID_PACKET);
        return true;
    }
    return false;
}

void CModemCountrySettings::SendModemDataPacket()
{
    if (Finished())
        return;
    if (m_bytesLeft == 0) {
        m_state = kSendClose;
        return;
    }
    const int count = int(std::min<std::uint32_t>(m_bytesLeft, kMaxModemData));
    const std::uint32_t offset = std::uint32_t(m_buffer.size()) - m_bytesLeft;
    m_state = kWaitResponse;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(m_buffer.constData()) + offset;
    const std::uint32_t made = MakeModemDataMsg(m_message.get(), bytes, count, std::uint16_t(offset));
    if (std::uint32_t error = m_connection->SendDataFrame(m_message.get(), made))
        return Abort(error);
    m_bytesLeft -= std::uint32_t(count);
    Trace(TRACE_DETAIL, "Packet Sent... LengthSent = %d\tRemainingLength = %d\n", count, int(m_bytesLeft));
    StepProgress();
}

void CModemCountrySettings::WaitModemResponse()
{
    const std::uint64_t deadline = platform::clock().tickCount() + kResponseWaitMs;
    std::unique_ptr<TWireMessage> answer = m_connection->WaitMessageUntil(deadline);
    if (!answer) {
        Trace(TRACE_DETAIL, "Timeout while waiting for an response packet.\n");
        Abort(FL_NO_RESPONSE);
        StepProgress();
        return;
    }
    std::uint8_t code = 0;
    GetModemResponse(answer.get(), &code);
    if (code != kModemAccepted) {
        Trace(TRACE_DETAIL, "Received an unexpected response while waiting for Ack, Response code received = %d\n",
              int(code));
        return Abort(FL_INVALID_PACKET);
    }
    m_result = FL_SUCCESS;
    m_state = kSendData;
}

void CModemCountrySettings::SendModemClose()
{
    if (Finished())
        return;
    if (std::uint32_t error = m_connection->SendDataFrame(m_message.get(), MakeModemCloseMsg(m_message.get())))
        return Abort(error);
    m_closeSent = true;
    m_state = kWaitResponse;
    Trace(TRACE_DETAIL, " Close Packet Sent... LengthSent = %d\tRemainingLength = %d\n", 0, int(m_bytesLeft));
    StepProgress();
}

void CModemCountrySettings::EndModemDownload()
{
    if (m_connection)
        m_connection->ClearMessageQueue();
    m_message.reset();
    m_state = kInit;
    m_closeSent = false;
    m_buffer.clear();
}

} // namespace flasher
