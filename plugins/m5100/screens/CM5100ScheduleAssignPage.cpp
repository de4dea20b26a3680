#include "CM5100ScheduleAssignPage.h"

#include "CItemTipListBox.h"
#include "CWaitCursor.h"
#include "M5100Strings.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "StoreScope.h"
#include "StoreUndo.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace m5100 {

using pluginkit::Named;

namespace {
void Select(pluginkit::CItemTipListBox* list, int index)
{
    if (list->GetCount() > 0)
        list->SetCurSel(std::clamp(index, 0, list->GetCount() - 1));
}
} // namespace

CM5100ScheduleAssignPage::CM5100ScheduleAssignPage(CM5100PropertySheet& sheet)
    : CPluginPageOf(sheet, IDD, QStringLiteral("Schedule Assign"), LoadString(IDS_HELP_ASSIGN))
{
    sheet.AddStoreStep([this] { return StoreAssignment(); });
}

CM5100ScheduleAssignPage::~CM5100ScheduleAssignPage() = default;

bool CM5100ScheduleAssignPage::OnInitDialog()
{
    QWidget* page = Window();
    auto* grid = new QGridLayout(page);
    grid->addWidget(new QLabel(QStringLiteral("Unscheduled Controllers:"), page), 0, 0);
    grid->addWidget(new QLabel(QStringLiteral("Scheduled Controllers:"), page), 0, 2);
    m_unscheduled = Named(new pluginkit::CItemTipListBox(page), IDC_UNSCHEDULED);
    m_scheduled = Named(new pluginkit::CItemTipListBox(page), IDC_SCHEDULED);
    for (pluginkit::CItemTipListBox* list : {m_unscheduled, m_scheduled}) {
        list->SetSorted(true);
        list->setMinimumWidth(200);
    }
    grid->addWidget(m_unscheduled, 1, 0);
    grid->addWidget(m_scheduled, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Named(new QPushButton(QStringLiteral("Add ->"), page), IDC_ADD));
    buttons->addWidget(Named(new QPushButton(QStringLiteral("<- Remove"), page), IDC_REMOVE));
    buttons->addStretch(1);
    grid->addLayout(buttons, 1, 1);

    m_assignment = std::make_unique<CScheduleAssignment>(Context().m_CurrentController,
                                                         Context().m_pfnControllerChanged);
    m_assignment->Load();
    for (const QString& name : m_assignment->UnscheduledNames())
        m_unscheduled->AddString(name);
    m_assignment->Begin();
    for (const pluginkit::AssignmentItem& item : m_assignment->Edited())
        if (!item.Empty())
            m_scheduled->AddString(item.text);
    Select(m_unscheduled, 0);
    Select(m_scheduled, 0);
    const bool result = CPluginPage::OnInitDialog();
    // A slot the loader cleared is written back at the next Apply.
    SetModified(m_assignment->Modified());
    return result;
}

bool CM5100ScheduleAssignPage::IsChange(int id, int code) const
{
    return (id == IDC_ADD || id == IDC_REMOVE) && code == pluginkit::BN_CLICKED;
}

bool CM5100ScheduleAssignPage::OnCommand(int id, int code)
{
    if (code == pluginkit::BN_CLICKED && id == IDC_ADD)
        OnAdd();
    else if (code == pluginkit::BN_CLICKED && id == IDC_REMOVE)
        OnRemove();
    return CPluginPage::OnCommand(id, code);
}

void CM5100ScheduleAssignPage::OnAdd()
{
    const int selected = m_unscheduled->GetCurSel();
    if (selected < 0)
        return;
    const QString name = m_unscheduled->GetText(selected);
    if (!m_assignment->Add(name)) {
        platform::MessageBox(LoadString(IDS_CANNOT_ADD), platform::MB_OK | platform::MB_ICONWARNING);
        return;
    }
    delete m_unscheduled->takeItem(selected);
    m_scheduled->AddString(name);
    Select(m_unscheduled, 0);
    if (m_scheduled->GetCurSel() < 0)
        Select(m_scheduled, 0);
}

void CM5100ScheduleAssignPage::OnRemove()
{
    const int selected = m_scheduled->GetCurSel();
    if (selected < 0)
        return;
    const QString name = m_scheduled->GetText(selected);
    if (!m_assignment->Remove(name))
        return;
    delete m_scheduled->takeItem(selected);
    m_unscheduled->AddString(name);
    Select(m_scheduled, selected);
}

bool CM5100ScheduleAssignPage::StorePage()
{
    m_bStoreWaits = m_assignment != nullptr;
    return true;
}

bool CM5100ScheduleAssignPage::StoreAssignment()
{
    if (!pluginkit::TakeMark(m_bStoreWaits))
        return true;
    pluginkit::CWaitCursor wait;
    QStringList failed;
    if (!m_assignment->Apply(&failed))
        return false;
    // Told, and the call's changed flag raised, only once the store is kept.
    if (AppliedWithChanges())
        pluginkit::WhenKept([&context = Context()] { context.MarkConfigChanged(); });
    if (!failed.isEmpty())
        pluginkit::WhenKept([failed] {
            platform::MessageBox(QLatin1String(kNotAssigned) + failed.join(QLatin1Char('\n')),
                                 platform::MB_OK | platform::MB_ICONWARNING);
        });
    return true;
}

} // namespace m5100
