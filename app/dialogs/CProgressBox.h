#pragma once
// The box a wait on devices of some seconds shows in front of its owner: what is being done, and a
// bar that follows the steps the model reports to the progress observers. It shows itself when made
// and goes when it ends; everything is drawn at once, as the wait blocks the window.
//
//     CProgressBox box(mainWindow, LoadString(IDS_READING_STATUS));
//     status.BuildDeviceRows();               // its BeginProgress and SetProgressPos move the bar
#include "IProgressObserver.h"

#include <QDialog>

class QLabel;
class QProgressBar;

class CProgressBox : public QDialog, private IProgressObserver {
    Q_OBJECT
public:
    CProgressBox(QWidget* owner, const QString& doing);
    ~CProgressBox() override;
    CProgressBox(const CProgressBox&) = delete;
    CProgressBox& operator=(const CProgressBox&) = delete;

    QString Text() const;
    int Steps() const;
    int Position() const;

private:
    void BeginProgress(int steps) override;
    void SetProgressPos(int position) override;
    void StepText(const QString& text) override;
    void Draw();

    QLabel* m_text;
    QLabel* m_step;
    QProgressBar* m_bar;
};
