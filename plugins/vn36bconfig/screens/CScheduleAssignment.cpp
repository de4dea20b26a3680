/*
 * Moves devices between a list of free ones and the list of one global schedule, and stores the
 * result. The combo is filled first, because LoadAssignments reads the schedule from it, fills the
 * lists and remembers the stored texts. The move handlers work on the lists and on the enabled
 * state of Save, the page's one mark of unstored moves. OnSave turns the texts of the right list
 * back into records and stores them together with the bindings. Leaving the page or choosing
 * another schedule asks first when moves are pending.
 */
#include "CScheduleAssignment.h"

#include "CGlobalSchedule.h"
#include "CItemTipListBox.h"
#include "CVN36BConfigData.h"
#include "CVN36BContext.h"
#include "CWaitCursor.h"
#include "Help.h"
#include "MessageBox.h"
#include "ProjectLookups.h"
#include "ProjectTables.h"
#include "ScheduleBindings.h"
#include "StoreScope.h"
#include "StoreUndo.h"
#include "VN36BStrings.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace vn36b {

namespace {
enum ControlId {
    IDC_GLOBAL = 209,
    IDC_TYPE = 238,
    IDC_ALL_DEVICES = 220,
    IDC_ASSIGNED = 222,
    IDC_ADD = 228,
    IDC_REMOVE = 229,
    IDC_ADD_ALL = 227,
    IDC_REMOVE_ALL = 232,
    IDC_SAVE = 226,
};

pluginkit::CItemTipListBox* DeviceList(int id, QWidget* parent)
{
    auto* list = new pluginkit::CItemTipListBox(parent);
    list->setObjectName(QString::number(id));
    list->SetSorted(true);
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->setMinimumSize(260, 300);
    return list;
}

QLabel* Label(const QString& text, int id, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::number(id));
    return label;
}

// The texts of the selected entries in list order, or of all.
QStringList Texts(const pluginkit::CListBox* list, bool selectedOnly)
{
    QStringList texts;
    for (int i = 0; i < list->GetCount(); ++i)
        if (!selectedOnly || list->item(i)->isSelected())
            texts << list->GetText(i);
    return texts;
}

bool Holds(const pluginkit::CListBox* list, const QString& text)
{
    return list->FindStringExact(-1, text) >= 0;
}

// Deletes the selected entries, from the last up.
void DeleteSelected(pluginkit::CListBox* list)
{
    // Taking an entry moves the later ones up a row: with rows 1 and 2 selected, a walk from the
    // first row would take 1, find the old 2 at 1 and step past it. takeItem also hands over
    // ownership, hence the delete.
    for (int i = list->GetCount() - 1; i >= 0; --i)
        if (list->item(i)->isSelected())
            delete list->takeItem(i);
}

void DeleteText(pluginkit::CListBox* list, const QString& text)
{
    const int found = list->FindStringExact(-1, text);
    if (found >= 0)
        delete list->takeItem(found);
}
} // namespace

CScheduleAssignment::CScheduleAssignment(CVN36BConfigData& data, CVN36BContext& context, CGlobalSchedule& configurePage)
    : pluginkit::PropertyPage(225, QStringLiteral("Schedule Assignment")), m_data(data), m_context(context),
      m_configurePage(configurePage)
{
    SetHasHelp(true);
}

CScheduleAssignment::~CScheduleAssignment() = default;

