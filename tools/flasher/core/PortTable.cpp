#include "PortTable.h"

namespace flasher {

bool PortTable::Add(const std::string& name)
{
    if (IsFull() || name.empty() || name.size() > size_t(kMaxName))
        return false;
    m_names.push_back(name);
    return true;
}

PortTable& SystemPortTable()
{
    static PortTable table;
    return table;
}

PortTable& FoundPortTable()
{
    static PortTable table;
    return table;
}

} // namespace flasher
