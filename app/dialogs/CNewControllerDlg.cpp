#include "CNewControllerDlg.h"

#include "CController.h"
#include "CCorvexProjectDatabase.h"
#include "CDBException.h"
#include "DatabaseUtility.h"
#include "CFilterEdit.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSubnet.h"
#include "ControllerModels.h"
#include "DialogParts.h"
#include "DialogStrings.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "NetworkChecks.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace objdlg;

namespace {

// The models the dialog offers: those with a suggested name.
const models::ControllerModel* offeredModel(const QString& typeName)
{
    for (const models::ControllerModel& model : models::All())
        if (model.namePrefix && typeName == QLatin1String(model.name))
            return &model;
    return nullptr;
}

void addSorted(QComboBox* box, QStringList names)
{
    names.sort(Qt::CaseInsensitive);
    box->addItems(names);
}

} // namespace

QString ControllerNamePrefix(const QString& typeName)
{
    const models::ControllerModel* model = offeredModel(typeName);
    return model ? QString::fromLatin1(model->namePrefix) : QString();
}

CNewControllerDlg::CNewControllerDlg(CNetwork& network, CCorvexProjectDatabase& database, QWidget* parent,
                                     const QString& presetChannel, const QString& presetType)
    : QDialog(parent), m_network(network), m_db(database), m_presetChannel(presetChannel), m_presetType(presetType)
{
    setObjectName(QStringLiteral("135"));
    setWindowTitle(QStringLiteral("New Controller"));
    m_name = new CFilterEdit(this);
    m_name->setObjectName(QStringLiteral("1000"));
    MakeNameEdit(m_name, 18);
    m_channels = new QComboBox(this);
    m_channels->setObjectName(QStringLiteral("1001"));
    m_types = new QComboBox(this);
    m_types->setObjectName(QStringLiteral("1002"));

    const ButtonRow buttons = MakeButtonRow(this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Controller Name"), m_name);
    form->addRow(QStringLiteral("Channel"), m_channels);
    form->addRow(QStringLiteral("Controller Type"), m_types);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons.box);

    connect(buttons.ok, &QPushButton::clicked, this, &CNewControllerDlg::OnOK);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.help, &QPushButton::clicked, this, &CNewControllerDlg::OnHelp);
}

int CNewControllerDlg::exec()
{
    if (!m_initialised)
        OnInitDialog();
    return QDialog::exec();
}

int CNewControllerDlg::CountOfType(int type) const
{
    return m_db.GetNumberOfControllersOfType(m_network.GetNetworkID(), type);
}

void CNewControllerDlg::FillTypeList()
{
    QStringList names;
    for (const models::ControllerModel& model : models::All())
        if (model.namePrefix && models::LimitAllows(model.type, [this](int type) { return CountOfType(type); }))
            names << model.Name();
    addSorted(m_types, names);
}

void CNewControllerDlg::OnInitDialog()
{
    m_initialised = true;
    disconnect(m_types, nullptr, this, nullptr);
    m_types->clear();
    m_channels->clear();
    FillTypeList();
    m_types->setCurrentIndex(-1);
    m_previousType.clear();
    if (m_presetChannel.isEmpty()) {
        addSorted(m_channels, SubnetNames(m_network));
        m_channels->setCurrentIndex(-1);
    } else {
        m_channels->addItem(m_presetChannel);
        m_channels->setCurrentIndex(0);
        m_types->setCurrentIndex(m_types->findText(m_presetType));
        m_channels->setEnabled(false);
        m_types->setEnabled(false);
    }
    SuggestControllerName();
    m_previousType = m_types->currentText();
    connect(m_types, &QComboBox::currentIndexChanged, this, &CNewControllerDlg::OnSelchangeType);
}

void CNewControllerDlg::OnSelchangeType()
{
    const QString type = m_types->currentText();
    if (type == m_previousType)
        return;
    SuggestControllerName();
    m_previousType = type;
}

void CNewControllerDlg::SelectFirstChannel()
{
    if (m_channels->count() > 0 && m_channels->currentIndex() < 0)
        m_channels->setCurrentIndex(0);
}

void CNewControllerDlg::SuggestControllerName()
{
    const QString prefix = ControllerNamePrefix(m_types->currentText());
    if (prefix.isEmpty()) {
        SelectFirstChannel();
        return;
    }
    if (!m_name->text().isEmpty() && m_previousType.isEmpty())
        return;
    m_name->setText(FirstFreeName(prefix, ControllerNames(m_network)));
}

int CNewControllerDlg::GetSelectedControllerType(const QString& typeName)
{
    if (const models::ControllerModel* model = offeredModel(typeName))
        return model->type;
    // Models the list never offers that have a plug-in, known by name for the devices found on line.
    for (const models::ControllerModel& model : models::All())
        if (!model.namePrefix && model.plugin && typeName == model.Name())
            return model.type;
    return ctype::VAV1; // "VAV1" and anything else
}

bool CNewControllerDlg::CheckSubnetCapacity(CSubnet* subnet, int controllerType)
{
    if (!subnet)
        return true;
    const objchk::SubnetRoom room = objchk::CheckSubnetRoom(subnet->GetNoOfControllers(), CountOfType(ctype::VN36B),
                                                            controllerType == ctype::VN36B);
    if (room.messageId)
        platform::MessageBox(dlgstr::text(room.messageId));
    return !room.full;
}

void CNewControllerDlg::OnOK()
{
    const QString name = m_name->text().trimmed();
    const QString channel = m_channels->currentText();
    const QString typeName = m_types->currentText();
    using objchk::Field;
    if (!Passes(objchk::CheckNewController(name, channel, typeName, ControllerNames(m_network)), {{Field::Name, m_name}}))
        return;
    const int type = GetSelectedControllerType(typeName);
    CSubnet* subnet = FindSubnet(m_network, channel);
    if (!CheckSubnetCapacity(subnet, type))
        return;
    if (!Passes(objchk::CheckControllerNameText(name), {{Field::Name, m_name}}))
        return;
    bool added = false;
    const DiskFullWatch disk;
    {
        WaitCursor wait;
        auto* controller = new CController;
        controller->SetName(name);
        controller->SetControllerType(type);
        controller->SetNeuronID(QStringLiteral("000000000000"));
        // The add is one transaction: an error of the engine on the way leaves nothing of it.
        try {
            added = subnet && subnet->AddController(controller, 1, 0);
        } catch (const CDBException&) {
            added = false;
        }
        if (!added)
            delete controller;
    }
    if (!added) {
        const CCorvexProjectDatabase* db = m_network.Project() ? m_network.Project()->ProjectDatabase() : nullptr;
        platform::MessageBox(disk.Seen() && db ? DiskFullText(db->GetDatabaseName())
                                               : dlgstr::text(dlgstr::CONTROLLER_NOT_CREATED));
    }
    accept();
}

void CNewControllerDlg::OnHelp()
{
    ShowHelp(QStringLiteral("New Controller Dialog Box"));
}
