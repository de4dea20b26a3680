#pragma once
// Dialog 102, the flasher's main window: set-up instructions, the serial port, the firmware file
// and version, the two commands (firmware upgrade, modem settings upload) and the status line.
#include "CModemCountrySettings.h"
#include "ProgressControl.h"

#include <QDialog>
#include <QIcon>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace flasher {

class CErrorReporter;
class CStatusText;
class CTWFlasher;

class CTWireFlasherDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr int kAboutCommand = 16;
    static constexpr int kVersionWaitAfterUpgradeMs = 2500;

    explicit CTWireFlasherDlg(QWidget* parent = nullptr);
    ~CTWireFlasherDlg() override;

    // How the file is chosen (tests replace the file dialog): the start folder in, the path out.
    using FileChooser = std::function<QString(QWidget* parent, const QString& startFolder)>;
    void SetFileChooser(FileChooser chooser) { m_chooseFile = std::move(chooser); }

    bool OnInitDialog();
    void OnDetectPorts();
    void OnDetectDevice();
    void OnSelectFile();
    void OnHelp();
    void OnSysCommand(int command);
    void OnStartFirmwareUpgrade();
    void OnStartModemUpload();
    // The picture a minimised dialog is dragged by.
    QIcon OnQueryDragIcon() const { return m_icon; }

protected:
    // Minimised, the dialog shows its icon centred on its background.
    void paintEvent(QPaintEvent* event) override;

private:
    // The dialog's progress bar as the download engines see it.
    class ProgressAdapter : public CProgressBar {
    public:
        explicit ProgressAdapter(QProgressBar* bar) : m_bar(bar) {}
        void SetRange(int lower, int upper) override;
        void SetStep(int step) override { m_step = step; }
        void StepIt() override;
        void SetPos(int position) override;

    private:
        QProgressBar* m_bar;
        int m_step = 1;
    };

    void BuildControls();
    // Status N red (failure) or blue.
    void SetStatus(int stringId, bool failure);
    void FillPortCombo(const std::vector<std::string>& names);
    void ShowProgress(int labelStringId);
    void EndProgress(bool hide);
    void ShowVersion(const std::string& version);

    QLabel* m_downloadLabel = nullptr;   // 1020
    CStatusText* m_upgradeLabel = nullptr; // 1021
    CStatusText* m_heading = nullptr;    // 1019
    CStatusText* m_status = nullptr;     // 1012
    QProgressBar* m_progress = nullptr;  // 1010
    QLineEdit* m_fileEdit = nullptr;     // 1008
    QComboBox* m_portCombo = nullptr;    // 1007
    QPushButton* m_upgradeButton = nullptr; // 1011
    QPushButton* m_selectFileButton = nullptr; // 1009
    QComboBox* m_countryCombo = nullptr; // 1013
    QLineEdit* m_versionEdit = nullptr;  // 1016
    CModemCountrySettings m_modemSettings;
    CTWFlasher* m_connection = nullptr;
    CErrorReporter* m_reporter = nullptr;
    QIcon m_icon;
    ProgressAdapter* m_progressAdapter = nullptr;
    FileChooser m_chooseFile;
};

} // namespace flasher
