#include "COpenNetworkDlg.h"

#include "CCorvexGenericDatabase.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CTestApp.h"
#include "CWorkspace.h"
#include "Help.h"
#include "MessageBox.h"
#include "Paths.h"
#include "strings.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
CProject* currentProject()
{
    CTestApp* app = GetTestApp();
    return app ? app->Workspace().CurrentProject() : nullptr;
}
} // namespace

COpenNetworkDlg::COpenNetworkDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("191"));
    setWindowTitle(QStringLiteral("Open Network"));
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("1003"));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("2"));
    QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("1036"));
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Network Name"), m_combo);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, &COpenNetworkDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &COpenNetworkDlg::reject);
    connect(help, &QPushButton::clicked, this, [] {
        platform::showHelp(platform::installDirectory() + QStringLiteral("/Lumetra.hlp"),
                           QStringLiteral("Opening an Existing Network"));
    });
}

int COpenNetworkDlg::exec()
{
    if (!m_initialised)
        OnInitDialog();
    return QDialog::exec();
}

void COpenNetworkDlg::OnInitDialog()
{
    m_initialised = true;
    m_combo->clear();
    CTestApp* app = GetTestApp();
    CProject* project = currentProject();
    if (!project || !app || !app->Workspace().GenericDatabase())
        return;
    QStringList names;
    app->Workspace().GenericDatabase()->Get_Networks_in_Project(project->GetName(), names);
    QStringList offered;
    for (const QString& name : names) {
        const bool loaded = std::any_of(project->OpenNetworks().begin(), project->OpenNetworks().end(),
                                        [&](const CNetwork* n) { return n->GetName() == name; });
        if (!loaded)
            offered << name;
    }
    offered.sort();
    m_combo->addItems(offered);
    if (m_combo->count() > 0)
        m_combo->setCurrentIndex(0);
}

QStringList COpenNetworkDlg::Offered() const
{
    QStringList names;
    for (int i = 0; i < m_combo->count(); ++i)
        names << m_combo->itemText(i);
    return names;
}

void COpenNetworkDlg::SelectNetwork(const QString& name)
{
    m_combo->setCurrentIndex(m_combo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void COpenNetworkDlg::OnOK()
{
    const QString name = m_combo->currentText();
    if (name.isEmpty()) {
        platform::MessageBox(LoadString(IDS_NO_NETWORK_SELECTED));
        return;
    }
    // The project takes the loaded network over.
    auto* network = new CNetwork(currentProject());
    network->Load(name, 1);
    accept();
}
