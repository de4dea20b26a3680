/*
 * Lets the user pick a group, then one of its members, and move points between an offered and a
 * chosen list. Picking a group refills the object combo, and picking an object makes CPointChoice
 * supply both lists. The edits go to CPointChoice as row numbers, and Apply turns the PointOutcome
 * it returns into a message, redrawn lists and button states. Rows therefore have to keep the
 * order in which ShowChoice filled them. OnInitDialog has to run first, since it creates the
 * widgets that the handlers use without a null check.
 */
#include "CAssignNV.h"

#include "CComboBox.h"
#include "CItemTipListBox.h"
#include "CKPPropertySheet.h"
#include "CKeypaneContext.h"
#include "CWaitCursor.h"
#include "GroupRules.h"
#include "KeypanePages.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace keypane2 {

using pluginkit::Named;

CAssignNV::CAssignNV(CKPPropertySheet& sheet)
    : CKeypanePage(sheet, page::AssignPoints), m_choice(std::make_unique<CPointChoice>(sheet.Context()))
{
}

CAssignNV::~CAssignNV() = default;

bool CAssignNV::OnInitDialog()
{
    QWidget* page = Window();
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Available Device Groups"), page), 0, 0);
    m_groups = Named(new pluginkit::CComboBox(page), IDC_GROUPS);
    grid->addWidget(m_groups, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Select Logical Object"), page), 0, 2);
    m_objects = Named(new pluginkit::CComboBox(page), IDC_OBJECTS);
    grid->addWidget(m_objects, 1, 2);
    for (pluginkit::CComboBox* combo : {m_groups, m_objects}) {
        combo->setMinimumWidth(200);
        pluginkit::ShowWideTextTips(combo);
    }

    auto* room = new QGroupBox(QStringLiteral("Room View"), page);
    auto* roomGrid = new QGridLayout(room);
    roomGrid->addWidget(new QLabel(QStringLiteral("Available Points"), room), 0, 0);
    roomGrid->addWidget(new QLabel(QStringLiteral("Points selected for this object"), room), 0, 2);
    m_offered = Named(new pluginkit::CItemTipListBox(room), IDC_OFFERED);
    m_chosen = Named(new pluginkit::CItemTipListBox(room), IDC_CHOSEN);
    roomGrid->addWidget(m_offered, 1, 0);
    roomGrid->addWidget(m_chosen, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    // The first pair fixes the element type as const char* and int, which is why its id is cast;
    // the braced entries after it convert to that type.
    for (const auto& [text, id] : {std::pair{"&Add  -->", int(IDC_ADD)}, {"Add All -->", IDC_ADD_ALL},
                                   {"<-- &Remove", IDC_REMOVE}, {"<---Remove A&ll", IDC_REMOVE_ALL},
                                   {"Set Primary NV", IDC_SET_PRIMARY}, {"Reset Primary NV", IDC_RESET_PRIMARY}})
        buttons->addWidget(Named(new QPushButton(QLatin1String(text), room), id));
    buttons->addStretch(1);
    roomGrid->addLayout(buttons, 1, 1);
    auto* primaryRow = new QHBoxLayout;
    primaryRow->addWidget(new QLabel(QStringLiteral("Primary NV:"), room));
    m_primary = Named(new QLabel(room), IDC_PRIMARY);
    primaryRow->addWidget(m_primary, 1);
    roomGrid->addLayout(primaryRow, 2, 0, 1, 3);
    grid->addWidget(room, 2, 0, 1, 3);
    grid->setRowStretch(2, 1);

    // A double click does the same as the Add or Remove button, so it too acts on the list's
    // current row.
    connect(m_offered, &QListWidget::itemDoubleClicked, this, [this] { OnAdd(); });
    connect(m_chosen, &QListWidget::itemDoubleClicked, this, [this] { OnRemove(); });
    // The base runs last, when the page's controls already exist.
    return CKeypanePage::OnInitDialog();
}

bool CAssignNV::IsChange(int, int) const
{
    // Each handler marks what it changed.
    return false;
}

bool CAssignNV::OnSetActive()
{
    CKeypaneContext& kp = Context();
    // The flag is taken down as soon as it is seen, so one change of the groups causes one
    // rebuild. Coming back without a change keeps the group and object that were selected.
    if (kp.GroupsChanged()) {
        pluginkit::CWaitCursor wait;
        kp.SetGroupsChanged(false);
        m_groups->clear();
        Clear();
        m_choice->Clear();
        if (!kp.Groups().empty()) {
            for (const QString& name : LiveGroupNames(kp))
                m_groups->AddString(name);
            if (m_groups->count() > 0) {
                m_groups->setCurrentIndex(0);
                OnGroupChosen();
            } else {
                // Groups may exist while LiveGroupNames returns none of them; the buttons are then
                // set from the empty lists.
                UpdateButtons();
            }
        }
    } else {
        m_choice->Refresh();
    }
    return CKeypanePage::OnSetActive();
}

bool CAssignNV::OnKillActive()
{
    m_choice->Leave();
    return CKeypanePage::OnKillActive();
}

void CAssignNV::Clear()
{
    m_objects->clear();
    m_offered->clear();
    m_chosen->clear();
    m_primary->clear();
}

// Choosing a group or an object reloads what depends on it, while selecting a list row changes no
// data and only affects which buttons are enabled.
bool CAssignNV::OnCommand(int id, int code)
{
    if (code == pluginkit::SEL_CHANGE) {
        if (id == IDC_GROUPS)
            OnGroupChosen();
        else if (id == IDC_OBJECTS)
            OnObjectChosen();
        else if (id == IDC_OFFERED || id == IDC_CHOSEN)
            UpdateButtons();
    } else if (code == pluginkit::BN_CLICKED) {
        switch (id) {
        case IDC_ADD: OnAdd(); break;
        case IDC_ADD_ALL: OnAddAll(); break;
        case IDC_REMOVE: OnRemove(); break;
        case IDC_REMOVE_ALL: OnRemoveAll(); break;
        case IDC_SET_PRIMARY: OnSetPrimary(); break;
        case IDC_RESET_PRIMARY: OnResetPrimary(); break;
        default: break;
        }
    }
    return CKeypanePage::OnCommand(id, code);
}

void CAssignNV::OnGroupChosen()
{
    pluginkit::CWaitCursor wait;
    Clear();
    if (m_groups->currentIndex() < 0)
        return;
    // The group is found by its name, not by its combo row, because the combo holds only the names
    // from LiveGroupNames and its rows need not match positions in Groups().
    for (const ObjectEntry& member : GroupMembers(Context(), GroupPosition(Context(), m_groups->currentText())))
        m_objects->AddString(member.text);
    UpdateButtons();
    if (m_objects->count() > 0) {
        m_objects->setCurrentIndex(0);
        OnObjectChosen();
    }
}

void CAssignNV::OnObjectChosen()
{
    pluginkit::CWaitCursor wait;
    // With no object selected, an empty name is passed. The lists are redrawn whatever Choose
    // returns; its result only decides whether the buttons are worked out again.
    const bool read = m_choice->Choose(m_objects->currentIndex() < 0 ? QString() : m_objects->currentText());
    ShowChoice();
    if (read)
        UpdateButtons();
}

void CAssignNV::ShowChoice()
{
    // Clearing the lists loses their selections, so the row numbers are kept and restored where
    // the row still exists. If row 2 of 5 was selected and 4 rows come back, row 2 is selected
    // again, whatever point now stands there. If it was row 4, the test 4 < 4 fails and nothing is
    // selected.
    const int offered = m_offered->GetCurSel(), chosen = m_chosen->GetCurSel();
    m_offered->clear();
    m_chosen->clear();
    for (const QString& name : m_choice->Offered())
        m_offered->AddString(name);
    for (const QString& name : m_choice->Chosen())
        m_chosen->AddString(name);
    if (offered >= 0 && offered < m_offered->GetCount())
        m_offered->SetCurSel(offered);
    if (chosen >= 0 && chosen < m_chosen->GetCount())
        m_chosen->SetCurSel(chosen);
    m_primary->setText(m_choice->Primary());
}

void CAssignNV::UpdateButtons()
{
    const bool offeredRow = m_offered->GetCurSel() >= 0;
    const LogicalObject* object = m_choice->Object();
    Enable(IDC_ADD, offeredRow);
    // The primary point is picked from the offered list, so this button follows that list's
    // selection and not the chosen one's.
    Enable(IDC_SET_PRIMARY, offeredRow);
    Enable(IDC_ADD_ALL, m_offered->GetCount() > 0);
    // Object() can be null, and kNone in PrimaryNV_Index means that there is no primary point to
    // reset.
    Enable(IDC_RESET_PRIMARY, object && object->PrimaryNV_Index != kNone);
    Enable(IDC_REMOVE, m_chosen->GetCurSel() >= 0);
    Enable(IDC_REMOVE_ALL, m_chosen->GetCount() > 0);
}

// The order matters: ShowChoice refills the lists, so selectChosen is a row of the new list and
// has to be set afterwards, and UpdateButtons reads the final selections. An outcome with changed
// false and selectChosen 3 just moves the selection to row 3, without marking the page modified.
void CAssignNV::Apply(const PointOutcome& outcome)
{
    if (!outcome.message.isEmpty())
        platform::MessageBox(outcome.message, platform::MB_OK);
    if (outcome.changed) {
        ShowChoice();
        SetModified(true);
    }
    if (outcome.selectChosen >= 0)
        m_chosen->SetCurSel(outcome.selectChosen);
    if (outcome.changed || outcome.selectChosen >= 0)
        UpdateButtons();
}

void CAssignNV::OnAdd()
{
    pluginkit::CWaitCursor wait;
    Apply(m_choice->Add(m_offered->GetCurSel()));
}

void CAssignNV::OnAddAll()
{
    pluginkit::CWaitCursor wait;
    Apply(m_choice->AddAll());
}

void CAssignNV::OnRemove()
{
    pluginkit::CWaitCursor wait;
    Apply(m_choice->Remove(m_chosen->GetCurSel()));
}

void CAssignNV::OnRemoveAll()
{
    // Without an object the question is not asked, and any answer but Yes leaves the points as
    // they are.
    if (!m_choice->Object() ||
        platform::MessageBox(QStringLiteral("Remove all the points assigned to this object?"),
                             platform::MB_YESNO | platform::MB_ICONQUESTION) != platform::IDYES)
        return;
    Apply(m_choice->RemoveAll());
}

void CAssignNV::OnSetPrimary()
{
    Apply(m_choice->SetPrimary(m_offered->GetCurSel()));
}

void CAssignNV::OnResetPrimary()
{
    pluginkit::CWaitCursor wait;
    Apply(m_choice->ResetPrimary());
}

QString CAssignNV::ComboTip(int id) const
{
    const QComboBox* combo = id == IDC_GROUPS ? m_groups : id == IDC_OBJECTS ? m_objects : nullptr;
    return combo ? pluginkit::WideTextTip(*combo) : QString();
}

} // namespace keypane2
