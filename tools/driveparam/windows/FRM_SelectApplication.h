#pragma once
// The application file chooser: a folder browser that lists the "*.AP2" files of the chosen folder,
// previews the application name of the selected file and where it is used, and loads the chosen one.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace rotavel {

class FRM_SelectApplication : public QDialog {
    Q_OBJECT
public:
    explicit FRM_SelectApplication(QWidget* parent = nullptr);

    // The browser's events.
    void DRI_DriveList_Change();
    void DIR_DirectoryList_Change();
    void FIL_FileList_Click();
    void FIL_FileList_DblClick();
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void BTN_Help_Click();

    // Moves the folder list to a folder (runs its change event).
    void setDirectory(const QString& path);
    QString directory() const { return m_directory; }

    QComboBox* DRI_DriveList;
    QListWidget* DIR_DirectoryList;
    QListWidget* FIL_FileList;
    QLabel* LBL_Application;
    QLabel* LBL_FileName;
    QLabel* LBL_UsedIn;
    QLineEdit* TXT_UsedIn;
    QPushButton* BTN_OK;
    QPushButton* BTN_Cancel;
    QPushButton* BTN_Help;

protected:
    void reject() override; // the close box cancels

private:
    QString selectedPath() const;
    // The folder list opened down to the folder in use.
    void showDirectory();
    // The header of an application file into the loaded-application variables; false (with message
    // 149) for an empty file or another version.
    bool readHeader(const QString& path, bool namesOfAllLanguages);

    QString m_directory;
    bool m_closing = false;
};

} // namespace rotavel
