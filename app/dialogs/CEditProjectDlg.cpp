#include "CEditProjectDlg.h"

#include "CCorvexGenericDatabase.h"
#include "CMainFrame.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "DialogParts.h"
#include "DialogStrings.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "strings.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace objdlg;

CEditProjectDlg::CEditProjectDlg(CProject& project, QWidget* parent) : QDialog(parent), m_project(project)
{
    setObjectName(QStringLiteral("214"));
    setWindowTitle(QStringLiteral("Edit Project"));

    m_directory = new QLineEdit(this);
    m_directory->setObjectName(QStringLiteral("1040"));
    MakePathField(m_directory);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("1000"));
    MakeNameEdit(m_name, 32);
    m_settings = MakeProjectSettingsFields(this, 1367);
    m_settings.type->setVisible(false);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Project Directory"), m_directory);
    form->addRow(QStringLiteral("Project Name"), m_name);
    form->addRow(QStringLiteral("Refresh Time (seconds)"), m_settings.refresh);
    form->addRow(QStringLiteral("Failure Detect Time (seconds)"), m_settings.failure);
    form->addRow(QStringLiteral("Engineering Units"), m_settings.units);
    form->addRow(QStringLiteral("Line Voltage Frequency"), m_settings.frequency);

    const ButtonRow buttons = MakeButtonRow(this, 1043);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_settings.type);
    layout->addWidget(buttons.box);

    connect(buttons.ok, &QPushButton::clicked, this, &CEditProjectDlg::OnOK);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.help, &QPushButton::clicked, this, &CEditProjectDlg::OnHelp);
    connect(m_name, &QLineEdit::textChanged, this, &CEditProjectDlg::OnChangeName);
}

CEditProjectDlg::~CEditProjectDlg() = default;

int CEditProjectDlg::exec()
{
    if (!m_initialised && !OnInitDialog())
        return QDialog::Rejected;
    return QDialog::exec();
}

bool CEditProjectDlg::OnInitDialog()
{
    m_initialised = true;
    CProject* project = &m_project;
    m_copy = std::make_unique<CProject>(m_project.Workspace());
    const int units = project->GetEngineeringUnits();
    const int refresh = project->GetRefreshTime();
    const int failure = project->GetFailureDetectTime();
    const int frequency = project->GetLineFrequency();
    m_copy->SetEngineeringUnits(&units);
    m_copy->SetRefreshTime(&refresh);
    m_copy->SetFailureDetectTime(&failure);
    m_copy->SetLineFrequency(&frequency);
    m_copy->SetProjectType(project->GetProjectType());
    m_copy->SetName(project->GetName());

    QString name = project->GetName();
    CCorvexGenericDatabase* catalogue = m_project.Workspace()->GenericDatabase();
    m_strDirectory = catalogue ? catalogue->Get_path_from_project_name(name) : QString();
    const int cut = std::max(m_strDirectory.lastIndexOf('/'), m_strDirectory.lastIndexOf('\\'));
    m_strParentFolder = cut >= 0 ? m_strDirectory.left(cut) : QString();

    m_settings.units->setCurrentIndex(units);
    m_settings.refresh->setText(QString::number(refresh));
    m_settings.failure->setText(QString::number(failure));
    m_settings.frequency->setCurrentIndex(frequency);
    m_settings.type->setCurrentIndex(project->GetProjectType());
    {
        const QSignalBlocker block(m_name);
        m_name->setText(project->GetName());
    }
    m_directory->setText(m_strDirectory);
    return true;
}

QString CEditProjectDlg::FolderFor(const QString& name) const
{
    return m_strParentFolder + QLatin1Char('/') + name;
}

void CEditProjectDlg::OnChangeName()
{
    m_strDirectory = FolderFor(m_name->text());
    m_directory->setText(m_strDirectory);
}

void CEditProjectDlg::RestoreOldName()
{
    m_name->setText(m_copy->GetName());
    QString name = m_copy->GetName();
    CCorvexGenericDatabase* catalogue = m_project.Workspace()->GenericDatabase();
    m_strDirectory = catalogue ? catalogue->Get_path_from_project_name(name) : FolderFor(name);
    m_directory->setText(m_strDirectory);
}

void CEditProjectDlg::OnOK()
{
    CProject* project = &m_project;
    if (!m_copy)
        return;
    objchk::ProjectTimes times;
    if (!PassesTimes(m_settings, times))
        return;
    const int refresh = times.refresh;
    const int failure = times.failure;
    const int units = m_settings.units->currentIndex();
    const int frequency = m_settings.frequency->currentIndex();

    QString name = m_name->text();
    if (!CheckProjectName(name))
        return;

    const bool unchanged = units == m_copy->GetEngineeringUnits() && failure == m_copy->GetFailureDetectTime() &&
                           refresh == m_copy->GetRefreshTime() && frequency == m_copy->GetLineFrequency() &&
                           name == m_copy->GetName();
    if (!unchanged) {
        if (name != m_copy->GetName()) {
            QStringList projects;
            m_project.Workspace()->GetListOfProjects(projects);
            if (projects.contains(name, Qt::CaseSensitive)) {
                RestoreOldName();
                RefuseField(m_name, dlgstr::text(dlgstr::PROJECT_NAME_TAKEN));
                return;
            }
            if (QFileInfo::exists(FolderFor(name))) {
                platform::MessageBox(dlgstr::text(dlgstr::PROJECT_FOLDER_TAKEN));
                RestoreOldName();
                return;
            }
        }
        const QString oldName = m_copy->GetName();
        project->SetEngineeringUnits(&units);
        project->SetFailureDetectTime(&failure);
        project->SetRefreshTime(&refresh);
        project->SetLineFrequency(&frequency);
        project->SetName(name);
        const QString directory = name == oldName ? m_strDirectory : FolderFor(name);
        if (!project->EditSettings(*project, oldName, directory)) {
            const int oldUnits = m_copy->GetEngineeringUnits();
            const int oldFailure = m_copy->GetFailureDetectTime();
            const int oldRefresh = m_copy->GetRefreshTime();
            const int oldFrequency = m_copy->GetLineFrequency();
            project->SetEngineeringUnits(&oldUnits);
            project->SetFailureDetectTime(&oldFailure);
            project->SetRefreshTime(&oldRefresh);
            project->SetLineFrequency(&oldFrequency);
            project->SetName(oldName);
            reject();
            return;
        }
    }
    if (CMainFrame* frame = MainFrame())
        frame->setWindowTitle(LoadString(IDS_APP_TITLE) + QStringLiteral(" - ") + project->GetName());
    accept();
}

void CEditProjectDlg::OnHelp()
{
    ShowHelp(QStringLiteral("Edit Project Dialog Box"));
}
