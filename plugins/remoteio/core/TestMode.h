#pragma once
// The test screen's values without its window: the labels from the project's "nciIoSelect", and the
// live readings of the six analog inputs, the four digital inputs and the commands of the eight
// outputs as the device gives them, in the project's unit system.
#include "ProjectRecords.h"

#include <QString>

#include <array>
#include <optional>

namespace pluginkit {
class CDeviceAccess;
}

namespace remoteio {

struct TestRow {
    QString label;
    QString value;
    QString unit;
};

class CRioTestModel {
public:
    CRioTestModel(const ControllerData& module, int units);

    // The labels and the analog units from the project.
    void LoadLabels();
    // Every value read from the device again; a value the device does not give shows as before.
    void Refresh(pluginkit::CDeviceAccess& device);

    std::array<TestRow, 6> analog;
    std::array<TestRow, 4> digital;
    std::array<QString, 8> outputLabels;
    // Whole percent; nothing for an unused output.
    std::array<std::optional<int>, 8> outputs;

private:
    // The value in the unit system's default unit of its measurement type; its unit's name in unit.
    float ToDisplayUnit(int catalogueUnit, float value, QString* unit = nullptr) const;
    void ShowAnalog(TestRow& row, const QString& nv, const QString& field, float value, int catalogueUnit);
    std::optional<QByteArray> Fetch(pluginkit::CDeviceAccess& device, const QString& nv) const;

    ControllerData m_module;
    int m_units;
};

} // namespace remoteio