bool CScheduleAssignment::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    try {
        QWidget* window = Window();
        m_nNetworkId = m_context.m_CurrentController.Network_ID;

        auto* assign = new QGroupBox(QStringLiteral("Assign Schedule"), window);
        m_cbGlobal = new QComboBox(assign);
        m_cbGlobal->setObjectName(QString::number(IDC_GLOBAL));
        m_cbGlobal->setMinimumWidth(220);
        m_stType = Label(LoadString(IDS_MASTER), IDC_TYPE, assign);
        auto* assignLayout = new QHBoxLayout(assign);
        assignLayout->addWidget(Label(QStringLiteral("Global Schedule:"), 236, assign));
        assignLayout->addWidget(m_cbGlobal);
        assignLayout->addSpacing(24);
        assignLayout->addWidget(Label(QStringLiteral("Type"), 237, assign));
        assignLayout->addWidget(m_stType);
        assignLayout->addStretch();

        auto* lists = new QGroupBox(QStringLiteral("Schedule Assignment"), window);
        m_lbAllDevices = DeviceList(IDC_ALL_DEVICES, lists);
        m_lbAssigned = DeviceList(IDC_ASSIGNED, lists);
        auto* buttons = new QVBoxLayout;
        buttons->addStretch();
        // moves and handlers are parallel arrays: entry i of one belongs to entry i of the other,
        // and the loop below runs over exactly these four.
        const std::pair<int, const char*> moves[] = {
            {IDC_ADD, "Add >"}, {IDC_REMOVE, "< Remove"}, {IDC_ADD_ALL, "Add All>>"}, {IDC_REMOVE_ALL, "<< Remove All"}};
        void (CScheduleAssignment::*handlers[])() = {&CScheduleAssignment::OnAdd, &CScheduleAssignment::OnRemove,
                                                     &CScheduleAssignment::OnAddAll, &CScheduleAssignment::OnRemoveAll};
        for (int i = 0; i < 4; ++i) {
            auto* button = new QPushButton(QString::fromLatin1(moves[i].second), lists);
            button->setObjectName(QString::number(moves[i].first));
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, handlers[i]);
            buttons->addWidget(button);
        }
        buttons->addSpacing(24);
        m_btnSave = new QPushButton(QStringLiteral("Save"), lists);
        m_btnSave->setObjectName(QString::number(IDC_SAVE));
        m_btnSave->setAutoDefault(false);
        m_btnSave->setEnabled(false);
        connect(m_btnSave, &QPushButton::clicked, this, &CScheduleAssignment::OnSave);
        buttons->addWidget(m_btnSave);
        buttons->addStretch();
        auto* listLayout = new QGridLayout(lists);
        listLayout->addWidget(Label(QStringLiteral("All Devices:"), 234, lists), 0, 0);
        listLayout->addWidget(Label(QStringLiteral("Assigned to Devices:"), 235, lists), 0, 2);
        listLayout->addWidget(m_lbAllDevices, 1, 0);
        listLayout->addLayout(buttons, 1, 1);
        listLayout->addWidget(m_lbAssigned, 1, 2);
        listLayout->setColumnStretch(0, 1);
        listLayout->setColumnStretch(2, 1);

        auto* layout = new QVBoxLayout(window);
        layout->addWidget(assign);
        layout->addWidget(lists, 1);

        // activated comes from the user's choice, not from setCurrentIndex, so filling the combo
        // in code does not run the handler and LoadAssignments has to be called explicitly.
        connect(m_cbGlobal, &QComboBox::activated, this, &CScheduleAssignment::OnSelchangeGlobalSchedule);
        connect(m_lbAllDevices, &QListWidget::itemDoubleClicked, this, &CScheduleAssignment::OnDblclkAllDevices);
        connect(m_lbAssigned, &QListWidget::itemDoubleClicked, this, &CScheduleAssignment::OnDblclkAssignedDevices);

        FillGlobalScheduleCombo();
        // LoadAssignments returns early when there is no schedule; this call fills the device list
        // in that case too.
        FillAllDevicesList();
        LoadAssignments();
    } catch (const std::exception&) {
        return false;
    }
    return pluginkit::PropertyPage::OnInitDialog();
}

// Each return to the page starts over from the stored data: the combo is filled again and falls
// back to its first schedule, and the lists are loaded for that one.
bool CScheduleAssignment::OnSetActive()
{
    pluginkit::CWaitCursor wait;
    try {
        // The first page may have added, renamed or deleted schedules.
        FillGlobalScheduleCombo();
        SetPending(false);
        LoadAssignments();
    } catch (const std::exception&) {
        return false;
    }
    return pluginkit::PropertyPage::OnSetActive();
}

// Answering No refuses to leave and keeps the moves. Yes only clears the mark: the lists still
// show the moves until OnSetActive loads them again. An exception also refuses to leave.
bool CScheduleAssignment::OnKillActive()
{
    try {
        if (HasPendingChanges()) {
            if (platform::MessageBox(LoadString(IDS_DISCARD_CHANGES), platform::MB_YESNO) != platform::IDYES)
                return false;
            SetPending(false);
        }
    } catch (const std::exception&) {
        return false;
    }
    return pluginkit::PropertyPage::OnKillActive();
}

// Here the question is whether to save, not whether to discard, and the base OnCancel runs after
// either answer; an exception from the save does not stop it.
void CScheduleAssignment::OnCancel()
{
    try {
        if (HasPendingChanges() &&
            platform::MessageBox(LoadString(IDS_SAVE_CHANGES), platform::MB_YESNO) == platform::IDYES)
            OnSave();
    } catch (const std::exception&) {
    }
    pluginkit::PropertyPage::OnCancel();
}

