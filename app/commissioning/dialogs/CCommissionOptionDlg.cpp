/*
 * Asks for one of two commissioning options and answers by itself when the time runs out. exec
 * ticks the remembered option, starts a platform timer and a countdown label, then blocks in the
 * dialog's event loop. The OK button and the expired timer both end in OnOK, which records the
 * option in m_nOption and in g_nCommissionOptionDefault, so the next dialog opens with the same
 * tick. m_timer is nonzero only while a timer is pending, and the code that cancels it relies on
 * that.
 */
#include "CCommissionOptionDlg.h"

#include "CController.h"
#include "CCountdownLabel.h"
#include "Clock.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "MessageBox.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

CCommissionOptionDlg::CCommissionOptionDlg(int controllerType, QWidget* parent)
    : QDialog(parent), m_nControllerType(controllerType)
{
    setObjectName(QStringLiteral("324"));
    setWindowTitle(QString::fromLatin1(commstr::OPTION_TEMPLATE_CAPTION));
    auto* layout = new QVBoxLayout(this);
    auto* box = new QGroupBox(this);
    auto* choices = new QVBoxLayout(box);
    m_quick = new QRadioButton(QString::fromLatin1(commstr::OPTION_QUICK), box);
    m_quick->setObjectName(QStringLiteral("1031"));
    m_full = new QRadioButton(QString::fromLatin1(commstr::OPTION_FULL), box);
    m_full->setObjectName(QStringLiteral("1029"));
    auto* group = new QButtonGroup(this);
    group->addButton(m_quick, 0);
    group->addButton(m_full, 1);
    choices->addWidget(m_quick);
    choices->addWidget(m_full);
    layout->addWidget(box);
    auto* note = new QLabel(QString::fromLatin1(commstr::OPTION_NOTE), this);
    note->setWordWrap(true);
    layout->addWidget(note);
    m_countdown = new platform::CCountdownLabel(this);
    layout->addWidget(m_countdown);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    layout->addWidget(buttons);
    connect(ok, &QPushButton::clicked, this, &CCommissionOptionDlg::OnOK);
    // A change of tick arrives twice, for the button switched off and for the one switched on;
    // only the second counts. Until exec starts the countdown there is no answer to replace.
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked && m_countdown->Running())
            m_countdown->SetAnswer(TickedText());
    });
    setMinimumWidth(420);
}

int CCommissionOptionDlg::exec()
{
    if (m_nControllerType == ctype::VN36A)
        setWindowTitle(QString::fromLatin1(commstr::OPTION_CAPTION_VN36A));
    else if (m_nControllerType == ctype::VN36C)
        setWindowTitle(QString::fromLatin1(commstr::OPTION_CAPTION_VN36C));
    else
        platform::MessageBox(QString::fromLatin1(commstr::OPTION_DIALOG_ERROR));
    // The choice ticked is the one the countdown names and takes: the option confirmed last in the
    // batch (Quick at its start) until the user ticks the other.
    (g_nCommissionOptionDefault == 1 ? m_full : m_quick)->setChecked(true);
    m_timer = platform::clock().startTimer(kTimeoutMs, [this] { OnTimer(); });
    // Comes after the tick is set, because the countdown is given the ticked button's text.
    m_countdown->Start(TickedText(), kTimeoutMs);
    const int result = QDialog::exec();
    if (m_timer)
        platform::clock().cancelTimer(m_timer);
    m_timer = 0;
    return result;
}

CCommissionOptionDlg::~CCommissionOptionDlg()
{
    // The timer's callback holds this, so a pending timer must not outlive the dialog.
    if (m_timer)
        platform::clock().cancelTimer(m_timer);
}

void CCommissionOptionDlg::OnOK()
{
    m_nOption = m_full->isChecked() ? 1 : 0;
    g_nCommissionOptionDefault = m_nOption;
    if (m_timer)
        platform::clock().cancelTimer(m_timer);
    m_timer = 0;
    m_countdown->Stop();
    done(QDialog::Accepted);
}

void CCommissionOptionDlg::OnTimer()
{
    // Cleared first so that OnOK does not cancel the timer whose callback is running.
    m_timer = 0;
    OnOK();
}

QString CCommissionOptionDlg::TickedText() const
{
    return (m_full->isChecked() ? m_full : m_quick)->text().remove(QLatin1Char('*')).trimmed();
}
