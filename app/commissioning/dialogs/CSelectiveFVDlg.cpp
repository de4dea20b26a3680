#include "CSelectiveFVDlg.h"

#include "CController.h"
#include "CCorvexGenericDatabase.h"
#include "CWorkspace.h"
#include "CommissioningSteps.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "IProgressObserver.h"
#include "MessageBox.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

QString latin1(const char* text)
{
    return QString::fromLatin1(text);
}

// File variables the operator never picks one by one.
bool leftOut(const QString& name)
{
    return name.compare(QLatin1String("Alarm_Text_Table"), Qt::CaseInsensitive) == 0
           || name.compare(QLatin1String("IOandLogic_Name_Table"), Qt::CaseInsensitive) == 0;
}

} // namespace

CSelectiveFVDlg::CSelectiveFVDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("315"));
    auto* layout = new QGridLayout(this);
    auto* availableLabel = new QLabel(latin1(commstr::SELECTIVE_AVAILABLE), this);
    m_available = new QListWidget(this);
    m_available->setObjectName(QStringLiteral("1334"));
    m_available->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_available->setSortingEnabled(true);
    m_receivedLabel = new QLabel(latin1(commstr::SELECTIVE_RECEIVED), this);
    m_receivedLabel->setObjectName(QStringLiteral("1203"));
    m_received = new QListWidget(this);
    m_received->setObjectName(QStringLiteral("1007"));
    m_received->setSortingEnabled(true);
    m_received->setSelectionMode(QAbstractItemView::NoSelection);
    m_currentLabel = new QLabel(latin1(commstr::SELECTIVE_CURRENT), this);
    m_currentLabel->setObjectName(QStringLiteral("1206"));
    m_current = new QLineEdit(this);
    m_current->setObjectName(QStringLiteral("1336"));
    m_current->setReadOnly(true);
    m_receive = new QPushButton(latin1(commstr::SELECTIVE_RECEIVE), this);
    m_receive->setObjectName(QStringLiteral("1335"));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* close = buttons->addButton(QStringLiteral("Close"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("2"));

    layout->addWidget(availableLabel, 0, 0);
    layout->addWidget(m_receivedLabel, 0, 2);
    layout->addWidget(m_available, 1, 0, 3, 1);
    layout->addWidget(m_receive, 1, 1, Qt::AlignTop);
    layout->addWidget(m_received, 1, 2, 3, 1);
    layout->addWidget(m_currentLabel, 4, 0);
    layout->addWidget(m_current, 4, 1, 1, 2);
    layout->addWidget(buttons, 5, 0, 1, 3);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(3, 1);
    connect(m_receive, &QPushButton::clicked, this, &CSelectiveFVDlg::OnReceive);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    setMinimumSize(560, 360);
}

CSelectiveFVDlg::~CSelectiveFVDlg() = default;

int CSelectiveFVDlg::exec()
{
    OnInitDialog();
    return QDialog::exec();
}

void CSelectiveFVDlg::OnInitDialog()
{
    WaitCursorScope wait;
    const int type = m_pController ? m_pController->GetControllerType() : 0;
    if (type == ctype::VN36A)
        setWindowTitle(latin1(commstr::SELECTIVE_CAPTION_VN36A));
    else if (type == ctype::VN36C)
        setWindowTitle(latin1(commstr::SELECTIVE_CAPTION_VN36C));
    else
        platform::MessageBox(latin1(commstr::SELECTIVE_LAUNCH_ERROR));
    if (m_pDLLGenDbsPtr) {
        m_pDLLGenDbsPtr->GetFileTransferIndices(short(type), m_requestNv, m_positionNv, m_statusNv);
        // Memory-file FVs are read through the file directory: without its index none could be.
        m_pDLLGenDbsPtr->GetMemoryFileTransferIndices(short(type), m_directoryNv);
    }
    m_address.Make_LonBus_Address(m_strNeuronID.toLatin1().constData());
    if (m_nMode == kReceiveMode) {
        m_receivedLabel->setText(latin1(commstr::SELECTIVE_RECEIVED));
        m_currentLabel->setText(latin1(commstr::SELECTIVE_CURRENT));
        m_receive->setText(latin1(commstr::SELECTIVE_RECEIVE));
    }
    if (!m_pFVNames)
        return;
    for (const QString& name : *m_pFVNames) {
        if (leftOut(name) || !m_available->findItems(name, Qt::MatchFixedString).isEmpty())
            continue;
        m_available->addItem(name);
    }
}

void CSelectiveFVDlg::OnReceive()
{
    if (!m_pController)
        return;
    WaitCursorScope wait;
    QStringList chosen;
    for (int row = 0; row < m_available->count(); ++row)
        if (m_available->item(row)->isSelected())
            chosen << m_available->item(row)->text();
    for (const QString& name : chosen) {
        m_strCurrentName = name;
        m_current->setText(name);
        m_pController->SetInUse(m_pController->m_wInUseToken);
        commsteps::ShowStep(latin1(commstr::STEP_RECEIVING_FV) + name, true);
        if (m_pController->ReadFileVariables(name, m_address, m_requestNv, m_positionNv, m_statusNv, m_directoryNv)) {
            m_received->addItem(name);
            repaint();
            commsteps::ShowStep(QString(10, QLatin1Char(' ')), false);
        } else {
            commsteps::ShowStep(latin1(commstr::STEP_UNABLE_TO_RECEIVE) + name, true);
        }
        if (m_pnReceived) {
            ++*m_pnReceived;
            const int position = *m_pnReceived;
            NotifyProgressObservers([position](IProgressObserver& observer) { observer.SetProgressPos(position); });
        }
    }
    m_available->clearSelection();
}
