#pragma once
// The rules of the General page without its window: which stage counts a model and its equipment
// offer, which controls the model shows or enables, the room-temperature choice as its three bit
// fields, and the loop-tuning defaults a change of stages offers.
#include <QString>
#include <QStringList>

#include <optional>

namespace pluginkit {
class CConfigImage;
class CEnumStringTable;
} // namespace pluginkit

namespace k2410 {

// The stage lists of the heat (2002) and cool (2003) combos; heatText is the heat choice as the
// lists leave it (an H1009 "Standard" with four cool stages takes at most two heat stages).
struct StageLists {
    QStringList heat;
    QStringList cool;
    QString heatText;
};
StageLists MakeStageLists(const QString& model, const QString& equipment, const QString& heatText,
                          const QString& coolText, const pluginkit::CEnumStringTable& table);

// What the model and equipment show of the page.
struct GeneralControls {
    bool equipmentEnabled = true;       // 2001
    bool reversingValveShown = true;    // 2013
    bool reversingValveEnabled = false;
    bool heatActionShown = false;       // 2012
    bool coolActionShown = false;       // 2008 and its label 2019
    bool auxEnabled = true;             // 2004
    QString valveOrActionLabel;         // 2018
    QString heatStagesLabel;            // 2015
    QString coolStagesLabel;            // 2016
    bool forcesStandard = false;        // the equipment becomes "Standard"
    bool forcesActiveCooling = false;   // 2013 becomes "Active Cooling"
};
GeneralControls MakeGeneralControls(const QString& model, const QString& equipment, const QString& heatText,
                                    const QString& coolText, const pluginkit::CEnumStringTable& table);

// The throttling range (project units) and integral time offered after a change of stages; nothing
// when the stages give no default.
struct LoopDefaults {
    int band = 0;
    int integralTime = 0;
};
std::optional<LoopDefaults> OfferedLoopDefaults(const QString& model, const QString& equipment, bool cool,
                                                const QString& heatText, const QString& coolText, bool metric,
                                                const pluginkit::CEnumStringTable& table);

// The room-temperature choice: "Local", "K2460A/D", "K2460B/C", "K2461", "Network" or a network
// source entry (any text with a colon).
bool IsNetworkEntry(const QString& text);
void WriteRoomTemperature(pluginkit::CConfigImage& config, const QString& choice);
QString ReadRoomTemperature(const pluginkit::CConfigImage& config);

} // namespace k2410
