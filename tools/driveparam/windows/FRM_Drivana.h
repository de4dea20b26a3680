#pragma once
// The drive program's main window: menus, the toolbar panel with its picture buttons and the three
// catalogue combos, the MDI area of the drive windows, and the services the routines ask of the
// windows. Its start sequence, closing and file commands are here; the routines behind the other
// commands are those of the link and the drive windows.
#include "DriveForms.h"
#include "DriveWindows.h"
#include "PictureStrip.h"
#include "SUGLOBAL.h"

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>

class QAction;
class QMdiArea;
class QMenu;
class QToolButton;

namespace rotavel {

class FRM_Drivana : public QMainWindow, public DriveWindows {
    Q_OBJECT
public:
    explicit FRM_Drivana(QWidget* parent = nullptr);
    ~FRM_Drivana() override;

    // The start sequence (the program's command line as one text).
    void MDIForm_Load(const QString& commandLine);

    // Seams for tests: the message box, modal dialogs, the file dialog (nothing = cancelled) and the
    // program's end.
    std::function<int(const MessageBoxRequest&)> messagePresenter;
    std::function<void(QDialog&)> modalRunner;
    std::function<std::optional<QString>(const FileDialogRequest&)> fileChooser;
    std::function<void(int)> exitHandler;
    void runModal(QDialog& dialog);

    DriveForms& forms() { return m_forms; }

    // Commands.
    void MNU_FileNew_Click();
    void MNU_FileDefault_Click();
    bool MNU_FileOpen_Click();
    void MNU_FileSave_Click();
    void MNU_FileSaveas_Click();
    void MNU_FileExit_Click();
    void MNU_Preferences_Click();
    void MNU_DrivePorts_Click();
    void MNU_DrivePower_Click();
    void MNU_DriveModel_Click();
    void MNU_DriveVoltage_Click();
    void MNU_HelpAbout_Click();
    void MNU_DriveApplication_Click();
    void MNU_DriveUpload_Click();
    void MNU_DriveDownload_Click();
    void MNU_Info_Click();
    void MNU_FilePrintTo_Click();
    void MNU_FilePrintPreview_Click();
    void BT3_Printer_Click();
    void MNU_HelpContents_Click();
    void MNU_WindowParameters_Click();
    void MNU_WindowOperating_Click();
    void MNU_WindowTrend_Click();
    void MNU_WindowActual_Click();
    void MNU_WindowFault_Click();
    // The check before a drive window opens: the drive answers and runs the application in memory.
    bool DriveCheck(bool operatingCheck);

    // Catalogue combos.
    void CMB_FreqConvVoltage_Click();
    void CMB_FreqConvPower_Click();
    void CMB_DropDown(DriveComboBox& combo);
    void refreshParameterList();

    // Toolbar buttons: their pictures are cells of PicClip_Toolbar (n greyed, 10 + n active).
    void setToolbarButton(QToolButton* button, bool enabled);
    int toolbarPicture(QToolButton* button) const;

    // DriveWindows.
    void applyLanguageTexts() override;
    void closeOperatingTrendActual() override;
    void setOperatingAllowed(bool allowed) override;
    void setMousePointer(int pointer) override;
    int presentMessage(const MessageBoxRequest& request) override;
    void endProgram(int exitCode) override;
    void showPortsDialog() override;
    void setParameterWindowEnabled(bool enabled) override;
    QString modeCaption() const override;
    void setModeCaption(const QString& caption) override;
    void goOffline() override;
    void showTrendIconFrame(int frame) override;
    ComboControl& voltageCombo() override { return *CMB_FreqConvVoltage; }
    ComboControl& powerCombo() override { return *CMB_FreqConvPower; }
    void setDriveTypeChoiceEnabled(bool enabled) override;
    void resetMainWindow() override;
    void refreshMainWindowState() override;
    void setMainCaption(const QString& caption) override { setWindowTitle(caption); }
    QString mainCaption() const override { return windowTitle(); }
    void setMainWindowEnabled(bool enabled) override { setEnabled(enabled); }
    void setParameterCaption(const QString& caption) override;
    void setParameterPicture(int cell) override;
    void refillParameterGroups() override;
    void unloadDriveWindows() override;
    std::optional<QString> chooseFile(const FileDialogRequest& request) override;
    void setActiveFaultLines(const QStringList& lines) override;
    void setFaultHistoryLines(const QStringList& lines) override;
    void enableFaultResetButtons() override;
    void showFaultWindow() override;
    void showProgress(const QString& caption, const QString& text) override;
    void closeProgress() override;
    void onFaultIndication() override;
    void redrawTrend(double scaleMaximum) override;
    void resetTrendForNewInterval() override;
    void setFileCommandsEnabled(bool enabled) override;
    void runModalDialog(QDialog& dialog) override { runModal(dialog); }
    void refreshApplicationTexts() override;
    void resumeOperatingDisplay() override;

    QMdiArea* mdiArea;
    QWidget* PN3_ToolBoxPanel;
    DriveComboBox* CMB_ProductRange;
    DriveComboBox* CMB_FreqConvVoltage;
    DriveComboBox* CMB_FreqConvPower;
    QToolButton* BT3_FileOpen;
    QToolButton* BT3_FileSave;
    QToolButton* BT3_Upload;
    QToolButton* BT3_Download;
    QToolButton* BT3_Printer;
    QToolButton* BT3_Parameters;
    QToolButton* BT3_Operating;
    QToolButton* BT3_Trend;
    QToolButton* BT3_Actual;
    QToolButton* BT3_Fault;
    PictureStrip PicClip_Toolbar;
    PictureStrip PicClip_AniTrend;

    QMenu* MNU_File;
    QMenu* MNU_Drive;
    QMenu* MNU_Window;
    QMenu* MNU_Help;
    QAction* MNU_FileNew;
    QAction* MNU_FileDefault;
    QAction* MNU_FileOpen;
    QAction* MNU_FileSave;
    QAction* MNU_FileSaveas;
    QAction* MNU_FilePrintTo;
    QAction* MNU_FilePrintPreview;
    QAction* MNU_Preferences;
    QAction* MNU_FileExit;
    QAction* MNU_DriveApplication;
    QAction* MNU_DriveUpload;
    QAction* MNU_DriveDownload;
    QAction* MNU_Info;
    QAction* MNU_DrivePower;
    QAction* MNU_DriveModel;
    QAction* MNU_DriveVoltage;
    QAction* MNU_DrivePorts;
    QAction* MNU_WindowParameters;
    QAction* MNU_WindowOperating;
    QAction* MNU_WindowTrend;
    QAction* MNU_WindowActual;
    QAction* MNU_WindowFault;
    QAction* MNU_HelpContents;
    QAction* MNU_HelpAbout;

    QString helpFile;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenus();
    void buildToolbar();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption, void (FRM_Drivana::*handler)());
    QToolButton* addButton(const char* name, int picture);
    // The question before a set is replaced: false when the user cancels.
    bool askToSave();
    void placeParameterWindow();
    void showSetCaption();
    void restoreSavedApplication();
    void startMonitoringAgain();

    void placeDriveWindow(QWidget* form);
    void applyTrendTexts(FRM_Trend& trend);
    void applyOperatingTexts(FRM_Operating& operating);
    void printTrendWindow();

    DriveForms m_forms;
    QPointer<QDialog> m_progress;
    bool m_ending = false;
    std::map<QToolButton*, int> m_buttonIndex;
    std::map<QToolButton*, int> m_buttonPicture;
};

} // namespace rotavel