int CScheduleAssignment::OnNotify(int code)
{
    if (code == pluginkit::PSN_HELP)
        platform::showHelp(m_context.m_strHelpFile, LoadString(IDS_HELP_ASSIGNMENT));
    return pluginkit::PropertyPage::OnNotify(code);
}

// The Save button is the flag itself. Before OnInitDialog has made it nothing can be pending,
// hence the null check; SetPending needs the button to exist.
bool CScheduleAssignment::HasPendingChanges() const
{
    return m_btnSave && m_btnSave->isEnabled();
}

void CScheduleAssignment::SetPending(bool pending)
{
    m_btnSave->setEnabled(pending);
}

// Only names with a record are listed, sorted without regard to case. The text must stay equal to
// the map key, because LoadAssignments and OnSave find the schedule by it. Without names the index
// is -1 and the text empty, which HasSchedule reports.
void CScheduleAssignment::FillGlobalScheduleCombo()
{
    QStringList names;
    for (const auto& [name, record] : m_data.m_mapGlobalSchedules)
        if (record)
            names << name;
    names.sort(Qt::CaseInsensitive);
    m_cbGlobal->clear();
    m_cbGlobal->addItems(names);
    m_cbGlobal->setCurrentIndex(names.isEmpty() ? -1 : 0);
}

void CScheduleAssignment::FillAllDevicesList()
{
    QStringList devices;
    m_data.GetUnscheduledDevices(devices);
    m_lbAllDevices->clear();
    for (const QString& device : std::as_const(devices))
        m_lbAllDevices->AddString(device);
}

// Clearing comes first, so with no schedule chosen the right list and both text lists end up
// empty. The pending mark is not touched here: the callers see to it before.
void CScheduleAssignment::LoadAssignments()
{
    m_lbAssigned->clear();
    m_listStoredEntries.clear();
    m_listCurrentEntries.clear();
    m_nShownIndex = m_cbGlobal->currentIndex();
    const QString name = m_cbGlobal->currentText();
    if (name.isEmpty())
        return;
    const auto schedule = m_data.m_mapGlobalSchedules.find(name);
    if (schedule != m_data.m_mapGlobalSchedules.end() && schedule->second) {
        const int type = schedule->second->nGlobalSchedType;
        // The type is added to IDS_MASTER, so the type strings must have ids in the order of the
        // type values. A type out of range leaves the label as it was.
        if (type >= CGlobalScheduleConfig::Master && type <= CGlobalScheduleConfig::Follower)
            m_stType->setText(LoadString(IDS_MASTER + type));
    }
    if (const auto entries = m_data.m_mapScheduleAssignments.find(name);
        entries != m_data.m_mapScheduleAssignments.end())
        for (const auto& entry : entries->second) {
            // A controller the project no longer knows gives no entry.
            const QString text = entry ? ScheduleTargetText(*entry) : QString();
            if (text.isEmpty() || text.startsWith(QLatin1Char(':')))
                continue;
            m_lbAssigned->AddString(text);
            m_listStoredEntries << text;
            m_listCurrentEntries << text;
        }
    // Filled anew, so devices that were moved but not saved come back; then what this schedule
    // holds is taken out, which keeps the two lists apart.
    FillAllDevicesList();
    for (const QString& text : std::as_const(m_listStoredEntries))
        DeleteText(m_lbAllDevices, text);
}

// When this runs the combo already shows the new choice while the lists still belong to the old
// one. Setting the index back in code does not emit activated, so the question is not asked twice.
void CScheduleAssignment::OnSelchangeGlobalSchedule()
{
    if (HasPendingChanges()) {
        if (platform::MessageBox(LoadString(IDS_DISCARD_CHANGES), platform::MB_YESNO) != platform::IDYES) {
            // The lists stay those of the schedule shown: so does the combo, or Save would store
            // them under another schedule.
            m_cbGlobal->setCurrentIndex(m_nShownIndex);
            return;
        }
        SetPending(false);
    }
    LoadAssignments();
}

bool CScheduleAssignment::HasSchedule()
{
    if (m_cbGlobal->currentIndex() >= 0 && !m_cbGlobal->currentText().isEmpty())
        return true;
    platform::MessageBox(LoadString(IDS_ASSIGN_NO_GLOBAL), platform::MB_OK | platform::MB_ICONWARNING);
    return false;
}

