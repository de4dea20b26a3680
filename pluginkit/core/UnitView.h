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
#include <QString>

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
    // The per-hour form of the view: a difference per hour, labelled and rounded as the units
    // catalogue's per-hour unit of the display unit.
    UnitView PerHour() const;
};

// The value converted from one unit to another as the units catalogue converts (the offset left out
// for a difference) and rounded to the decimals of the target unit; only rounded when the catalogue
// has no conversion between them.
float Converted(float value, int from, int to, bool asDifference = false);

// The project's default unit (metric or inch-pound) of the measurement type of a unit; the unit itself
// for "no unit", or when the project names none.
int ProjectDisplayUnit(int native, bool metric);

} // namespace pluginkit
