#pragma once
// What the four schedule editors of the "Configure" page share: their place in the page, the update
// button whose caption tells a new schedule ("Save") from a loaded one ("Update") and which is enabled
// exactly while the form holds unstored edits, the name check, and the rebuild of their tree branch.
#include "MessageBox.h"
#include "ProjectTables.h"

#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <type_traits>

namespace vn36b {

class CGlobalSchedule;
class CVN36BConfigData;
class CVN36BContext;

// What the stores of one kind of schedule differ in: the collection, the record's name and array
// index, the project operations, the tree root and limit, and the messages.
template <class Record> struct ScheduleKind {
    using Map = std::map<QString, std::unique_ptr<Record>>;
    Map& map;
    QString Record::*name;
    int32_t Record::*index;
    std::function<std::optional<int>(long, Record*)> add;        // the array index given; none on failure
    std::function<bool(long, Record*, const QString&)> update;   // by the old name
    std::function<bool(long, const QString&)> remove;
    int rootId;
    size_t limit;
    struct {
        int exists, renameExists, limit, saveFailed, updateFailed, notSelected, saveFirst, inUse, confirmDelete,
            deleteFailed;
    } text;
};

class CScheduleEditor : public QWidget {
    Q_OBJECT
public:
    CScheduleEditor(int dialogId, CGlobalSchedule& page, QWidget* parent);

    // Shows the schedule of that name when the collection holds it; 0 for an empty name.
    virtual int LoadByName(const QString& name) = 0;
    // The editor's inputs on or off.
    virtual int EnableControls(bool enable) = 0;
    // Once, after the page placed the window.
    virtual void OnInitDialog();
    // A new schedule ("Save") from an empty form.
    virtual void OnCreate();
    // The form emptied, to be stored as a new schedule; Create and Delete as they were.
    virtual void OnReset();
    // The update button: a new schedule stored ("Save") or the loaded one changed ("Update").
    virtual void OnUpdateOrSave() = 0;
    virtual void OnDelete() = 0;

    bool HasUnsavedEdits() const;
    QPushButton* UpdateButton() const { return m_pUpdate; }

    // The name of the schedule the form shows: the key of Update.
    QString m_strLoadedName;

protected:
    CGlobalSchedule& Page() const { return m_page; }
    CVN36BConfigData& Data() const;
    CVN36BContext& Context() const;

    // Empties the form (its lists and grids on their first entries).
    virtual void ResetForm() = 0;

    // Save of a new schedule: the name unique, the limit, the add; then the collection, its branch
    // and the form's mode. A record that could not be built is a failed add.
    template <class Record> bool StoreNew(const ScheduleKind<Record>& kind, std::unique_ptr<Record> record);
    // Update of the loaded schedule under the name of the edit; reload shows the stored record again.
    template <class Record>
    bool StoreUpdate(const ScheduleKind<Record>& kind, const std::optional<Record>& built,
                     const std::type_identity_t<std::function<void(const Record&)>>& reload = {});
    // Delete of the schedule named in the edit, after the checks; never with an empty name. The first
    // schedule left is shown; without one the form is disabled.
    template <class Record> void RemoveSchedule(const ScheduleKind<Record>& kind, bool inUse);
    // The same, the checks of use left to refusal: the message it showed, or 0 when the schedule may go.
    template <class Record> void RemoveSchedule(const ScheduleKind<Record>& kind, const std::function<int()>& refusal);
    template <class Record> QStringList NamesOf(const ScheduleKind<Record>& kind) const;

    QPushButton* AddButton(int id, const QString& text);
    // Create, Delete, Reset (returned) and Update, off until an edit, each wired to its command.
    QPushButton* AddStoreButtons(int resetId, int createId = 227, int updateId = 226);
    QLineEdit* AddNameEdit(int id);
    // "Save" for a new schedule, "Update" for a loaded one.
    void SetUpdateCaption(bool save);
    bool IsSaveMode() const;
    void EnableUpdate(bool enable);
    // An edit of the user: the update button and the page's changed mark.
    void MarkEdited();
    // A successful store: the main dialog's schedules flag; the page has nothing unstored.
    void MarkStored();
    // After a store: the mode "Update", nothing unstored, Create and Delete on.
    void ShowStored();
    // Empty name: emptyId; a character other than letters, digits, "_" and "-": invalidId.
    bool CheckName(QLineEdit* edit, int emptyId, int invalidId);
    // The root of that title gets one child per name, sorted, each selected in turn.
    void RebuildBranch(int rootId, const QStringList& names);
    // The first child's text of that root; empty when it has none (the root is then selected).
    QString FirstScheduleOf(int rootId);

