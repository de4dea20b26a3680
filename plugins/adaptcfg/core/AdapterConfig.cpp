#include "AdapterConfig.h"

#include "CImageSet.h"

#include "AdaptStrings.h"
#include "CConfigImage.h"
#include "CReportWriter.h"
#include "CatalogueRecords.h"
#include "PluginKitStrings.h"

#include <algorithm>

namespace adaptcfg {

namespace {

const QString passwordNV = QLatin1String(kPasswordNV);
const QString passwordField = QLatin1String(kPasswordField);
const QString otherInfoNV = QLatin1String(kOtherInfoNV);
const QString timerField = QLatin1String(kHangupTimerField);

} // namespace

bool IsValidHangupTimer(int minutes)
{
    return minutes >= 0 && minutes <= kMaxHangupTimer;
}

QString BoundedPassword(const QString& password, int fieldLength)
{
    return password.left(std::max(0, std::min(kMaxPasswordLength, fieldLength)));
}

AdapterSettings LoadAdapterSettings(const ControllerData& adapter)
{
    AdapterSettings settings;
    const pluginkit::CConfigImage password = pluginkit::CConfigImage::NV(adapter, passwordNV);
    QString text;
    if (password.IsStored() && password.Read(passwordField, text))
        settings.password = BoundedPassword(text, kMaxPasswordLength);
    const pluginkit::CConfigImage otherInfo = pluginkit::CConfigImage::NV(adapter, otherInfoNV);
    std::uint8_t minutes = 0;
    if (otherInfo.IsStored() && otherInfo.Read(timerField, minutes))
        settings.hangupTimer = minutes;
    return settings;
}

bool StoreAdapterSettings(const ControllerData& adapter, const AdapterSettings& settings, QString* error)
{
    if (!IsValidHangupTimer(settings.hangupTimer)) {
        if (error)
            *error = pluginkit::LoadString(pluginkit::IDS_ENTER_INTEGER_RANGE).arg(0).arg(kMaxHangupTimer);
        return false;
    }
    pluginkit::CProjectImages images(adapter);
    pluginkit::CConfigImage& password = images.Open(pluginkit::ImageKind::NV, passwordNV);
    pluginkit::CConfigImage& otherInfo = images.Open(pluginkit::ImageKind::NV, otherInfoNV);
    const CCorvexNVFields* field = password.Field(passwordField);
    const int length = field ? int(field->Size) : 0;
    password.SetText(passwordField, BoundedPassword(settings.password, length));
    otherInfo.SetByte(timerField, std::uint8_t(settings.hangupTimer));
    return images.Store(error);
}

void WriteAdapterReport(FILE* report, const ControllerData& adapter)
{
    if (!report)
        return;
    const AdapterSettings settings = LoadAdapterSettings(adapter);
    platform::CReportWriter writer(report, 8, 80, platform::ReportVariant::Plugin, &Strings());
    writer.WriteTitle(LoadString(IDS_CONFIGURATION_FOR) + adapter.Controller_Name, 70);
    writer.WriteHeading(QStringLiteral("RUDE"), 1);
    writer.WriteLabelColonValue(LoadString(IDS_HANGUP_TIMER),
                                QString::asprintf("%d  %s", settings.hangupTimer, kMinutes), 1);
    writer.WriteBanner(LoadString(IDS_END_OF_CONFIGURATION), 70);
    std::fflush(report);
}

} // namespace adaptcfg
