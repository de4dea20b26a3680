#pragma once
// The Outputs page without its window: the choices of hardware model, equipment, heating, cooling,
// economizer, change-over relay and three optional points, the list of output functions they need and
// its placing on the eight terminals of SharedConfig, the checks of the choices, the motor times and
// PWM timing with their store, and the page's report section.
#include "AhContext.h"
#include "AhNVs.h"

#include <QStringList>

#include <array>

namespace platform {
class CReportWriter;
}

namespace airhandler {

struct COutputChoices {
    QString model = QStringLiteral("P2630A");
    QString equipment = QStringLiteral("Conventional");
    QString heating = QStringLiteral("Heat2");
    QString cooling = QStringLiteral("Cool2");
    QString economizer = QStringLiteral("EconNone");
    QString changeover = QStringLiteral("No");
    std::array<QString, 3> optional{QStringLiteral("Free1"), QStringLiteral("Unused Out"),
                                    QStringLiteral("Unused Out")};
    int heatMotor = 90;
    int coolMotor = 90;
    int econMotor = 90;
    double period = 25.6;
    double zeroScale = 0.1;
    double fullScale = 25.5;
    // The choices when the page was last shown: leaving with a new one resets that loop's gains.
    QString previousHeating = QStringLiteral("Heat2");
    QString previousCooling = QStringLiteral("Cool2");

    bool HeatPump() const { return equipment == QLatin1String("HeatPump"); }
};

struct StageNumbers {
    int first = 0;  // heat stages (aux heat on a heat pump)
    int second = 0; // cool stages (compressor stages on a heat pump)
    int result = 0;
};
StageNumbers CountStages(const COutputChoices& choices);

struct OutputList {
    QStringList entries;
    int digital = 0;
    int analog = 0;
};
// The output functions the choices need; with place, the first eight go onto the model's terminals
// of SharedConfig. RequiredDigitalOuts and RequiredAnalogOuts follow the list either way.
OutputList AssignOutputs(CAhContext& context, const COutputChoices& choices, bool place);
// 0 when the model's terminals hold what the choices need, else the id of the message that says which
// are short.
int CheckPins(const SharedConfig& shared);
// The 1-based position of the text among the model's terminals, 0 when none holds it.
int FindOutput(const QString& text, const SharedConfig& shared);

// The choices read back from the terminals (a terminal holding "EconPackaged" turns back to "Cool1").
void DeriveChoicesFromOutputs(std::array<QString, 8>& terminals, COutputChoices& choices);
// Leaving with a new heating or cooling choice puts that loop's gains to the defaults of its stages.
void UpdatePidDefaults(CAhContext& context, const COutputChoices& choices);

struct ChoiceLists {
    QStringList heating, cooling, economizer, optional;
};
// What the combos offer for the model, the equipment and the cooling choice.
ChoiceLists ChoicesFor(const COutputChoices& choices);
// A choice the lists lack becomes its default.
void FitToLists(COutputChoices& choices, const ChoiceLists& lists);
// After a model or equipment change: optional points, then the economizer, then stages are dropped
// until the model's terminals suffice.
void FitChoicesToModel(CAhContext& context, COutputChoices& choices);

// A new optional point against the two others: refused with an error, or accepted (perhaps with a
// note).
struct OptionalCheck {
    bool accepted = true;
    QString message;
    bool error = false; // stop icon; else an information note
};
// The two pulse outputs are one pair: chosen together they pass, either alone is noted here.
OptionalCheck ValidateOptionalPoint(const QString& text, const QString& other1, const QString& other2);
// Leaving the page: the note's text when one pulse output is chosen without the other, else empty.
QString UnpairedPulseMessage(const COutputChoices& choices);

// Which edits the choices leave enabled; motor times and PWM values they do not use go to defaults,
// and an unused optional point empties the ones after it.
struct OutputEnables {
    bool heatMotor = false, coolMotor = false, econMotor = false, pwm = false, optional2 = true, optional3 = true;
};
OutputEnables UpdateMotorAndPwm(COutputChoices& choices);
bool TimesInRange(const COutputChoices& choices);
void PutTimesInRange(COutputChoices& choices);
void RoundPwmValues(COutputChoices& choices);

// HeatPump, the three motor times and the PWM timing.
void LoadOutputs(pluginkit::CImageSet& images, COutputChoices& choices);
void SaveOutputs(pluginkit::CImageSet& images, const COutputChoices& choices);
// The page's window start without the window: the stored values, the choices from the terminals,
// the model of SharedConfig, the lists.
void StartOutputs(CAhContext& context, pluginkit::CImageSet& images, COutputChoices& choices);
// Leaving the page: the model and gains into SharedConfig, the outputs placed, the inputs the model
// lacks cleared; the warning to show (empty for none).
QString LeaveOutputsPage(CAhContext& context, const COutputChoices& choices);

void WriteOutputsReport(platform::CReportWriter& writer, CAhContext& context, pluginkit::CImageSet& images);

} // namespace airhandler
