#pragma once
// The stored steps a page keeps: a device holds values in whole steps (quarters, 1/32, 1/128 of an
// inch-pound unit ...), the pages may show them converted and rounded, and a value still shown as it
// was loaded goes back as the step it came from, so opening and applying a page changes nothing the
// user did not touch (a filter set point of 16/32 in H2O shown as 0.1 kPa stays 16, not 12).
//
//     pluginkit::CKeptSteps kept;
//     kept.Keep("FilterPressStPt", raw, shown, 1);            // as loaded, shown with one decimal
//     image.SetByte("FilterPressStPt", kept.Raw("FilterPressStPt", value, Steps(value)));
#include <QString>

#include <cstdint>
#include <map>

namespace pluginkit {

class CKeptSteps {
public:
    void Keep(const QString& field, std::int64_t raw, float shown, int decimals);
    // The loaded raw value while value shows as it was loaded (to the kept decimals, halves away from
    // zero); converted otherwise, and for a field never kept.
    std::int64_t Raw(const QString& field, float value, std::int64_t converted) const;
    void Clear() { m_fields.clear(); }

private:
    struct Kept {
        std::int64_t raw;
        float shown;
        int decimals;
    };
    std::map<QString, Kept> m_fields;
};

} // namespace pluginkit