// count is the size the chosen schedule would have after the move, and exactly the limit is still
// allowed. With 2150 entries stored for the others, 8 listed and 2 more chosen the total is 2160
// and passes; a third chosen makes 2161 and is refused.
bool CScheduleAssignment::CheckAssignmentLimit(const QString& name, int count)
{
    // The chosen schedule counts as its list shows it; the others as stored.
    qsizetype total = count;
    for (const auto& [schedule, entries] : m_data.m_mapScheduleAssignments)
        if (schedule != name)
            total += qsizetype(entries.size());
    if (total <= kAssignmentLimit)
        return true;
    platform::MessageBox(LoadString(IDS_ASSIGN_LIMIT), platform::MB_OK);
    return false;
}

// The limit is checked for the whole selection before anything moves, so a refusal leaves both
// lists and the pending mark as they were.
void CScheduleAssignment::OnAdd()
{
    if (!HasSchedule())
        return;
    const QStringList selected = Texts(m_lbAllDevices, true);
    if (selected.isEmpty() ||
        !CheckAssignmentLimit(m_cbGlobal->currentText(), m_lbAssigned->GetCount() + int(selected.size())))
        return;
    for (const QString& text : selected) {
        if (!Holds(m_lbAssigned, text))
            m_lbAssigned->AddString(text);
        if (!m_listCurrentEntries.contains(text))
            m_listCurrentEntries << text;
    }
    DeleteSelected(m_lbAllDevices);
    SetPending(true);
}

// The reverse of OnAdd, without a limit check because the total can only shrink. Nothing is stored
// yet: the bindings of the removed devices change in OnSave.
void CScheduleAssignment::OnRemove()
{
    if (!HasSchedule())
        return;
    const QStringList selected = Texts(m_lbAssigned, true);
    if (selected.isEmpty())
        return;
    for (const QString& text : selected) {
        if (!Holds(m_lbAllDevices, text))
            m_lbAllDevices->AddString(text);
        m_listCurrentEntries.removeAll(text);
    }
    DeleteSelected(m_lbAssigned);
    SetPending(true);
}

void CScheduleAssignment::OnAddAll()
{
    if (!HasSchedule() || m_lbAllDevices->GetCount() == 0 ||
        !CheckAssignmentLimit(m_cbGlobal->currentText(), m_lbAssigned->GetCount() + m_lbAllDevices->GetCount()))
        return;
    for (const QString& text : Texts(m_lbAllDevices, false)) {
        if (Holds(m_lbAssigned, text))
            continue;
        m_lbAssigned->AddString(text);
        if (!m_listCurrentEntries.contains(text))
            m_listCurrentEntries << text;
    }
    // Entries skipped as already assigned go too, so the left list ends empty in either case.
    m_lbAllDevices->clear();
    SetPending(true);
}

void CScheduleAssignment::OnRemoveAll()
{
    if (!HasSchedule() || m_lbAssigned->GetCount() == 0)
        return;
    // The texts are copied before the list is cleared, and a device already on the left is not
    // added twice.
    for (const QString& text : Texts(m_lbAssigned, false)) {
        if (!Holds(m_lbAllDevices, text))
            m_lbAllDevices->AddString(text);
        m_listCurrentEntries.removeAll(text);
    }
    m_lbAssigned->clear();
    SetPending(true);
}

// Moves one entry, the current one, whatever else is selected.
void CScheduleAssignment::OnDblclkAllDevices()
{
    if (!HasSchedule())
        return;
    const QListWidgetItem* focused = m_lbAllDevices->currentItem();
    const QString text = focused ? focused->text() : QString();
    // The double click adds like Add: within the limit.
    if (text.isEmpty() || Holds(m_lbAssigned, text) ||
        !CheckAssignmentLimit(m_cbGlobal->currentText(), m_lbAssigned->GetCount() + 1))
        return;
    m_lbAssigned->AddString(text);
    DeleteText(m_lbAllDevices, text);
    if (!m_listCurrentEntries.contains(text))
        m_listCurrentEntries << text;
    SetPending(true);
}

