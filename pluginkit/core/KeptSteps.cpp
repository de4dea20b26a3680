#include "KeptSteps.h"

#include "PrecisionRounding.h"

namespace pluginkit {

void CKeptSteps::Keep(const QString& field, std::int64_t raw, float shown, int decimals)
{
    m_fields[field] = Kept{raw, engineering::RoundToPrecision(shown, decimals), decimals};
}

std::int64_t CKeptSteps::Raw(const QString& field, float value, std::int64_t converted) const
{
    const auto kept = m_fields.find(field);
    if (kept == m_fields.end() || engineering::RoundToPrecision(value, kept->second.decimals) != kept->second.shown)
        return converted;
    return kept->second.raw;
}

} // namespace pluginkit
