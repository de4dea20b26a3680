#pragma once
// The diagnostic screen's work without its window: the output terminals labelled after the
// configuration the device holds, the manual output values of "nviManValue" both ways, the manual
// control request, and the space and discharge temperatures as the screen shows them.
#include <QByteArray>
#include <QString>

#include <array>
#include <optional>

namespace pluginkit {
class CConfigImage;
class CEnumStringTable;
} // namespace pluginkit

namespace k2410 {

struct TerminalLabels {
    QString w1 = QStringLiteral("W1"), w2 = QStringLiteral("W2"), w3 = QStringLiteral("W3");
    QString y1 = QStringLiteral("Y1"), y2 = QStringLiteral("Y2"), y3 = QStringLiteral("Y3");
    QString aux = QStringLiteral("Aux-Aux relay");
    bool positionsEnabled = true; // the modulating outputs of a K2410H1017
    bool singleStageRows = false; // a K2410H1017: only the rows W1 and Y1
};
// From the device's "nciConfig" and whether it is a K2410H1009.
TerminalLabels LabelsFor(const pluginkit::CConfigImage& config, bool h1009, const pluginkit::CEnumStringTable& table);

// The manual outputs in the order of "nviManValue"'s bits: fan, cool 1 to 3, heat 1 to 3, aux.
enum ManualOutput { ManFan, ManCool1, ManCool2, ManCool3, ManHeat1, ManHeat2, ManHeat3, ManAux, kManualOutputs };
struct ManualValues {
    int cooling = 0, heating = 0;                  // percent
    std::array<QString, kManualOutputs> outputs{}; // "OFF" or "ON"
};
ManualValues ManualValuesOf(const pluginkit::CConfigImage& manValue, const pluginkit::CEnumStringTable& table);
// The 3 bytes of "nviManValue" from nothing.
QByteArray ManualValueBytes(const ManualValues& values, const pluginkit::CEnumStringTable& table);
// The 3 bytes of "nviRequest": object 0, request 13 (manual control) or 0 (normal operation).
QByteArray ManualRequestBytes(bool manual);

// A temperature of "nvoData1" (hundredths of a degree C) as the screen shows it: "Invalid" for 32767
// and outside the field's limits, else "%0.2f" in the project's units.
QString TemperatureText(const pluginkit::CConfigImage& data1, const QString& field, bool metric);

} // namespace k2410
