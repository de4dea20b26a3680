#include "CDeleteProjectDlg.h"

#include "CMainFrame.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "DialogParts.h"
#include "DialogStrings.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "strings.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace objdlg;

CDeleteProjectDlg::CDeleteProjectDlg(CWorkspace& workspace, QWidget* parent) : QDialog(parent), m_workspace(workspace)
{
    setObjectName(QStringLiteral("133"));
    setWindowTitle(QStringLiteral("Delete Project"));

    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("1000"));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSortingEnabled(true);

    const ButtonRow buttons = MakeButtonRow(this, 1, 1036, QDialogButtonBox::ActionRole, QStringLiteral("Delete"),
                                            QStringLiteral("Close"));
    m_delete = buttons.ok;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Projects"), this));
    layout->addWidget(m_list);
    layout->addWidget(buttons.box);

    connect(m_delete, &QPushButton::clicked, this, &CDeleteProjectDlg::OnDelete);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.help, &QPushButton::clicked, this, &CDeleteProjectDlg::OnHelp);
    connect(m_list, &QListWidget::itemSelectionChanged, this, &CDeleteProjectDlg::UpdateDeleteButton);
}

int CDeleteProjectDlg::exec()
{
    if (!m_initialised)
        OnInitDialog();
    return QDialog::exec();
}

void CDeleteProjectDlg::OnInitDialog()
{
    m_initialised = true;
    FillList();
}

void CDeleteProjectDlg::FillList()
{
    m_list->clear();
    QStringList projects;
    m_workspace.GetListOfProjects(projects);
    m_list->addItems(projects);
    if (m_list->count() > 0)
        m_list->item(0)->setSelected(true);
    UpdateDeleteButton();
}

void CDeleteProjectDlg::UpdateDeleteButton()
{
    m_delete->setEnabled(!m_list->selectedItems().isEmpty());
}

void CDeleteProjectDlg::OnDelete()
{
    if (m_list->count() == 0) {
        platform::MessageBox(dlgstr::text(dlgstr::NO_PROJECTS_TO_DELETE));
        return;
    }
    QStringList names;
    for (int row = 0; row < m_list->count(); ++row)
        if (m_list->item(row)->isSelected())
            names << m_list->item(row)->text();
    if (names.isEmpty()) {
        platform::MessageBox(dlgstr::text(dlgstr::NO_PROJECT_SELECTED));
        return;
    }
    if (!Confirm(dlgstr::DELETE_PROJECT_WARNING))
        return;

    {
        const WaitCursor wait;
        CWorkspace* workspace = &m_workspace;
        for (const QString& name : names) {
            CProject* open = workspace->CurrentProject();
            if (open && open->GetName() == name) {
                // A successful Close() has already ended the object and cleared the open project.
                if (!open->Close())
                    workspace->DeleteCurrentProject();
                workspace->DeleteProjectFiles(name);
                if (CMainFrame* frame = MainFrame()) {
                    frame->ShowNoProjectMenu();
                    frame->setWindowTitle(LoadString(IDS_APP_TITLE));
                }
            } else {
                workspace->DeleteProjectFiles(name);
            }
        }
    }
    FillList();
    m_list->setFocus();
}

void CDeleteProjectDlg::OnHelp()
{
    ShowHelp(QStringLiteral("Deleting a Project"));
}
