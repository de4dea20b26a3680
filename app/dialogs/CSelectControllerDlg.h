#pragma once
// Dialog 197 "Select a Controller": one controller of the open network for a command that is not
// started from the controller's own pop-up. The mode decides the title, which controllers are listed,
// the help topic and what OK does.
#include <QDialog>
#include <QString>

class CController;
class CSubnet;
class QPushButton;

namespace pluginkit {
class CItemTipListBox;
}

class CSelectControllerDlg : public QDialog {
    Q_OBJECT
public:
    enum Mode {
        ApplicationSelection = 1,
        ControllerDiagnostics = 4,
        Monitoring = 5,
        ResetCounters = 6,
        ReplaceRude = 7,
        FlowValues = 8,
    };

    explicit CSelectControllerDlg(int mode, QWidget* parent = nullptr);

    void OnInitDialog();
    void OnOK();
    void OnHelp();
    // The controller of the open network named by the selection, and its subnet.
    void FindSelectedController();

    int exec() override;

    int Mode() const { return m_nMode; }
    // Whether the mode lists a controller of that type and configuration state.
    static bool Lists(int mode, int controllerType, int configState);
    // The mode's window title and help topic (empty for none).
    static QString Title(int mode);
    static QString HelpTopic(int mode);

    pluginkit::CItemTipListBox* List() const { return m_list; }
    QPushButton* OkButton() const { return m_ok; }

    QString m_strSelectedName;
    CSubnet* m_pFoundSubnet = nullptr;
    CController* m_pFoundController = nullptr;

private:
    void RunModeAction();

    int m_nMode;
    bool m_initialised = false;
    pluginkit::CItemTipListBox* m_list;
    QPushButton* m_ok;
};
