#include "CProgressBox.h"

#include "Clock.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace pluginkit {

namespace {
thread_local CProgressBox* innermost = nullptr;
} // namespace

CProgressBox::CProgressBox(QWidget* owner, const QString& text) : m_owner(owner), m_text(text), m_outer(innermost)
{
    innermost = this;
    m_timer = platform::clock().startTimer(kShowAfterMs, [this] {
        m_timer = 0;
        Show();
    });
}

CProgressBox::~CProgressBox()
{
    Close();
    innermost = m_outer;
}

void CProgressBox::Close()
{
    if (m_timer)
        platform::clock().cancelTimer(m_timer);
    m_timer = 0;
    delete m_box.data();
}

CProgressBox* CProgressBox::Current()
{
    return innermost;
}

void CProgressBox::SetText(const QString& text)
{
    m_text = text;
    if (m_label)
        m_label->setText(text);
}

bool CProgressBox::IsShown() const
{
    return m_box && m_box->isVisible();
}

void CProgressBox::Show()
{
    QWidget* owner = m_owner ? m_owner.data() : QApplication::activeWindow();
    m_box = new QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_box->setObjectName(QLatin1String(kObjectName));
    m_box->setWindowTitle(QStringLiteral("Lumetra"));
    m_box->setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(m_box);
    m_label = new QLabel(m_text, m_box);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    layout->addWidget(m_label);
    auto* busy = new QProgressBar(m_box);
    busy->setRange(0, 0); // no end known: the bar moves to and fro
    busy->setTextVisible(false);
    layout->addWidget(busy);
    m_box->setMinimumWidth(360);
    m_box->show();
    m_box->raise();
    m_box->activateWindow();
}

} // namespace pluginkit
