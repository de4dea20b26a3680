#pragma once
// The Equipment Control page without its window: the main sensor (SharedConfig's) and the page's own
// cascade control, change-over relay mode, fan control, fan in heating, smoke control, fan-fail time
// and filter set point; which of them the configured inputs and outputs allow; the report section.
#include "AhContext.h"
#include "AhNVs.h"
#include "AhUnits.h"
#include "KeptSteps.h"

#include <QStringList>

namespace platform {
class CReportWriter;
}

namespace airhandler {

struct EquipmentValues {
    explicit EquipmentValues(bool metric);

    bool metric;
    Range filterRange, fanFailRange{0, 127};
    QString mainSensor, cascade, corMode, fanControl, fanHeating, smoke;
    int fanFailTime = 10;
    float filter = 0.5f;

    // From the images, the filter set point converted (not yet rounded: the range check comes first).
    void Load(const CAhContext& context, pluginkit::CImageSet& images);
    bool OutOfRange() const;
    void ResetOutOfRange();
    // The filter set point to one decimal.
    void RoundValues();
    void Save(const CAhContext& context, pluginkit::CImageSet& images) const;

private:
    pluginkit::CKeptSteps m_kept;
};

// The six lists in their sorted order: main sensor, cascade, C. O. R mode, fan control, fan heating,
// smoke control.
std::array<QStringList, 6> EquipmentLists();

struct EquipmentEnables {
    bool mainSensor = false, cascade = false, corMode = false, fanFail = false, filter = false;
};
// What the inputs and outputs allow; cascade control goes to "No" without a discharge sensor and a
// modulating output.
EquipmentEnables UpdateControlStates(const SharedConfig& shared, EquipmentValues& values);

void WriteEquipmentReport(platform::CReportWriter& writer, CAhContext& context, pluginkit::CImageSet& images);

} // namespace airhandler
