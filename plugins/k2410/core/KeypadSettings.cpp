#include "KeypadSettings.h"

#include "CConfigImage.h"
#include "CK2410Context.h"
#include "K2410Strings.h"
#include "SharedConfig.h"
#include "ThermostatImages.h"

namespace k2410 {

namespace {

const QString kConfig = QStringLiteral("nciConfig");
const QString kFan = QStringLiteral("nviFanAuto");
constexpr int kWidth = 70;
constexpr int kAutoValue = 100; // 50 percent in half percent

} // namespace

KeypadSettings KeypadSettings::Load(const CK2410Context& context)
{
    KeypadSettings s;
    s.systemSwitch = context.m_shared.SystemSwitchIndex;
    const pluginkit::CConfigImage config = pluginkit::CConfigImage::FV(context.m_CurrentController, kConfig);
    if (!config.IsKnown() || !config.IsStored())
        return s;
    s.clock = config.Bits(QStringLiteral("clock24"));
    s.units = config.Bits(QStringLiteral("displayC"));
    s.lockout = config.Bits(QStringLiteral("keyPadLockout"));
    const pluginkit::CConfigImage fan = pluginkit::CConfigImage::NV(context.m_CurrentController, kFan);
    if (!fan.IsKnown() || !fan.IsStored())
        return s;
    const int percent = fan.Byte(QStringLiteral("value")) / 2;
    s.fan = percent >= 1 && percent <= 100 && fan.SignedByte(QStringLiteral("state")) == 1 ? 1 : 0;
    return s;
}

void KeypadSettings::ApplyToConfigImage(pluginkit::CConfigImage& config) const
{
    config.SetBits(QStringLiteral("clock24"), short(clock));
    config.SetBits(QStringLiteral("displayC"), short(units));
    config.SetBits(QStringLiteral("keyPadLockout"), short(lockout));
}

bool KeypadSettings::Store(pluginkit::CImageSet& images) const
{
    pluginkit::CConfigImage* config = ImageToStore(images, kConfig);
    if (!config)
        return false;
    ApplyToConfigImage(*config);
    pluginkit::CConfigImage* fanImage = ImageToStore(images, kFan);
    if (!fanImage)
        return false;
    fanImage->SetSignedByte(QStringLiteral("state"), std::int8_t(fan));
    if (fan == 1)
        fanImage->SetByte(QStringLiteral("value"), kAutoValue);
    return true;
}

void WriteKeypadSummary(CK2410Context& context, platform::CReportWriter& writer)
{
    const KeypadSettings s = KeypadSettings::Load(context);
    const pluginkit::CEnumStringTable& table = context.EnumTable();
    writer.WriteTitle(LoadString(IDS_KEYPAD_TITLE), kWidth);
    const auto line = [&](int id, int value) {
        writer.WriteResLabelColonValue(id, table.GetTextFromValue(value, LoadString(id)), 1);
    };
    line(IDS_LIST_KEYPAD_LOCKOUT, s.lockout);
    line(IDS_LIST_DISPLAY_UNITS, s.units);
    line(IDS_LIST_CLOCK_DISPLAY, s.clock);
    line(IDS_LIST_SYSTEM_SWITCH, context.m_shared.SystemSwitchIndex);
    line(IDS_LIST_FAN_SWITCH, s.fan);
    writer.WriteBanner(LoadString(IDS_KEYPAD_END), kWidth);
}

} // namespace k2410
