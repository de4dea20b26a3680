#pragma once
// The drive information window: the drive's type code, the names of its system software, its
// loaded application and the two option-card files, which of them is active, and a change to the
// other one. All reading happens while the window loads.
#include <QDialog>
#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace rotavel {

class FRM_Info : public QDialog {
    Q_OBJECT
public:
    explicit FRM_Info(QWidget* mainWindow);
    ~FRM_Info() override;

    void BTN_Change_Click();
    void applyTexts();

    QLabel* LBL_TypeCodeText;
    QLabel* LBL_TypeCode;
    QLabel* LBL_SystemSoftwareText;
    QLabel* LBL_LoadedApplicationText;
    QLabel* LBL_OptionCardFile1Text;
    QLabel* LBL_OptionCardFile2Text;
    QLabel* LBL_FileAtOptionCardText;
    std::array<QLabel*, 5> LBL_FCFileName;
    QLabel* LBL_ChangeTo;
    QComboBox* CMB_OptionCardFile;
    QPushButton* BTN_Change;
    QPushButton* BTN_OK;

private:
    void load();
    // The name of drive file n; nothing when the drive did not answer.
    std::optional<QString> ReadDriveFileName(int number);
    void selectActiveFile();
};

} // namespace rotavel
