#pragma once
// The report run after the Keypane's configuration is saved: which VN36A alarm paths to the display
// will not work, or will reach displays they were not bound to, read from the project's bindings.
// It changes nothing.
//
//     const QString report = keypane2::LocalBusAlarmReport(kp);
//     if (!report.isEmpty())
//         ... shown in the "Warning" dialog
#include <QString>

namespace keypane2 {

class CKeypaneContext;

// The report text, ending "\r\nPlease refer to help for more details."; empty when there is nothing
// to tell (no VN36A shown among them).
QString LocalBusAlarmReport(CKeypaneContext& kp);

} // namespace keypane2
