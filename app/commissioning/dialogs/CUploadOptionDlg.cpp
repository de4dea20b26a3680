#include "CUploadOptionDlg.h"

#include "CCountdownLabel.h"
#include "Clock.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CUploadOptionDlg::CUploadOptionDlg(int controllerType, QWidget* parent)
    : QDialog(parent), m_nControllerType(controllerType)
{
    setObjectName(QStringLiteral("342"));
    setWindowTitle(QString::fromLatin1(commstr::UPLOAD_OPTION_CAPTION));
    auto* layout = new QVBoxLayout(this);
    m_question = new QLabel(QString::fromLatin1(commstr::UPLOAD_QUESTION_TEMPLATE), this);
    m_question->setObjectName(QStringLiteral("1203"));
    m_question->setWordWrap(true);
    layout->addWidget(m_question);
    m_countdown = new platform::CCountdownLabel(this);
    layout->addWidget(m_countdown);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* yes = buttons->addButton(QStringLiteral("&Yes"), QDialogButtonBox::YesRole);
    yes->setObjectName(QStringLiteral("1"));
    QPushButton* no = buttons->addButton(QStringLiteral("&No"), QDialogButtonBox::NoRole);
    no->setObjectName(QStringLiteral("2"));
    no->setDefault(true);
    layout->addWidget(buttons);
    connect(yes, &QPushButton::clicked, this, [this] { End(Yes); });
    connect(no, &QPushButton::clicked, this, [this] { End(No); });
    setMinimumWidth(380);
}

CUploadOptionDlg::~CUploadOptionDlg()
{
    if (m_timer)
        platform::clock().cancelTimer(m_timer);
}

int CUploadOptionDlg::exec()
{
    m_timer = platform::clock().startTimer(kTimeoutMs, [this] {
        m_timer = 0;
        End(No);
    });
    m_countdown->Start(QStringLiteral("No"), kTimeoutMs);
    if (m_nControllerType == ctype::VN36A)
        m_question->setText(QString::fromLatin1(commstr::UPLOAD_QUESTION_VN36A));
    else if (m_nControllerType == ctype::VN36C)
        m_question->setText(QString::fromLatin1(commstr::UPLOAD_QUESTION_VN36C));
    return QDialog::exec();
}

void CUploadOptionDlg::End(int result)
{
    if (m_timer)
        platform::clock().cancelTimer(m_timer);
    m_timer = 0;
    m_countdown->Stop();
    done(result);
}
