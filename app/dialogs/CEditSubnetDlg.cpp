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

CEditSubnetDlg::CEditSubnetDlg(CNetwork& network, CCorvexProjectDatabase& database, QWidget* parent,
                               const QString& presetSubnet)
    : QDialog(parent), m_network(network), m_db(database), m_preset(presetSubnet)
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
    const QStringList names = SubnetNames(m_network);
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
    m_oldName = name;
    m_nOldId = m_db.Get_SubnetID_From_Project_Database(m_network.GetNetworkID(), name);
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
    if (m_oldName.isEmpty())
        return;
    using objchk::Field;
    const objchk::SubnetEntry old{m_oldName, m_nOldId};
    objchk::SubnetEntry entry;
    if (!Passes(objchk::CheckSubnetId(m_subnetId->text(), false, entry.id), {{Field::Id, m_subnetId}}))
        return;
    entry.name = m_name->text().trimmed();
    const auto idTaken = [this](int id) { return m_db.IsDuplicateSubnetID(id, m_network.GetNetworkID()); };
    // A taken name or id goes back to the subnet's own.
    if (const objchk::Check check = objchk::CheckSubnetChange(old, entry, SubnetNames(m_network), idTaken);
        !Passes(check)) {
        if (check->field == Field::Name)
            FillList(m_oldName);
        if (check->field != Field::None)
            m_subnetId->setText(QString::number(m_nOldId));
        return;
    }
    if (entry == old)
        return;
    CSubnet* subnet = FindSubnet(m_network, m_oldName);
    if (!subnet)
        return;
    subnet->Edit(m_oldName, entry.name, std::uint8_t(m_nOldId), std::uint8_t(entry.id));
    m_oldName = entry.name;
    m_nOldId = entry.id;
    FillList(m_oldName);
    m_apply->setEnabled(false);
}

void CEditSubnetDlg::OnHelp()
{
    ShowHelp(QStringLiteral("Editing a Subnet"));
}
