#pragma once
// The frame's status bar: pane 0 carries progress texts, pane 1 the connection ("ONLINE" /
// "OFFLINE"). Long operations also draw an operation text and a step text over the bar, in grey
// areas that cover pane 0 until that pane is written again or the progress control goes.
#include <QFontMetrics>
#include <QRect>
#include <QStatusBar>
#include <QString>

class QLabel;
class QProgressBar;

class CProgressStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit CProgressStatusBar(QWidget* parent = nullptr);

    void SetPaneText(int pane, const QString& text);
    QString PaneText(int pane) const;

    // Replaces the previous text of its area; log non-zero also writes it to the trace log.
    // Writing pane 0 and RemoveProgress repaint the bar and so wipe both areas.
    void ShowOperationText(const QString& text, int log);
    void ShowStepText(const QString& text, int log);
    QString OperationText() const { return m_operationText; }
    QString StepText() const { return m_stepText; }
    // The step text as its area shows it: whole when it fits, else shortened in its middle, the part
    // it shares with the end of the operation text (the controller's name) kept whole.
    QString ShownStepText() const;
    // The text in width: itself when it fits, else shortened in the middle of what comes before and
    // after the longest end of operation (whole words) that it holds, which stays whole; what comes
    // after it is shortened last, once what comes before shows its words but the last whole and a few
    // letters of each end of its last (the step's "Sending FV " and which file).
    static QString Fitted(const QString& text, const QString& operation, const QFontMetrics& metrics, int width);

    // The progress control shows left of the connection pane; it counts from 0 to the steps begun.
    void CreateProgress();
    void BeginProgress(int steps);
    void SetProgressPos(int position);
    void EndProgress() {}
    void RemoveProgress();
    QProgressBar* Progress() const { return m_progress; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    class TextLayer;
    friend class TextLayer;
    struct Areas {
        QRect operation, step;
    };
    // Where the operation and step texts are drawn; empty for one without text.
    Areas TextAreas() const;
    void ClearDrawnTexts();

    QLabel* m_messagePane;
    QLabel* m_connectionPane;
    QProgressBar* m_progress = nullptr;
    TextLayer* m_textLayer;
    QString m_operationText;
    QString m_stepText;
};
