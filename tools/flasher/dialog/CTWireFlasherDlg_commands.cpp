// The two commands of the main dialog: the firmware upgrade and the modem settings upload.
#include "CErrorReporter.h"
#include "CFirmwareDownload.h"
#include "CStatusText.h"
#include "CTWFlasher.h"
#include "CTWireFlasherDlg.h"
#include "Clock.h"
#include "FirmwareImage.h"
#include "FlasherStrings.h"
#include "MessageBox.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>

namespace flasher {

namespace {

// The second button, No, is the default, so pressing Enter by reflex does not start an upgrade.
constexpr unsigned kQuestion = platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2;

int message(const QString& text, unsigned type = platform::MB_OK)
{
    return platform::MessageBox(text, type, kMessageCaption);
}

QString latin1(const std::string& text)
{
    return QString::fromLatin1(text.c_str());
}

// Ties the wait cursor to a scope, so that each of the many early returns in the upgrade restores
// it. Copying is forbidden because a copy would restore the cursor a second time.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// The version, asked once more when the first answer does not come.
bool readVersionTwice(CTWFlasher* connection, std::string* version)
{
    // The second request is sent only if the first fails, and the result is false only when both
    // do.
    return connection->GetTidewireFirmwareVersion(version) || connection->GetTidewireFirmwareVersion(version);
}

} // namespace

// Nothing is sent to the device until the file has been converted and recognised and a port is
// known. The old version is then read for the confirmation, the connection is closed and reopened
// for the download, and the new version is read back over that second connection.
void CTWireFlasherDlg::OnStartFirmwareUpgrade()
{
    WaitCursor wait;
    const QString elf = m_fileEdit->text();
    if (!ConvertElfToBinary(kImageHeader, elf))
        return SetStatus(IDS_CONVERSION_FAILED, true);
    // Takes no argument: it judges what the header conversion just above produced, so the two must
    // stay in this order.
    if (!IsTidewireFirmwareImage()) {
        Trace(TRACE_ERROR, "The selected file is not a Tidewire firmware file.\n");
        return SetStatus(IDS_NOT_FIRMWARE, true);
    }
    if (!ConvertElfToBinary(kWholeImage, elf))
        return SetStatus(IDS_CONVERSION_FAILED, true);
    // Kept in a named variable because the pointer passed to both OpenConnection calls refers to
    // its bytes.
    const QByteArray port = m_portCombo->currentText().left(1000).toLocal8Bit();
    if (port.isEmpty()) {
        Trace(TRACE_ERROR, "Port not selected for downloading firmware\n");
        return SetStatus(IDS_NO_PORT, true);
    }
    if (m_connection->OpenConnection(port.constData()) != FL_SUCCESS)
        return SetStatus(IDS_PORT_NOT_OPENED, true);

    std::string oldVersion;
    // Failing to read the version is not fatal here: the user may still force the upgrade on a
    // device that does not answer.
    const bool haveOldVersion = m_connection->GetTidewireFirmwareVersion(&oldVersion);
    if (haveOldVersion) {
        ShowVersion(oldVersion);
        if (message(QString(kUpgradeQuestion).arg(latin1(oldVersion)), kQuestion) != platform::IDYES) {
            m_connection->CloseConnection();
            return;
        }
    } else {
        SetStatus(IDS_NO_VERSION, true);
        repaint();
        if (message(LoadString(IDS_FORCE_UPGRADE), kQuestion) != platform::IDYES) {
            m_connection->CloseConnection();
            return;
        }
        // Sent only on the path without a version, and while the first connection is still open.
        m_connection->SendForcedUpgradeRequest();
    }
    if (m_connection->CloseConnection() != FL_SUCCESS)
        return SetStatus(IDS_UPGRADE_FAILED, true);
    if (m_connection->OpenConnection(port.constData()) != FL_SUCCESS)
        return SetStatus(IDS_NO_DEVICE_ON_PORT, true);

    SetStatus(IDS_UPGRADING, false);
    ShowProgress(IDS_DOWNLOAD_STATUS);
    std::uint32_t result;
    {
        // The inner scope destroys the download object before the progress pointer is cleared and
        // the connection is used again.
        CFirmwareDownload download;
        result = download.RunFirmwareDownload();
    }
    ProgressControl() = nullptr;
    if (result != FL_SUCCESS) {
        m_connection->CloseConnection();
        // Fills the bar but leaves it visible while the failure status is painted; the second call
        // then hides it.
        EndProgress(false);
        SetStatus(IDS_UPGRADE_FAILED, true);
        EndProgress(true);
        return;
    }
    EndProgress(true);
    // Leaves 2.5 seconds between the end of the download and the first version request.
    platform::clock().sleep(kVersionWaitAfterUpgradeMs);
    std::string newVersion;
    if (!readVersionTwice(m_connection, &newVersion)) {
        // The image was written: only its version is unknown.
        SetStatus(IDS_NO_UPGRADED_VERSION, false);
        m_connection->CloseConnection();
        return;
    }
    ShowVersion(newVersion);
    message(haveOldVersion ? QString(kUpgradedFromTo).arg(latin1(oldVersion), latin1(newVersion))
                           : QString(kUpgradedTo).arg(latin1(newVersion)));
    if (m_connection->CloseConnection() != FL_SUCCESS)
        SetStatus(IDS_UPGRADE_FAILED, true);
    else
        SetStatus(IDS_UPGRADE_SUCCESSFUL, false);
}

void CTWireFlasherDlg::OnStartModemUpload()
{
    const QString country = m_countryCombo->currentText();
    const QByteArray port = m_portCombo->currentText().left(1000).toLocal8Bit();
    // The port is checked before the country, so when both are missing the message is about the
    // port.
    if (port.isEmpty()) {
        Trace(TRACE_ERROR, "Port not selected for downloading modem settings\n");
        return SetStatus(IDS_NO_PORT, true);
    }
    if (country.isEmpty()) {
        Trace(TRACE_ERROR, "Country not selected for downloading modem settings\n");
        return SetStatus(IDS_NO_COUNTRY, true);
    }
    if (m_connection->OpenConnection(port.constData()) != FL_SUCCESS)
        return SetStatus(IDS_PORT_NOT_OPENED, true);
    std::string version;
    // There is no forced path as in the firmware upgrade: without a version it cannot be decided
    // whether the device supports the upload.
    if (!m_connection->GetTidewireFirmwareVersion(&version)) {
        SetStatus(IDS_NO_VERSION, true);
        repaint();
        message(LoadString(IDS_MODEM_NO_VERSION));
        m_connection->CloseConnection();
        return;
    }
    // Shown before the support check, so the version field is filled even when the upload is
    // refused.
    ShowVersion(version);
    if (!ModemSettingsSupported(version)) {
        message(QString(kModemVersionTooOld).arg(latin1(version)));
        SetStatus(IDS_MODEM_UNSUPPORTED, true);
        m_connection->CloseConnection();
        return;
    }
    SetStatus(IDS_MODEM_UPLOADING, false);
    ShowProgress(IDS_UPLOAD_STATUS);
    const std::uint32_t result = m_modemSettings.DownloadModemSettings(country);
    ProgressControl() = nullptr;
    if (result != FL_SUCCESS) {
        m_connection->CloseConnection();
        EndProgress(false);
        SetStatus(IDS_MODEM_FAILED, true);
        EndProgress(true);
        return;
    }
    platform::clock().sleep(kVersionWaitAfterUpgradeMs);
    if (m_connection->CloseConnection() != FL_SUCCESS)
        return SetStatus(IDS_MODEM_RETRY, true);
    EndProgress(true);
    SetStatus(IDS_MODEM_SUCCESSFUL, false);
    // The box is modal, so it comes last, when the connection is closed and the final status is
    // already on display.
    message(LoadString(IDS_MODEM_DONE));
}

} // namespace flasher
