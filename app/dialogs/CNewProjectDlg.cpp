#include "CNewProjectDlg.h"

#include "CCorvexGenericDatabase.h"
#include "CMainFrame.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "DialogParts.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "Paths.h"
#include "strings.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace objdlg;

namespace {

QStringList catalogueProjects(CWorkspace& workspace)
{
    QStringList projects;
    if (CCorvexGenericDatabase* catalogue = workspace.GenericDatabase())
        catalogue->Get_list_of_Projects(projects);
    return projects;
}

} // namespace

CNewProjectDlg::CNewProjectDlg(CWorkspace& workspace, QWidget* parent) : QDialog(parent), m_workspace(workspace)
{
    setObjectName(QStringLiteral("130"));
    setWindowTitle(QStringLiteral("New Project"));

    m_directory = new QLineEdit(this);
    m_directory->setObjectName(QStringLiteral("1040"));
    MakePathField(m_directory);
    m_browse = new QPushButton(QStringLiteral("..."), this);
    m_browse->setObjectName(QStringLiteral("1038"));
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("1000"));
    m_settings = MakeProjectSettingsFields(this, 1366);

    auto* dirRow = new QHBoxLayout;
    dirRow->addWidget(m_directory, 1);
    dirRow->addWidget(m_browse);
    auto seconds = [this](QLineEdit* edit) {
        auto* row = new QWidget(this);
        auto* layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(edit);
        layout->addWidget(new QLabel(QStringLiteral("seconds"), row));
        return row;
    };
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Project Directory"), dirRow);
    form->addRow(QStringLiteral("Project Name"), m_nameEdit);
    form->addRow(QStringLiteral("Project Type"), m_settings.type);
    form->addRow(QStringLiteral("Refresh Time"), seconds(m_settings.refresh));
    form->addRow(QStringLiteral("Failure Detect Time"), seconds(m_settings.failure));
    form->addRow(QStringLiteral("Engineering Units"), m_settings.units);
    form->addRow(QStringLiteral("Line Voltage Frequency"), m_settings.frequency);

    const ButtonRow buttons = MakeButtonRow(this, 1, 1036, QDialogButtonBox::AcceptRole);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons.box);

    connect(buttons.ok, &QPushButton::clicked, this, &CNewProjectDlg::OnOK);
    connect(buttons.cancel, &QPushButton::clicked, this, &CNewProjectDlg::OnCancel);
    connect(buttons.help, &QPushButton::clicked, this, &CNewProjectDlg::OnHelp);
    connect(m_browse, &QPushButton::clicked, this, &CNewProjectDlg::OnBrowse);
    connect(m_nameEdit, &QLineEdit::textEdited, this, &CNewProjectDlg::OnChangeName);

    // Projects live in the user's data folder: the install folder is not the user's to write.
    m_strBaseDirectory = platform::dataDirectory();
}

int CNewProjectDlg::exec()
{
    if (!m_initialised && !OnInitDialog())
        return QDialog::Rejected;
    return QDialog::exec();
}

bool CNewProjectDlg::OnInitDialog()
{
    m_initialised = true;
    MakeNameEdit(m_nameEdit, 32);
    CWorkspace* ws = &m_workspace;
    if (ws && ws->CurrentProject()) {
        if (platform::MessageBox(LoadString(IDS_CLOSE_FOR_NEW_PROJECT), platform::MB_YESNO) != platform::IDYES)
            return false;
        ws->CurrentProject()->Close();
    }
    m_nUnitsIndex = 0;
    m_nLineFrequencyIndex = 1;
    m_nFailureDetectTime = 300;
    m_nRefreshTime = 55;
    m_strProjectType = QStringLiteral("BUILDING");
    m_strName = SuggestProjectName();
    m_strDirectory = JoinedDirectory();
    ShowData();
    m_nameEdit->setFocus();
    return true;
}

QString CNewProjectDlg::SuggestProjectName() const
{
    const QStringList projects = catalogueProjects(m_workspace);
    for (int n = 1;; ++n) {
        const QString name = LoadString(IDS_NEW_PROJECT_PREFIX) + QString::number(n);
        if (!projects.contains(name, Qt::CaseSensitive))
            return name;
    }
}

QString CNewProjectDlg::JoinedDirectory() const
{
    QString base = m_strBaseDirectory;
    if (!base.endsWith('/'))
        base += '/';
    return base + m_strName;
}

