#include "ZonePage.h"

#include "FamilyMath.h"

namespace fancoil {

namespace {

const QString kSetPnts = QStringLiteral("nciSetPnts");

} // namespace

ZonePage::ZonePage(FamilyContext& context) : PageCore(context) {}

std::vector<ZonePage::Point> ZonePage::Points() const
{
    // The load's order.
    std::vector<Point> points{{&ZonePage::coolOccupied, "occupied_cool", true, false},
                              {&ZonePage::coolStandby, "standby_cool", true, false},
                              {&ZonePage::coolUnoccupied, "unoccupied_cool", true, false},
                              {&ZonePage::heatOccupied, "occupied_heat", true, false},
                              {&ZonePage::heatStandby, "standby_heat", true, false},
                              {&ZonePage::heatUnoccupied, "unoccupied_heat", true, false}};
    if (V().hasSafety) {
        points.push_back({&ZonePage::dewPoint, "DewpointSetPt", true, true});
        points.push_back({&ZonePage::dewSafety, "DewpointSafety", false, true});
    }
    return points;
}

void ZonePage::Load(pluginkit::CImageSet& images)
{
    m_kept.Clear();
    for (const Point& p : Points()) {
        const pluginkit::CConfigImage& image = images.Image(p.dew ? QLatin1String(V().configNv) : kSetPnts);
        std::uint16_t raw = 0;
        if (!image.Read(QLatin1String(p.field), raw))
            continue;
        this->*p.member = float(raw * 0.01);
        const float shown = p.absolute ? CelsiusToShown(this->*p.member, British()) : DeltaToShown(this->*p.member, British());
        m_kept.Read(QLatin1String(p.field), raw, RoundThroughText(shown, "%.1f"));
    }
}

void ZonePage::ConvertUnits(bool toShown)
{
    const bool british = British();
    for (const Point& p : Points()) {
        float& x = this->*p.member;
        if (p.absolute)
            x = toShown ? CelsiusToShown(x, british) : ShownToCelsius(x, british);
        else
            x = toShown ? DeltaToShown(x, british) : ShownToDelta(x, british);
    }
}

void ZonePage::RoundValues()
{
    for (const Point& p : Points())
        this->*p.member = RoundThroughText(this->*p.member, "%.1f");
}

void ZonePage::SetUnitLabels()
{
    unitText = T(British() ? S::UnitDegF : S::UnitDegC);
    safetyUnit = V().hasSafety ? T(British() ? S::UnitDDF : S::UnitDDC) : QString();
}

bool ZonePage::CheckSetpoints(const std::function<bool(const QString&)>& ask)
{
    const bool metric = Context().UnitsIndex() == 1;
    maximum = metric ? 35.0f : 95.0f;
    minimum = metric ? 10.0f : 50.0f;
    if (V().hasSafety) {
        safetyMaximum = metric ? 4.0f : 7.2f;
        safetyMinimum = metric ? 1.0f : 1.8f;
    }
    const auto inBand = [&](float x) { return x >= minimum && x <= maximum; };
    const bool pass = inBand(coolOccupied) && inBand(coolStandby) && inBand(coolUnoccupied) && inBand(heatOccupied) &&
                      inBand(heatStandby) && inBand(heatUnoccupied) && heatUnoccupied <= heatOccupied &&
                      heatOccupied <= coolOccupied && coolOccupied <= coolUnoccupied && heatStandby <= coolStandby;
    if (pass)
        return true;
    if (!ask || !ask(T(S::SetpointQuestion)))
        return false;
    const struct {
        float ZonePage::*member;
        float metric, british;
    } defaults[6] = {{&ZonePage::coolOccupied, 23.0f, 73.4f},  {&ZonePage::coolStandby, 25.0f, 77.0f},
                     {&ZonePage::coolUnoccupied, 28.0f, 82.4f}, {&ZonePage::heatOccupied, 21.0f, 69.8f},
                     {&ZonePage::heatStandby, 19.0f, 66.2f},   {&ZonePage::heatUnoccupied, 16.0f, 60.8f}};
    for (const auto& d : defaults)
        if (!inBand(this->*d.member))
            this->*d.member = metric ? d.metric : d.british;
    if (heatUnoccupied > heatOccupied)
        heatUnoccupied = heatOccupied;
    if (heatOccupied > coolOccupied)
        heatOccupied = coolOccupied;
    if (coolOccupied > coolUnoccupied)
        coolOccupied = coolUnoccupied;
    if (heatStandby > coolStandby)
        heatStandby = coolStandby;
    return false;
}

void ZonePage::EnableControls()
{
    enabled.cooling = AnyModeIs({S::CoolMode, S::ChangeoverMode});
    enabled.heating = AnyModeIs({S::HeatMode, S::ChangeoverMode}) || (V().hasFan && ReheatPresent());
    enabled.dewPoint = V().hasSafety && Is(Context().m_Shared.safetyType.text, S::CondensationProtection);
}

void ZonePage::Open(pluginkit::CImageSet& images, const std::function<bool(const QString&)>& ask)
{
    SetUnitLabels();
    Load(images);
    ConvertUnits(true);
    if (!V().hasFan)
        CheckSetpoints(ask);
    RoundValues();
}

void ZonePage::Activate(const std::function<bool(const QString&)>& ask)
{
    EnableControls();
    if (V().hasFan)
        CheckSetpoints(ask);
}

Refusal ZonePage::Validate() const
{
    if (V().hasSafety) {
        if (Refusal r = CheckFloat(1065, dewPoint, minimum, maximum, enabled.dewPoint))
            return r;
        if (Refusal r = CheckFloat(1068, dewSafety, safetyMinimum, safetyMaximum, enabled.dewPoint))
            return r;
    }
    const bool c = enabled.cooling, h = enabled.heating;
    const struct {
        int id;
        float value, low, high;
        bool enabled;
    } steps[16] = {
        {1327, coolOccupied, minimum, maximum, c},          {1329, coolStandby, minimum, maximum, c},
        {1331, coolUnoccupied, minimum, maximum, c},        {1326, heatOccupied, minimum, maximum, h},
        {1328, heatStandby, minimum, maximum, h},           {1330, heatUnoccupied, minimum, maximum, h},
        {1330, heatUnoccupied, minimum, heatStandby, h},    {1326, heatOccupied, heatUnoccupied, maximum, h},
        {1328, heatStandby, heatUnoccupied, heatOccupied, h}, {1327, coolOccupied, heatStandby, maximum, c},
        {1326, heatOccupied, heatStandby, coolOccupied, h}, {1329, coolStandby, heatOccupied, maximum, c},
        {1327, coolOccupied, heatOccupied, coolStandby, c}, {1331, coolUnoccupied, coolOccupied, maximum, c},
        {1329, coolStandby, coolOccupied, coolUnoccupied, c}, {1331, coolUnoccupied, coolStandby, maximum, c},
    };
    for (const auto& s : steps)
        if (Refusal r = CheckFloat(s.id, s.value, s.low, s.high, s.enabled))
            return r;
    return std::nullopt;
}

void ZonePage::Store(pluginkit::CImageSet& images)
{
    const bool british = British();
    for (const Point& p : Points()) {
        const float shown = this->*p.member;
        const float metric = p.absolute ? ShownToCelsius(shown, british) : ShownToDelta(shown, british);
        const std::int64_t raw = m_kept.Raw(QLatin1String(p.field), shown, NearestInteger(double(metric * 100.0f)));
        images.Image(p.dew ? QLatin1String(V().configNv) : kSetPnts).SetWord(QLatin1String(p.field), std::uint16_t(raw));
    }
}

bool ZonePage::Document(platform::CReportWriter* writer, pluginkit::CImageSet& images)
{
    if (!writer)
        return false;
    Load(images);
    ConvertUnits(true);
    platform::CReportWriter& w = *writer;
    const Model model = V().model;
    const bool notBritish = Context().UnitsIndex() != 0;
    const QString deg = QLatin1String(notBritish ? "Deg C" : "Deg F");
    const auto value = [&](float x) {
        return model == Model::Fcu ? QString::asprintf("%0.2f", double(x))
                                   : QString::asprintf("%0.2f %s", double(x), deg.toLatin1().constData());
    };
    const QString unoccupied = QLatin1String(model == Model::Fcu ? "UnOccupied" : "Unoccupied");
    const auto three = [&](const QString& heading, float occupied, float standby, float unocc) {
        w.WriteHeading(heading, 0);
        w.WriteLabelColonValue(QStringLiteral("Occupied"), value(occupied), 1);
        w.WriteLabelColonValue(QStringLiteral("StandBy"), value(standby), 1);
        w.WriteLabelColonValue(unoccupied, value(unocc), 1);
    };
    Title(w, S::ZoneTitle);
    const QString heatHeading = model == Model::Fcu
                                    ? QLatin1String(notBritish ? "Heating Setpoints(Deg.C)" : "Heating Setpoints(Deg.F)")
                                : model == Model::Chc ? QStringLiteral("Heating Options")
                                                      : QStringLiteral("Heating Setpoints");
    const QString coolHeading = model == Model::Fcu
                                    ? QLatin1String(notBritish ? "Cooling Setpoints(Deg.C)" : "Cooling Setpoints(Deg.F)")
                                : model == Model::Chc ? QStringLiteral("Cooling Options")
                                                      : QStringLiteral("Cooling Setpoints");
    if (model == Model::Hyd) {
        three(coolHeading, coolOccupied, coolStandby, coolUnoccupied);
        three(heatHeading, heatOccupied, heatStandby, heatUnoccupied);
    } else {
        three(heatHeading, heatOccupied, heatStandby, heatUnoccupied);
        three(coolHeading, coolOccupied, coolStandby, coolUnoccupied);
    }
    if (V().hasSafety) {
        w.WriteHeading(QStringLiteral("Dewpoint Setpoints"), 0);
        w.WriteLabelColonValue(QStringLiteral("Dewpoint Setpoint"), value(dewPoint), 1);
        w.WriteLabelColonValue(QStringLiteral("Dewpoint Safety"),
                               QString::asprintf("%0.2f %s", double(dewSafety), notBritish ? "DDC" : "DDF"), 1);
    }
    Banner(w, S::ZoneBanner);
    return true;
}

} // namespace fancoil
