#pragma once
// The application choice: the drive's applications and their languages; OK makes the chosen one
// the drive's active application and connects again.
#include "DriveComboBox.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace rotavel {

class FRM_FCApplication : public QDialog {
    Q_OBJECT
public:
    explicit FRM_FCApplication(QWidget* mainWindow);

    void LST_FCApplicationList_Click();
    void LST_FCApplicationList_DblClick();
    void CMB_FCLanguage_Click();
    void BTN_FCOK_Click();
    void BTN_FCCancel_Click();

    // The list from the drive's application directory (the names read for it, 11 at most).
    void fillList(const QStringList& names);
    // True when the drive numbers its applications from 1.
    bool numberedFromOne = false;

    QGroupBox* FRE_FCSelectApplication;
    QListWidget* LST_FCApplicationList;
    DriveComboBox* CMB_FCLanguage;
    QLabel* LBL_FCLanguage;
    QLabel* LBL_program;
    QLabel* LBL_VersionRevision;
    QLabel* LBL_FCRevVer;
    QLabel* LBL_FCApplication;
    QPushButton* BTN_FCOK;
    QPushButton* BTN_FCCancel;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void finish();
    void setBusy(bool busy);
    QWidget* m_main;
};

namespace SUGLOBAL {
// Reads the drive's applications and languages into the dialog and shows it (not modal); the main
// window is enabled again on every way out.
void ShowDriveApplications(FRM_FCApplication& dialog);
void FillDriveLanguageCombo(FRM_FCApplication& dialog);
// The names of the drive's applications by list position; nothing when the drive stopped answering.
std::optional<QStringList> ReadDriveApplicationNames(bool numberedFromOne);
} // namespace SUGLOBAL

} // namespace rotavel
