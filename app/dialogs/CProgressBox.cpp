#include "CProgressBox.h"

#include "CWorkspace.h"

#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

CProgressBox::CProgressBox(QWidget* owner, const QString& doing)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("ProgressBox"));
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    m_text = new QLabel(doing, frame);
    m_text->setAlignment(Qt::AlignCenter);
    m_step = new QLabel(frame);
    m_step->setAlignment(Qt::AlignCenter);
    m_step->hide();
    m_bar = new QProgressBar(frame);
    // Until the model tells its steps, the bar shows that work goes on.
    m_bar->setRange(0, 0);
    m_bar->setTextVisible(false);
    auto* inner = new QVBoxLayout(frame);
    inner->setContentsMargins(24, 18, 24, 18);
    inner->addWidget(m_text);
    inner->addWidget(m_step);
    inner->addWidget(m_bar);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    setModal(false);
    if (CWorkspace* workspace = CWorkspace::Current())
        workspace->AddObserver(this);
    show();
    raise();
    Draw();
}

CProgressBox::~CProgressBox()
{
    if (CWorkspace* workspace = CWorkspace::Current())
        workspace->RemoveObserver(this);
}

QString CProgressBox::Text() const
{
    return m_step->isHidden() ? m_text->text() : m_text->text() + QLatin1Char('\n') + m_step->text();
}

int CProgressBox::Steps() const
{
    return m_bar->maximum();
}

int CProgressBox::Position() const
{
    return m_bar->value();
}

void CProgressBox::BeginProgress(int steps)
{
    m_bar->setRange(0, std::max(steps, 0));
    m_bar->setValue(0);
    Draw();
}

void CProgressBox::SetProgressPos(int position)
{
    m_bar->setValue(std::clamp(position, m_bar->minimum(), m_bar->maximum()));
    Draw();
}

void CProgressBox::StepText(const QString& text)
{
    m_step->setText(text);
    m_step->setVisible(!text.isEmpty());
    Draw();
}

void CProgressBox::Draw()
{
    if (isVisible())
        repaint();
}
