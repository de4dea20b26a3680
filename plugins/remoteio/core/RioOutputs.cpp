#include "RioOutputs.h"

#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "CImageSet.h"
#include "NameTables.h"
#include "RioContext.h"
#include "RioInputs.h"
#include "RioKeys.h"

#include <cmath>

namespace remoteio {

using pluginkit::CConfigImage;

void CRioOutputs::Load(const ControllerData& module)
{
    const CConfigImage select = CConfigImage::NV(module, QStringLiteral("nciIoSelect"));
    const CConfigImage stored = CConfigImage::FV(module, QStringLiteral("InputNameInfo"));
    const CConfigImage pwm[2] = {CConfigImage::NV(module, QStringLiteral("nciPWMConfig1")),
                                 CConfigImage::NV(module, QStringLiteral("nciPWMConfig2"))};
    const CConfigImage floating = CConfigImage::NV(module, QStringLiteral("nciFloatConfig"));
    for (int k = 1; k <= 8; ++k) {
        const size_t i = size_t(k - 1);
        types[i] = select.EnumName(QStringLiteral("DigitalOut%1Select").arg(k));
        names[i] = stored.Text(QStringLiteral("Do%1Name").arg(k));
        if (names[i].isEmpty())
            names[i] = DefaultOutputName(k - 1);
        const CConfigImage& config = pwm[k <= 4 ? 0 : 1];
        pwmPeriod[i] = config.Word(QStringLiteral("DO%1.PWM.period").arg(k)) / 10.0;
        pwmFull[i] = config.Word(QStringLiteral("DO%1.PWM.delta_time").arg(k)) / 10.0;
        pwmZero[i] = config.Word(QStringLiteral("DO%1.PWM.percent_time").arg(k)) / 10.0;
        floatPeriod[i] = floating.Word(QStringLiteral("DO%1.floatPeriod").arg(k));
    }
}

bool CRioOutputs::IsOutputName(const QString& name) const
{
    for (const QString& held : names)
        if (held.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool WriteMasterOutputNames(const MasterLink& link, const CRioOutputs& outputs, QString* why)
{
    return WriteMasterTable(
        link,
        [&](nametables::UserAttributeTable& table) {
            return WriteOutputNames(table, link.master, link.slot, outputs.types, outputs.names);
        },
        why);
}

SaveResult SaveOutputs(CRioContext& context, CRioOutputs& outputs)
{
    return StoreModule(context.m_CurrentController,
                       [&](pluginkit::CImageSet& images) { return WriteOutputs(context, outputs, images); });
}

SaveResult WriteOutputs(CRioContext& context, CRioOutputs& outputs, pluginkit::CImageSet& images)
{
    SaveResult result;
    CCorvexProjectDatabase* db = m_pDLLProjDbsPtr;
    if (!db)
        return result;
    const ControllerData& module = context.m_CurrentController;
    CConfigImage& select = images.Image("nciIoSelect");
    CConfigImage& names = images.Image("InputNameInfo");
    CConfigImage& pwm1 = images.Image("nciPWMConfig1");
    CConfigImage& pwm2 = images.Image("nciPWMConfig2");
    CConfigImage& floating = images.Image("nciFloatConfig");
    const auto tenths = [](double seconds) { return std::uint16_t(std::lround(seconds * 10)); };
    for (int k = 1; k <= 8; ++k) {
        const size_t i = size_t(k - 1);
        // A list without a selection gives no text: the stored type stays.
        if (!outputs.types[i].isEmpty())
            select.SetEnumName(QStringLiteral("DigitalOut%1Select").arg(k), outputs.types[i]);
        if (outputs.names[i].isEmpty() || outputs.types[i] == QLatin1String(kUnusedOut))
            outputs.names[i] = DefaultOutputName(k - 1);
        names.SetText(QStringLiteral("Do%1Name").arg(k), outputs.names[i]);
        CConfigImage& config = k <= 4 ? pwm1 : pwm2;
        config.SetWord(QStringLiteral("DO%1.PWM.period").arg(k), tenths(outputs.pwmPeriod[i]));
        config.SetWord(QStringLiteral("DO%1.PWM.percent_time").arg(k), tenths(outputs.pwmZero[i]));
        config.SetWord(QStringLiteral("DO%1.PWM.delta_time").arg(k), tenths(outputs.pwmFull[i]));
        floating.SetWord(QStringLiteral("DO%1.floatPeriod").arg(k), std::uint16_t(outputs.floatPeriod[i]));
    }
    select.SetBits(QStringLiteral("FiftySixtyHz"), context.m_nLineFrequency == 0 ? 1 : 0);

    const MasterLink link = FindMaster(*db, module, QLatin1String(kOutputSlotNv), kOutputSlotNvs);
    result.masterNotRead = link.associated && !link.read;
    if (link.read && link.slot >= 0) {
        QString why;
        if (!WriteMasterOutputNames(link, outputs, &why)) {
            RefuseMasterNames(module, link, why);
            return result;
        }
        result.entriesWritten = true;
    }
    result.stored = true;
    return result;
}

} // namespace remoteio
