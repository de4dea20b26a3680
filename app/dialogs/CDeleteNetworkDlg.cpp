#include "CDeleteNetworkDlg.h"

#include "CCorvexGenericDatabase.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "DialogStrings.h"
#include "DialogSupport.h"
#include "MessageBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace objdlg;

CDeleteNetworkDlg::CDeleteNetworkDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("195"));
    setWindowTitle(QStringLiteral("Delete Network"));
    m_networks = new QComboBox(this);
    m_networks->setObjectName(QStringLiteral("1003"));

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::ActionRole);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("2"));
    QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("1036"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Network Name"), m_networks);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(ok, &QPushButton::clicked, this, &CDeleteNetworkDlg::OnOK);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &CDeleteNetworkDlg::OnHelp);
}

int CDeleteNetworkDlg::exec()
{
    if (!m_initialised)
        OnInitDialog();
    return QDialog::exec();
}

void CDeleteNetworkDlg::OnInitDialog()
{
    m_initialised = true;
    m_networks->clear();
    QStringList networks;
    CWorkspace* workspace = Workspace();
    CProject* project = OpenProject();
    if (workspace && project && workspace->GenericDatabase())
        workspace->GenericDatabase()->Get_Networks_in_Project(project->GetName(), networks);
    networks.sort(Qt::CaseInsensitive);
    m_networks->addItems(networks);
    m_networks->setCurrentIndex(networks.isEmpty() ? -1 : 0);
}

void CDeleteNetworkDlg::OnOK()
{
    if (m_networks->currentIndex() < 0) {
        platform::MessageBox(dlgstr::text(dlgstr::NO_NETWORK_SELECTED));
        return;
    }
    if (platform::MessageBox(dlgstr::text(dlgstr::DELETE_NETWORK_WARNING), platform::MB_YESNO) == platform::IDYES)
        if (CProject* project = OpenProject())
            project->RemoveNetwork(m_networks->currentText());
    accept();
}

void CDeleteNetworkDlg::OnHelp()
{
    ShowHelp(QStringLiteral("Delete Network Dialog Box"));
}
