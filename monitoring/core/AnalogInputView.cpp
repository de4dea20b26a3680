#include "AnalogInputView.h"

#include "CConfigImage.h"
#include "ControllerConfig.h"
#include "ControllerModels.h"

#include <QRegularExpression>

namespace monitoring {

std::optional<AnalogInputView> AnalogInputView::For(const ControllerConfig& config, int controllerType, bool metric)
{
    AnalogInputView view;
    view.m_type = controllerType;
    if (controllerType == ctype::VN36A)
        view.m_building = ReadLocalInputSetup(config.UserAttributeTable(), config, metric);
    else if (controllerType == ctype::VN36C)
        view.m_plant = ReadPlantInputSetup(config.UserAttributeTable(), config, metric);
    else
        return std::nullopt;
    return view;
}

std::optional<int> AnalogInputView::InputOf(const QString& nvName, const QString& fieldName) const
{
    static const QRegularExpression reading(QStringLiteral("^nvoAISensor_([0-7])$"));
    const QRegularExpressionMatch match = reading.match(nvName);
    if (!match.hasMatch() || fieldName != QStringLiteral("AISensor_") + match.captured(1))
        return std::nullopt;
    return match.captured(1).toInt();
}

QString AnalogInputView::Unit(int input) const
{
    if (m_type == ctype::VN36A)
        return m_building.analogUnit[size_t(input)];
    return m_plant.analogUnitSet[size_t(input)] ? m_plant.analogUnit[size_t(input)] : QString();
}

QString AnalogInputView::Text(const QByteArray& nvBytes, int input) const
{
    const pluginkit::CConfigImage image = pluginkit::CConfigImage::FromBytes(
        m_type, pluginkit::ImageKind::NV, QStringLiteral("nvoAISensor_%1").arg(input), nvBytes);
    const float value = image.Float(QStringLiteral("AISensor_%1").arg(input));
    return m_type == ctype::VN36A ? AnalogInputText(value, m_building, input) : PlantAnalogText(value, m_plant, input);
}

} // namespace monitoring
