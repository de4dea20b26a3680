#pragma once
// "Controller AssignID" (169): gives the selected controller of the current network a Neuron ID,
// typed into the field or taken from the service-pin message the node sends, waited for one poll a
// second for 200 s on the platform clock.
#include "CNeuronIDAssignment.h"

#include <QDialog>
#include <cstdint>

class CNeuronIDEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;
namespace pluginkit {
class CListCtrl;
}

class CAssignIDDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kTimerId = 100;
    static constexpr int kTimerMs = 1000;

    // mode 1: for the project's current controller; 2: from the main menu.
    explicit CAssignIDDlg(std::uint8_t mode, QWidget* parent = nullptr);
    ~CAssignIDDlg() override;

    void OnAssignID();
    void OnOK();
    void OnHelp();
    void OnTimer();
    void OnItemChanged(int row);

    const CNeuronIDAssignment& Assignment() const { return m_assignment; }
    bool TimerRunning() const { return m_timer != 0; }

private:
    void OnInitDialog();
    void FillList();
    void ShowRow(int row);
    void SetWaitingControls(bool waiting);
    void StopTimer();

    CNeuronIDAssignment m_assignment;
    pluginkit::CListCtrl* m_list = nullptr;
    CNeuronIDEdit* m_field = nullptr;
    QRadioButton* m_manual = nullptr;
    QRadioButton* m_servicePin = nullptr;
    QProgressBar* m_progress = nullptr;
    QLabel* m_timeLeft = nullptr;
    QPushButton* m_assign = nullptr;
    int m_timer = 0; // the platform clock's id of timer 100, 0 while it does not run
};
