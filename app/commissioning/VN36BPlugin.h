#pragma once
// What the VN36B commissioning and upload share: the VN36B plug-in, which they leave loaded, the
// version gate of the applications that came with later VN36B versions, and the download flags.
#include "PluginCall.h"

#include <QString>

class CCorvexProjectDatabase;

namespace vn36bplugin {

// The open project's database; null without one.
CCorvexProjectDatabase* ProjectDatabase();

// The plug-in loaded from the plug-in folder, kept until the program ends (one per folder, so that a
// test that moves the folder finds its own); null after the load message when it cannot be loaded.
pluginkit::PluginCall* Load();

// Versions are compared as text: only one that sorts after "02.01.00" has the modified dates, the
// demand-limit control and the K2410 and TK VFD devices. An empty text (the read failed) does not.
bool IsAfterBaseVersion(const QString& version);

// Extension records of the VN36B: download flags "alarms~trends~schedules" (1 to be downloaded) and
// the device's modified dates when it was last commissioned.
inline constexpr short kDownloadFlagsRecord = 213;
inline constexpr short kModifiedDatesRecord = 214;

} // namespace vn36bplugin