    static int Message(int id, unsigned type);
    // The writes of a Save, Update or Delete in one store of the project: false, told once naming the
    // VN36B, when it was refused (nothing of it kept).
    bool StoreSchedule(const std::function<bool()>& writes) const;
    long ControllerIndex() const;
    void MarkSchedulesChanged();

    QLineEdit* m_pName = nullptr;
    QPushButton* m_pUpdate = nullptr;
    QPushButton* m_pCreate = nullptr;
    QPushButton* m_pDelete = nullptr;

private:
    CGlobalSchedule& m_page;
};

template <class Record> QStringList CScheduleEditor::NamesOf(const ScheduleKind<Record>& kind) const
{
    QStringList names;
    for (const auto& [key, record] : kind.map)
        if (record)
            names << (*record).*kind.name;
    return names;
}

template <class Record> bool CScheduleEditor::StoreNew(const ScheduleKind<Record>& kind, std::unique_ptr<Record> record)
{
    const QString name = m_pName->text();
    if (kind.map.count(name)) {
        Message(kind.text.exists, platform::MB_OK | platform::MB_ICONWARNING);
        m_pName->setFocus();
        return false;
    }
    if (kind.map.size() >= kind.limit) {
        Message(kind.text.limit, platform::MB_OK);
        return false;
    }
    if (!record) {
        Message(kind.text.saveFailed, platform::MB_OK);
        return false;
    }
    std::optional<int> index;
    if (!StoreSchedule([&] { return (index = kind.add(ControllerIndex(), record.get())).has_value(); }))
        return false;
    (*record).*kind.index = *index;
    kind.map[name] = std::move(record);
    RebuildBranch(kind.rootId, NamesOf(kind));
    m_strLoadedName = name;
    ShowStored();
    return true;
}

template <class Record>
bool CScheduleEditor::StoreUpdate(const ScheduleKind<Record>& kind, const std::optional<Record>& built,
                                  const std::type_identity_t<std::function<void(const Record&)>>& reload)
{
    const QString name = m_pName->text();
    if (auto taken = kind.map.find(name);
        taken != kind.map.end() && taken->second && (*taken->second).*kind.name != m_strLoadedName) {
        Message(kind.text.renameExists, platform::MB_OK | platform::MB_ICONWARNING);
        m_pName->setFocus();
        return false;
    }
    if (!built) {
        Message(kind.text.updateFailed, platform::MB_OK);
        return false;
    }
    Record record = *built;
    if (!StoreSchedule([&] { return kind.update(ControllerIndex(), &record, m_strLoadedName); }))
        return false;
    if (auto old = kind.map.find(m_strLoadedName); old != kind.map.end()) {
        if (old->second)
            record.*kind.index = (*old->second).*kind.index;
        kind.map.erase(old);
        kind.map[name] = std::make_unique<Record>(record);
        RebuildBranch(kind.rootId, NamesOf(kind));
        if (reload)
            reload(record);
        m_strLoadedName = name;
    }
    ShowStored();
    return true;
}

template <class Record> void CScheduleEditor::RemoveSchedule(const ScheduleKind<Record>& kind, bool inUse)
{
    RemoveSchedule(kind, std::function<int()>([&] {
                       if (!inUse)
                           return 0;
                       Message(kind.text.inUse, platform::MB_OK | platform::MB_ICONWARNING);
                       return kind.text.inUse;
                   }));
}

template <class Record>
void CScheduleEditor::RemoveSchedule(const ScheduleKind<Record>& kind, const std::function<int()>& refusal)
{
    const QString name = m_pName->text();
    if (name.isEmpty()) {
        // An empty name would remove every schedule of the kind.
        Message(kind.text.notSelected, platform::MB_OK);
        return;
    }
    if (HasUnsavedEdits()) {
        Message(kind.text.saveFirst, platform::MB_OK | platform::MB_ICONWARNING);
        return;
    }
    if (refusal())
        return;
    if (Message(kind.text.confirmDelete, platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
        return;
    if (StoreSchedule([&] { return kind.remove(ControllerIndex(), name); })) {
        if (auto found = kind.map.find(name); found != kind.map.end()) {
            kind.map.erase(found);
            RebuildBranch(kind.rootId, NamesOf(kind));
            ResetForm();
            const QString first = FirstScheduleOf(kind.rootId);
            if (!first.isEmpty())
                LoadByName(first);
        }
    }
    if (kind.map.empty()) {
        EnableControls(false);
        SetUpdateCaption(true);
        m_pDelete->setEnabled(false);
        EnableUpdate(false);
    }
    MarkSchedulesChanged();
}

} // namespace vn36b
