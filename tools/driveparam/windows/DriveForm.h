#pragma once
// The base of the drive program's MDI windows.
#include <QWidget>

namespace rotavel {

// A window of the MDI area with the life of the program's forms.
class DriveForm : public QWidget {
    Q_OBJECT
public:
    explicit DriveForm(const QString& name);
    // Runs when the window is unloaded (closed by the user or by the program).
    virtual void Form_QueryUnload() {}
    // Runs when the window becomes the active one.
    virtual void Form_Activate() {}
    // Runs when another window of the MDI area becomes the active one.
    virtual void Form_Deactivate() {}
    // Shows the window again in front of the others and makes it the active one.
    void bringToFront();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace rotavel
