#pragma once
// A table of up to 50 serial-port names of at most 49 characters, in the order they were added.
#include <string>
#include <vector>

namespace flasher {

class PortTable {
public:
    static constexpr int kMaxPorts = 50;
    static constexpr int kMaxName = 49;

    // False (nothing stored) when the table is full or the name is empty or too long.
    bool Add(const std::string& name);
    void Clear() { m_names.clear(); }
    int Count() const { return int(m_names.size()); }
    bool IsFull() const { return Count() >= kMaxPorts; }
    const std::vector<std::string>& Names() const { return m_names; }

private:
    std::vector<std::string> m_names;
};

// The ports of the computer (filled by the dialog's port enumeration) and the ports where the
// device answered (filled by detection). Used on the user-interface thread only.
PortTable& SystemPortTable();
PortTable& FoundPortTable();

} // namespace flasher
