#include "CSelectLoadObjectDlg.h"

#include "CDlcLoadAssignment.h"
#include "CDlcPropertySheet.h"
#include "CItemTipListBox.h"
#include "CVN36BContext.h"
#include "CWaitCursor.h"
#include "DlcLoadObjects.h"
#include "ControllerModels.h"
#include "Help.h"
#include "MessageBox.h"
#include "ProjectLookups.h"
#include "ProjectTables.h"
#include "ScreenHelpers.h"
#include "VN36BPointSelection.h"
#include "VN36BStrings.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vn36b {

using pluginkit::Named;

namespace {
enum ControlId {
    IDC_AVAILABLE = 1034,
    IDC_ASSIGNED = 1035,
    IDC_ADD_ALL = 1036,
    IDC_ADD = 1037,
    IDC_REMOVE = 1038,
    IDC_OK = 1039,
    IDC_REMOVE_ALL = 1040,
    IDC_CANCEL = 1041,
    IDC_AVAILABLE_LABEL = 1043,
    IDC_ASSIGNED_LABEL = 1044,
    IDC_HELP = 1045,
};

// The controller kinds a load may shed whole.
bool IsSheddableType(int type)
{
    return models::Of(type).Is(models::Sheddable);
}

pluginkit::CItemTipListBox* ObjectList(int id, QWidget* parent)
{
    auto* list = Named(new pluginkit::CItemTipListBox(parent), id);
    list->SetSorted(true);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setMinimumSize(230, 280);
    return list;
}

bool Holds(const pluginkit::CListBox* list, const QString& text)
{
    return list->FindStringExact(-1, text) >= 0;
}

QList<int> SelectedRows(const pluginkit::CListBox* list)
{
    QList<int> rows;
    for (int i = 0; i < list->GetCount(); ++i)
        if (list->item(i)->isSelected())
            rows << i;
    return rows;
}

QList<int> AllRows(const pluginkit::CListBox* list)
{
    QList<int> rows;
    for (int i = 0; i < list->GetCount(); ++i)
        rows << i;
    return rows;
}

void SelectFirst(pluginkit::CListBox* list)
{
    list->clearSelection();
    if (list->GetCount() > 0) {
        list->SetCurSel(0);
        list->item(0)->setSelected(true);
    }
}
} // namespace

CSelectLoadObjectDlg::CSelectLoadObjectDlg(CDlcPropertySheet& sheet)
    : pluginkit::CDialog(134), m_sheet(sheet), m_lbAvailable(ObjectList(IDC_AVAILABLE, this)),
      m_lbAssigned(ObjectList(IDC_ASSIGNED, this)), m_btnOk(Named(new QPushButton(QStringLiteral("OK"), this), IDC_OK))
{
    setWindowTitle(QStringLiteral("Select Load Object"));
    const std::pair<int, const char*> moves[] = {
        {IDC_ADD_ALL, "Add All  >>"}, {IDC_ADD, "Add  >"}, {IDC_REMOVE, "<  Remove"}, {IDC_REMOVE_ALL, "<<  Remove All "}};
    void (CSelectLoadObjectDlg::*handlers[])() = {&CSelectLoadObjectDlg::OnAddAll, &CSelectLoadObjectDlg::OnAddSelected,
                                                  &CSelectLoadObjectDlg::OnRemoveSelected,
                                                  &CSelectLoadObjectDlg::OnRemoveAll};
    auto* buttons = new QVBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 4; ++i) {
        auto* button = Named(new QPushButton(QString::fromLatin1(moves[i].second), this), moves[i].first);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, handlers[i]);
        buttons->addWidget(button);
    }
    buttons->addStretch();

    auto* lists = new QGridLayout;
    lists->addWidget(Named(new QLabel(QStringLiteral("Available:"), this), IDC_AVAILABLE_LABEL), 0, 0);
    lists->addWidget(Named(new QLabel(QStringLiteral("Assigned:"), this), IDC_ASSIGNED_LABEL), 0, 2);
    lists->addWidget(m_lbAvailable, 1, 0);
    lists->addLayout(buttons, 1, 1);
    lists->addWidget(m_lbAssigned, 1, 2);
    lists->setColumnStretch(0, 1);
    lists->setColumnStretch(2, 1);

    auto* cancel = Named(new QPushButton(QStringLiteral("Cancel"), this), IDC_CANCEL);
    auto* help = Named(new QPushButton(QStringLiteral("Help"), this), IDC_HELP);
    for (QPushButton* button : {m_btnOk, cancel, help})
        button->setAutoDefault(false);
    connect(m_btnOk, &QPushButton::clicked, this, &CSelectLoadObjectDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &CSelectLoadObjectDlg::reject);
    connect(help, &QPushButton::clicked, this, &CSelectLoadObjectDlg::OnHelp);
    connect(m_lbAvailable, &QListWidget::itemDoubleClicked, this, &CSelectLoadObjectDlg::OnAvailableDblClk);
    connect(m_lbAssigned, &QListWidget::itemDoubleClicked, this, &CSelectLoadObjectDlg::OnAssignedDblClk);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(m_btnOk);
    bottom->addWidget(cancel);
    bottom->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(bottom);
}

