#include "PidRules.h"

#include "CReportWriter.h"
#include "VavStrings.h"

#include <cmath>

namespace flowbox {

namespace {

float Whole(float value)
{
    return QString::asprintf("%.0f", double(value)).toFloat();
}

} // namespace

CPidValues::CPidValues(bool metric)
    : m_fTrMin(metric ? 0.5f : 1), m_fTrMax(metric ? 11.1f : 20), m_fCoolTrDefault(metric ? 1.6f : 3),
      m_fHeatTrDefault(metric ? 2.7f : 5), m_bMetric(metric)
{
}

QString CPidValues::Unit() const
{
    return LoadString(m_bMetric ? IDS_DDC : IDS_DDF);
}

int CPidValues::ReadFromDatabase(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& aux2 = images.Image(kAux2SetPt);
    m_rawCoolTr = aux2.Byte(QStringLiteral("TrCoolGain"));
    m_rawHeatTr = aux2.Byte(QStringLiteral("TrHeatGain"));
    m_fCoolTr = float(m_rawCoolTr * 0.25);
    m_fHeatTr = float(m_rawHeatTr * 0.25);
    m_nCoolIt = aux2.SignedWord(QStringLiteral("ItCoolGain"));
    m_nHeatIt = aux2.SignedWord(QStringLiteral("ItHeatGain"));
    m_nCoolDt = aux2.Byte(QStringLiteral("DtCoolGain"));
    m_nHeatDt = aux2.Byte(QStringLiteral("DtHeatGain"));
    m_bRead = aux2.IsStored();
    return 1;
}

void CPidValues::ToDisplay()
{
    if (m_bMetric) {
        m_fCoolTr = m_fCoolTr * 0.5555556f;
        m_fHeatTr = m_fHeatTr * 0.5555556f;
    }
    ClampValues();
    RoundThrottlingRanges();
}

int CPidValues::ClampValues()
{
    if (m_fCoolTr < m_fTrMin || m_fCoolTr > m_fTrMax)
        m_fCoolTr = m_fCoolTrDefault;
    if (m_fHeatTr < m_fTrMin || m_fHeatTr > m_fTrMax)
        m_fHeatTr = m_fHeatTrDefault;
    if (m_nCoolDt < 0 || m_nCoolDt > 255)
        m_nCoolDt = 0;
    if (m_nHeatDt < 0 || m_nHeatDt > 255)
        m_nHeatDt = 0;
    if (m_nCoolIt < 0 || m_nCoolIt > 5000)
        m_nCoolIt = 4000;
    if (m_nHeatIt < 0 || m_nHeatIt > 5000)
        m_nHeatIt = 2400;
    return 1;
}

int CPidValues::RoundThrottlingRanges()
{
    m_fCoolTr = Whole(m_fCoolTr);
    m_fHeatTr = Whole(m_fHeatTr);
    return 1;
}

float CPidValues::Shown(std::uint8_t raw, float fallback) const
{
    float value = float(raw * 0.25);
    if (m_bMetric)
        value *= 0.5555556f;
    if (value < m_fTrMin || value > m_fTrMax)
        return fallback; // the clamp replaced it: never the stored value
    return Whole(value);
}

int CPidValues::WriteToDatabase(pluginkit::CImageSet& images) const
{
    pluginkit::CConfigImage& aux2 = images.Image(kAux2SetPt);
    const auto range = [&](const char* field, float shown, std::uint8_t raw) {
        // Shown as stored and left alone: the stored steps stay.
        if (m_bRead && shown == Shown(raw, -1))
            return;
        const double degreesF = m_bMetric ? double(shown * 1.8f) : double(shown);
        aux2.SetByte(QLatin1String(field), std::uint8_t(std::lround(degreesF * 4)));
    };
    range("TrCoolGain", m_fCoolTr, m_rawCoolTr);
    range("TrHeatGain", m_fHeatTr, m_rawHeatTr);
    aux2.SetSignedWord(QStringLiteral("ItCoolGain"), std::int16_t(m_nCoolIt));
    aux2.SetSignedWord(QStringLiteral("ItHeatGain"), std::int16_t(m_nHeatIt));
    aux2.SetByte(QStringLiteral("DtCoolGain"), std::uint8_t(m_nCoolDt));
    aux2.SetByte(QStringLiteral("DtHeatGain"), std::uint8_t(m_nHeatDt));
    return 1;
}

std::map<int, bool> CPidValues::EnableControls(const CVavContext& context) const
{
    const ConfigSummary& s = context.Summary;
    const bool satellite = IsAny(s.FlowControlTypeText,
                                 {IDS_DD_SATEL_NO_MIX, IDS_DD_SATEL_MIX, IDS_DD_SATEL_CONSTANT, IDS_FLOW_TRACKING});
    const bool heatingUnused = Is(s.ReheatTypeText, IDS_NO_REHEAT) && (Is(s.FanTypeText, IDS_NO_FAN) || satellite);
    std::map<int, bool> enabled;
    for (int id : {int(IDC_PID_HEAT_TR), int(IDC_PID_HEAT_IT), int(IDC_PID_HEAT_DT)})
        enabled[id] = !heatingUnused;
    for (int id : {int(IDC_PID_COOL_TR), int(IDC_PID_COOL_IT), int(IDC_PID_COOL_DT)})
        enabled[id] = !satellite;
    return enabled;
}

int CPidValues::WriteReport(platform::CReportWriter& writer, pluginkit::CImageSet& images)
{
    ReadFromDatabase(images);
    ToDisplay();
    const QString unit = Unit(), sec = LoadString(IDS_SEC);
    writer.WriteTitle(LoadString(IDS_PID_TITLE), 70);
    writer.WriteColumnHeadings3(QString(), LoadString(IDS_COOLING), LoadString(IDS_HEATING), 1);
    writer.WriteRow3(LoadString(IDS_THROTTLING_RANGE), QString::asprintf("%.0f ", double(m_fCoolTr)) + unit,
                     QString::asprintf("%.0f ", double(m_fHeatTr)) + unit, 1);
    writer.WriteRow3(LoadString(IDS_INTEGRAL_ACTION), QString::asprintf("%d ", m_nCoolIt) + sec,
                     QString::asprintf("%d ", m_nHeatIt) + sec, 1);
    writer.WriteRow3(LoadString(IDS_DERIVATIVE_ACTION), QString::asprintf("%d ", m_nCoolDt) + sec,
                     QString::asprintf("%d ", m_nHeatDt) + sec, 1);
    writer.WriteBanner(LoadString(IDS_PID_END), 70);
    return 1;
}

} // namespace flowbox
