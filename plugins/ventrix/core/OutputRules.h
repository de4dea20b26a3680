#pragma once
// The Output page's rules without its widgets: which output functions the selections need on the
// eight terminals, the selections read back from the terminals, the default layout and the swaps
// that keep an arrangement made on the Custom Wiring page, which controls the selections enable,
// and the motor times and PWM timing with their stored forms and ranges.
#include "CUvContext.h"
#include "CImageSet.h"

#include <QString>

#include <array>
#include <cstdint>

namespace platform {
class CReportWriter;
}

namespace ventrix {

inline constexpr int kTerminalCount = 8;

// The page's choices and what they count.
struct COutputSelections {
    QString fan;
    QString heating;
    QString cooling;
    QString economizer;
    std::array<QString, 3> optional;
    std::uint8_t fanCount = 0;
    std::uint8_t heatCount = 0;
    std::uint8_t coolCount = 0;
    std::uint8_t econCount = 0; // 0 none, 1 PWM, 2 floating
    std::array<std::uint8_t, 3> optionalCount{};
    std::uint8_t heatStages = 0;
    std::uint8_t coolStages = 0;
    bool heatPwm = false;
    bool coolPwm = false;
    bool heatFloating = false;
    bool coolFloating = false;

    COutputSelections() { Reset(); }
    // Every count and flag 0, every choice "none".
    void Reset();
};

// 1 to 8, the first terminal holding exactly the key; 0 when none does.
int FindTerminal(const Terminals& terminals, const QString& key);
// The selections derived from what stands on the terminals.
void SelectionsFromTerminals(const Terminals& terminals, COutputSelections& selections);
// The terminals the selections need (counts and flags set on the way).
int CountRequiredTerminals(COutputSelections& selections);
// The default layout from terminal 1 up; false, and the terminals unchanged, when the selections
// need more than eight.
bool TerminalsFromSelections(COutputSelections& selections, Terminals& terminals);
// Each function goes back to the terminal it held in the remembered arrangement (free terminals are
// not swapped).
void RestoreTerminalPositions(const Terminals& remembered, Terminals& terminals);
// A floating or PWM heating or cooling output.
bool IsModulating(const COutputSelections& selections);

// Optional points 2 and 3 are usable only after the point before them; an unusable one is freed.
struct OptionalPointStates {
    bool point2Enabled = false;
    bool point3Enabled = false;
};
OptionalPointStates EnableOptionalPoints(COutputSelections& selections);
// An optional point's key that another optional point already holds.
bool IsDuplicateOptionalPoint(const COutputSelections& selections, int point);

struct MotorAndPwmStates {
    bool heatMotor = false;
    bool coolMotor = false;
    bool econMotor = false;
    bool pwm = false;
};
MotorAndPwmStates EnableMotorAndPwm(const COutputSelections& selections);

// Motor times (s) of the floating outputs and the PWM timing (s).
struct CMotorAndPwm {
    std::uint8_t heatMotor = 90;
    std::uint8_t coolMotor = 90;
    std::uint8_t econMotor = 90;
    float period = 25.6f;
    float zeroScale = 0.1f;
    float fullScale = 25.5f;

    // nciConfig's motor times and nciAux1SetPt's PWM fields (x 0.0625); a field the image lacks keeps
    // its value.
    void Load(pluginkit::CImageSet& images);
    // The PWM timing x 16 toward zero, the zero scale first raised to 0.125.
    void Save(pluginkit::CImageSet& images);
    bool InRange() const;
    // Each value out of its range to its default (the full scale to the period).
    void SetDefaults();
    // "%.1f" and back.
    void RoundToTenths();
};

// The Output section of the documentation, from the shared settings loaded and the stored times.
void DocumentOutputPage(platform::CReportWriter& report, CUvContext& context, pluginkit::CImageSet& images);

} // namespace ventrix
