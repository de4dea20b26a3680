#include "CProgressStatusBar.h"

#include "CTestApp.h"
#include "strings.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>

#include <algorithm>

namespace {
constexpr int operationX = 2;
constexpr int stepX = 355;
const QColor areaGrey(192, 192, 192);

// Where a step's last word starts (0 when it has one word) and the least width that shows the words
// before it whole and kEnds letters of each end of the last.
struct StepWords {
    qsizetype last = 0;
    int least = 0;
};
StepWords stepWords(const QString& step, const QFontMetrics& metrics)
{
    constexpr qsizetype kEnds = 4;
    qsizetype end = step.size();
    while (end > 0 && step[end - 1].isSpace())
        --end;
    const qsizetype space = end > 0 ? step.lastIndexOf(QLatin1Char(' '), end - 1) : -1;
    if (space <= 0)
        return {};
    const QString last = step.mid(space + 1);
    const QString least = last.size() <= 2 * kEnds ? last : last.left(kEnds) + QChar(0x2026) + last.right(kEnds);
    return {space + 1, metrics.horizontalAdvance(step.left(space + 1) + least)};
}
} // namespace

// Above the panes, so that a drawn text covers the pane's own text instead of running through it.
class CProgressStatusBar::TextLayer : public QWidget {
public:
    explicit TextLayer(CProgressStatusBar* bar) : QWidget(bar), m_bar(bar)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const Areas areas = m_bar->TextAreas();
        auto draw = [&](const QRect& area, const QString& shown) {
            if (area.isEmpty())
                return;
            painter.fillRect(area, areaGrey);
            painter.setPen(Qt::black);
            painter.drawText(area.adjusted(1, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, shown);
        };
        const QFontMetrics metrics(font());
        draw(areas.operation,
             metrics.elidedText(m_bar->m_operationText, Qt::ElideRight, areas.operation.width() - 2));
        draw(areas.step, m_bar->ShownStepText());
    }

private:
    CProgressStatusBar* m_bar;
};

CProgressStatusBar::Areas CProgressStatusBar::TextAreas() const
{
    const QFontMetrics metrics(m_textLayer->font());
    // An area is at least as wide as pane 0's text and as high as the bar, so that nothing of that
    // text shows beside or under it; it ends before the next area, the progress control or the
    // connection pane.
    const int paneTextRight = m_messagePane->geometry().left() + m_messagePane->contentsMargins().left() +
                              m_messagePane->indent() + metrics.horizontalAdvance(m_messagePane->text()) + 6;
    int rightEnd = m_connectionPane->geometry().left() - 4;
    if (m_progress)
        rightEnd = std::min(rightEnd, m_progress->geometry().left() - 4);
    auto area = [&](int x, const QString& text, int minRight, int maxRight) {
        if (text.isEmpty() || maxRight <= x)
            return QRect();
        const int right = std::clamp(std::max(x + metrics.horizontalAdvance(text) + 4, minRight), x, maxRight);
        return QRect(x, 1, right - x, m_textLayer->height() - 2);
    };
    const bool step = !m_stepText.isEmpty();
    return {area(operationX, m_operationText, paneTextRight, step ? stepX - 4 : rightEnd),
            area(stepX, m_stepText, step && m_operationText.isEmpty() ? paneTextRight : 0, rightEnd)};
}

QString CProgressStatusBar::ShownStepText() const
{
    const QRect area = TextAreas().step;
    return area.isEmpty() ? QString()
                          : Fitted(m_stepText, m_operationText, QFontMetrics(m_textLayer->font()), area.width() - 2);
}

