#pragma once
// The state of one export call of a module of the family, on the toolkit's call context: the variant
// of the module, its enumeration table, the sheet's flags and the shared selection texts through
// which the pages see each other's choices. Made at the export's entry and dropped at its return.
#include "CCallContext.h"
#include "CEnumStringTable.h"
#include "EnumChoice.h"
#include "FamilyVariant.h"

#include <QString>

namespace fancoil {

// The display texts of the configuration choices that decide which controls of other pages apply.
struct SharedSelections {
    EnumChoice fanType;
    EnumChoice output1Mode;
    EnumChoice output2Mode;
    EnumChoice output1Type;
    EnumChoice output2Type;
    EnumChoice reheatType;
    EnumChoice fanInterlock1;
    EnumChoice fanInterlock2;
    EnumChoice safetyType; // the CHC's condensation protection
};

class FamilyContext : public pluginkit::CCallContext {
public:
    explicit FamilyContext(const Variant& variant);
    using CCallContext::Begin;
    // The record of the call; the help file is the module's initial one until a sheet or dialog sets it.
    void Begin(const ControllerData& record) override;

    const Variant& variant() const { return m_variant; }
    const FamilyStrings& strings() const { return m_variant.Strings(); }
    QString Text(S key) const { return strings().Text(key); }
    bool Is(const QString& text, S key) const { return strings().Is(text, key); }

    // 0 British units (°F, DDF); any other value shows metric ones.
    int UnitsIndex() const { return m_nUnitsIndex; }
    bool British() const { return m_nUnitsIndex == 0; }

    // "<install>/Lumetra.hlp", as the sheet and the dialogs set it before they open help.
    void InitHelpFilePath();
    const QString& HelpFilePath() const { return m_strHelpFile; }

    pluginkit::CEnumStringTable m_EnumTable;
    int m_PageModified = 0;
    int m_ModelChanged = 0; // the HYD's model was chosen again: the Inputs page resets its knob
    SharedSelections m_Shared;

private:
    const Variant& m_variant;
};

} // namespace fancoil
