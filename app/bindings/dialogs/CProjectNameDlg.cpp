#include "CProjectNameDlg.h"

#include "CCorvexGenericDatabase.h"
#include "CCountdownLabel.h"
#include "CFilterEdit.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "Clock.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "strings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
const QString restoreCaption = QStringLiteral("Corvex Project Restore");
const QString replicateCaption = QStringLiteral("Corvex Project Replicate");
constexpr int projectNameLength = 32;
} // namespace

CProjectNameDlg::CProjectNameDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("345"));
    setWindowTitle(restoreCaption);

    m_sameName = new QRadioButton(QStringLiteral("Restore project with the same name"), this);
    m_sameName->setObjectName(QStringLiteral("1029"));
    m_differentName = new QRadioButton(QStringLiteral("Restore the project with a different name"), this);
    m_differentName->setObjectName(QStringLiteral("1030"));
    m_projectLabel = new QLabel(QStringLiteral("Project Name"), this);
    m_projectLabel->setObjectName(QStringLiteral("1372"));
    m_projects = new QComboBox(this);
    m_projects->setObjectName(QStringLiteral("1005"));
    m_projects->setEditable(true);
    m_projects->setInsertPolicy(QComboBox::NoInsert);
    m_newName = new CFilterEdit(this);
    m_newName->setObjectName(QStringLiteral("1266"));
    objdlg::MakeNameEdit(m_newName, projectNameLength);
    m_countdown = new platform::CCountdownLabel(this);

    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::ActionRole);
    m_ok->setObjectName(QStringLiteral("1"));
    m_ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("2"));

    auto* fields = new QFormLayout;
    fields->addRow(m_projectLabel, m_projects);
    fields->addRow(new QLabel(QStringLiteral("New Project Name"), this), m_newName);
    auto* left = new QVBoxLayout;
    left->addWidget(m_sameName);
    left->addWidget(m_differentName);
    left->addLayout(fields);
    left->addStretch();
    auto* row = new QHBoxLayout;
    row->addLayout(left, 1);
    row->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(m_countdown);
    setMinimumWidth(fontMetrics().averageCharWidth() * 70);

    connect(m_ok, &QPushButton::clicked, this, &CProjectNameDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_sameName, &QRadioButton::clicked, this, &CProjectNameDlg::OnSameName);
    connect(m_differentName, &QRadioButton::clicked, this, &CProjectNameDlg::OnDifferentName);
}

CProjectNameDlg::~CProjectNameDlg()
{
    StopTimer();
}

void CProjectNameDlg::showEvent(QShowEvent* event)
{
    if (!m_initialised) {
        OnInitDialog();
        // Tall enough for the countdown as it wraps at the dialog's width.
        adjustSize();
    }
    QDialog::showEvent(event);
}

void CProjectNameDlg::OnInitDialog()
{
    m_initialised = true;
    setWindowTitle(restoreCaption + QStringLiteral(" - ") + m_strNewName);
    const bool newNameMode = m_nChoice == -1;
    if (!newNameMode) {
        m_newName->setEnabled(false);
        m_projectLabel->hide();
        m_projects->hide();
    } else {
        m_newName->setEnabled(true);
        m_sameName->hide();
        m_differentName->hide();
        setWindowTitle(replicateCaption);
        QStringList projects;
        if (CWorkspace* workspace = CWorkspace::Current())
            workspace->GetListOfProjects(projects);
        projects.sort(Qt::CaseInsensitive);
        m_projects->clear();
        m_projects->addItems(projects);
        CProject* open = CurrentProject();
        m_strProjectName = open ? open->GetName() : projects.isEmpty() ? QString() : projects.front();
    }
    m_strNewName.clear();
    // Only the restore's question answers itself: a copy's name is the user's to give.
    if (!newNameMode) {
        StopTimer();
        m_nTimer = platform::clock().startTimer(TimeOut, [this] {
            m_nTimer = 0;
            OnTimer();
        });
        m_countdown->Start(QStringLiteral("OK"), TimeOut, m_sameName->text());
    }
    UpdateData(false);
}

void CProjectNameDlg::UpdateData(bool save)
{
    if (save) {
        m_strNewName = m_newName->text();
        m_strProjectName = m_projects->currentText();
        if (m_nChoice != -1)
            m_nChoice = m_differentName->isChecked() ? 1 : 0;
        return;
    }
    m_newName->setText(m_strNewName);
    m_projects->setCurrentIndex(m_projects->findText(m_strProjectName));
    m_projects->setEditText(m_strProjectName);
    m_sameName->setChecked(m_nChoice == 0);
    m_differentName->setChecked(m_nChoice == 1);
}

void CProjectNameDlg::OnOK()
{
    UpdateData(true);
    if (m_nChoice == 0) {
        accept();
        return;
    }
    m_strNewName = m_strNewName.trimmed();
    const auto refuse = [this](const QString& message) {
        platform::MessageBox(message);
        m_newName->setFocus();
    };
    if (m_strNewName.isEmpty())
        return refuse(QStringLiteral("Invalid Project Name"));
    // Typing lets only name characters through; pasted text is checked here, as the name becomes a
    // folder's.
    for (QChar c : m_strNewName)
        if (!m_newName->IsValidChar(c))
            return refuse(LoadString(IDS_PROJECT_NAME_INVALID));
    QStringList projects;
    if (m_pDLLGenDbsPtr)
        m_pDLLGenDbsPtr->Get_list_of_Projects(projects);
    for (const QString& project : projects)
        if (project.compare(m_strNewName, Qt::CaseInsensitive) == 0)
            return refuse(LoadString(IDS_PROJECT_NAME_TAKEN));
    accept();
}

void CProjectNameDlg::OnSameName()
{
    StopTimer();
    m_nChoice = 0;
    m_newName->setEnabled(false);
}

void CProjectNameDlg::OnDifferentName()
{
    StopTimer();
    m_nChoice = 1;
    m_newName->setEnabled(true);
    m_newName->setFocus();
}

void CProjectNameDlg::OnTimer()
{
    m_nChoice = 0;
    StopTimer();
    accept();
}

void CProjectNameDlg::StopTimer()
{
    if (m_nTimer != 0)
        platform::clock().cancelTimer(m_nTimer);
    m_nTimer = 0;
    if (m_countdown)
        m_countdown->Stop();
}

void CProjectNameDlg::done(int result)
{
    StopTimer();
    QDialog::done(result);
}
