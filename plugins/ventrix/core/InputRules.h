#pragma once
// The Input page's rules: the space sensor and the eight optional inputs (digital D1 to
// D4, resistive A1 and A2, voltage A1 and A2) as nciIoSelect's bit-field keys, the duplicate check
// among the eight (the unused keys exempt), which inputs are usable, what leaving the page publishes
// to the other pages and its report section.
#include "CUvContext.h"
#include "CImageSet.h"

#include <array>

namespace platform {
class CReportWriter;
}

namespace ventrix {

struct CInputSelections {
    // The table of the eight optional inputs, in the page's order.
    enum Input { D1, D2, D3, D4, Resistive1, Resistive2, Voltage1, Voltage2, kInputCount };

    QString spaceSensor = QStringLiteral("Wall Module");
    std::array<QString, kInputCount> inputs{"UnusedDi", "UnusedDi", "UnusedDi", "UnusedDi",
                                            "UnusedRai", "UnusedRai", "UnusedVai", "UnusedVai"};

    // nciIoSelect's "SpaceSensor", "Digital1" to "Digital4", "Resistive1/2", "Voltage1/2"; a field
    // whose value has no key keeps the default.
    void Load(pluginkit::CImageSet& images);
    void Save(pluginkit::CImageSet& images) const;
};

// "UnusedDi", "UnusedRai" or "UnusedVai" by the input's group.
QString UnusedKey(int input);
bool IsUnusedKey(const QString& key);
// Another of the eight optional inputs holds key (exact text); never for an unused key.
bool IsDuplicateInput(const CInputSelections& s, int input, const QString& key);
// The second and later inputs of a group are usable only when the one before is used; an unusable
// input is set to its group's unused key. Gives which inputs are enabled.
std::array<bool, CInputSelections::kInputCount> EnableDependentInputs(CInputSelections& s);

// A new key chosen in one of the eight optional inputs: refused with "'<key>' is Duplicate" (the
// selections unchanged) or taken, and the dependent inputs enabled.
struct InputChoice {
    QString message;
    std::array<bool, CInputSelections::kInputCount> enabled{};
};
InputChoice ChooseInput(CInputSelections& s, int input, const QString& key);

// Leaving the page: string 6 when the economizer is enabled by outdoor temperature and no resistive
// input carries a discharge temperature sensor (a warning, empty otherwise); the three sensor flags
// and the voltage kinds go to the context.
QString LeaveInputPage(CUvContext& context, const CInputSelections& s);

// The Input page's report section (strings 69, 88, 65, 154, 66, 67, 89, 155).
void DocumentInputPage(platform::CReportWriter& report, CUvContext& context, pluginkit::CImageSet& images);

} // namespace ventrix
