/*
 * Carries the state of a schedule form in its Update button, where caption and enabled state stand
 * for mode and unstored edits. AddStoreButtons therefore has to run before the methods that switch
 * modes. OnCreate and OnReset put the form in the mode for a new schedule, MarkEdited enables the
 * button, and ShowStored returns to the loaded mode after a store. Project data and context are
 * reached through the page the editor belongs to.
 */
#include "CScheduleEditor.h"

#include "CGlobalSchedule.h"
#include "CTreeCtrl.h"
#include "CVN36BConfigData.h"
#include "CVN36BContext.h"
#include "FieldRules.h"
#include "MessageBox.h"
#include "PropertySheet.h"
#include "ScheduleRules.h"
#include "StoreScope.h"
#include "StoreUndo.h"
#include "VN36BStrings.h"

#include <QLineEdit>
#include <QPushButton>

namespace vn36b {

namespace {
// The same id in every editor.
enum ControlId {
    IDC_DELETE = 234,
};
} // namespace

CScheduleEditor::CScheduleEditor(int dialogId, CGlobalSchedule& page, QWidget* parent) : QWidget(parent), m_page(page)
{
    setObjectName(QString::number(dialogId));
}

CVN36BConfigData& CScheduleEditor::Data() const
{
    return m_page.Data();
}

CVN36BContext& CScheduleEditor::Context() const
{
    return m_page.Context();
}

void CScheduleEditor::OnInitDialog()
{
    // The editors store with their own buttons: the sheet keeps only Close and Help.
    if (pluginkit::PropertySheet* sheet = m_page.Sheet()) {
        // Deleting a null pointer does nothing, so this needs no check, unlike the caption change
        // below.
        delete sheet->Button(pluginkit::IDOK_BUTTON);
        if (QPushButton* cancel = sheet->Button(pluginkit::IDCANCEL_BUTTON))
            cancel->setText(LoadString(IDS_CLOSE));
    }
}

QPushButton* CScheduleEditor::AddButton(int id, const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    return button;
}

// The connected commands are virtual, so a click reaches the derived editor's override. Update
// starts off, which makes HasUnsavedEdits false until an edit. Reset is returned because no member
// keeps it.
QPushButton* CScheduleEditor::AddStoreButtons(int resetId, int createId, int updateId)
{
    m_pCreate = AddButton(createId, QStringLiteral("Create"));
    m_pDelete = AddButton(IDC_DELETE, QStringLiteral("Delete"));
    QPushButton* reset = AddButton(resetId, QStringLiteral("Reset"));
    m_pUpdate = AddButton(updateId, QStringLiteral("Update"));
    m_pUpdate->setEnabled(false);
    connect(m_pUpdate, &QPushButton::clicked, this, &CScheduleEditor::OnUpdateOrSave);
    connect(m_pCreate, &QPushButton::clicked, this, &CScheduleEditor::OnCreate);
    connect(m_pDelete, &QPushButton::clicked, this, &CScheduleEditor::OnDelete);
    connect(reset, &QPushButton::clicked, this, &CScheduleEditor::OnReset);
    return reset;
}

QLineEdit* CScheduleEditor::AddNameEdit(int id)
{
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QString::number(id));
    pluginkit::ApplyTextRule(m_pName, pluginkit::LengthRule(kScheduleNameLength));
    return m_pName;
}

bool CScheduleEditor::HasUnsavedEdits() const
{
    return m_pUpdate && m_pUpdate->isEnabled();
}

void CScheduleEditor::SetUpdateCaption(bool save)
{
    m_pUpdate->setText(LoadString(save ? IDS_SAVE : IDS_UPDATE));
}

// The caption is compared as text, so the strings of IDS_SAVE and IDS_UPDATE must differ, and a
// caption set in another way would change the mode.
bool CScheduleEditor::IsSaveMode() const
{
    return m_pUpdate->text() == LoadString(IDS_SAVE);
}

void CScheduleEditor::EnableUpdate(bool enable)
{
    m_pUpdate->setEnabled(enable);
}

void CScheduleEditor::MarkEdited()
{
    EnableUpdate(true);
    m_page.m_bModified = 1;
}

// Clears the page's mark but leaves the button alone; ShowStored is what turns it off.
void CScheduleEditor::MarkStored()
{
    MarkSchedulesChanged();
    m_page.m_bModified = 0;
}

void CScheduleEditor::MarkSchedulesChanged()
{
    Data().m_bSchedulesChanged = 1;
}

void CScheduleEditor::ShowStored()
{
    MarkStored();
    SetUpdateCaption(false);
    EnableUpdate(false);
    m_pCreate->setEnabled(true);
    m_pDelete->setEnabled(true);
}

long CScheduleEditor::ControllerIndex() const
{
    return Context().m_lControllerIndex;
}

// Update is enabled before anything is typed, so the empty form already counts as unstored, and
// RemoveSchedule refuses while it does. ShowStored turns Create and Delete on again.
void CScheduleEditor::OnCreate()
{
    SetUpdateCaption(true);
    EnableUpdate(true);
    EnableControls(true);
    ResetForm();
    m_page.m_strCurItem.clear();
    m_pCreate->setEnabled(false);
    m_pDelete->setEnabled(false);
}

void CScheduleEditor::OnReset()
{
    SetUpdateCaption(true);
    EnableUpdate(true);
    EnableControls(true);
    ResetForm();
}

bool CScheduleEditor::CheckName(QLineEdit* edit, int emptyId, int invalidId)
{
    const QString name = edit->text();
    // The empty name is tested first to get its own message. 0 stands for no failure, so both
    // message ids must be nonzero.
    const int failed = name.isEmpty() ? emptyId : !IsValidScheduleName(name) ? invalidId : 0;
    if (!failed)
        return true;
    Message(failed, platform::MB_OK);
    edit->setFocus();
    return false;
}

void CScheduleEditor::RebuildBranch(int rootId, const QStringList& names)
{
    pluginkit::CTreeCtrl* tree = m_page.Tree();
    QTreeWidgetItem* root = m_page.RootItem(rootId);
    if (!tree || !root)
        return;
    // Child 0 is deleted each time because the others move up: with A, B and C, a rising index
    // would delete A, then C, and leave B.
    while (root->childCount() > 0)
        tree->DeleteItem(root->child(0));
    for (const QString& name : names) {
        QTreeWidgetItem* item = m_page.InsertSchedule(name, root);
        // With several names the last one is selected at the end; RemoveSchedule then loads the
        // first one itself.
        tree->SelectItem(item);
        root->setExpanded(true);
    }
}

// RemoveSchedule loads the returned name and skips the loading when it is empty.
QString CScheduleEditor::FirstScheduleOf(int rootId)
{
    QTreeWidgetItem* root = m_page.RootItem(rootId);
    if (!root)
        return {};
    if (root->childCount() > 0)
        return root->child(0)->text(0);
    if (pluginkit::CTreeCtrl* tree = m_page.Tree())
        tree->SelectItem(root);
    return {};
}

int CScheduleEditor::Message(int id, unsigned type)
{
    return platform::MessageBox(LoadString(id), type);
}

bool CScheduleEditor::StoreSchedule(const std::function<bool()>& writes) const
{
    return Data().StoreChange(&CVN36BConfigData::m_bSchedulesChanged, writes);
}

} // namespace vn36b
