#pragma once
// A value as a screen shows it: the device holds it in its native unit, the screen shows it in a
// display unit to a count of decimals. Shown and Native are one conversion and its exact inverse,
// nothing rounded between them, so that a value typed, stored and shown again reads as typed: round
// once, where the value is stored, to the field's step.
//
//     const pluginkit::UnitView view = pluginkit::UnitView::ForProject(field.Engg_Units, context.Metric());
//     edit->setText(view.Text(raw * step));                 // "21.50", the value in the display unit
//     label->setText(view.Label());                         // "Deg C"
//     const double native = view.Native(edit->text().toDouble());
//     image.SetWord("setpoint", std::uint16_t(std::lround(native / step)));
//
// A difference (a throttling range, a dead band, a ramp) converts without the units' offset; its per-hour
// form (a ramp) is labelled "Deg F/hr" and shown with that unit's decimals.
#include "UnitValues.h"

#include <QString>

#include <optional>

namespace pluginkit {

struct UnitView {
    // The units catalogue's "no unit": shown without a label and never converted.
    static constexpr int kNoUnit = 95;

    int native = kNoUnit;
    int display = kNoUnit;
    int precision = 4;
    bool asDifference = false;
    bool perHour = false;

    // From one unit to another, with the display unit's decimals by the units catalogue.
    static UnitView Between(int native, int display, bool asDifference = false);
    // To the project's default unit of the native unit's measurement type (ProjectDisplayUnit).
    static UnitView ForProject(int native, bool metric, bool asDifference = false);

    // The native value in the display unit, unrounded; as it is when either unit is "no unit" or the
    // catalogue has no conversion between them.
    double Shown(double native) const;
    // The shown value back in the native unit: the exact inverse of Shown.
    double Native(double shown) const;
    // The display unit's name (its per-hour name in the per-hour form); empty for "no unit".
    QString Label() const;
    // Shown, rounded to the decimals (halves away from zero) and printed with them.
    QString Text(double native) const;
    // Shown for a field that holds steps of nativeStep: rounded to the fewest figures, from whole
    // hundreds to maxDecimals (the view's decimals unless given: a page may show more), that still
    // give back the same step. A value typed at the figures the field can tell apart reads back as
    // typed (74 F over steps of 0.01 C, 1200 cfm over whole l/s), and where the page shows figures
    // enough, any value shown, typed again, gives back its own step.
    double ShownAtStep(double native, double nativeStep, int maxDecimals = -1) const;
    // The step of such a field nearest a value typed in the display unit (rounded once, here).
    long long StepOf(double shown, double nativeStep) const;
    // The per-hour form of the view: a difference per hour, labelled and rounded as the units
    // catalogue's per-hour unit of the display unit.
    UnitView PerHour() const;
};

// A stored field of whole steps as a page shows it: native x factor + offset in the display unit and
// the exact inverse back, shown at the figures the field can tell apart (UnitView::ShownAtStep), a
// typed value stored to the nearest step and held to the field's range. For the factors a model fixes
// itself (an enthalpy, a pressure in the device's own unit) as for the units catalogue's.
//
//     const pluginkit::StepField field = pluginkit::StepField::Fahrenheit(0.5, metric, false, 0, 255);
//     edit->setText(QString::number(field.Shown(raw), 'f', 2));   // 2 C over steps of 0.5 F
//     image.SetByte("ubMixedAirSetPtS1", std::uint8_t(field.Raw(edit->text().toDouble())));
struct StepField {
    double step = 1;            // of the stored field, in the native unit
    double factor = 1, offset = 0;
    int decimals = 2;           // the most the page shows
    long long minimum = 0, maximum = 65535;

    static StepField Of(const UnitView& view, double step, long long minimum, long long maximum, int decimals);
    // A temperature (asDifference: a temperature difference) the device holds in degrees F, shown in
    // the project's unit (degrees C or kelvin differences when metric).
    static StepField Fahrenheit(double step, bool metric, bool asDifference, long long minimum, long long maximum,
                                int decimals = 2);
    // The same held in degrees C.
    static StepField Celsius(double step, bool metric, bool asDifference, long long minimum, long long maximum,
                             int decimals = 2);

    double Shown(long long raw) const;
    long long Raw(double shown) const;
    // The bounds a page holds a typed value to for its steps lowest to highest: each the further out
    // of the step as shown and its exact value at the page's decimals, so that both the figures the
    // page shows and the limit typed in full pass.
    double LowerBound(long long lowest) const;
    double UpperBound(long long highest) const;
};

// A page's range of a field from its lowest to its highest step (StepField::LowerBound, UpperBound).
inline ValueRange ShownRange(const StepField& field, long long lowest, long long highest)
{
    return {float(field.LowerBound(lowest)), float(field.UpperBound(highest))};
}

// The value converted from one unit to another as the units catalogue converts (the offset left out
// for a difference) and rounded to the decimals of the target unit; only rounded when the catalogue
// has no conversion between them.
float Converted(float value, int from, int to, bool asDifference = false);

// The project's default unit (metric or inch-pound) of the measurement type of a unit; the unit itself
// for "no unit", or when the project names none.
int ProjectDisplayUnit(int native, bool metric);

// The project's default units of a measurement type by its name; nothing without a project or when
// the project names none for it.
struct DefaultUnits {
    int british = UnitView::kNoUnit;
    int metric = UnitView::kNoUnit;
};
std::optional<DefaultUnits> ProjectDefaultUnits(const QString& measure);

} // namespace pluginkit
