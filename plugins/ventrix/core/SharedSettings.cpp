#include "SharedSettings.h"

#include "CDeviceAccess.h"
#include "CatalogueFields.h"
#include "UvKeys.h"

#include <cmath>

namespace ventrix {

namespace {

QString TerminalField(int index)
{
    return pluginkit::CConfigImage::Indexed(QStringLiteral("T"), index + 1);
}

// The key when the image gives one; the setting is kept otherwise.
void TakeKey(const pluginkit::CConfigImage& image, const char* field, bool bits, QString& setting)
{
    const QString key = bits ? image.BitsEnumName(QLatin1String(field)) : image.EnumName(QLatin1String(field));
    if (!key.isEmpty())
        setting = key;
}

// The limits are degrees with the absolute knob and differences with the relative one.
bool AbsoluteLimits(const CUvContext& context)
{
    return context.g_SetPntKnob == QLatin1String(keys::AbsoluteMiddle);
}

void LoadLimit(CUvContext& context, const pluginkit::CConfigImage& aux2, const char* field, float& limit)
{
    std::int16_t raw = 0;
    if (!aux2.Read(QLatin1String(field), raw))
        return;
    limit = float(BritishSteps(1.0 / 128, context.Metric(), AbsoluteLimits(context), -32768, 32767).Shown(raw));
    context.m_keptLimits.Keep(QLatin1String(field), raw, limit, 2);
}

// The limit in its nearest 1/128 step, the loaded steps while it shows as loaded.
std::int16_t StoredLimit(const CUvContext& context, const char* field, float limit)
{
    const pluginkit::StepField steps = BritishSteps(1.0 / 128, context.Metric(), AbsoluteLimits(context), -32768, 32767);
    return std::int16_t(context.m_keptLimits.Raw(QLatin1String(field), limit, steps.Raw(limit)));
}

} // namespace

bool SetListedKey(pluginkit::CConfigImage& image, const QString& field, const QString& key, bool bits)
{
    const std::optional<NVFieldDetails> layout =
        pluginkit::CatalogueField(image.Controller().Controller_Type, image.Name(), field);
    if (!layout || !pluginkit::StateValue(*layout, key))
        return false;
    return bits ? image.SetBitsEnumName(field, key) : image.SetEnumName(field, key);
}

void LoadSharedSettings(CUvContext& context, pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& io = images.Image(QLatin1String(fv::IoSelect));
    for (int i = 0; i < 8; ++i) {
        const QString key = io.EnumName(TerminalField(i));
        if (!key.isEmpty())
            context.g_OutputTerminals[size_t(i)] = key;
    }
    TakeKey(io, "Voltage1", true, context.g_Voltage1Kind);
    TakeKey(io, "Voltage2", true, context.g_Voltage2Kind);
    TakeKey(io, "SetPntKnob", true, context.g_SetPntKnob);

    const pluginkit::CConfigImage& config = images.Image(QLatin1String(fv::Config));
    TakeKey(config, "UseWallModStPt", true, context.g_UseWallModStPt);
    TakeKey(config, "UVCycleSelect", true, context.g_UvCycleSelect);
    TakeKey(config, "EconEnable", true, context.g_EconEnableType);
    TakeKey(config, "OverrideType", true, context.g_OverrideType);

    const pluginkit::CConfigImage& aux2 = images.Image(QLatin1String(fv::Aux2SetPt));
    context.m_keptLimits.Clear();
    LoadLimit(context, aux2, "siLowStPtS7", context.g_LowSetPtLimit);
    LoadLimit(context, aux2, "siHighStPtS7", context.g_HighSetPtLimit);
}

void SaveSharedSettings(CUvContext& context, pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& io = images.Image(QLatin1String(fv::IoSelect));
    for (int i = 0; i < 8; ++i)
        SetListedKey(io, TerminalField(i), context.g_OutputTerminals[size_t(i)], false);
    SetListedKey(io, QStringLiteral("SetPntKnob"), context.g_SetPntKnob, true);
    io.SetBits(QStringLiteral("FiftySixtyHz"), context.m_nLineFrequency == 0 ? 1 : 0);

    pluginkit::CConfigImage& config = images.Image(QLatin1String(fv::Config));
    SetListedKey(config, QStringLiteral("UseWallModStPt"), context.g_UseWallModStPt, true);
    SetListedKey(config, QStringLiteral("UVCycleSelect"), context.g_UvCycleSelect, true);
    SetListedKey(config, QStringLiteral("EconEnable"), context.g_EconEnableType, true);
    SetListedKey(config, QStringLiteral("OverrideType"), context.g_OverrideType, true);

    images.Image(QLatin1String(fv::DeviceName))
        .SetBytes(pluginkit::CDeviceAccess::DeviceNameImage(context.m_CurrentController.Controller_Name));
    images.Image(QLatin1String(fv::NodeSendT))
        .SetWord(QStringLiteral("NodeObjSendT"), std::uint16_t(context.m_nRefreshTime * 10));
    images.Image(QLatin1String(fv::RcvHrtBt))
        .SetWord(QStringLiteral("RcvHrtBt"), std::uint16_t(context.m_nFailureDetectTime * 10));
    images.Image(QLatin1String(fv::SndHrtBt))
        .SetWord(QStringLiteral("SndHrtBt"), std::uint16_t(context.m_nRefreshTime * 10));

    pluginkit::CConfigImage& aux2 = images.Image(QLatin1String(fv::Aux2SetPt));
    aux2.SetSignedWord(QStringLiteral("siLowStPtS7"), StoredLimit(context, "siLowStPtS7", context.g_LowSetPtLimit));
    aux2.SetSignedWord(QStringLiteral("siHighStPtS7"), StoredLimit(context, "siHighStPtS7", context.g_HighSetPtLimit));
}

} // namespace ventrix
