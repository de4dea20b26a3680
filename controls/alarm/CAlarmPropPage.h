#pragma once
// The control's property page "General": it has no settings.
#include "PropertyPage.h"

namespace alarmctl {

class CAlarmPropPage : public pluginkit::PropertyPage {
    Q_OBJECT
public:
    explicit CAlarmPropPage(QObject* parent = nullptr);
    // "Alarm Property Page".
    static QString Name();
};

} // namespace alarmctl
