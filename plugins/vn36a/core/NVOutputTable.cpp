#include "NVOutputTable.h"

#include "CHmrContext.h"
#include "CatalogueFields.h"
#include "ControllerModels.h"

namespace vn36a {

namespace {
const QString kCacheKey = QStringLiteral("vn36a.NVOutputTable");

struct Source {
    const char* nv;
    const char* field;
};
constexpr Source kSources[] = {{"nvoCascadeOut", "PowerOut"}, {"nvoKWTotalOut", "PowerTotalOut"}};
} // namespace

NVOutputTable& NVOutputs(CHmrContext& context)
{
    return context.Cached<NVOutputTable>(kCacheKey);
}

bool LoadNVOutputTable(CHmrContext& context)
{
    NVOutputTable& table = NVOutputs(context);
    NVOutputTable loaded;
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        const QString nv = QLatin1String(kSources[i].nv), name = QLatin1String(kSources[i].field);
        const std::optional<NVFieldDetails> field = pluginkit::CatalogueField(ctype::VN36A, nv, name);
        const std::optional<NetworkVariableDetails> variable = pluginkit::CatalogueNV(ctype::VN36A, nv);
        if (!field || !variable) {
            table = NVOutputTable{};
            return false;
        }
        loaded[i] = {.group = 1,
                     .nvName = nv,
                     .fieldName = name,
                     .displayText = field->FieldAliasName.left(kNVOutputTextLength),
                     .nvIndex = static_cast<std::uint16_t>(variable->NV_Index),
                     .byteOffset = static_cast<std::uint16_t>(field->Byte_Offset),
                     .bitOffset = field->BitFieldOffset};
    }
    table = loaded;
    return true;
}

const NVOutputRow* NVOutputByText(CHmrContext& context, const QString& text)
{
    for (const NVOutputRow& row : NVOutputs(context)) {
        if (row.group != 0 && !row.displayText.isEmpty() && row.displayText.compare(text, Qt::CaseInsensitive) == 0)
            return &row;
    }
    return nullptr;
}

} // namespace vn36a
