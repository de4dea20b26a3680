#pragma once
// The frame's status bar: pane 0 carries progress texts, pane 1 the connection ("ONLINE" /
// "OFFLINE"). Long operations also draw an operation text and a step text over the bar, in grey
// areas that cover pane 0 until that pane is written again or the progress control goes.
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
    void ClearDrawnTexts();

    QLabel* m_messagePane;
    QLabel* m_connectionPane;
    QProgressBar* m_progress = nullptr;
    TextLayer* m_textLayer;
    QString m_operationText;
    QString m_stepText;
};
