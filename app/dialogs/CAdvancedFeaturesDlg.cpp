#include "CAdvancedFeaturesDlg.h"

#include "CController.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "DialogParts.h"
#include "DialogStrings.h"
#include "DialogSupport.h"
#include "MessageBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace objdlg;

namespace {

constexpr int MaxIdCharacters = 8;
constexpr long MaxDomainId = 16777215;

} // namespace

int DomainLengthForId(long id)
{
    if (id <= 255)
        return 1;
    if (id <= MaxDomainId)
        return 3;
    return 6;
}

CAdvancedFeaturesDlg::CAdvancedFeaturesDlg(QWidget* parent) : QDialog(parent), m_strDomainId(QStringLiteral("44"))
{
    Build();
}

CAdvancedFeaturesDlg::CAdvancedFeaturesDlg(int domain0Id, int domain0Length, int domain1Id, int /*domain1Length*/,
                                           QWidget* parent)
    : QDialog(parent), m_nExistingNetwork(1)
{
    const int id = domain0Length != 0 ? domain0Id : domain1Id;
    m_nDomainIndex = domain0Length != 0 ? 0 : 1;
    m_strDomainId = QString::number(id);
    m_strResultId = m_strDomainId;
    Build();
}

void CAdvancedFeaturesDlg::Build()
{
    setObjectName(QStringLiteral("343"));
    setWindowTitle(QStringLiteral("Advanced Features"));

    auto* idLabel = new QLabel(QStringLiteral("Domain ID"), this);
    idLabel->setObjectName(QStringLiteral("1370"));
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("1371"));
    MakeDigitsEdit(m_edit);
    auto* indexLabel = new QLabel(QStringLiteral("Domain index for non-zero \nlength domain"), this);
    indexLabel->setObjectName(QStringLiteral("1372"));
    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("1373"));
    m_combo->addItems({QStringLiteral("1 (default)"), QStringLiteral("0 (LNS based systems)")});
    // A sorted list: the item's index is the domain index.
    m_combo->model()->sort(0);

    const ButtonRow buttons = MakeButtonRow(this);
    m_ok = buttons.ok;

    auto* grid = new QGridLayout;
    grid->addWidget(idLabel, 0, 0);
    grid->addWidget(m_edit, 0, 1);
    grid->addWidget(indexLabel, 1, 0);
    grid->addWidget(m_combo, 1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons.box);

    connect(m_ok, &QPushButton::clicked, this, &CAdvancedFeaturesDlg::OnOK);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.help, &QPushButton::clicked, this, [this] { OnHelp(); });
    connect(m_edit, &QLineEdit::textChanged, this, [this] { m_ok->setEnabled(true); });
    connect(m_combo, &QComboBox::activated, this, [this](int index) {
        m_nDomainIndex = index;
        m_ok->setEnabled(true);
    });
}

int CAdvancedFeaturesDlg::exec()
{
    if (!m_initialised && !OnInitDialog()) {
        setResult(InitialExchangeFailed);
        return InitialExchangeFailed;
    }
    return QDialog::exec();
}

bool CAdvancedFeaturesDlg::OnInitDialog()
{
    m_initialised = true;
    const WaitCursor wait;
    if (!UpdateData(false))
        return false;
    if (m_nExistingNetwork) {
        m_edit->setText(m_strResultId);
        m_strInitialId = m_strResultId;
        m_combo->setCurrentIndex(m_nDomainIndex);
        m_ok->setEnabled(false);
    } else {
        m_strInitialId = m_strDomainId;
        m_combo->setCurrentIndex(1);
    }
    m_edit->setFocus();
    return true;
}

bool CAdvancedFeaturesDlg::UpdateData(bool saving)
{
    if (saving)
        m_strDomainId = m_edit->text();
    else
        m_edit->setText(m_strDomainId);
    return ValidateDomainId(saving);
}

bool CAdvancedFeaturesDlg::ValidateDomainId(bool saving)
{
    m_edit->setMaxLength(MaxIdCharacters);
    return Passes(objchk::CheckDomainId(m_strDomainId, saving), {{objchk::Field::DomainId, m_edit}});
}

bool CAdvancedFeaturesDlg::NetworkHasCommissionedController() const
{
    if (!m_pProject)
        return false;
    for (const CNetwork* network : m_pProject->OpenNetworks()) {
        if (network->GetNetworkID() != m_nNetworkID)
            continue;
        for (CSubnet* subnet : network->Subnets())
            for (CController* controller : subnet->Controllers())
                if (controller->GetConfigState() == 2)
                    return true;
        return false;
    }
    // A network that is not loaded: its stored states tell.
    CCorvexProjectDatabase* db = m_pProject->ProjectDatabase();
    QStringList names;
    try {
        return db && db->GetCommisionedControllers(m_nNetworkID, names) && !names.isEmpty();
    } catch (const CDBException&) {
        return true; // unknown states: ask rather than change the domain unwarned
    }
}

void CAdvancedFeaturesDlg::OnOK()
{
    const WaitCursor wait;
    if (!UpdateData(true))
        return;
    m_strResultId = m_strDomainId;
    m_nDomainIndex = m_combo->currentIndex();
    if (m_nExistingNetwork && NetworkHasCommissionedController() && m_strResultId != m_strInitialId &&
        !Confirm(dlgstr::DOMAIN_CHANGE_WARNING))
        return;
    accept();
}

void CAdvancedFeaturesDlg::OnHelp()
{
    ShowHelp(m_strHelpKeyword);
}
