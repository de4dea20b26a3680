#pragma once
// Dialog 341 "Selector Download Error": go on with the selector table after an error (Yes, 1) or
// stop (No, 2). Left alone for 40 s it answers Yes, counting the seconds down.
#include <QDialog>
#include <QString>

class QLabel;
namespace platform {
class CCountdownLabel;
}

class CSelectorDownloadErrorDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSelectorDownloadErrorDlg(QWidget* parent = nullptr);
    ~CSelectorDownloadErrorDlg() override;

    // Set by the caller before the modal run; shown in static 1369.
    QString m_strMessage;

    int exec() override;

    static constexpr int kTimeoutMs = 40000;
    static constexpr int Yes = 1;
    static constexpr int No = 2;

private:
    QLabel* m_text;
    platform::CCountdownLabel* m_countdown;
    int m_timer = 0;
};
