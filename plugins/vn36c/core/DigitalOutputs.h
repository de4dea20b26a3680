#pragma once
// The eight digital outputs of a VN36C as the digital outputs page owns them: their records, how they
// are read from and written to the project ("Digital_Output_Config" by its enumeration names, user
// attribute entries 23-30 in metric unit codes), the index points they give (5004 category 4001,
// 5002 categories 2002 and 2005), the kind-change rules with the floating motors' pairing, the PWM
// ranges and the refills of emptied or escaped edits, and the report section. Headless: the page edits
// the records in place; the loops find an output by name without a window.
//
//     DigitalOutputs outputs(context);
//     outputs.ReadFromDatabase(images);
//     outputs.RegisterPoints();
//     if (!outputs.ChangeOutputKind(4, dokind::Float1Close)) ...   // declined: the old kind stays
//     if (!outputs.IsFloatPairingValid()) ... message 57406
//     outputs.WriteToDatabase(images);
#include "VN36C.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>

namespace pluginkit {
class CConfigImage;
class CImageSet;
}
namespace platform {
class CReportWriter;
}

namespace vn36c {

class CVN36CContext;

// The kinds as the page lists them; each but "Digital" is also its stored enumeration name.
namespace dokind {
inline const QString Unconfigured = QStringLiteral("Unconfigured");
inline const QString Digital = QStringLiteral("Digital");
inline const QString Pwm = QStringLiteral("Pulse_Width_Modulated");
inline const QString Float1Open = QStringLiteral("Float1 Open");
inline const QString Float2Open = QStringLiteral("Float2 Open");
inline const QString Float1Close = QStringLiteral("Float1 Close");
inline const QString Float2Close = QStringLiteral("Float2 Close");
// How "Digital" is stored.
inline const QString StoredDigital = QStringLiteral("Boolean");
} // namespace dokind

inline const QString kEnergizedOn = QStringLiteral("Energized_On");
inline const QString kEnergizedOff = QStringLiteral("Energized_Off");
inline const QString kSyncClose = QStringLiteral("SYNC_CLOSE");
inline const QString kSyncOpen = QStringLiteral("SYNC_OPEN");
inline const QString kSyncNone = QStringLiteral("SYNC_NONE");

inline constexpr int kDigitalOutputCount = models::vn36c::kDigitalOutputs;
inline constexpr int kDigitalOutputNameLength = 18;
// Seconds: the PWM edits' bounds, the motor speed's range and what an emptied speed shows.
inline constexpr double kShortestPulse = 0.1;
inline constexpr double kLongestPulse = 6553.5;
inline constexpr double kShortestSpeed = 10.0;
inline constexpr double kLongestSpeed = 1000.0;
inline constexpr double kDefaultSpeed = 90.0;
// Tenths: what an output read with any kind but PWM holds in its PWM fields, and a PWM output's speed.
inline constexpr std::uint16_t kUnreadShortestPulse = 1;
inline constexpr std::uint16_t kUnreadLongestPulse = 65535;
inline constexpr std::uint16_t kUnreadSpeed = 900;

// The four float kinds in the order of the in-use marks.
enum class FloatKind { Float1Open = 0, Float2Open = 1, Float1Close = 2, Float2Close = 3 };
inline constexpr int kFloatKinds = 4;

struct DigitalOutputRecord {
    QString name;
    QString kind = dokind::Unconfigured;
    QString state = kEnergizedOn;
    // Tenths of a second.
    std::uint16_t pwAtZero = kUnreadShortestPulse;
    std::uint16_t pwAtHundred = kUnreadLongestPulse;
    std::uint16_t pwPeriod = kUnreadLongestPulse;
    std::uint16_t motorSpeed = 0;
    QString sync;
    // In the host's unit system while the page holds it.
    std::uint8_t unit = 95;
};

// The kind list's items in order.
QStringList DigitalOutputKinds();
bool IsFloatKind(const QString& kind);
bool IsOpenKind(const QString& kind);
bool IsCloseKind(const QString& kind);
// The float kind of a kind text; false for the others.
bool FloatKindOf(const QString& kind, FloatKind& floatKind);
QString FloatKindText(FloatKind kind);
// The motor (0 or 1) of a float kind, and the other kind of the same motor.
int MotorOf(FloatKind kind);
FloatKind PartnerOf(FloatKind kind);
// Output n's (from 1) kind as the kind list names it, its state and its synchronization (empty for a
// pulse-width output) in the configuration image; nothing when one of them is not one the page knows.
struct DigitalOutputSetting {
    QString kind;
    QString state;
    QString sync;
};
std::optional<DigitalOutputSetting> ReadDigitalOutputSetting(const pluginkit::CConfigImage& config, int n);
// "DO_3" for index 2.
QString DigitalOutputLabel(int index);
QString DefaultDigitalOutputName(int index);
// The user attribute entry of output index (23 for index 0).
inline constexpr int DigitalOutputEntry(int index) { return 23 + index; }

// Seconds to tenths, to the nearest tenth, and back.
std::uint16_t Tenths(double seconds);
double Seconds(std::uint16_t tenths);

// The PWM edits' ranges from what they show: 0 % in [0.1, 100 %], 100 % in [0 %, period], the period
// in [100 %, 6553.5].
struct PwmRange {
    double minimum, maximum;
};
struct PwmRanges {
    PwmRange zero, hundred, period;
};
PwmRanges PwmRangesOf(double zero, double hundred, double period);

// What an edit shows again: emptied and left (the stored value, or the default for a stored 0), and
// after Escape (given what its neighbour in the chain shows).
double RefilledSpeed(std::uint16_t storedTenths);
double RefilledPeriod(std::uint16_t storedTenths);
double RefilledHundred(std::uint16_t storedTenths);
double RefilledZero(std::uint16_t storedTenths);
double EscapedSpeed(std::uint16_t storedTenths);
double EscapedPeriod(std::uint16_t storedTenths, double hundredShown);
double EscapedHundred(std::uint16_t storedTenths, double zeroShown);
double EscapedZero(std::uint16_t storedTenths, double hundredShown);

class DigitalOutputs {
public:
    explicit DigitalOutputs(CVN36CContext& context);

