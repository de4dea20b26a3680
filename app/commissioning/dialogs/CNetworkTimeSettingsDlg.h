#pragma once
// Dialog 330 "Network Time Settings": the network's time master, and the clock of a chosen VN36A,
// M5100 or K2410 read, set as typed or taken from the PC.
#include "ControllerClock.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QTableWidget;

class CNetworkTimeSettingsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CNetworkTimeSettingsDlg(QWidget* parent = nullptr);
    ~CNetworkTimeSettingsDlg() override;

    void OnGetTime();
    void OnSetTime();
    void OnUsePCTime();
    void OnSelchangeController();
    void OnHelp();

    // The combo's selection, at most 20 characters.
    QString m_strController;

private:
    void OnInitDialog();
    void AddControllersToCombo();
    void ShowTimeMaster();
    CController* SelectedController() const;
    void ShowTime(const ControllerTime& time);
    void ShowTimeUnavailable();
    QString Cell(int column) const;
    void SetCell(int column, const QString& text);

    QComboBox* m_combo;
    QTableWidget* m_grid;
    QLabel* m_lastRead;
    QLabel* m_timeMaster;
};
