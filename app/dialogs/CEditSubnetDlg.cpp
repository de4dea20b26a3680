#include "CEditSubnetDlg.h"

#include "CCorvexProjectDatabase.h"
#include "CItemTipListBox.h"
#include "CNetwork.h"
#include "CSubnet.h"
#include "DialogParts.h"
#include "DialogStrings.h"
#include "DialogSupport.h"
#include "MessageBox.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace objdlg;

CEditSubnetDlg::CEditSubnetDlg(QWidget* parent, const QString& presetSubnet) : QDialog(parent), m_preset(presetSubnet)
{
    setObjectName(QStringLiteral("215"));
    setWindowTitle(QStringLiteral("Edit Subnet"));

    m_list = new pluginkit::CItemTipListBox(this);
    m_list->setObjectName(QStringLiteral("1003"));
    const SubnetFields fields = MakeSubnetFields(this);
    m_name = fields.name;
    m_subnetId = fields.subnetId;
    m_subnetId->setEnabled(false);

    const ButtonRow buttons = MakeButtonRow(this, 1007, 1036, QDialogButtonBox::ActionRole, QStringLiteral("Apply"),
                                            QStringLiteral("Close"));
    m_apply = buttons.ok;

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(fields.form);
    layout->addWidget(buttons.box);

    connect(m_list, &QListWidget::currentRowChanged, this, &CEditSubnetDlg::OnSelChange);
    connect(m_name, &QLineEdit::textEdited, this, &CEditSubnetDlg::UpdateApply);
    connect(m_subnetId, &QLineEdit::textEdited, this, &CEditSubnetDlg::UpdateApply);
    connect(m_apply, &QPushButton::clicked, this, &CEditSubnetDlg::OnApply);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.help, &QPushButton::clicked, this, &CEditSubnetDlg::OnHelp);
}

int CEditSubnetDlg::exec()
{
    if (!m_initialised)
        OnInitDialog();
    return QDialog::exec();
}

void CEditSubnetDlg::OnInitDialog()
{
    m_initialised = true;
    FillList(m_preset);
    if (QListWidgetItem* item = m_list->currentItem())
        LoadSubnet(item->text());
    m_apply->setEnabled(false);
}

void CEditSubnetDlg::FillList(const QString& select)
{
    const QSignalBlocker block(m_list);
    m_list->clear();
    const QStringList names = OpenNetworkSubnetNames();
    m_list->addItems(names);
    const qsizetype row = names.indexOf(select);
    m_list->setCurrentRow(row >= 0 ? int(row) : names.isEmpty() ? -1 : 0);
}

void CEditSubnetDlg::OnSelChange()
{
    if (QListWidgetItem* item = m_list->currentItem())
        LoadSubnet(item->text());
}

void CEditSubnetDlg::LoadSubnet(const QString& name)
{
    CNetwork* network = OpenNetwork();
    CCorvexProjectDatabase* db = OpenProjectDatabase();
    if (!network || !db)
        return;
    m_oldName = name;
    m_nOldId = db->Get_SubnetID_From_Project_Database(network->GetNetworkID(), name);
    m_name->setText(name);
    m_subnetId->setText(QString::number(m_nOldId));
    m_apply->setEnabled(false);
}

void CEditSubnetDlg::UpdateApply()
{
    if (m_name->text().trimmed() != m_oldName || m_subnetId->text().trimmed() != QString::number(m_nOldId))
        m_apply->setEnabled(true);
}

void CEditSubnetDlg::OnApply()
{
    CNetwork* network = OpenNetwork();
    CCorvexProjectDatabase* db = OpenProjectDatabase();
    if (!network || !db || m_oldName.isEmpty())
        return;
    int subnetId = 0;
    if (!ReadIntegerField(m_subnetId, 1, 255, subnetId))
        return;
    const QString name = m_name->text().trimmed();
    if (name.isEmpty()) {
        platform::MessageBox(dlgstr::text(dlgstr::NO_SUBNET_NAME));
        return;
    }
    if (name == m_oldName && subnetId == m_nOldId)
        return;
    if (name != m_oldName && OpenNetworkSubnet(name)) {
        platform::MessageBox(dlgstr::text(dlgstr::SUBNET_NAME_TAKEN));
        FillList(m_oldName);
        m_subnetId->setText(QString::number(m_nOldId));
        return;
    }
    CSubnet* subnet = OpenNetworkSubnet(m_oldName);
    if (!subnet)
        return;
    if (subnetId != m_nOldId && db->IsDuplicateSubnetID(subnetId, network->GetNetworkID())) {
        platform::MessageBox(dlgstr::text(dlgstr::DUPLICATE_SUBNET_ID_EDIT));
        m_subnetId->setText(QString::number(m_nOldId));
        return;
    }
    subnet->Edit(m_oldName, name, std::uint8_t(m_nOldId), std::uint8_t(subnetId));
    m_oldName = name;
    m_nOldId = subnetId;
    FillList(m_oldName);
    m_apply->setEnabled(false);
}

void CEditSubnetDlg::OnHelp()
{
    ShowHelp(QStringLiteral("Editing a Subnet"));
}
