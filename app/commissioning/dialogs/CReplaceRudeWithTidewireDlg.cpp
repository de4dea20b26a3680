#include "CReplaceRudeWithTidewireDlg.h"

#include "CController.h"
#include "CMainFrame.h"
#include "CCorvexProjectDatabase.h"
#include "CFilterEdit.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CSpinButtonCtrl.h"
#include "CWorkspace.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "DialogStrings.h"
#include "DialogParts.h"
#include "DialogSupport.h"
#include "FieldRules.h"
#include "MessageBox.h"
#include "NetworkChecks.h"
#include "ObjectChecks.h"
#include "TidewireReplacement.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kNameLength = 18;
const QString kNoNeuronId = QStringLiteral("000000000000");

} // namespace

CReplaceRudeWithTidewireDlg::CReplaceRudeWithTidewireDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("379"));
    setWindowTitle(QString::fromLatin1(commstr::REPLACE_CAPTION));

    m_source = new QLineEdit(this);
    m_source->setObjectName(QStringLiteral("1074"));
    m_source->setMaxLength(kNameLength);
    m_source->setEnabled(false);
    m_name = new QLineEdit(this);
    m_name->setObjectName(QStringLiteral("1071"));
    pluginkit::ApplyTextRule(m_name, {&objchk::IsNameCharacter, false, kNameLength, objdlg::NameCharactersText()});
    m_neuronId = new CFilterEdit(this);
    m_neuronId->setObjectName(QStringLiteral("1072"));
    m_neuronId->SetMode(CFilterEdit::HexDigits);
    m_neuronId->setMaxLength(12);
    m_neuronId->setText(kNoNeuronId);
    m_timer = new QLineEdit(this);
    m_timer->setObjectName(QStringLiteral("1073"));
    objdlg::MakeDigitsEdit(m_timer, 3);
    m_timer->setMaximumWidth(60);
    m_spin = new pluginkit::CSpinButtonCtrl(this);
    m_spin->setObjectName(QStringLiteral("1002"));

    auto* timerRow = new QHBoxLayout;
    timerRow->addWidget(m_timer);
    timerRow->addWidget(m_spin);
    timerRow->addWidget(new QLabel(QStringLiteral("min"), this));
    timerRow->addStretch();
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Source RUDE"), m_source);
    form->addRow(QStringLiteral("Device Name"), m_name);
    form->addRow(QStringLiteral("Neuron ID"), m_neuronId);
    form->addRow(QStringLiteral("Hangup Timer"), timerRow);

    const objdlg::ButtonRow buttons = objdlg::MakeButtonRow(this, 1, 9);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons.box);
    setMinimumWidth(340);
    connect(buttons.ok, &QPushButton::clicked, this, &CReplaceRudeWithTidewireDlg::OnOK);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(buttons.help, &QPushButton::clicked, this, &CReplaceRudeWithTidewireDlg::OnHelp);
}

CReplaceRudeWithTidewireDlg::~CReplaceRudeWithTidewireDlg() = default;

int CReplaceRudeWithTidewireDlg::exec()
{
    if (!m_initialized)
        OnInitDialog();
    return QDialog::exec();
}

void CReplaceRudeWithTidewireDlg::OnInitDialog()
{
    m_initialized = true;
    m_spin->SetBuddy(m_timer);
    m_spin->SetRange(0, 255);
    m_spin->SetPos(m_nHangupTimer);
    const CNetwork* network = CMainFrame::CurrentNetwork();
    m_strSuggestedName = objdlg::FirstFreeName(QString::fromLatin1(models::Of(ctype::Tidewire).namePrefix),
                                               network ? objdlg::ControllerNames(*network) : QStringList());
    m_name->setText(m_strSuggestedName);
    m_source->setText(m_strSourceName);
}

void CReplaceRudeWithTidewireDlg::RefuseName(const QString& message)
{
    platform::MessageBox(message);
    m_name->setText(m_strSuggestedName);
    m_name->setFocus();
}

void CReplaceRudeWithTidewireDlg::OnOK()
{
    int minutes = 0;
    if (!objdlg::ReadIntegerField(m_timer, 0, 255, minutes))
        return;
    const QString name = m_name->text().trimmed();
    const QString neuronId = m_neuronId->text().trimmed();
    CProject* project = CurrentProject();
    CNetwork* network = CMainFrame::CurrentNetwork();
    CCorvexProjectDatabase* db = project ? project->ProjectDatabase() : nullptr;
    CController* adapter = project ? project->CurrentController() : nullptr;
    if (!network || !db || !adapter)
        return;

    // The adapter's own name counts as taken: the Tidewire cannot take it over.
    if (objchk::Check refusal = objchk::CheckControllerRename(QString(), name, objdlg::ControllerNames(*network))) {
        RefuseName(refusal->message);
        return;
    }
    if (neuronId.isEmpty()) {
        platform::MessageBox(dlgstr::text(dlgstr::NEURON_ID_DIGITS));
        m_neuronId->setText(kNoNeuronId);
        m_neuronId->setFocus();
        return;
    }
    // Pasted text passes the field's filter: it is checked here.
    if (!IsValidNeuronID(neuronId)) {
        platform::MessageBox(dlgstr::text(dlgstr::NEURON_ID_DIGITS));
        m_neuronId->setFocus();
        return;
    }
    if (!db->CheckDuplicateNeuronID(neuronId, name, network->GetNetworkID())) {
        platform::MessageBox(dlgstr::text(dlgstr::DUPLICATE_NEURON_ID));
        return;
    }

    const objdlg::ControllerPlace place = objdlg::FindController(*network, adapter->GetName());
    if (!place.subnet || place.controller != adapter) {
        platform::MessageBox(QString::fromLatin1(commstr::DELETE_FAILED));
        return;
    }
    objdlg::WaitCursor wait;
    switch (tidewire::ReplaceWithTidewire(*place.subnet, adapter, name, neuronId)) {
    case tidewire::Replacement::DeleteFailed:
        platform::MessageBox(QString::fromLatin1(commstr::DELETE_FAILED));
        return;
    case tidewire::Replacement::AddFailed:
        platform::MessageBox(QString::fromLatin1(commstr::ADD_FAILED));
        return;
    case tidewire::Replacement::Replaced: break;
    }
    m_nHangupTimer = std::uint8_t(minutes);
    accept();
}

void CReplaceRudeWithTidewireDlg::OnHelp()
{
    objdlg::ShowHelp(QString::fromLatin1(commstr::HELP_REPLACE));
}
