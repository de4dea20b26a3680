#include "CEditControllerDlg.h"

#include "CController.h"
#include "CCorvexProjectDatabase.h"
#include "CFilterEdit.h"
#include "CNetwork.h"
#include "CNewControllerDlg.h"
#include "CProject.h"
#include "ControllerModels.h"
#include "DialogStrings.h"
#include "DialogSupport.h"
#include "MessageBox.h"
#include "ProjectRecords.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

using namespace objdlg;

CEditControllerDlg::CEditControllerDlg(CNetwork& network, CCorvexProjectDatabase& database, QWidget* parent,
                                       const QString& presetName)
    : QDialog(parent), m_network(network), m_db(database), m_presetName(presetName)
{
    setObjectName(QStringLiteral("243"));
    setWindowTitle(QStringLiteral("Edit Controller"));
    m_controllers = new QComboBox(this);
    m_controllers->setObjectName(QStringLiteral("1001"));
    m_name = new CFilterEdit(this);
    m_name->setObjectName(QStringLiteral("1000"));
    MakeNameEdit(m_name, 18);
    m_neuronID = new CFilterEdit(this);
    m_neuronID->setObjectName(QStringLiteral("1002"));
    m_neuronID->SetMode(CFilterEdit::HexDigits);
    m_neuronID->setMaxLength(12);
    MakeUpperCase(m_neuronID);

    auto* buttons = new QDialogButtonBox(this);
    m_apply = buttons->addButton(QStringLiteral("Apply"), QDialogButtonBox::ActionRole);
    m_apply->setObjectName(QStringLiteral("1003"));
    m_apply->setEnabled(false);
    QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("2"));
    QPushButton* help = buttons->addButton(QStringLiteral("Help"), QDialogButtonBox::HelpRole);
    help->setObjectName(QStringLiteral("1036"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Controller"), m_controllers);
    form->addRow(QStringLiteral("Controller Name"), m_name);
    form->addRow(QStringLiteral("Neuron ID"), m_neuronID);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(m_apply, &QPushButton::clicked, this, &CEditControllerDlg::OnApply);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &CEditControllerDlg::OnHelp);
    connect(m_name, &QLineEdit::textEdited, this, &CEditControllerDlg::OnFieldEdited);
    connect(m_neuronID, &QLineEdit::textEdited, this, &CEditControllerDlg::OnFieldEdited);
}

int CEditControllerDlg::exec()
{
    if (!m_initialised)
        OnInitDialog();
    return QDialog::exec();
}

void CEditControllerDlg::FillList(const QString& selectName)
{
    disconnect(m_controllers, nullptr, this, nullptr);
    m_controllers->clear();
    QStringList names = ControllerNames(m_network);
    names.sort(Qt::CaseInsensitive);
    m_controllers->addItems(names);
    const int index = m_controllers->findText(selectName);
    m_controllers->setCurrentIndex(index >= 0 ? index : (names.isEmpty() ? -1 : 0));
    connect(m_controllers, &QComboBox::currentIndexChanged, this, &CEditControllerDlg::OnSelchangeController);
}

void CEditControllerDlg::OnInitDialog()
{
    m_initialised = true;
    FillList(m_presetName);
    OnSelchangeController();
    m_apply->setEnabled(false);
}

void CEditControllerDlg::OnSelchangeController()
{
    m_oldName = m_controllers->currentText();
    CController* controller = FindController(m_network, m_oldName).controller;
    m_oldNeuronID = controller ? controller->GetNeuronID() : QString();
    m_name->setText(m_oldName);
    m_neuronID->setText(m_oldNeuronID);
}

void CEditControllerDlg::OnFieldEdited()
{
    if (m_name->text() != m_oldName || m_neuronID->text() != m_oldNeuronID)
        m_apply->setEnabled(true);
}

void CEditControllerDlg::OnApply()
{
    const QString name = m_name->text().trimmed();
    const QString neuronID = m_neuronID->text();
    if (!Passes(objchk::CheckControllerRename(m_oldName, name, ControllerNames(m_network))))
        return;
    if (!m_db.CheckDuplicateNeuronID(neuronID, m_oldName, m_network.GetNetworkID())) {
        platform::MessageBox(dlgstr::text(dlgstr::DUPLICATE_NEURON_ID));
        return;
    }
    if (name == m_oldName && neuronID == m_oldNeuronID)
        return;
    CController* controller = FindController(m_network, m_oldName).controller;
    if (!controller)
        return;
    if (CProject* project = m_network.Project())
        project->SetCurrentController(controller);
    // On 0 the controller has kept its name and ID, and so does the dialog.
    if (!controller->AssignNeuronID(m_oldName, name, neuronID))
        return;
    m_oldName = name;
    m_oldNeuronID = neuronID;
    FillList(name);
    m_name->setText(name);
    m_neuronID->setText(neuronID);
    m_apply->setEnabled(false);
    if (controller->GetControllerType() == ctype::VN36C) {
        ControllerData record;
        FillControllerData(*controller, record);
        m_db.UpdateDeviceNameInDatabase(record);
    }
}

void CEditControllerDlg::OnHelp()
{
    ShowHelp(QStringLiteral("Edit Controller Dialog Box"));
}
