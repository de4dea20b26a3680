#pragma once
// The About window: the program's name and its version.
#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

namespace rotavel {

// The program's picture: the About window's, and the icon of the main window and its windows.
QPixmap ProgramPicture();

class FRM_About : public QDialog {
    Q_OBJECT
public:
    explicit FRM_About(QWidget* parent = nullptr);

    static constexpr const char* kVersion = "3.0b";

    QLabel* PIC_Drivana;
    QLabel* LBL_About;
    QLabel* LBL_About2;
    QPushButton* BTN_OK;
};

} // namespace rotavel
