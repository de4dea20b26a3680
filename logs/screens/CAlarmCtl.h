#pragma once
// The library's second wrapper of the alarm control: the same class id and the same eight operations
// as CAlarm, for a host that knows the control by this name.
#include "CAlarm.h"

namespace qenlogs {

class CAlarmCtl : public CAlarm {
public:
    // The control's class id, which Create makes the control by.
    static QString ClassId();
};

} // namespace qenlogs
