/*
 * Converts eight display options between the configuration image's bit fields and the button
 * indexes of a screen. Read and Write mirror each other, so a field name or inversion changed in
 * one must change in the other.
 */
#include "KeyboardDisplay.h"

#include "CConfigImage.h"

namespace m5100 {

namespace {

// Indexed by systemSwitch; Read uses the raw field value as that index, so the order must match
// the enumeration's codes.
const char* const kSystemSwitchNames[] = {"SYS_AUTO_MAN", "SYS_MAN", "SYS_AUTO"};

// The button of a stored value, -1 for a value no button has.
int Choice(const pluginkit::CConfigImage& config, const char* field, int buttons)
{
    // With two buttons, a stored 2 gives -1.
    const int value = config.Bits(QLatin1String(field));
    return value >= 0 && value < buttons ? value : -1;
}

bool WriteChoice(pluginkit::CConfigImage& config, const char* field, int index)
{
    // A negative index counts as success and touches nothing, so a stored value no button shows
    // survives a Write.
    return index < 0 || config.SetBits(QLatin1String(field), short(index));
}

} // namespace

void KeyboardDisplay::Read(const pluginkit::CConfigImage& config)
{
    keyboard = Choice(config, "KeyBdLockOut", 3);
    // The field hides the temperature, so a nonzero value reads as 0 here.
    displayTemperature = config.Bits(QStringLiteral("NoTempDisplay")) ? 0 : 1;
    displayUnits = Choice(config, "DegCTemp", 2);
    timeDisplay = Choice(config, "Format24Hr", 2);
    suppressHeatCool = config.Bits(QStringLiteral("NoHeatCoolDsply")) ? 1 : 0;
    lockoutInstaller = config.Bits(QStringLiteral("LockOutInstaller")) ? 1 : 0;
    systemSwitch = Choice(config, "SystemSw", 3);
    fanKey = Choice(config, "FanKeyDisabled", 2);
}

bool KeyboardDisplay::Write(pluginkit::CConfigImage& config) const
{
    bool ok = WriteChoice(config, "KeyBdLockOut", keyboard);
    // The call precedes && ok, so the remaining fields are still written after a failure.
    ok = config.SetBits(QStringLiteral("NoTempDisplay"), displayTemperature ? 0 : 1) && ok;
    ok = WriteChoice(config, "DegCTemp", displayUnits) && ok;
    ok = WriteChoice(config, "Format24Hr", timeDisplay) && ok;
    ok = config.SetBits(QStringLiteral("NoHeatCoolDsply"), suppressHeatCool ? 1 : 0) && ok;
    ok = config.SetBits(QStringLiteral("LockOutInstaller"), lockoutInstaller ? 1 : 0) && ok;
    // The range test skips -1 and keeps the array index valid.
    if (systemSwitch >= 0 && systemSwitch < 3)
        ok = config.SetBitsEnumName(QStringLiteral("SystemSw"), QLatin1String(kSystemSwitchNames[systemSwitch])) && ok;
    ok = WriteChoice(config, "FanKeyDisabled", fanKey) && ok;
    return ok;
}

} // namespace m5100
