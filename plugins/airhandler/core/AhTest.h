#pragma once
// The test screen of a DEZAD without its window: which outputs the project's wiring (its stored
// nciIoSelect) carries and so which manual controls apply, the manual values the node holds
// (nviManValue), the supply-fan status and the space and discharge temperatures it reports, and the
// manual mode and manual values written to it.
#include "AhContext.h"

#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace pluginkit {
class CDeviceAccess;
}

namespace airhandler {

using Terminals = std::array<QString, 8>;

// The controls the wiring enables: the modes the mode list offers ("Heat", "Cool") and the others.
struct TestOutputEnables {
    QStringList modes;
    bool econPosition = false, auxEcon = false, occupancy = false, free1 = false, free2 = false;
};
TestOutputEnables OutputEnablesOf(const Terminals& terminals);

// The stage, auxiliary-heat and position controls for the mode (none for another text).
struct TestStageEnables {
    std::array<bool, 4> stage{}, auxHeat{};
    bool position = false;
};
TestStageEnables StageEnablesOf(const Terminals& terminals, bool heatPump, const QString& mode);

struct TestValues {
    QString mode;
    int heatCoolPosition = 0, econPosition = 0;
    std::array<QString, 4> stage{"OFF", "OFF", "OFF", "OFF"}, auxHeat{"OFF", "OFF", "OFF", "OFF"};
    QString fan = QStringLiteral("OFF"), auxEcon = QStringLiteral("OFF"), occupancy = QStringLiteral("OFF");
    QString free1 = QStringLiteral("OFF"), free2 = QStringLiteral("OFF");
    QString fanStatus = QStringLiteral("OFF");
    float space = 0, discharge = 0;
    QString spaceText, dischargeText, spaceUnit, dischargeUnit;
};

inline constexpr const char* kManualModeUnread = "Unable to Fetch Manual mode status";
inline constexpr const char* kFetchDataFailed = "Failed to Fetch NV Data";

class CAhTest {
public:
    explicit CAhTest(CAhContext& context);
    ~CAhTest();

    // The opening: the wiring, the enables, a read of the values and of the manual mode.
    void Open();
    void ReadOutputAssignment();
    void UpdateOutputEnables();
    void UpdateStageEnables();
    // The values the node reports ("Failed to Fetch NV Data" and nothing more when nviManValue does not
    // come).
    void ReadValues();
    // Manual mode on first when not yet, then a fresh nviManValue of the values.
    void WriteManualValues();
    void SetManualMode(bool on);
    // Leaving: in manual mode the question, and on Yes back to automatic.
    void Close(const std::function<bool(const QString&)>& askYesNo);

    const QString& UnitName() const { return m_unitName; }
    Terminals terminals;
    bool heatPump = false;
    TestOutputEnables outputs;
    TestStageEnables stages;
    TestValues values;
    bool manualMode = false;

private:
    std::optional<QByteArray> Fetch(const char* nv);
    float FromFahrenheit(float value) const;
    void ShowTemperature(float value, const char* field, float& shown, QString& text, QString& unit);

    CAhContext& m_context;
    std::unique_ptr<pluginkit::CDeviceAccess> m_device;
    QString m_unitName;
};

} // namespace airhandler