void CNewProjectDlg::ShowData()
{
    m_directory->setText(m_strDirectory);
    m_nameEdit->setText(m_strName);
    m_settings.type->setCurrentIndex(std::max(0, m_settings.type->findText(m_strProjectType)));
    m_settings.refresh->setText(QString::number(m_nRefreshTime));
    m_settings.failure->setText(QString::number(m_nFailureDetectTime));
    m_settings.units->setCurrentIndex(m_nUnitsIndex);
    m_settings.frequency->setCurrentIndex(m_nLineFrequencyIndex);
}

bool CNewProjectDlg::UpdateData()
{
    m_strName = m_nameEdit->text().toUpper();
    if (m_strName.size() > 32) {
        platform::MessageBox(QStringLiteral("Enter no more than 32 characters."));
        m_nameEdit->setFocus();
        return false;
    }
    m_strProjectType = m_settings.type->currentText();
    m_nProjectTypeIndex = m_settings.type->currentIndex();
    objchk::ProjectTimes times;
    if (!PassesTimes(m_settings, times))
        return false;
    m_nRefreshTime = times.refresh;
    m_nFailureDetectTime = times.failure;
    m_nUnitsIndex = m_settings.units->currentIndex();
    m_nLineFrequencyIndex = m_settings.frequency->currentIndex();
    m_strDirectory = m_directory->text();
    return true;
}

void CNewProjectDlg::OnChangeName()
{
    m_strName = m_nameEdit->text().toUpper();
    m_strDirectory = JoinedDirectory();
    m_directory->setText(m_strDirectory);
}

void CNewProjectDlg::OnBrowse()
{
    const QString remembered = QDir::currentPath();
    const QString folder = QFileDialog::getExistingDirectory(this, QStringLiteral("Select Project Directory"),
                                                             m_strBaseDirectory, QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty()) {
        m_strName = m_nameEdit->text().toUpper();
        m_strBaseDirectory = folder;
        m_strDirectory = JoinedDirectory();
        m_directory->setText(m_strDirectory);
    }
    QDir::setCurrent(remembered);
}

bool CNewProjectDlg::CheckNameAndLocation()
{
    CWorkspace* ws = &m_workspace;
    CCorvexGenericDatabase* catalogue = ws ? ws->GenericDatabase() : nullptr;
    for (QString project : catalogueProjects(m_workspace)) {
        if (project == m_strName) {
            RefuseField(m_nameEdit, LoadString(IDS_PROJECT_NAME_TAKEN));
            return false;
        }
        if (catalogue && QDir::cleanPath(catalogue->Get_path_from_project_name(project)) == QDir::cleanPath(m_strDirectory)) {
            RefuseField(m_directory, LoadString(IDS_PROJECT_LOCATION_TAKEN));
            return false;
        }
    }
    return true;
}

void CNewProjectDlg::OnOK()
{
    if (!UpdateData())
        return;
    if (!CheckProjectName(m_strName))
        return;
    if (QFileInfo::exists(m_strDirectory)) {
        platform::MessageBox(LoadString(IDS_PROJECT_PATH_EXISTS));
        return;
    }
    if (!CheckNameAndLocation())
        return;

    CWorkspace* ws = &m_workspace;
    auto* project = new CProject(ws);
    project->SetEngineeringUnits(&m_nUnitsIndex);
    project->SetFailureDetectTime(&m_nFailureDetectTime);
    project->SetRefreshTime(&m_nRefreshTime);
    project->SetLineFrequency(&m_nLineFrequencyIndex);
    project->SetName(m_strName);
    if (!ws || !ws->CreateProject(project, m_strDirectory)) {
        platform::MessageBox(LoadString(IDS_PROJECT_CREATE_FAILED));
        // The workspace may already hold it as the current project when only a late step failed.
        if (ws && ws->CurrentProject() == project)
            ws->DeleteCurrentProject();
        else
            delete project;
        return;
    }
    if (CMainFrame* frame = MainFrame()) {
        frame->ShowProjectMenu();
        frame->setWindowTitle(LoadString(IDS_APP_TITLE) + QStringLiteral(" - ") + m_strName);
        frame->update();
    }
    accept();
}

void CNewProjectDlg::OnCancel()
{
    reject();
}

void CNewProjectDlg::reject()
{
    if (CMainFrame* frame = MainFrame()) {
        frame->ShowNoProjectMenu();
        frame->setWindowTitle(LoadString(IDS_APP_TITLE));
        frame->update();
    }
    QDialog::reject();
}

void CNewProjectDlg::OnHelp()
{
    ShowHelp(QStringLiteral("New Project Dialog Box"));
}
