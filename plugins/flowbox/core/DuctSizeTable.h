#pragma once
// The named duct sizes of the Control Parameters page's "Dia:" list, read from a plain text file
// beside the database library: "DuctDiameter.txt" for an English page, "Metric_DuctDiameter.txt" for a
// metric one. An optional first line "[METRIC]" or "[ENGLISH]" says in which unit the areas are
// written (without it the user is asked once, and the line is an entry); each further line is
// "name,area" (a line without a comma is a name with area "0.0"). Entry 0 is always "CustomArea" with
// the page's default area; the areas are kept as "%f" texts in the page's unit, an area out of the
// page's range becoming its default.
//
//     CDuctSizeTable table;
//     if (table.Load(CDuctSizeTable::PathIn(GetModuleDirectory(), metric), metric, 0.0506f, 0.372f, askUnit))
//         combo->addItems(table.Names());
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace flowbox {

class CDuctSizeTable {
public:
    static QString FileName(bool metric);
    static QString PathIn(const QString& folder, bool metric);
    // The message for a file that cannot be opened, naming its path.
    static QString MissingFileMessage(const QString& path);

    // askUnit: the file's unit when it has no header (0 English, 1 metric), asked at most once.
    // 1 when the file was read; 0, after the message, when it cannot be opened (the table is then
    // left as it was).
    int Load(const QString& path, bool metric, float defaultArea, float areaMax, const std::function<int()>& askUnit);

    const QStringList& Names() const { return m_names; }
    const QStringList& Areas() const { return m_areas; }
    bool IsEmpty() const { return m_names.isEmpty(); }

    // The entry the page opens on for its area and name: the last whose area is the area exactly (as
    // single precision), else the first whose name begins with the name (letter case ignored), which
    // then locks the area; else entry 0. Nothing for an empty table.
    struct Selection {
        int index = 0;
        bool byName = false;
    };
    std::optional<Selection> Select(float area, const QString& name) const;
    // The area of the entry of exactly that name, from entry 1 on; nothing for "CustomArea" or a name
    // the table lacks.
    std::optional<float> AreaOf(const QString& name) const;

private:
    QStringList m_names;
    QStringList m_areas;
};

} // namespace flowbox
