#include "SharedSelections.h"

#include "EnumLists.h"

#include <vector>

namespace fancoil {

namespace {

struct SharedField {
    EnumChoice SharedSelections::*member;
    const char* field;
    const char* list;
    bool bits;
};

// The shared texts of a module and the fields that hold them, in the order they are written.
std::vector<SharedField> FieldsOf(const Variant& variant)
{
    std::vector<SharedField> fields;
    if (variant.hasFan)
        fields.push_back({&SharedSelections::fanType, "fan_config", lists::FanType, false});
    fields.insert(fields.end(), {{&SharedSelections::output1Mode, "output_mode_0", lists::OutputMode, false},
                                 {&SharedSelections::output2Mode, "output_mode_1", lists::OutputMode, false},
                                 {&SharedSelections::output1Type, "output_type_0", lists::OutputType, false},
                                 {&SharedSelections::output2Type, "output_type_1", lists::OutputType, false}});
    if (variant.hasFan)
        fields.insert(fields.end(), {{&SharedSelections::reheatType, "reheat_config", lists::ReheatType, false},
                                     {&SharedSelections::fanInterlock1, "fan_interlock_0", lists::Boolean, true},
                                     {&SharedSelections::fanInterlock2, "fan_interlock_1", lists::Boolean, true}});
    if (variant.hasSafety)
        fields.push_back({&SharedSelections::safetyType, "chilled_ceiling", lists::SafetyType, true});
    return fields;
}

} // namespace

void LoadSharedSelections(FamilyContext& context, pluginkit::CImageSet& images)
{
    const pluginkit::CConfigImage& config = images.Image(QLatin1String(context.variant().configNv));
    for (const SharedField& f : FieldsOf(context.variant())) {
        // Character fields are signed, so a stored 0xFF finds the lists' -1 entries.
        const int value = f.bits ? int(config.Bits(QLatin1String(f.field)))
                                 : int(config.SignedByte(QLatin1String(f.field)));
        (context.m_Shared.*f.member).Load(value, context.m_EnumTable, f.list);
    }
}

void SaveSharedSelections(FamilyContext& context, pluginkit::CImageSet& images)
{
    pluginkit::CConfigImage& config = images.Image(QLatin1String(context.variant().configNv));
    for (const SharedField& f : FieldsOf(context.variant())) {
        const int value = (context.m_Shared.*f.member).Value(context.m_EnumTable, f.list);
        if (f.bits)
            config.SetBits(QLatin1String(f.field), short(value & 0xFF));
        else
            config.SetSignedByte(QLatin1String(f.field), std::int8_t(value));
    }
}

} // namespace fancoil
