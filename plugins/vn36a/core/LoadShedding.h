#pragma once
// The controllers and VN36C objects the building manager's demand-limit control sheds: the external
// entries of "Load_Assignment_File" ("LoadNumber_" 0-19 the shed priority 1-34, 0 none; address
// entries 15-34), the project's shed lists, the objects' shed counts and the bindings from shed
// output "nvoDlcShed_<k>" to the shed input of entry k's controller or object. The dialog edits a
// table of entries; the project, the bindings and the image change only when Store runs.
//
//     vn36a::CLoadShedding shedding(context);
//     shedding.ReadLoadAssignmentFile(images.Image("Load_Assignment_File"));
//     shedding.Begin();
//     shedding.AddToCurrentTable("VAV_1", 3);              // false when all twenty are taken
//     shedding.Store(images.Image("Load_Assignment_File"));
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace platform {
class CReportWriter;
}
namespace pluginkit {
class CConfigImage;
}

namespace vn36a {

class CHmrContext;

inline constexpr int kShedEntries = 20;
inline constexpr int kFirstShedEntry = 15;
inline constexpr int kShedPriorities = 34;

inline const QString kShedTableFull = QStringLiteral("Cannot add. 20 controllers are selected for Schedule Ordering");

struct ShedItem {
    QString text;     // controller, or controller:object; empty for a free item
    int priority = 0; // 1-34, 0 unconfigured
    int entry = -1;   // file entry 0-19
    bool Empty() const { return text.isEmpty(); }
};

// "Unconfigured" for 0, else the number.
QString ShedPriorityText(int priority);

class CLoadShedding {
public:
    explicit CLoadShedding(CHmrContext& context);

    // Entry i from address entry i + 15 (node without the domain bit) and "LoadNumber_" i; the object
    // is kept only for a VN36C at that address, a priority above 34 reads as none.
    void ReadLoadAssignmentFile(const pluginkit::CConfigImage& image);
    // Every entry, free ones included, with the domain bit of the network.
    void WriteLoadAssignmentFile(pluginkit::CConfigImage& image) const;
    // The texts of the assigned entries in file order (an object only while it exists).
    QStringList AssignedEntries() const;
    QStringList AvailableEntries() const;
    // i + 1 of the file entry that holds the text's controller and object, else of the first free one;
    // 0 when neither.
    int FindFileEntry(const QString& text) const;

    // The assigned entries become the opened and the current table.
    void Begin();
    // False when all twenty are taken.
    bool AddToCurrentTable(const QString& text, int priority);
    bool RemoveFromCurrentTable(const QString& text);
    // The priority, -1 when the text is not in the current table.
    int GetCurrentPriority(const QString& text) const;
    bool SetCurrentPriority(const QString& text, int priority);
    const std::array<ShedItem, kShedEntries>& Current() const { return m_current; }

    // Removals, then additions (shed lists, object counts, bindings), then the file. The texts whose
    // binding could not be made.
    QStringList Store(pluginkit::CConfigImage& image);

    // "Assigned Controllers" / "DLC Shed Priority", one line an entry; nothing when none is assigned.
    void PrintConfiguration(platform::CReportWriter& writer) const;

    std::array<std::uint8_t, kShedEntries> subnet{}, node{}, priority{};
    std::array<std::uint16_t, kShedEntries> object{};

private:
    void AddShedEntry(ShedItem& item);
    void RemoveShedEntry(const QString& text);
    bool BindShedEntry(const QString& text, int entry, bool bind);

    CHmrContext& m_context;
    ControllerData m_hmr;
    std::array<ShedItem, kShedEntries> m_opened, m_current;
};

} // namespace vn36a
