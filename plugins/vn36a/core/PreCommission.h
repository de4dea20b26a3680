#pragma once
// The building manager's check before it is commissioned: a dial-out receptor that is a Tidewire
// remote interface needs firmware 2.4.60 or later on this controller. It works on the record it is
// given; nothing of the plug-in's state is read or set.
#include "ProjectRecords.h"

#include <QByteArray>

namespace vn36a {

// Firmware major.minor.third from bytes 4, 5 and 6 of the program-version NV; false when the reply
// holds fewer than 7 bytes.
struct ProgramVersion {
    int major = 0;
    int minor = 0;
    int third = 0;
};
bool ReadProgramVersion(const QByteArray& reply, ProgramVersion& version);
// 2.4.60 and later.
bool SupportsTidewire(const ProgramVersion& version);

// 1 lets the commissioning go on, 0 stops it (after its message).
int PreCommission(const ControllerData& record);

} // namespace vn36a
