/*
 * Names the messages that LoadString looks up and declares the texts that callers complete with
 * QString::arg. The enum is unscoped, so its names pass as the int parameter without a cast.
 */
#pragma once
// The flasher program's string table and its other message texts.
#include <QString>

namespace flasher {

// Each value is a key in the table in FlasherStrings.cpp, so a new name needs an entry there with
// the same number.
enum StringId : int {
    IDS_ABOUTBOX = 101,
    IDS_DETECTING_DEVICE = 103,
    IDS_READY = 104,
    IDS_PORTS_UNREADABLE = 105,
    IDS_CONVERSION_FAILED = 107,
    IDS_NO_DEVICE_FOUND = 108,
    IDS_NO_PORT = 109,
    IDS_UPGRADING = 110,
    IDS_NO_DEVICE_ON_PORT = 111,
    IDS_UPGRADE_FAILED = 112,
    IDS_UPGRADE_SUCCESSFUL = 113,
    IDS_DETECTING_PORTS = 114,
    IDS_SETUP_HEADING = 115,
    IDS_UPGRADE_HEADING = 116,
    IDS_FORCE_UPGRADE = 117,
    IDS_NO_VERSION = 118,
    IDS_NO_UPGRADED_VERSION = 119,
    IDS_NOT_FIRMWARE = 120,
    IDS_PORT_NOT_OPENED = 121,
    IDS_CAPTION = 57344,
    IDS_MODEM_FAILED = 57345,
    IDS_NO_COUNTRY = 57346,
    IDS_MODEM_RETRY = 57347,
    IDS_MODEM_SUCCESSFUL = 57348,
    IDS_MODEM_UPLOADING = 57349,
    IDS_MODEM_NO_VERSION = 57350,
    IDS_MODEM_DONE = 57351,
    IDS_UPLOAD_STATUS = 57352,
    IDS_DOWNLOAD_STATUS = 57353,
    IDS_MODEM_UNSUPPORTED = 57354,
    IDS_UNITED_STATES = 57355,
};

QString LoadString(int id);

// Texts the program formats with the device's versions (%1, %2).
extern const char* const kUpgradeQuestion;
// Used when the old version was read before the upgrade; kUpgradedTo takes its place when it was
// not.
extern const char* const kUpgradedFromTo;
extern const char* const kUpgradedTo;
extern const char* const kModemVersionTooOld;
extern const char* const kMessageCaption;

} // namespace flasher
