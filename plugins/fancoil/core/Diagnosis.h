#pragma once
// The diagnosis screen of a fan-coil, chilled-ceiling or hydronic controller without its window: the
// configuration read from the device at opening, the captions of the output rows, the manual state
// the device's nviTest holds, the poll of the sensor, status and mode NVs with their texts, and the
// manual control through nviManualMode and nviTest. Everything is read from and written to the live
// device; the project is not touched. Failures are told in message boxes, as the screen shows them.
#include "FamilyContext.h"

#include <QByteArray>
#include <QStringList>

#include <functional>
#include <optional>

namespace pluginkit {
class CDeviceAccess;
}

namespace fancoil {

// What the screen shows and its manual choices; texts are the controls' texts.
struct DiagnosisState {
    // The configuration
    QString output1Mode, output2Mode, output1Type, output2Type, reheatType, fanType, diUse, overrideType;
    QString ai2Use, ai3Use; // the CHC's
    bool interlock1 = false, interlock2 = false;
    int knobUsed = 0, knobType = 0; // 2 absolute, 0 relative
    QString firmware;
    // The rows
    QString output1Caption, output2Caption, fanCaption, reheatCaption;
    bool output1Row = false, output2Row = false, fanRow = false, reheatRow = false;
    QStringList fanList, reheatList;
    bool fanListEnabled = false, reheatListEnabled = false;
    // Manual control
    bool output1Manual = false, output2Manual = false, fanManual = false, reheatManual = false;
    bool manualActive = false; // the closing question is due
    bool changed = false;      // a manual button was clicked since the last Set
    float output1 = 0, output2 = 0;
    bool output1Valid = false, output2Valid = false;
    QString fanText, reheatText = QStringLiteral("No Relay");
    // Read-outs
    QString roomTemp, knob, effSetpoint, overrideButton, fanSwitch, overrideLed = QStringLiteral("LED Override");
    QString effOccupancy, unitMode, applicationMode;
    int diState = 0, ai2State = 0;
    QString diText, diCaption, ai2Text, ai2Caption, ai3Caption;
    QString ai3Value, dewPoint, humidity, coolTemp, condensation; // the CHC's
};

class CDiagnosis {
public:
    explicit CDiagnosis(FamilyContext& context);
    ~CDiagnosis();

    // The opening: the configuration, the row captions, the test state (the device is put in manual
    // mode) and the first poll.
    void Open();
    void ReadConfiguration();
    void SetOutputLabels();
    void ReadTestState();
    void PollDevice();
    // A manual button: the row's flag, and Set becomes due.
    void SetRowManual(int row, bool manual); // 0 output 1, 1 output 2, 2 fan, 3 reheat
    // Set: with no manual row, manual mode off; else the checks (each one's message) and the manual
    // values to the device. False when a check refused (nothing written).
    bool Set();
    void SetManualMode(bool on);
    void ResetManualMode();
    bool IsDeviceInManualMode();
    // Closing: whenever manual control may be in force (the screen's or the device's manual mode),
    // the question; Yes puts the outputs back to automatic.
    void Close(const std::function<bool(const QString&)>& askYesNo);

    bool SetEnabled() const;
    const FamilyContext& Context() const { return m_context; }
    DiagnosisState state;

private:
    std::optional<QByteArray> Fetch(const char* nv);
    std::optional<int> Index(const char* nv) const;
    bool WriteTest(const QByteArray& test);
    QString Text(int value, const char* list) const;
    int Value(const QString& text, const char* list) const;
    bool AtRest(const QString& type, float value) const;
    bool InterlockInvalid(bool interlock, bool outputManual, const QString& type, float value) const;
    QString Temperature(double value) const;
    void Contact(const QString& use, int closed, QString& text, QString& caption, const QString& prefix) const;
    void PollFcuOrHyd();
    void PollChc();
    QString ColdWater();

    FamilyContext& m_context;
    std::unique_ptr<pluginkit::CDeviceAccess> m_device;
    pluginkit::CEnumStringTable m_lists;
};

// The texts of a contact input: its configured use with the contact closed or open gives the text
// and the caption group; false for a use in neither table.
bool ContactTexts(const QString& use, bool closed, QString& text, QString& caption);

} // namespace fancoil