    std::array<DigitalOutputRecord, kDigitalOutputCount> m_outputs;
    // Some output has the float kind, and which output took it last.
    std::array<bool, kFloatKinds> m_inUse{};
    std::array<int, kFloatKinds> m_holder{};
    bool m_bConfigChanged = false;
    bool m_bNamesChanged = false;

    bool IsModified() const { return m_bConfigChanged || m_bNamesChanged; }
    bool IsMetric() const;

    // The file variable, then the user attribute entries. An output whose stored kind, state or sync
    // the catalogue does not name reads as unconfigured, with a message naming it. Always 1.
    int ReadFromDatabase(pluginkit::CImageSet& images);
    void ReadConfiguration(pluginkit::CImageSet& images);
    void ReadUserAttributes();
    // The file variable whole, then the entries of the configured outputs (the others left as they
    // are); the change marks cleared, the data-written flag set. The images are stored by the caller.
    // 0 when the entries could not be stored (StoreUserAttributes: the store is refused).
    int WriteToDatabase(pluginkit::CImageSet& images);
    void WriteConfiguration(pluginkit::CImageSet& images);
    bool WriteUserAttributes();

    void RegisterPoints();
    // The in-use marks and holders from the outputs' kinds.
    void MarkFloatKinds();
    // The output takes the new kind: the old kind's point is released (asking before a used point
    // goes) and the new one's claimed. False when the user declined: the output and the marks as they
    // were.
    bool ChangeOutputKind(int index, const QString& kind);
    // Each motor's open output is in use exactly when its close output is.
    bool IsFloatPairingValid() const;
    // The speed and sync an output of the float kind shows: its own for an open kind; for a close kind
    // its open output's when that is in use, else 90 s and "SYNC_CLOSE".
    void FloatSettingsOf(int index, std::uint16_t& speedTenths, QString& sync) const;
    // An open output's speed and sync, copied to the close output of its motor when that is in use.
    void SetMotorSettings(int index, std::uint16_t speedTenths, const QString& sync);

    // Index 0 to 7 of the first output named exactly that (case counts); -1 for none.
    int FindOutputByName(const QString& name) const;

    void WriteReport(platform::CReportWriter& writer) const;

private:
    CVN36CContext& m_context;
};

} // namespace vn36c
