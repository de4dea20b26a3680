#pragma once
// Dialog 1540 "Calibrate Controller": the commissioned controllers of the current network that have
// a calibration screen; OK hands the chosen one to its model's plug-in.
#include <QDialog>

class CController;
class QListWidget;

class CCalibrateControllerDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCalibrateControllerDlg(QWidget* parent = nullptr);
    ~CCalibrateControllerDlg() override;

    void OnOK();
    void OnHelp();

    // The controller found for the chosen name; none until OK.
    CController* m_pController = nullptr;

private:
    void OnInitDialog();
    void ShowCalibrationScreen();

    QListWidget* m_list;
};