void CScheduleAssignment::OnDblclkAssignedDevices()
{
    const QListWidgetItem* focused = m_lbAssigned->currentItem();
    const QString text = focused ? focused->text() : QString();
    if (!text.isEmpty()) {
        // The entry behind focused is destroyed by this call, so only the copied text may be used
        // below.
        DeleteText(m_lbAssigned, text);
        if (!Holds(m_lbAllDevices, text))
            m_lbAllDevices->AddString(text);
        m_listCurrentEntries.removeAll(text);
    }
    SetPending(true);
}

// Rebuilds the schedule's whole entry list from the right list rather than storing single moves.
// The assignment map and the page's text lists change only after the store was kept; on refusal
// the early return leaves Save enabled, so the user can try again.
void CScheduleAssignment::OnSave()
{
    if (!HasSchedule() || !pluginkit::ProjectIsOpen())
        return;
    const QString name = m_cbGlobal->currentText();
    const auto schedule = m_data.m_mapGlobalSchedules.find(name);
    const CGlobalScheduleConfig* record =
        schedule != m_data.m_mapGlobalSchedules.end() ? schedule->second.get() : nullptr;
    // Without a record the id is 0 and the entries get no schedule id or name here. The cast
    // narrows to 8 bits, so ids have to stay within 0 to 255.
    const uint8_t id = record ? uint8_t(record->nGlobalSchedID) : 0;

    CScheduleAssignList entries;
    for (const QString& text : Texts(m_lbAssigned, false)) {
        if (text.isEmpty())
            continue;
        // The first colon splits the text. For "RTU1:Mode" colon is 4, so the controller is "RTU1"
        // and the object "Mode"; for "RTU1" it is -1 and the whole text is the controller's name.
        // An object name may hold further colons, a controller name may not.
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        const bool named = colon > 0;
        const std::optional<ControllerData> found = pluginkit::ControllerNamed(m_nNetworkId, named ? text.left(colon) : text);
        if (!found)
            continue;
        const ControllerData& controller = *found;
        auto entry = std::make_unique<CScheduleAssignInfo>();
        entry->ushDeviceID = uint16_t(controller.Controller_Type);
        entry->ushNetworkID = uint16_t(controller.Network_ID);
        entry->ushSubnetID = controller.Subnet_ID;
        entry->ushNodeID = controller.Controller_ID;
        // Any entry that names an object keeps the object, whatever the controller's kind.
        if (named)
            if (const std::optional<int> object = pluginkit::ObjectNamed(controller.Network_ID, controller.Subnet_ID,
                                                                         controller.Controller_ID, text.mid(colon + 1)))
                entry->nObjectID = *object;
        if (record) {
            entry->nGlobalScheduleID = record->nGlobalSchedID;
            entry->strGlobalScheduleName = record->szGlobalScheduleName;
        }
        entries.push_back(std::move(entry));
    }
    // The assignment, the bindings of what moved and the schedules' change flag go in one store;
    // refused, it is told once and the page keeps the move pending.
    QStringList stored;
    const bool kept = m_data.StoreChange(&CVN36BConfigData::m_bSchedulesChanged, [&] {
        if (!StoreScheduleAssignments(m_context.m_lControllerIndex, entries, id))
            return pluginkit::RefuseStore(name, LoadString(IDS_ASSIGN_FAILED));
        // What is bound is what was stored: an entry dropped or stored as its whole controller binds as such.
        stored.clear();
        for (const auto& entry : entries)
            stored << ScheduleTargetText(*entry);
        pluginkit::RestoreIfRefused(m_data.m_listFailedBindings);
        m_data.m_listFailedBindings.clear();
        // Takes the old and the new texts: with A and B stored before and B and C now, what moved
        // is A and C. m_listStoredEntries therefore keeps the old texts until the store is done. A
        // result of 0 makes the callback return false.
        return m_data.UpdateScheduleBindings(id, m_listStoredEntries, stored) != 0;
    });
    if (!kept)
        return;
    // Moved only now, since the callback reads entries and a refusal must leave the map with the
    // old list.
    m_data.m_mapScheduleAssignments[name] = std::move(entries);
    m_configurePage.m_bModified = 0;
    SetPending(false);
    // The assignment is stored at this point; the warning lists the bindings that failed, one per
    // line, and takes nothing back.
    if (!m_data.m_listFailedBindings.isEmpty())
        platform::MessageBox(LoadString(IDS_SCHEDULE_BINDINGS_REFUSED).arg(m_data.m_listFailedBindings.join('\n')),
                             platform::MB_OK | platform::MB_ICONWARNING);
    m_listStoredEntries = stored;
    m_listCurrentEntries = stored;
}

} // namespace vn36b
