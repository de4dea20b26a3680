#pragma once
// Dialog 193 "Commission Controllers": the engineer moves controllers of the current network from the
// Available list to the Selected list and Start runs the mode's device operation on each in turn,
// 500 ms apart, one result line each in the status window. The frame's Commission, UnAssign, Upload,
// Re-Commission, serial adapter, Tidewire and VN36B entries open it in their modes.
#include <QDialog>
#include <QString>
#include <QStringList>

#include <cstdint>

class CController;
class QCheckBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

class CCommissionControllersDlg : public QDialog {
    Q_OBJECT
public:
    enum Mode : std::uint8_t {
        UnAssignMode = 1,
        CommissionMode = 2,
        UploadMode = 3,
        CommissionRudeMode = 4,
        RecommissionMode = 5,
        CommissionTidewireMode = 6,
        CommissionVN36BMode = 7,
        UploadVN36BMode = 8,
    };

    explicit CCommissionControllersDlg(std::uint8_t mode, QWidget* parent = nullptr);

    void OnInitDialog();
    int exec() override;

    // Runs the mode's operation on the controller of that name and writes its result line. A run
    // that ends on a channel that has stopped answering, or the last of a batch that ends on an
    // unanswered request, has the network interface checked: -3 when it is gone.
    int ProcessController(const QString& name, bool lastOfBatch = false);
    // The first controller of that name in the current network's subnets; 0 without one.
    int FindController(const QString& name);

    void OnAdd();
    void OnRemove();
    void OnAddAll();
    void OnRemoveAll();
    void OnStart();
    void OnHelp();
    // Close and Escape: the batch flag goes down with the dialog.
    void reject() override;

    // The status window's text, its lines ended by CR LF.
    QString StatusWindowText() const;
    // The mode's help keyword.
    static QString HelpKeyword(std::uint8_t mode);

    std::uint8_t m_nMode;
    CController* m_pController = nullptr; // not owned
    int m_bFullyCommission = 0;
    int m_bSequential = 0;

private:
    void FillAvailableList();
    void FillCommissionList();
    void FillAssignedList();
    void FillListOfType(int type);
    void ReturnFailedControllers();
    int RunOperation();
    void AppendStatusLine(const QString& line);
    void DoDataExchange();

    bool m_initialised = false;
    QStringList m_failedControllers;
    QListWidget* m_available;
    QLabel* m_availableLabel;
    QPushButton* m_add;
    QPushButton* m_addAll;
    QPushButton* m_remove;
    QPushButton* m_removeAll;
    QListWidget* m_selected;
    QCheckBox* m_fullyCommission;
    QCheckBox* m_sequential;
    QPushButton* m_start;
    QPlainTextEdit* m_status;
    QPushButton* m_close;
};
