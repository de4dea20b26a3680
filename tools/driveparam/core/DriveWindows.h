#pragma once
// What the routines of the files, catalogue and link ask of the program's windows. The windows
// library installs its implementation at start-up; without one (tests of the core) each call does
// nothing or answers as a program without windows would.
#include <QString>
#include <QStringList>

namespace rotavel {

struct MessageBoxRequest;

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
    // Reads and shows the faults (the fault window fills it in).
    virtual void readAndShowFaults() {}
    // The trend graph of the channel on view is drawn again from its samples.
    virtual void redrawTrend(double /*scaleMaximum*/) {}
    // The main window's Trend button shows a frame of its animation.
    virtual void showTrendIconFrame(int) {}
    // The program goes off line: mode text 10, the file picture, the operating, trend and actual-value
    // windows unloaded.
    virtual void goOffline() {}

private:
    QString m_modeCaption;
};

DriveWindows& windows();
// Installs the windows; nullptr goes back to the windowless default. The caller keeps ownership.
void setWindows(DriveWindows* windows);

} // namespace rotavel
