#include "CProgressBox.h"

#include "Clock.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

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
    Draw();
}

void CProgressBox::SetStepText(const QString& text)
{
    m_step = text;
    if (m_stepLabel) {
        m_stepLabel->setText(text);
        m_stepLabel->setVisible(!text.isEmpty());
    }
    Draw();
}

void CProgressBox::BeginSteps(int steps)
{
    m_steps = std::max(steps, 0);
    m_position = 0;
    ShowBar();
}

void CProgressBox::SetPosition(int position)
{
    m_position = std::clamp(position, 0, m_steps);
    ShowBar();
}

bool CProgressBox::IsShown() const
{
    return m_box && m_box->isVisible();
}

void CProgressBox::ShowBar()
{
    if (!m_bar)
        return;
    m_bar->setRange(0, m_steps); // 0 to 0: no end known, the bar moves to and fro
    m_bar->setValue(m_position);
    Draw();
}

void CProgressBox::Draw()
{
    // A device that answers at once leaves its wait before the pump runs: what the box says changes
    // between waits and is drawn here.
    if (!IsShown())
        return;
    m_box->layout()->activate();
    m_box->repaint();
}

void CProgressBox::Show()
{
    QWidget* owner = m_owner ? m_owner.data() : QApplication::activeWindow();
    m_box = new QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_box->setObjectName(QLatin1String(kObjectName));
    m_box->setWindowTitle(QStringLiteral("Lumetra"));
    m_box->setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(m_box);
    // The text's label comes first among the box's labels.
    m_label = new QLabel(m_text, m_box);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setWordWrap(true);
    layout->addWidget(m_label);
    m_stepLabel = new QLabel(m_box);
    m_stepLabel->setObjectName(QStringLiteral("step"));
    m_stepLabel->setTextFormat(Qt::PlainText);
    m_stepLabel->setWordWrap(true);
    layout->addWidget(m_stepLabel);
    SetStepText(m_step);
    m_bar = new QProgressBar(m_box);
    m_bar->setTextVisible(false);
    layout->addWidget(m_bar);
    ShowBar();
    m_box->setMinimumWidth(360);
    m_box->show();
    m_box->raise();
    m_box->activateWindow();
    Draw();
}

} // namespace pluginkit
