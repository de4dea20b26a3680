#pragma once
// What the routines of the files, catalogue and link ask of the program's windows. The windows
// library installs its implementation at start-up; without one (tests of the core) each call does
// nothing or answers as a program without windows would.
#include "ComboControl.h"

#include <QString>
#include <QStringList>
#include <optional>

class QDialog;

namespace rotavel {

struct MessageBoxRequest;

// What the file dialog is asked for.
struct FileDialogRequest {
    bool save = false;
    QString defaultExtension;
    QString initialDirectory;
    QString fileName;
    QString filter; // "*.par|*.par"
    int flags = 0;
};

class DriveWindows {
public:
    virtual ~DriveWindows() = default;

    // Puts the language texts on the menus and on every open window.
    virtual void applyLanguageTexts() {}
    // Unloads the operating, trend and actual-value windows (their layout belongs to the application).
    virtual void closeOperatingTrendActual() {}
    // Shows or hides Window > Operating and its toolbar button.
    virtual void setOperatingAllowed(bool) {}
    // The screen's mouse pointer: 0 the default arrow, 11 the hourglass.
    virtual void setMousePointer(int) {}
    // Shows the program's message box modally and answers the button code (99 when closed).
    virtual int presentMessage(const MessageBoxRequest& request);
    // Ends the program (closes the main window first).
    virtual void endProgram(int exitCode);

    // The port dialog, modal; it sets PortsDialogCancelled when cancelled.
    virtual void showPortsDialog();
    virtual void setParameterWindowEnabled(bool) {}
    // The caption of the parameter window's mode label (language text 10 off line, 11 on line).
    virtual QString modeCaption() const { return m_modeCaption; }
    virtual void setModeCaption(const QString& caption) { m_modeCaption = caption; }
    // A fault indication came: the operating window's timer stops, the trend window's stop button
    // goes down.
    virtual void onFaultIndication() {}
    // A fault reset restarted monitoring: the operating window's display runs again.
    virtual void resumeOperatingDisplay() {}
    // The fault window: its two lists, its reset buttons, and showing it in its normal state.
    virtual void setActiveFaultLines(const QStringList&) {}
    virtual void setFaultHistoryLines(const QStringList&) {}
    virtual void enableFaultResetButtons() {}
    virtual void showFaultWindow() {}
    // The progress window of an upload or download, and its end.
    virtual void showProgress(const QString& /*caption*/, const QString& /*text*/) {}
    virtual void closeProgress() {}
    // The trend graph of the channel on view is drawn again from its samples.
    virtual void redrawTrend(double /*scaleMaximum*/) {}
    // The main window's Trend button shows a frame of its animation.
    virtual void showTrendIconFrame(int) {}
    // The program goes off line: mode text 10, the file picture, the operating, trend and actual-value
    // windows unloaded.
    virtual void goOffline() {}

    // The main window's voltage and power combos.
    virtual ComboControl& voltageCombo() { return m_voltage; }
    virtual ComboControl& powerCombo() { return m_power; }
    // The two combos with Drive > Power and Drive > Voltage.
    virtual void setDriveTypeChoiceEnabled(bool) {}
    // Start-up's look of the main window: caption, size and place, menus and toolbar.
    virtual void resetMainWindow() {}
    virtual void refreshMainWindowState() {}
    virtual void setMainCaption(const QString& caption) { m_caption = caption; }
    virtual QString mainCaption() const { return m_caption; }
    virtual void setMainWindowEnabled(bool) {}
    // The parameter window's caption, its file picture (cell of its strip) and its group combo
    // refilled with the first group chosen.
    virtual void setParameterCaption(const QString&) {}
    virtual void setParameterPicture(int) {}
    virtual void refillParameterGroups() {}
    // Unloads the parameter, actual-value, operating, trend and fault windows.
    virtual void unloadDriveWindows() {}
    // The measurement interval changed while the trend window is loaded: the recorder starts over.
    virtual void resetTrendForNewInterval() {}
    // File > Open, Save and Save As with the Open and Save buttons: locked while the trend records.
    virtual void setFileCommandsEnabled(bool) {}
    // A dialog of the drive windows shown modally.
    virtual void runModalDialog(QDialog&) {}
    // The application's texts changed language: the open operating, trend and actual-value windows
    // show the new names, their choices kept.
    virtual void refreshApplicationTexts() {}
    // The file dialog; nothing when it was cancelled.
    virtual std::optional<QString> chooseFile(const FileDialogRequest&) { return std::nullopt; }

private:
    QString m_modeCaption;
    QString m_caption;
    StringCombo m_voltage;
    StringCombo m_power;
};

DriveWindows& windows();
// Installs the windows; nullptr goes back to the windowless default. The caller keeps ownership.
void setWindows(DriveWindows* windows);

} // namespace rotavel
