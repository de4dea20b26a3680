#include "CEditProjectDlg.h"

#include "CCorvexGenericDatabase.h"
#include "CMainFrame.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "DialogStrings.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "strings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace objdlg;

CEditProjectDlg::CEditProjectDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("214"));
    setWindowTitle(QStringLiteral("Edit Project"));

    m_directory = new QLineEdit(this);
    m_directory->setObjectName(QStringLiteral("1040"));
    m_directory->setReadOnly(true);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("1000"));
    MakeNameEdit(m_name, 32);
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("1367"));
    m_type->addItems({QStringLiteral("BUILDING"), QStringLiteral("CAMPUS"), QStringLiteral("MULTI SITE WAN"),
                      QStringLiteral("MULTI SITE DIAL UP")});
    m_type->setEnabled(false);
    m_type->setVisible(false);
    m_refresh = new QLineEdit(this);
    m_refresh->setObjectName(QStringLiteral("1035"));
    MakeDigitsEdit(m_refresh);
    m_failure = new QLineEdit(this);
    m_failure->setObjectName(QStringLiteral("1034"));
    MakeDigitsEdit(m_failure);
    m_units = new QComboBox(this);
    m_units->setObjectName(QStringLiteral("1003"));
    m_units->addItems({QStringLiteral("ENGLISH"), QStringLiteral("METRIC")});
    m_frequency = new QComboBox(this);
    m_frequency->setObjectName(QStringLiteral("1042"));
    m_frequency->addItems({QStringLiteral("50"), QStringLiteral("60")});

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Project Directory"), m_directory);
    form->addRow(QStringLiteral("Project Name"), m_name);
    form->addRow(QStringLiteral("Refresh Time (seconds)"), m_refresh);
    form->addRow(QStringLiteral("Failure Detect Time (seconds)"), m_failure);
    form->addRow(QStringLiteral("Engineering Units"), m_units);
    form->addRow(QStringLiteral("Line Voltage Frequency"), m_frequency);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::ActionRole);
    ok->setObjectName(QStringLiteral("1043"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("2"));
    QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("1036"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_type);
    layout->addWidget(buttons);

    connect(ok, &QPushButton::clicked, this, &CEditProjectDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &CEditProjectDlg::OnHelp);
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
    CProject* project = OpenProject();
    if (!project)
        return false;
    m_copy = std::make_unique<CProject>(Workspace());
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
    CCorvexGenericDatabase* catalogue = Workspace()->GenericDatabase();
    m_strDirectory = catalogue ? catalogue->Get_path_from_project_name(name) : QString();
    const int cut = std::max(m_strDirectory.lastIndexOf('/'), m_strDirectory.lastIndexOf('\\'));
    m_strParentFolder = cut >= 0 ? m_strDirectory.left(cut) : QString();

    m_units->setCurrentIndex(units);
    m_refresh->setText(QString::number(refresh));
    m_failure->setText(QString::number(failure));
    m_frequency->setCurrentIndex(frequency);
    m_type->setCurrentIndex(project->GetProjectType());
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
    CCorvexGenericDatabase* catalogue = Workspace()->GenericDatabase();
    m_strDirectory = catalogue ? catalogue->Get_path_from_project_name(name) : FolderFor(name);
    m_directory->setText(m_strDirectory);
}

void CEditProjectDlg::OnOK()
{
    CProject* project = OpenProject();
    if (!project || !m_copy)
        return;
    int refresh = 0;
    int failure = 0;
    if (!ReadIntegerField(m_refresh, 0, 600, refresh) || !ReadIntegerField(m_failure, 0, 1023, failure))
        return;
    const int units = m_units->currentIndex();
    const int frequency = m_frequency->currentIndex();

    QString name = m_name->text();
    if (!name.isEmpty()) {
        if (name.front() == ' ' || name.back() == ' ') {
            platform::MessageBox(dlgstr::text(dlgstr::EDIT_PROJECT_NAME_SPACE));
            return;
        }
        if (!IsNameText(name)) {
            platform::MessageBox(dlgstr::text(dlgstr::EDIT_PROJECT_NAME_CHARS));
            return;
        }
    }
    name = name.trimmed();
    if (name.isEmpty()) {
        platform::MessageBox(dlgstr::text(dlgstr::PROJECT_NAME_EMPTY));
        return;
    }

    const bool unchanged = units == m_copy->GetEngineeringUnits() && failure == m_copy->GetFailureDetectTime() &&
                           refresh == m_copy->GetRefreshTime() && frequency == m_copy->GetLineFrequency() &&
                           name == m_copy->GetName();
    if (!unchanged) {
        if (name != m_copy->GetName()) {
            QStringList projects;
            Workspace()->GetListOfProjects(projects);
            if (projects.contains(name, Qt::CaseSensitive)) {
                platform::MessageBox(dlgstr::text(dlgstr::PROJECT_NAME_TAKEN));
                RestoreOldName();
                m_name->setFocus();
                m_name->selectAll();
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
