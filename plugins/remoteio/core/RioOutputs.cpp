#include "RioOutputs.h"

#include "CCorvexProjectDatabase.h"
#include "CConfigImage.h"
#include "NameTables.h"
#include "RioInputs.h"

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

bool WriteMasterOutputNames(const MasterLink& link, const CRioOutputs& outputs)
{
    if (!link.read || link.slot < 0 || !m_pDLLProjDbsPtr)
        return false;
    nametables::UserAttributeTable table(*m_pDLLProjDbsPtr, link.master);
    return WriteOutputNames(table, link.master, link.slot, outputs.types, outputs.names) && table.Store();
}

} // namespace remoteio
