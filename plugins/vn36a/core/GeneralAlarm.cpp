#include "GeneralAlarm.h"

#include "AlarmApplication.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CHmrContext.h"
#include "CImageSet.h"
#include "CNVBindHelper.h"
#include "CReportWriter.h"
#include "LocalPoints.h"
#include "PointRecords.h"
#include "RemotePoints.h"

namespace vn36a {

namespace {

constexpr int kTitleWidth = 70;

void FindRemote(AnnunciatorPoint& point, const char* usage)
{
    CHmrRemotePoints points;
    QString text;
    point.remote = points.GetRemotePointText(point.code, QLatin1String(usage), text, QLatin1String(usage)) != 0;
    point.text = point.remote ? text : QString();
    point.assignedText = point.text;
    point.savedCode = point.code;
}

// The remote point set up as the values ask, the one set up before taken down first. False when the
// set-up was refused (the caller rolls back).
bool Reassign(AnnunciatorPoint& point, const char* usage, int kind)
{
    CHmrRemotePoints points;
    const QString key = QLatin1String(usage);
    const QString wanted = point.remote ? point.text : QString();
    if (wanted == point.assignedText) {
        if (point.remote)
            point.code = point.savedCode;
        return true;
    }
    if (!point.assignedText.isEmpty())
        points.UnassignRemotePoint(point.savedCode, point.assignedText, key, kind, key);
    if (!point.remote)
        return true;
    std::uint16_t code = point.code;
    if (!points.AssignRemotePoint(wanted, key, code, kind, key))
        return false;
    point.code = code;
    return true;
}

void WriteFields(CHmrContext& context, pluginkit::CImageSet& images, const GeneralAlarm& values)
{
    pluginkit::CConfigImage& file = images.Image(kAlarmFile);
    file.SetWord(QStringLiteral("AlarmLocalSilenceIOType"), values.silence.code);
    file.SetWord(QStringLiteral("AlarmLocalIOType"), values.output.code);
    file.SetByte(QStringLiteral("AlarmPercentBufferFull"), values.percent);
    const ControllerData& self = context.m_CurrentController;
    pluginkit::CConfigImage& application = images.Image(kAlarmApplication);
    application.SetBits(QStringLiteral("Routing_Priority_C1"), values.routing);
    application.SetBits(QStringLiteral("Alarm_Priority_C1"), values.priority);
    application.SetBits(QStringLiteral("Suppress_C1"), values.suppress);
    const pointrecords::Fields& c1 = pointrecords::kVN36ADeviceAlarm.fields;
    application.SetByte(pointrecords::Field(c1.subnet, 1), std::uint8_t(self.Subnet_ID));
    application.SetByte(pointrecords::Field(c1.node, 1), std::uint8_t(self.Controller_ID | context.m_byDomainBit));
    application.SetWord(QStringLiteral("ObjectId_C1"), 0);
}

void WriteTypes(CHmrContext& context, pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& inputs = images.Image("Digital_Input_Config");
    for (int n = 1; n <= 4; ++n)
        inputs.SetBits(QStringLiteral("Type%1").arg(n), context.m_points.m_nDIType[std::size_t(n - 1)]);
    pluginkit::CConfigImage& outputs = images.Image("Digital_Output_Config");
    for (int n = 1; n <= 8; ++n)
        outputs.SetBits(QStringLiteral("Type%1").arg(n), context.m_points.m_nDOType[std::size_t(n - 1)]);
}

} // namespace

GeneralAlarm ReadGeneralAlarm(CHmrContext& context, pluginkit::CImageSet& images)
{
    GeneralAlarm values;
    const pluginkit::CConfigImage& file = images.Image(kAlarmFile);
    values.silence.code = file.Word(QStringLiteral("AlarmLocalSilenceIOType"));
    values.output.code = file.Word(QStringLiteral("AlarmLocalIOType"));
    values.percent = file.Byte(QStringLiteral("AlarmPercentBufferFull"));
    const pluginkit::CConfigImage& application = images.Image(kAlarmApplication);
    values.routing = std::uint8_t(application.Bits(QStringLiteral("Routing_Priority_C1")) & 0xFF);
    values.suppress = std::uint8_t(application.Bits(QStringLiteral("Suppress_C1")) & 0xFF);
    values.priority = std::uint8_t(application.Bits(QStringLiteral("Alarm_Priority_C1")) & 0xFF);
    const pointrecords::Fields& c1 = pointrecords::kVN36ADeviceAlarm.fields;
    values.subnet = application.Byte(pointrecords::Field(c1.subnet, 1));
    values.node = application.Byte(pointrecords::Field(c1.node, 1)) & 0x7F;
    values.objectId = application.Word(QStringLiteral("ObjectId_C1"));
    (void)context;
    FindRemote(values.silence, kSilenceUsage);
    FindRemote(values.output, kOutputUsage);
    return values;
}

void MarkAnnunciatorTypes(std::array<short, 4>& inputTypes, const std::array<QString, 4>& inputNames,
                          const QString& silenceName, std::array<short, 8>& outputTypes,
                          const std::array<QString, 8>& outputNames, const QString& outputName)
{
    for (std::size_t i = 0; i < inputTypes.size(); ++i) {
        if (!silenceName.isEmpty() && inputNames[i].compare(silenceName, Qt::CaseInsensitive) == 0)
            inputTypes[i] = kAlarmSilencer;
        else if (inputTypes[i] == kAlarmSilencer)
            inputTypes[i] = 0;
    }
    for (std::size_t i = 0; i < outputTypes.size(); ++i)
        outputTypes[i] =
            !outputName.isEmpty() && outputNames[i].compare(outputName, Qt::CaseInsensitive) == 0 ? 1 : 0;
}

GeneralAlarmStore CheckGeneralAlarm(const GeneralAlarm& values)
{
    if (values.silence.remote && values.silence.text.isEmpty())
        return GeneralAlarmStore::SilencerNotSelected;
    if (values.output.remote && values.output.text.isEmpty())
        return GeneralAlarmStore::AnnunciatorNotSelected;
    return GeneralAlarmStore::Stored;
}

GeneralAlarmStore StoreGeneralAlarm(CHmrContext& context, pluginkit::CImageSet& images, GeneralAlarm& values,
                                    const ChosenPoints& chosen)
{
    if (const GeneralAlarmStore checked = CheckGeneralAlarm(values); checked != GeneralAlarmStore::Stored)
        return checked;
    if (!m_pDLLProjDbsPtr)
        return GeneralAlarmStore::AssignmentFailed;

    GeneralAlarm working = values;
    working.silence.code = working.silence.remote ? working.silence.code : chosen.silenceCode;
    working.output.code = working.output.remote ? working.output.code : chosen.outputCode;
    bool stored = false;
    try {
        stored = pluginkit::CNVBindHelper::Together([&] {
            return Reassign(working.silence, kSilenceUsage, kSilenceRemoteKind)
                   && Reassign(working.output, kOutputUsage, kOutputRemoteKind);
        });
    } catch (const CDBException&) {
        stored = false;
    }
    if (!stored)
        return GeneralAlarmStore::AssignmentFailed;
    MarkAnnunciatorTypes(context.m_points.m_nDIType, context.m_points.m_strDIName,
                         working.silence.remote ? QString() : chosen.silenceText, context.m_points.m_nDOType,
                         context.m_points.m_strDOName, working.output.remote ? QString() : chosen.outputText);
    WriteFields(context, images, working);
    WriteTypes(context, images);
    for (AnnunciatorPoint* point : {&working.silence, &working.output}) {
        point->assignedText = point->remote ? point->text : QString();
        point->savedCode = point->code;
        if (!point->remote)
            point->text.clear();
    }
    values = working;
    return GeneralAlarmStore::Stored;
}

void PrintGeneralAlarm(CHmrContext& context, pluginkit::CImageSet& images, platform::CReportWriter& writer)
{
    const GeneralAlarm values = ReadGeneralAlarm(context, images);
    const auto text = [&](const AnnunciatorPoint& point) {
        if (point.remote)
            return point.text;
        const QString own = LocalPointText(context, point.code);
        return own.isEmpty() ? kUnconfiguredPoint : own;
    };
    writer.WriteTitle(QStringLiteral("VN36A Controller - General Alarms Configuration"), kTitleWidth);
    writer.WriteLabelColonValue(QStringLiteral("Annunciator Input"), text(values.silence), 0);
    writer.WriteLabelColonValue(QStringLiteral("Annunciator Output"), text(values.output), 0);
    writer.WriteLabelColonValue(QStringLiteral("Dialout Percentage"), QString::number(values.percent), 0);
    writer.WriteLabelColonValue(QStringLiteral("Routing Priority"), RoutingText(values.routing), 0);
    writer.WriteLabelColonValue(QStringLiteral("Alarm Priority"), QString::number(values.priority), 0);
    writer.WriteLabelColonValue(QStringLiteral("Suppress"),
                                values.suppress ? QStringLiteral("TRUE") : QStringLiteral("FALSE"), 0);
    writer.WriteBanner(QStringLiteral("End General Alarms"), kTitleWidth);
}

} // namespace vn36a