bool CSelectLoadObjectDlg::OnInitDialog()
{
    m_nLoadNumber = m_sheet.LoadsPage().m_nLoadNumber;
    m_nAssignedCount = int(m_sheet.m_listAssignedObjects.size());
    pluginkit::CWaitCursor wait;
    m_nNetworkId = m_sheet.Context().m_CurrentController.Network_ID;
    m_btnOk->setEnabled(false);
    FillAvailable();
    m_lbAssigned->clear();
    if (m_nLoadNumber >= 1 && m_nLoadNumber <= kDlcLoads)
        for (const QString& text : m_sheet.m_DlcData.m_aLoads[m_nLoadNumber - 1].m_listObjects)
            m_lbAssigned->AddString(text);
    SelectFirst(m_lbAssigned);
    return true;
}

void CSelectLoadObjectDlg::FillAvailable()
{
    m_lbAvailable->clear();
    const QStringList& assigned = m_sheet.m_listAssignedObjects;
    if (pluginkit::ProjectIsOpen()) {
        for (const QString& name : UnshedControllers(m_nNetworkId)) {
            const std::optional<ControllerData> controller = pluginkit::ControllerNamed(m_nNetworkId, name);
            if (!assigned.contains(name, Qt::CaseSensitive) && controller && IsSheddableType(controller->Controller_Type))
                m_lbAvailable->AddString(name);
        }
        for (const auto& object : UnshedObjects(m_nNetworkId)) {
            ControllerData key;
            key.Network_ID = m_nNetworkId;
            key.Subnet_ID = object->Subnet_ID;
            key.Controller_ID = object->Controller_ID;
            const std::optional<ControllerData> stored = pluginkit::StoredController(key);
            if (!stored)
                continue;
            const ControllerData& controller = *stored;
            if (controller.Controller_Type == ctype::VN36C) {
                const VN36CObjectTable* table = m_sheet.Context().ObjectTable(controller.Controller_Name);
                if (!table || !table->IsObjectConfigured(object->Object_ID))
                    continue;
            }
            const QString text = controller.Controller_Name + QLatin1Char(':') + object->Object_Name;
            if (!assigned.contains(text, Qt::CaseSensitive))
                m_lbAvailable->AddString(text);
        }
    }
    // Taken out of a load while the sheet is open: the project still counts them as shed.
    for (const QString& text : m_sheet.m_listReleasedObjects)
        if (!Holds(m_lbAvailable, text))
            m_lbAvailable->AddString(text);
    SelectFirst(m_lbAvailable);
}

int CSelectLoadObjectDlg::CheckObjectLimit(int newCount)
{
    if (newCount <= kDlcLoadObjects) {
        m_nAssignedCount = newCount;
        return 1;
    }
    platform::MessageBox(LoadString(IDS_LOAD_OBJECT_LIMIT), platform::MB_OK);
    return 0;
}

