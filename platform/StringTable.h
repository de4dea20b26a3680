#pragma once
// A deliverable's string table: the texts of its messages and labels under their numeric ids.
#include <QHash>
#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace platform {

class StringTable {
public:
    StringTable(std::initializer_list<std::pair<int, const char*>> entries);
    // A table made at run time (a module that builds its texts from rows of its own).
    explicit StringTable(const std::vector<std::pair<int, QString>>& entries);

    // The text of an id; empty for an unknown id.
    QString text(int id) const;
    bool contains(int id) const { return m_texts.contains(id); }
    int size() const { return int(m_texts.size()); }

private:
    QHash<int, QString> m_texts;
};

} // namespace platform
