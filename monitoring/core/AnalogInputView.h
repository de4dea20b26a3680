#pragma once
// An analog input of a building manager or plant controller wherever a monitor page shows it: in the
// unit and with the name its user attribute table (or the project's records) give it, as the
// controller's local inputs page shows it, so that a template page's point of the same reading agrees
// with that page.
//
//     if (const auto inputs = AnalogInputView::For(*sheet->Config(), type, metric))
//         if (const std::optional<int> k = inputs->InputOf(point.NVName, point.NVField))
//             unit->setText(inputs->Unit(*k));
#include "LocalInputs.h"
#include "PlantInputs.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace monitoring {

class ControllerConfig;

class AnalogInputView {
public:
    // Nothing for a model that keeps no user attribute table.
    static std::optional<AnalogInputView> For(const ControllerConfig& config, int controllerType, bool metric);

    // The input (0-7) whose reading the field is ("AISensor_<k>" of "nvoAISensor_<k>"); nothing else.
    std::optional<int> InputOf(const QString& nvName, const QString& fieldName) const;
    QString Unit(int input) const;
    // The reading's text from the bytes of its NV: in its unit, a two-state input's state, "Invalid"
    // for no number.
    QString Text(const QByteArray& nvBytes, int input) const;

private:
    int m_type = 0;
    LocalInputSetup m_building;
    PlantInputSetup m_plant;
};

} // namespace monitoring
