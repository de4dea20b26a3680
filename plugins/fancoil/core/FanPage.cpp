#include "FanPage.h"

#include "EnumLists.h"

namespace fancoil {

namespace {

const QString kSettings = QStringLiteral("nciCntrlSettings");

} // namespace

const FanPage::Time FanPage::kTimes[4] = {{&FanPage::minOn, "fan_min_on_time"},
                                          {&FanPage::minOff, "fan_min_off_time"},
                                          {&FanPage::runUp, "fan_run_up_time"},
                                          {&FanPage::overrun, "fan_overrun_time"}};

FanPage::FanPage(FamilyContext& context) : PageCore(context), fanMode(T(S::AutoMode)) {}

void FanPage::Load(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& settings = images.Image(kSettings);
    m_kept.Clear();
    short bits = 0;
    if (settings.ReadBits(QStringLiteral("fan_auto_mode"), bits))
        fanMode.Load(bits, Enum(), lists::FanMode);
    for (const Time& t : kTimes) {
        std::uint16_t raw = 0;
        if (!settings.Read(QLatin1String(t.field), raw))
            continue;
        this->*t.member = raw / 10;
        m_kept.Read(QLatin1String(t.field), raw, this->*t.member);
    }
}

void FanPage::Store(pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& settings = images.Image(kSettings);
    settings.SetBits(QStringLiteral("fan_auto_mode"), short(fanMode.Value(Enum(), lists::FanMode)));
    for (const Time& t : kTimes) {
        const int seconds = this->*t.member;
        settings.SetWord(QLatin1String(t.field), std::uint16_t(m_kept.Raw(QLatin1String(t.field), seconds, seconds * 10)));
    }
}

void FanPage::EnableControls()
{
    const SharedSelections& s = Context().m_Shared;
    enabled.general = !Is(s.fanType.text, S::NoFan);
    enabled.interlock = enabled.general && (Is(s.fanInterlock1.text, S::BoolYes) ||
                                            Is(s.fanInterlock2.text, S::BoolYes) || ReheatPresent());
}

Refusal FanPage::Validate() const
{
    if (Refusal r = CheckInt(1311, minOff, 0, 1200, enabled.general))
        return r;
    if (Refusal r = CheckInt(1310, minOn, 0, 1200, enabled.general))
        return r;
    if (Refusal r = CheckInt(1312, runUp, 0, 600, enabled.interlock))
        return r;
    return CheckInt(1313, overrun, 0, 600, enabled.interlock);
}

bool FanPage::Document(platform::CReportWriter* writer, pluginkit::CImageSet& images)
{
    if (!writer)
        return false;
    Load(images);
    platform::CReportWriter& w = *writer;
    const auto sec = [](int value) { return QString::asprintf("%d sec", value); };
    Title(w, S::FanTitle);
    w.WriteHeading(QStringLiteral("Fan General"), 0);
    w.WriteLabelColonValue(QStringLiteral("Fan Occupancy"), fanMode.text, 1);
    w.WriteLabelColonValue(QStringLiteral("Minimun On Time"), sec(minOn), 1);
    w.WriteLabelColonValue(QStringLiteral("Minimum Off Time"), sec(minOff), 1);
    w.WriteHeading(QStringLiteral("Fan Interlock"), 0);
    w.WriteLabelColonValue(QStringLiteral("Fan Run-Up Time"), sec(runUp), 1);
    w.WriteLabelColonValue(QStringLiteral("Fan Overrun Time"), sec(overrun), 1);
    Banner(w, S::FanBanner);
    return true;
}

} // namespace fancoil
