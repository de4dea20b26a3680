#include "CCountdownLabel.h"

#include "Clock.h"

#include <algorithm>

namespace platform {

CCountdownLabel::CCountdownLabel(QWidget* parent) : QLabel(parent)
{
    setObjectName(QStringLiteral("countdown"));
    hide();
}

CCountdownLabel::~CCountdownLabel()
{
    Stop();
}

QString CCountdownLabel::Text(const QString& answer, int seconds, const QString& detail)
{
    QString text = QStringLiteral("Answers \"%1\" by itself in %2 s").arg(answer).arg(seconds);
    return text + (detail.isEmpty() ? QString() : QStringLiteral(": ") + detail) + QLatin1Char('.');
}

void CCountdownLabel::Start(const QString& answer, int milliseconds, const QString& detail)
{
    Stop();
    m_answer = answer;
    m_detail = detail;
    m_deadline = clock().tickCount() + quint64(std::max(milliseconds, 0));
    show();
    Tick();
}

void CCountdownLabel::Stop()
{
    if (m_timer)
        clock().cancelTimer(m_timer);
    m_timer = 0;
    clear();
    hide();
}

void CCountdownLabel::SetAnswer(const QString& answer)
{
    m_answer = answer;
    if (!isHidden())
        setText(Text(m_answer, SecondsLeft(), m_detail));
}

int CCountdownLabel::SecondsLeft() const
{
    const quint64 now = clock().tickCount();
    const quint64 left = m_deadline > now ? m_deadline - now : 0;
    return int((left + 999) / 1000);
}

void CCountdownLabel::Tick()
{
    m_timer = 0;
    const quint64 now = clock().tickCount();
    if (now >= m_deadline) {
        setText(Text(m_answer, 0, m_detail));
        return;
    }
    setText(Text(m_answer, SecondsLeft(), m_detail));
    // The next whole second before the answer.
    const quint64 left = m_deadline - now;
    const int step = int(left % 1000 == 0 ? 1000 : left % 1000);
    m_timer = clock().startTimer(step, [this] { Tick(); });
}

} // namespace platform
