#pragma once
// Dialog 213 "Alarms": for one controller of the connected network at a time, the alarms active on
// the device and the last entries of its alarm log, named with the texts of the controller's model.
#include "ControllerAlarmTexts.h"

#include <QDialog>

class CController;
class QComboBox;
class QListWidget;

class CAlarmsDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAlarmsDlg(QWidget* parent = nullptr);
    ~CAlarmsDlg() override;

    void OnSelchangeController();
    void OnRefresh();
    void OnHelp();

    CController* SelectedController() const { return m_pController; }
    QString m_strController;

private:
    void OnInitDialog();
    void FillControllerCombo();
    void SelectController();
    void LoadAlarmTexts();
    void ShowCurrentAlarms();
    void ShowLog();

    CController* m_pController = nullptr;
    alarmtext::AlarmTexts m_texts;
    QComboBox* m_combo;
    QListWidget* m_current;
    QListWidget* m_history;
};
