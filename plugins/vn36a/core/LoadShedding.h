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
#include "AssignmentTable.h"
#include "ProjectRecords.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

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

// An item's value is its priority: 1-34, 0 unconfigured.
using ShedItem = pluginkit::AssignmentItem;

// "Unconfigured" for 0, else the number.
QString ShedPriorityText(int priority);

// The file's entries (subnet, node, object, priority) and the dialog's items.
class CLoadShedding : public pluginkit::CAssignmentTable {
public:
    explicit CLoadShedding(CHmrContext& context);
    // A copy's priorities are its own entries'.
    CLoadShedding(const CLoadShedding& other);
    CLoadShedding& operator=(const CLoadShedding&) = delete;

    // Entry i from address entry i + 15 (node without the domain bit) and "LoadNumber_" i; the object
    // is kept only for a VN36C at that address, a priority above 34 reads as none.
    void ReadLoadAssignmentFile(const pluginkit::CConfigImage& image);
    // Every entry, free ones included, with the domain bit of the network.
    void WriteLoadAssignmentFile(pluginkit::CConfigImage& image) const;
    // The texts of the assigned entries in file order (an object only while it exists).
    QStringList AssignedEntries() const { return AssignedNames(); }
    // The project's unshed targets as the items not yet stored change them.
    QStringList AvailableEntries() const;
    // i + 1 of the file entry that holds the text's controller and object, else of the first free one;
    // 0 when neither.
    int FindFileEntry(const QString& text) const { return FindEntry(text) + 1; }

    // Begin, then the dialog's items: added (false when all twenty are taken), removed, their priority
    // (-1 when the text is not an item) and set.
    bool AddToCurrentTable(const QString& text, int priority) { return Add(text, priority); }
    bool RemoveFromCurrentTable(const QString& text) { return Remove(text); }
    int GetCurrentPriority(const QString& text) const;
    bool SetCurrentPriority(const QString& text, int priority) { return SetValue(text, priority); }
    const std::vector<ShedItem>& Current() const { return Edited(); }

    // Removals, then additions (shed lists, object counts, bindings), then the file. The texts whose
    // binding could not be made.
    QStringList Store(pluginkit::CConfigImage& image);

    // "Assigned Controllers" / "DLC Shed Priority", one line an entry; nothing when none is assigned.
    void PrintConfiguration(platform::CReportWriter& writer) const;

    std::vector<std::uint16_t>& priority = value;

private:
    void AddShedEntry(ShedItem& item);
    void RemoveShedEntry(const QString& text);
    bool BindShedEntry(const QString& text, int entry, bool bind);

    CHmrContext& m_context;
    ControllerData m_hmr;
};

} // namespace vn36a
