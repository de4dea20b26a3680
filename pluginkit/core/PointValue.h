#pragma once
// One field of a live or stored image as the monitoring screens show it and take it back, by the
// field's kind and size: the numbers scaled (raw x scaling / 2^Scale2, a scaling of 0 meaning none),
// converted by a UnitView (as an absolute value or a difference) and printed with its decimals; the
// markers a device sends for "no value" (127 and 32767 signed, 255, 65535 and 0xFFFFFFFF unsigned,
// a float that is not a number) read as "Invalid"; a state field by its state name; a text with its
// printable characters.
//
//     const pluginkit::UnitView view = pluginkit::UnitView::ForProject(field.Engg_Units, metric);
//     const pluginkit::PointValue value = pluginkit::ReadPointValue(image, field, view);
//     cell->setText(value.text);                            // "21.50", "Invalid", "OCCUPIED"
//     if (value.number)
//         edit->SetValue(*value.number);
//     pluginkit::WritePointValue(image, field, typed, view); // back to the nearest stored step
//
// The field is described by the caller (the catalogue's NVFieldDetails, with whatever unit and limits
// a point's own record gave it); the image is read by the field's name.
#include "CConfigImage.h"
#include "CatalogueRecords.h"
#include "UnitView.h"

#include <QString>

#include <optional>

namespace pluginkit {

inline constexpr const char* kInvalidValue = "Invalid";

struct PointValue {
    // The image holds the field (an unknown image or field reads nothing and shows an empty text).
    bool read = false;
    // The field holds its kind's marker for "no value" (or a float that is no number).
    bool invalid = false;
    // The field has a scale of its own: an exponent, or a factor other than 1.
    bool scaled = false;
    // As stored: the number by kind and size, the state's value; 0 for a text.
    double raw = 0;
    // "Invalid", the number in the display unit with the view's decimals, the state name or the text.
    QString text;
    // The number in the display unit, for a valid number (signed, unsigned, float or bit field).
    std::optional<double> number;
};

// raw x scaling / 2^Scale2 gives the value in the field's unit (a scaling of 0 counts as 1).
double FieldStep(const NVFieldDetails& field);

PointValue ReadPointValue(const CConfigImage& image, const NVFieldDetails& field, const UnitView& units);

// A value shown in the view's display unit, stored in the field as the nearest whole step (a float as
// it is): an 8-bit, 16-bit or, unsigned, 32-bit integer, or a float. False, the image unchanged, for
// another kind or a field the image cannot take.
bool WritePointValue(CConfigImage& image, const NVFieldDetails& field, double shown, const UnitView& units);

} // namespace pluginkit
