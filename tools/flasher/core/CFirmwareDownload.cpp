#include "CFirmwareDownload.h"

#include "CErrorReporter.h"
#include "CTWFlasher.h"
#include "Clock.h"
#include "FlasherPaths.h"
#include "ProgressControl.h"
#include "TWireMessages.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <vector>

namespace flasher {

namespace {

enum State : std::uint32_t {
    kInit = 0,
    kSendAlert = 1,
    kWaitAlert = 2,
    kSendInit = 3,
    kWaitInit = 4,
    kSendPacket = 5,
    kWaitClose = 7,
    kEnd = 8,
};

} // namespace

CFirmwareDownload::CFirmwareDownload() = default;

CFirmwareDownload::~CFirmwareDownload()
{
    if (m_image)
        std::fclose(m_image);
}

std::uint32_t CFirmwareDownload::RunFirmwareDownload()
{
    Trace(TRACE_DETAIL, "Starting FW download...\n");
    for (;;) {
        switch (m_state) {
        case kInit:
            InitDownload();
            break;
        case kSendAlert:
            SendAlert();
            break;
        case kWaitAlert:
            WaitAlertAck();
            break;
        case kSendInit:
            SendInit();
            break;
        case kWaitInit:
            WaitInitResponse();
            break;
        case kSendPacket:
            RawDownloadMode = true;
            SendWindowPacket();
            RawDownloadMode = false;
            break;
        case kWaitClose:
            WaitCloseResponse();
            break;
        case kEnd:
            EndDownload();
            return m_result;
        default:
            m_state = kEnd;
            break;
        }
    }
}

void CFirmwareDownload::Abort(std::uint32_t result)
{
    m_result = result;
    m_state = kEnd;
}

void CFirmwareDownload::InitDownload()
{
    const QString path = ImageFilePath();
    const QByteArray name = QFile::encodeName(path);
    // Read only: the image is never written.
    m_image = std::fopen(name.constData(), "rb");
    if (!m_image) {
        Fail(FL_IMAGE_OPEN_FAILED, "Unable to Open the Binary file.. GetLastError() = %d\n", errno);
        return Abort(FL_IMAGE_OPEN_FAILED);
    }
    const qint64 size = QFileInfo(path).size();
    if (size <= 0 || size > kMaxImageLength) {
        Fail(FL_IMAGE_OPEN_FAILED, "Error in binary file size... GetLastError() = %d, Size = %d\n", errno, int(size));
        return Abort(FL_IMAGE_OPEN_FAILED);
    }
    m_imageLength = std::uint32_t(size);
    if (CProgressBar* bar = ProgressControl()) {
        bar->SetRange(0, int(m_imageLength / kProgressBytes + 7));
        bar->SetStep(1);
    }
    if (ComputeImageChecksum() != FL_SUCCESS) {
        Fail(FL_IMAGE_OPEN_FAILED, "Unable to calculate the checksum of the Binary file..\n");
        return Abort(FL_IMAGE_OPEN_FAILED);
    }
    if (std::fseek(m_image, 0, SEEK_SET) != 0) {
        Fail(FL_IMAGE_OPEN_FAILED, "Unable to Set Seek the Binary file..\n");
        return Abort(FL_IMAGE_OPEN_FAILED);
    }
    TraceImageDigest();
    m_message = std::make_unique<TWireMessage>();
    m_connection = GetFlasherInstance();
    if (!m_connection) {
        Fail(FL_NO_MEMORY, "Unable to allocate memory in INIT state...\n");
        return Abort(FL_NO_MEMORY);
    }
    m_connection->ClearMessageQueue();
    m_state = kSendAlert;
}

// Which image went into the device, for the record.
void CFirmwareDownload::TraceImageDigest()
{
    QFile file(ImageFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
    Trace(TRACE_ERROR, "Image SHA-256 = %s, Length = %u\n", digest.constData(), m_imageLength);
}

std::uint32_t CFirmwareDownload::ComputeImageChecksum()
{
    if (!m_image || std::fseek(m_image, 0, SEEK_SET) != 0) {
        Trace(TRACE_ERROR, "Unable to do file seek file..\n");
        return FL_IMAGE_OPEN_FAILED;
    }
    std::uint16_t sum = 0;
    std::vector<std::uint8_t> block(kChecksumBlock);
    m_bytesLeft = m_imageLength;
    while (m_bytesLeft != 0) {
        const std::uint32_t wanted = std::min<std::uint32_t>(m_bytesLeft, kChecksumBlock);
        const size_t read = std::fread(block.data(), 1, wanted, m_image);
        if (read < wanted) {
            if (m_bytesLeft > std::uint32_t(kChecksumBlock))
                Trace(TRACE_ERROR,
                      "Error in reading binary file..Total Length = %d, LenLeft = %d, Read = %d, ferror = %d, feof = %d\n",
                      int(m_imageLength), int(m_bytesLeft), int(read), std::ferror(m_image), std::feof(m_image));
            else
                Trace(TRACE_ERROR, "Error in reading binary file..\n");
            return FL_IMAGE_READ_FAILED;
        }
        for (size_t i = 0; i < read; ++i)
            sum = std::uint16_t(sum + block[i]);
        m_bytesLeft -= wanted;
    }
    if (std::fseek(m_image, 0, SEEK_SET) != 0) {
        Trace(TRACE_ERROR, "Unable to do file seek file..\n");
        return FL_IMAGE_OPEN_FAILED;
    }
    m_imageChecksum = std::uint16_t(0u - sum);
    Trace(TRACE_ERROR, "Checksum calc done... Checksum = %x%x\n", unsigned(m_imageChecksum >> 8),
          unsigned(m_imageChecksum & 0xFF));
    return FL_SUCCESS;
}

void CFirmwareDownload::SendAlert()
{
    if (std::uint32_t error = MakeFWDAlertMsg(m_message.get())) {
        Trace(TRACE_ERROR, "Error in MakeFWDAlertMsg()...\n");
        return Abort(error);
    }
    if (std::uint32_t error = m_connection->SendMessage(m_message.get(), 1)) {
        Trace(TRACE_ERROR, "Error in Sending Alert packet()...\n");
        return Abort(error);
    }
    Trace(TRACE_ERROR, "Alert Packet Sent...\n");
    m_state = kWaitAlert;
    StepProgress();
}

bool CFirmwareDownload::WaitFor(std::uint8_t expected, int milliseconds, const char* timeoutTrace,
                                const char* unexpectedTrace)
{
    const std::uint64_t deadline = platform::clock().tickCount() + std::uint64_t(milliseconds);
    std::unique_ptr<TWireMessage> answer = m_connection->WaitMessageUntil(deadline);
    if (!answer) {
        Trace(TRACE_DETAIL, "%s", timeoutTrace);
        Abort(FL_NO_RESPONSE);
        return false;
    }
    std::uint8_t code = 0;
    GetResponse(answer.get(), &code);
    if (code != expected) {
        Trace(TRACE_DETAIL, unexpectedTrace, int(code));
        Abort(FL_INVALID_PACKET);
        return false;
    }
    m_result = FL_SUCCESS;
    return true;
}

void CFirmwareDownload::WaitAlertAck()
{
    if (WaitFor(kAlertAcknowledged, kAlertWaitMs, "Timeout while waiting for an ACK packet.\n",
                "Received an unexpected response while waiting for Ack, Response code received = %d\n"))
        m_state = kSendInit;
    else if (m_result == FL_NO_RESPONSE)
        StepProgress();
}

void CFirmwareDownload::SendInit()
{
    if (std::uint32_t error = MakeFWDInitMsg(m_message.get(), std::uint16_t(m_imageLength), m_imageChecksum)) {
        Trace(TRACE_ERROR, "Error in SendInit(), while making the packet.\n");
        return Abort(error);
    }
    m_state = kWaitInit;
    if (std::uint32_t error = m_connection->SendMessage(m_message.get(), 1)) {
        Trace(TRACE_ERROR, "Error in Sending INIT packet()...\n");
        return Abort(error);
    }
    Trace(TRACE_ERROR, "Init Packet Sent...\n");
    StepProgress();
}

void CFirmwareDownload::WaitInitResponse()
{
    if (WaitFor(kInitAccepted, kInitWaitMs, "Timeout while waiting for INIT response.\n",
                "Received an unexpected response while waiting for Init success, Response code received = %d\n")) {
        m_bytesLeft = m_imageLength;
        m_state = kSendPacket;
    } else if (m_result == FL_NO_RESPONSE) {
        StepProgress();
    }
}

void CFirmwareDownload::SendWindowPacket()
{
    // Packets are not acknowledged: anything the device sends now ends the download.
    if (m_connection->TakeUnexpectedFrame())
        return Abort(FL_INVALID_PACKET);
    const std::uint32_t offset = m_imageLength - m_bytesLeft;
    if (offset % kProgressBytes == 0)
        StepProgress();
    if (std::fseek(m_image, long(offset), SEEK_SET) != 0) {
        Fail(FL_IMAGE_READ_FAILED, "Unable to do file seek file..\n");
        return Abort(FL_IMAGE_READ_FAILED);
    }
    const bool last = m_bytesLeft <= std::uint32_t(kMaxDataPacket);
    const int count = last ? int(m_bytesLeft) : kMaxDataPacket;
    std::uint8_t bytes[kMaxDataPacket];
    if (std::fread(bytes, 1, size_t(count), m_image) < size_t(count)) {
        Fail(FL_IMAGE_READ_FAILED, "Unable to do file read operation...\n");
        return Abort(FL_IMAGE_READ_FAILED);
    }
    if (std::uint32_t error = m_connection->SendDataFrame(m_message.get(), MakeFWDDataMsg(m_message.get(), bytes, count)))
        return Abort(error);
    m_bytesLeft -= std::uint32_t(count);
    Trace(TRACE_DETAIL, "Packet Sent... LengthSent = %d\tRemainingLength = %d\n", count, int(m_bytesLeft));
    if (last)
        m_state = kWaitClose;
}

void CFirmwareDownload::WaitCloseResponse()
{
    if (WaitFor(kImageClosed, kCloseWaitMs, "Timeout while waiting for an Close success packet.\n",
                "Received an unexpected response while waiting for Close success, Response code received = %d\n"))
        m_state = kEnd;
}

void CFirmwareDownload::EndDownload()
{
    if (m_connection)
        m_connection->ClearMessageQueue();
    if (m_image)
        std::fclose(m_image);
    m_image = nullptr;
    m_message.reset();
}

} // namespace flasher
