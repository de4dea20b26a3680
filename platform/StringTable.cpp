#include "StringTable.h"

namespace platform {

StringTable::StringTable(std::initializer_list<std::pair<int, const char*>> entries)
{
    for (const auto& [id, text] : entries)
        m_texts.insert(id, QString::fromUtf8(text));
}

StringTable::StringTable(const std::vector<std::pair<int, QString>>& entries)
{
    for (const auto& [id, text] : entries)
        m_texts.insert(id, text);
}

QString StringTable::text(int id) const
{
    return m_texts.value(id);
}

} // namespace platform