QString CProgressStatusBar::Fitted(const QString& text, const QString& operation, const QFontMetrics& metrics,
                                   int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // The longest end of the operation text, whole words, that the text holds: the controller's name
    // of "Commissioning <name>".
    const QStringList words = operation.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString kept;
    qsizetype at = -1;
    for (qsizetype i = 0; i < words.size() && at < 0; ++i) {
        kept = words.mid(i).join(QLatin1Char(' '));
        at = text.indexOf(kept);
    }
    if (at < 0)
        return metrics.elidedText(text, Qt::ElideMiddle, width);
    const int room = width - metrics.horizontalAdvance(kept);
    if (room <= 0)
        return metrics.elidedText(kept, Qt::ElideRight, width);
    // What is left of the width goes to the parts before and after the name. What follows it says what
    // becomes of the controller: it stays whole when it can, and the step before it is shortened
    // first; else each has half.
    const QString before = text.left(at), after = text.mid(at + kept.size());
    const int beforeWidth = metrics.horizontalAdvance(before), afterWidth = metrics.horizontalAdvance(after);
    int beforeRoom = room / 2;
    if (afterWidth <= room - metrics.horizontalAdvance(QStringLiteral("\u2026 ")))
        beforeRoom = room - afterWidth;
    else if (beforeWidth <= room / 2)
        beforeRoom = beforeWidth;
    // The step before the name keeps the words before its last whole (what it does: "Sending FV ") and
    // is cut inside its last (which file); when the name and what follows it leave room, it gets what
    // that takes with a few letters of each end of its last word, from what follows.
    const StepWords step = stepWords(before, metrics);
    if (step.last > 0 && beforeRoom < std::min(step.least, beforeWidth) && room - step.least >= afterWidth / 2)
        beforeRoom = std::min(step.least, beforeWidth);
    const auto shortened = [&](const QString& part, int partRoom) {
        return metrics.horizontalAdvance(part) <= partRoom ? part : metrics.elidedText(part, Qt::ElideMiddle, partRoom);
    };
    const auto shortenedStep = [&](const QString& part, int partRoom) {
        if (metrics.horizontalAdvance(part) <= partRoom || step.last <= 0)
            return shortened(part, partRoom);
        const QString head = part.left(step.last);
        const QString last =
            metrics.elidedText(part.mid(step.last), Qt::ElideMiddle, partRoom - metrics.horizontalAdvance(head));
        return last.size() >= 5 ? head + last : metrics.elidedText(part, Qt::ElideMiddle, partRoom);
    };
    // The parts measured apart may come a pixel or two wider joined.
    QString shown = shortenedStep(before, beforeRoom) + kept + shortened(after, room - beforeRoom);
    for (int less = 1; metrics.horizontalAdvance(shown) > width && less <= 8; ++less)
        shown = shortenedStep(before, beforeRoom - less) + kept + shortened(after, room - beforeRoom);
    return shown;
}

CProgressStatusBar::CProgressStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar"));
    m_messagePane = new QLabel(this);
    m_messagePane->setObjectName(QStringLiteral("Pane0"));
    m_connectionPane = new QLabel(LoadString(IDS_OFFLINE), this);
    m_connectionPane->setObjectName(QStringLiteral("Pane1"));
    m_connectionPane->setAlignment(Qt::AlignCenter);
    m_connectionPane->setMinimumWidth(90);
    m_connectionPane->setFrameShape(QFrame::StyledPanel);
    addWidget(m_messagePane, 1);
    addPermanentWidget(m_connectionPane);
    m_textLayer = new TextLayer(this);
    m_textLayer->setGeometry(rect());
    m_textLayer->raise();
}

void CProgressStatusBar::SetPaneText(int pane, const QString& text)
{
    if (pane == 0) {
        m_messagePane->setText(text);
        ClearDrawnTexts();
    } else if (pane == 1) {
        m_connectionPane->setText(text);
    } else {
        return;
    }
    repaint();
}

QString CProgressStatusBar::PaneText(int pane) const
{
    if (pane == 0)
        return m_messagePane->text();
    if (pane == 1)
        return m_connectionPane->text();
    return {};
}

void CProgressStatusBar::ShowOperationText(const QString& text, int log)
{
    // Each area is repainted whole, so a shorter text leaves nothing of the longer one behind.
    m_operationText = text;
    if (log)
        WriteTraceLine(text);
    repaint();
}

void CProgressStatusBar::ShowStepText(const QString& text, int log)
{
    m_stepText = text;
    if (log)
        WriteTraceLine(text);
    repaint();
}

void CProgressStatusBar::CreateProgress()
{
    if (m_progress)
        return;
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("2"));
    m_progress->setRange(0, 100);
    m_progress->setValue(1);
    m_progress->setTextVisible(false);
    m_progress->setFixedWidth(175);
    // Just left of the connection pane, wherever the window's width puts it.
    insertPermanentWidget(1, m_progress); // after pane 0, the one widget that is not permanent
    m_progress->show();
    m_textLayer->raise();
    repaint();
}

void CProgressStatusBar::BeginProgress(int steps)
{
    if (m_progress) {
        m_progress->setRange(0, std::max(steps, 1));
        m_progress->setValue(0);
        m_progress->repaint();
    }
}

void CProgressStatusBar::SetProgressPos(int position)
{
    if (m_progress) {
        m_progress->setValue(std::clamp(position, m_progress->minimum(), m_progress->maximum()));
        m_progress->repaint();
    }
}

void CProgressStatusBar::RemoveProgress()
{
    delete m_progress;
    m_progress = nullptr;
    ClearDrawnTexts();
    repaint();
}

void CProgressStatusBar::ClearDrawnTexts()
{
    m_operationText.clear();
    m_stepText.clear();
    m_textLayer->update();
}

void CProgressStatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    m_textLayer->setGeometry(rect());
    m_textLayer->raise();
}
