#pragma once
// The equipment options of the M5100: sensor mode, O/B mode, fan, auxiliary contactor, heating and
// cooling stages with their cycles per hour, factory defaults, duct temperature and the override
// priority, all fields of its configuration image. Radio choices are button indexes (-1: none).
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace pluginkit {
class CConfigImage;
}

namespace m5100 {

// The sensor list's entries (strings 150-153) and the stage-count and cycles lists.
std::vector<int> SensorEntries();
std::vector<int> HeatStageEntries();
std::vector<int> CoolStageEntries();
std::vector<int> HeatCycleEntries();
std::vector<int> CoolCycleEntries();
// The sensor text of a stored "TempSensor" value (empty for none) and the enumeration name of a text
// (empty for a text of no entry).
QString SensorText(int value);
QString SensorEnumName(const QString& text);
bool IsNetworkSensor(const QString& text);
// The stage count a stage list's text names; -1 for none of its texts.
int StageCount(const QString& text, bool heat);

struct SystemConfig {
    QString sensorMode;
    int obMode = -1, overridePriority = -1, auxContactor = -1, fanMode = -1;
    int factoryDefaults = 0, ductTemp = 0, fanOnHeat = 0, fanRunOnHeat = 0, fanRunOnCool = 0;
    int heatStages = 0, coolStages = 0;
    std::array<QString, 3> heatCph, coolCph;

    void Read(const pluginkit::CConfigImage& config);
    // A group without a choice and a sensor text of no entry leave their fields as stored.
    bool Write(pluginkit::CConfigImage& config) const;
    // The stage rule: a stage beyond the count runs at 4 cycles per hour and is disabled.
    void ApplyStageRule(bool heat);
    static bool StageEnabled(int stages, int stage) { return stage < stages; }
};

// The network sensor needs this controller's nviSpaceTemp bound on its input side.
bool IsSpaceTempBound(const ControllerData& controller);

} // namespace m5100
