#include "CSelectorDownloadErrorDlg.h"

#include "CCountdownLabel.h"
#include "Clock.h"
#include "CommissioningStrings.h"
#include "MessageBox.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CSelectorDownloadErrorDlg::CSelectorDownloadErrorDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("341"));
    setWindowTitle(QString::fromLatin1(commstr::SELECTOR_ERROR_CAPTION));
    auto* layout = new QVBoxLayout(this);
    m_text = new QLabel(QString::fromLatin1(commstr::SELECTOR_ERROR_TEXT), this);
    m_text->setObjectName(QStringLiteral("1369"));
    m_text->setWordWrap(true);
    m_text->setAutoFillBackground(true);
    // Blue text on light yellow, as every static of the dialog.
    m_text->setStyleSheet(QStringLiteral("QLabel { color: rgb(0, 0, 255); background-color: rgb(255, 255, 145); }"));
    m_text->setMargin(6);
    layout->addWidget(m_text);
    m_countdown = new platform::CCountdownLabel(this);
    layout->addWidget(m_countdown);
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* yes = buttons->addButton(QStringLiteral("Yes"), QDialogButtonBox::YesRole);
    yes->setObjectName(QStringLiteral("1"));
    QPushButton* no = buttons->addButton(QStringLiteral("No"), QDialogButtonBox::NoRole);
    no->setObjectName(QStringLiteral("2"));
    layout->addWidget(buttons);
    connect(yes, &QPushButton::clicked, this, [this] { done(Yes); });
    connect(no, &QPushButton::clicked, this, [this] { done(No); });
    setMinimumWidth(360);
}

CSelectorDownloadErrorDlg::~CSelectorDownloadErrorDlg()
{
    if (m_timer)
        platform::clock().cancelTimer(m_timer);
}

int CSelectorDownloadErrorDlg::exec()
{
    if (!m_strMessage.isEmpty())
        m_text->setText(m_strMessage);
    m_timer = platform::clock().startTimer(kTimeoutMs, [this] {
        m_timer = 0;
        done(Yes);
    });
    if (!m_timer) {
        platform::MessageBox(QString::fromLatin1(commstr::SELECTOR_TIMER_ERROR));
    } else {
        m_countdown->Start(QStringLiteral("Yes"), kTimeoutMs);
        findChild<QPushButton*>(QStringLiteral("1"))->setFocus();
    }
    const int result = QDialog::exec();
    if (m_timer)
        platform::clock().cancelTimer(m_timer);
    m_timer = 0;
    m_countdown->Stop();
    return result;
}
