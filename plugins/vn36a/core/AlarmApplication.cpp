#include "AlarmApplication.h"

#include "CConfigImage.h"
#include "CEngineeringUnit.h"
#include "CHmrContext.h"
#include "CImageSet.h"
#include "PageUtilities.h"
#include "PointRecords.h"
#include "UnitView.h"

namespace vn36a {

namespace {

QString Field(const char* stem, int n)
{
    return QLatin1String(stem) + QString::number(n);
}

std::uint8_t Bits(const pluginkit::CConfigImage& image, const char* stem, int n)
{
    return std::uint8_t(image.Bits(Field(stem, n)) & 0xFF);
}

const pointrecords::Layout& LayoutOf(bool analog)
{
    return analog ? pointrecords::kVN36AAnalogAlarm : pointrecords::kVN36ADigitalAlarm;
}

QString DefaultName(bool analog, int n)
{
    return QLatin1String(analog ? "ANALOG_ALARM_" : "DIGITAL_ALARM_") + QString::number(n);
}

} // namespace

const QStringList& RoutingTexts()
{
    static const QStringList texts{QStringLiteral("DIALOUT, LOG & LOCAL ALARM"), QStringLiteral("DIALOUT & LOG"),
                                   QStringLiteral("LOCAL ALARM & LOG"), QStringLiteral("LOG"),
                                   QStringLiteral("DO NOTHING")};
    return texts;
}

int RoutingIndex(int stored)
{
    return stored >= 1 && stored <= 5 ? stored - 1 : 4;
}

QString RoutingText(int stored)
{
    return RoutingTexts().at(RoutingIndex(stored));
}

QString RoutingReportText(int stored)
{
    return stored == 1 ? QStringLiteral("DIALOUT,LOG & LOCAL ALARM") : RoutingText(stored);
}

const char* AnalogLimitError(double high, double highWarning, double lowWarning, double low)
{
    if (high < highWarning)
        return "Error, Analog alarm high limit value is less than the high warning value";
    if (low > lowWarning)
        return "Error, Analog alarm low limit value is more than the low warning value";
    if (high < low)
        return "Error, Analog alarm high limit value is less than the low limit value";
    if (highWarning < lowWarning)
        return "Error, Analog alarm high warning value is less than the low warning value";
    return nullptr;
}

double LoopDeltaUnit::Shown(double value) const
{
    return pluginkit::UnitView::Between(native, display, true).Shown(value);
}

double LoopDeltaUnit::Native(double shown) const
{
    return pluginkit::UnitView::Between(native, display, true).Native(shown);
}

LoopDeltaUnit LoopDeltaUnitOf(const CHmrContext& context, int loop)
{
    LoopDeltaUnit unit;
    const CPointUnitArray& loops = context.m_units.m_LoopUnits;
    if (loop < 0 || loop >= loops.GetSize())
        return unit;
    const PointUnitTexts& texts = loops.ElementAt(loop);
    CEngineeringUnit units;
    unit.native = units.GetUnitIndex(texts.native);
    const QString shown = context.m_nUnitsIndex == 1 ? texts.metric : texts.british;
    unit.display = units.GetUnitIndex(shown);
    switch (unit.display) {
    case 62:
    case 63:
        unit.label = QStringLiteral("DDK");
        break;
    case 64:
        unit.label = QStringLiteral("DDF");
        break;
    case 95:
        break;
    case 125:
        unit.label = QStringLiteral("DKK");
        break;
    case 148:
        unit.label = QStringLiteral("DBP");
        break;
    default:
        unit.label = shown;
    }
    unit.decimals = int(units.GetPrecision(unit.label));
    return unit;
}

CAlarmApplication::CAlarmApplication(CHmrContext& context)
    : m_context(context)
{
}

void CAlarmApplication::ReadAlarmFields(pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& application = images.Image(kAlarmApplication);
    for (int n = 1; n <= kAlarmSlots; ++n) {
        PointAlarm& a = m_analog[std::size_t(n - 1)];
        a.high = application.Float(Field("HiAlarm_Limit_A", n));
        a.highWarning = application.Float(Field("HiWarning_Limit_A", n));
        a.lowWarning = application.Float(Field("LoWarning_Limit_A", n));
        a.low = application.Float(Field("LoAlarm_Limit_A", n));
        a.preDelay = application.Word(Field("Alarm_Predelay_A", n));
        a.postDelay = application.Word(Field("Alarm_Postdelay_A", n));
        a.routing = Bits(application, "Routing_Priority_A", n);
        a.suppress = Bits(application, "Suppress_A", n);
        a.priority = Bits(application, "Alarm_Priority_A", n);
        PointAlarm& d = m_digital[std::size_t(n - 1)];
        d.preDelay = application.Word(Field("Alarm_Predelay_D", n));
        d.postDelay = application.Word(Field("Alarm_Postdelay_D", n));
        d.routing = Bits(application, "Routing_Priority_D", n);
        d.priority = Bits(application, "Alarm_Priority_D", n);
        d.suppress = Bits(application, "Suppress_D", n);
        d.trigger = Bits(application, "Alarm_State_D", n);
    }
    ReadAlarmPointFields(application, true);
    ReadAlarmPointFields(application, false);
    const pluginkit::CConfigImage& loops = images.Image(kLoopRuntime);
    for (int n = 1; n <= kDdcAlarms; ++n) {
        DdcAlarm& loop = m_ddc[std::size_t(n - 1)];
        loop.preDelay = loops.Word(Field("SetPtPreDelay_", n));
        loop.postDelay = loops.Word(Field("SetPtPostDelay_", n));
        loop.delta = loops.Float(Field("SetPtDelta_", n));
    }
}

void CAlarmApplication::ReadAlarmPointFields(const pluginkit::CConfigImage& application, bool analog)
{
    auto& alarms = analog ? m_analog : m_digital;
    const ControllerData& self = m_context.m_CurrentController;
    const QString keyword = QLatin1String(analog ? kAnalogKeyword : kDigitalKeyword);
    const auto& names = analog ? m_context.m_names.m_strAnalogAlarmName : m_context.m_names.m_strDigitalAlarmName;
    QStringList& unresolved = m_unresolved[analog ? 0 : 1];
    unresolved.clear();
    for (int n = 1; n <= kAlarmSlots; ++n) {
        PointAlarm& alarm = alarms[std::size_t(n - 1)];
        alarm.point = pointrecords::Read(application, LayoutOf(analog), n).value_or(LogPointRecord{});
        alarm.remote = false;
        alarm.remoteText.clear();
        if (!IsRemoteRecord(alarm.point, std::uint8_t(self.Subnet_ID), std::uint8_t(self.Controller_ID)))
            continue;
        QString text;
        if (GetPointTextFromNVField(m_context, &alarm.point, text, keyword) && !text.isEmpty()) {
            alarm.remote = true;
            alarm.remoteText = text;
            continue;
        }
        alarm.point = LogPointRecord{};
        const QString& name = names[std::size_t(n - 1)];
        unresolved << (name.isEmpty() ? DefaultName(analog, n) : name);
    }
}

void CAlarmApplication::WriteAlarmFields(pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& loops = images.Image(kLoopRuntime);
    for (int n = 1; n <= kDdcAlarms; ++n) {
        const DdcAlarm& loop = m_ddc[std::size_t(n - 1)];
        loops.SetWord(Field("SetPtPreDelay_", n), loop.preDelay);
        loops.SetWord(Field("SetPtPostDelay_", n), loop.postDelay);
        loops.SetFloat(Field("SetPtDelta_", n), loop.delta);
    }
    if (!m_bAnalogOpened && !m_bDigitalOpened)
        return;
    pluginkit::CConfigImage& application = images.Image(kAlarmApplication);
    application.SetByte(QStringLiteral("NumberOfAlarmSections"), 3);
    application.SetByte(QStringLiteral("System_Alarm_Section"), 1);
    application.SetWord(QStringLiteral("Num_Of_System_Alarms"), 21);
    application.SetByte(QStringLiteral("Analog_Alarm_Section"), 3);
    application.SetWord(QStringLiteral("No_Of_Analog_Alarm"), 20);
    application.SetByte(QStringLiteral("Digital_Alarm_Section"), 2);
    application.SetWord(QStringLiteral("No_Digital_Alarm"), 20);
    for (int n = 1; n <= kAlarmSlots; ++n) {
        const PointAlarm& a = m_analog[std::size_t(n - 1)];
        application.SetFloat(Field("HiAlarm_Limit_A", n), a.high);
        application.SetFloat(Field("HiWarning_Limit_A", n), a.highWarning);
        application.SetFloat(Field("LoWarning_Limit_A", n), a.lowWarning);
        application.SetFloat(Field("LoAlarm_Limit_A", n), a.low);
        application.SetWord(Field("Alarm_Predelay_A", n), a.preDelay);
        application.SetWord(Field("Alarm_Postdelay_A", n), a.postDelay);
        application.SetBits(Field("Routing_Priority_A", n), a.routing);
        application.SetBits(Field("Suppress_A", n), a.suppress);
        application.SetBits(Field("Alarm_Priority_A", n), a.priority);
        const PointAlarm& d = m_digital[std::size_t(n - 1)];
        application.SetWord(Field("Alarm_Predelay_D", n), d.preDelay);
        application.SetWord(Field("Alarm_Postdelay_D", n), d.postDelay);
        application.SetBits(Field("Routing_Priority_D", n), d.routing);
        application.SetBits(Field("Alarm_Priority_D", n), d.priority);
        application.SetBits(Field("Suppress_D", n), d.suppress);
        application.SetBits(Field("Alarm_State_D", n), d.trigger);
    }
    WriteAlarmPointFields(application, true);
    WriteAlarmPointFields(application, false);
}

void CAlarmApplication::WriteAlarmPointFields(pluginkit::CConfigImage& application, bool analog)
{
    auto& alarms = analog ? m_analog : m_digital;
    const QString keyword = QLatin1String(analog ? kAnalogKeyword : kDigitalKeyword);
    for (int n = 1; n <= kAlarmSlots; ++n) {
        PointAlarm& alarm = alarms[std::size_t(n - 1)];
        if (alarm.remote)
            ResolvePointNVFieldDetails(m_context, alarm.remoteText, &alarm.point, keyword);
        pointrecords::Write(application, LayoutOf(analog), n, alarm.point, m_context.m_byDomainBit);
    }
}

bool CAlarmApplication::ResetUnusedAlarmNames(QString& lastAnalog, QString& lastDigital)
{
    bool changed = false;
    for (const bool analog : {false, true}) {
        auto& alarms = analog ? m_analog : m_digital;
        auto& names = analog ? m_context.m_names.m_strAnalogAlarmName : m_context.m_names.m_strDigitalAlarmName;
        QString& last = analog ? lastAnalog : lastDigital;
        for (int n = 1; n <= kAlarmSlots; ++n) {
            const LogPointRecord& point = alarms[std::size_t(n - 1)].point;
            if (point.subnet != 0 || point.node != 0)
                continue;
            QString& name = names[std::size_t(n - 1)];
            const QString fresh = DefaultName(analog, n);
            if (name.compare(fresh, Qt::CaseInsensitive) == 0 || IsObjectNameInUse(m_context, fresh))
                continue;
            if (last.compare(name, Qt::CaseInsensitive) == 0)
                last = fresh;
            name = fresh;
            changed = true;
        }
    }
    return changed;
}

QStringList CAlarmApplication::Unresolved() const
{
    return m_unresolved[0] + m_unresolved[1];
}

QString CAlarmApplication::UnresolvedMessage() const
{
    const QStringList unresolved = Unresolved();
    if (unresolved.isEmpty())
        return {};
    return QStringLiteral("The source points of these alarms are no longer in the project and are shown as "
                          "unconfigured: %1. They are stored so when the page is accepted.")
        .arg(unresolved.join(QStringLiteral(", ")));
}

} // namespace vn36a
