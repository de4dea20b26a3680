#include "COpenProjectDlg.h"

#include "CItemTipListBox.h"
#include "CMainFrame.h"
#include "CProject.h"
#include "CTestApp.h"
#include "CWorkspace.h"
#include "DialogParts.h"
#include "Help.h"
#include "MessageBox.h"
#include "Paths.h"
#include "strings.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
CMainFrame* mainFrame()
{
    CTestApp* app = GetTestApp();
    return app ? app->MainFrame() : nullptr;
}
} // namespace

COpenProjectDlg::COpenProjectDlg(CWorkspace& workspace, QWidget* parent) : QDialog(parent), m_workspace(workspace)
{
    setObjectName(QStringLiteral("186"));
    setWindowTitle(QStringLiteral("Open Project"));
    m_list = new pluginkit::CItemTipListBox(this);
    m_list->setObjectName(QStringLiteral("1000"));
    m_list->setSortingEnabled(true);
    const objdlg::ButtonRow buttons = objdlg::MakeButtonRow(this, 1, 1036, QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Current Projects"), this));
    layout->addWidget(m_list);
    layout->addWidget(buttons.box);
    connect(buttons.ok, &QPushButton::clicked, this, &COpenProjectDlg::OnOK);
    connect(buttons.cancel, &QPushButton::clicked, this, &COpenProjectDlg::reject);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &COpenProjectDlg::OnOK);
    connect(buttons.help, &QPushButton::clicked, this, [] {
        platform::showHelp(platform::installDirectory() + QStringLiteral("/Lumetra.hlp"),
                           QStringLiteral("Open Project Dialog Box"));
    });
}

int COpenProjectDlg::exec()
{
    if (!m_initialised && !OnInitDialog())
        return QDialog::Rejected;
    return QDialog::exec();
}

bool COpenProjectDlg::OnInitDialog()
{
    m_initialised = true;
    CWorkspace* ws = &m_workspace;
    if (ws && ws->CurrentProject()) {
        if (platform::MessageBox(LoadString(IDS_CLOSE_FOR_OPEN_PROJECT), platform::MB_YESNO) != platform::IDYES)
            return false;
        ws->CurrentProject()->Close();
        if (ws->CurrentProject())
            ws->DeleteCurrentProject();
    }
    m_list->clear();
    QStringList projects;
    if (ws)
        ws->GetListOfProjects(projects);
    m_list->addItems(projects);
    if (m_list->count() > 0 && !m_list->currentItem())
        m_list->setCurrentRow(0);
    return true;
}

QString COpenProjectDlg::SelectedProject() const
{
    return m_list->currentItem() && m_list->currentItem()->isSelected() ? m_list->currentItem()->text() : QString();
}

void COpenProjectDlg::SelectProject(const QString& name)
{
    const QList<QListWidgetItem*> found = m_list->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found.isEmpty())
        m_list->clearSelection();
    else
        m_list->setCurrentItem(found.front());
}

void COpenProjectDlg::OnOK()
{
    const QString name = SelectedProject();
    if (name.isEmpty()) {
        platform::MessageBox(LoadString(IDS_NO_PROJECT_SELECTED));
        return;
    }
    auto* project = new CProject(&m_workspace);
    if (!project->Open(name)) {
        delete project;
        return;
    }
    if (CMainFrame* frame = mainFrame()) {
        frame->ShowProjectMenu();
        frame->setWindowTitle(LoadString(IDS_APP_TITLE) + QStringLiteral(" - ") + project->GetName());
        frame->update();
    }
    accept();
}

void COpenProjectDlg::reject()
{
    if (CMainFrame* frame = mainFrame()) {
        frame->ShowNoProjectMenu();
        frame->setWindowTitle(LoadString(IDS_APP_TITLE));
        frame->update();
    }
    QDialog::reject();
}
