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
};

DriveWindows& windows();
// Installs the windows; nullptr goes back to the windowless default. The caller keeps ownership.
void setWindows(DriveWindows* windows);

} // namespace rotavel