void CSelectLoadObjectDlg::Move(pluginkit::CItemTipListBox* from, pluginkit::CItemTipListBox* to,
                                const QList<int>& rows)
{
    for (int row : rows) {
        const QString text = from->GetText(row);
        if (!Holds(to, text))
            to->AddString(text);
    }
    m_btnOk->setEnabled(true);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        delete from->takeItem(*it);
}

void CSelectLoadObjectDlg::OnAddSelected()
{
    const QList<int> rows = SelectedRows(m_lbAvailable);
    if (rows.isEmpty() || !CheckObjectLimit(m_nAssignedCount + int(rows.size())))
        return;
    Move(m_lbAvailable, m_lbAssigned, rows);
    SelectFirst(m_lbAvailable);
}

void CSelectLoadObjectDlg::OnAddAll()
{
    const QList<int> rows = AllRows(m_lbAvailable);
    if (rows.isEmpty() || !CheckObjectLimit(m_nAssignedCount + int(rows.size())))
        return;
    Move(m_lbAvailable, m_lbAssigned, rows);
}

void CSelectLoadObjectDlg::OnRemoveSelected()
{
    const QList<int> rows = SelectedRows(m_lbAssigned);
    if (rows.isEmpty())
        return;
    m_nAssignedCount -= int(rows.size());
    Move(m_lbAssigned, m_lbAvailable, rows);
    SelectFirst(m_lbAssigned);
}

void CSelectLoadObjectDlg::OnRemoveAll()
{
    const QList<int> rows = AllRows(m_lbAssigned);
    if (rows.isEmpty())
        return;
    m_nAssignedCount -= int(rows.size());
    Move(m_lbAssigned, m_lbAvailable, rows);
}

void CSelectLoadObjectDlg::OnAvailableDblClk()
{
    const int row = m_lbAvailable->GetCurSel();
    const QString text = row >= 0 ? m_lbAvailable->GetText(row) : QString();
    if (!text.isEmpty() && CheckObjectLimit(m_nAssignedCount + 1) && !Holds(m_lbAssigned, text)) {
        m_lbAssigned->AddString(text);
        delete m_lbAvailable->takeItem(row);
        m_btnOk->setEnabled(true);
    }
    SelectFirst(m_lbAssigned);
}

void CSelectLoadObjectDlg::OnAssignedDblClk()
{
    const int row = m_lbAssigned->GetCurSel();
    const QString text = row >= 0 ? m_lbAssigned->GetText(row) : QString();
    if (!text.isEmpty()) {
        delete m_lbAssigned->takeItem(row);
        if (!Holds(m_lbAvailable, text))
            m_lbAvailable->AddString(text);
        --m_nAssignedCount;
        m_btnOk->setEnabled(true);
    }
    SelectFirst(m_lbAssigned);
}

void CSelectLoadObjectDlg::Store()
{
    if (m_nLoadNumber < 1 || m_nLoadNumber > kDlcLoads)
        return;
    QStringList assigned;
    for (int i = 0; i < m_lbAssigned->GetCount(); ++i)
        assigned << m_lbAssigned->GetText(i);
    SetLoadObjects(m_sheet, m_nLoadNumber - 1, assigned);
}

void CSelectLoadObjectDlg::OnOK()
{
    Store();
    accept();
}

void CSelectLoadObjectDlg::reject()
{
    if (m_btnOk->isEnabled() &&
        platform::MessageBox(LoadString(IDS_SAVE_CHANGES_QUESTION), platform::MB_YESNO) == platform::IDYES) {
        Store();
        accept();
        return;
    }
    pluginkit::CDialog::reject();
}

void CSelectLoadObjectDlg::OnHelp()
{
    platform::showHelp(m_sheet.Context().m_strHelpFile, LoadString(IDS_HELP_DLC_LOADS));
}

} // namespace vn36b
