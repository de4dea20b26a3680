#include "CProgressStatusBar.h"

#include "CTestApp.h"
#include "strings.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>

namespace {
constexpr int operationX = 2;
constexpr int stepX = 355;
const QColor areaGrey(192, 192, 192);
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
        const QFontMetrics metrics(font());
        auto draw = [&](int x, const QString& text) {
            if (text.isEmpty())
                return;
            const QRect area(x, 2, metrics.horizontalAdvance(text) + 4, metrics.height());
            painter.fillRect(area, areaGrey);
            painter.setPen(Qt::black);
            painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, text);
        };
        draw(operationX, m_bar->m_operationText);
        draw(stepX, m_bar->m_stepText);
    }

private:
    CProgressStatusBar* m_bar;
};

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
    m_progress->setGeometry(658, 4, 833 - 658, qMax(1, height() - 4));
    m_progress->setRange(0, 100);
    m_progress->setValue(1);
    m_progress->hide();
}

void CProgressStatusBar::BeginProgress(int steps)
{
    if (m_progress) {
        m_progress->setRange(0, std::max(steps, 1));
        m_progress->setValue(0);
    }
}

void CProgressStatusBar::SetProgressPos(int position)
{
    if (m_progress)
        m_progress->setValue(std::clamp(position, m_progress->minimum(), m_progress->maximum()));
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
