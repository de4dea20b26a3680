#pragma once
// The print-target dialog: the parameter report to the printer, or into a text file (".rpt") chosen
// with a drive, folder and file view.
#include <QDialog>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QRadioButton;
class QTreeView;

namespace rotavel {

// A report file name as typed, with ".rpt" added where it has no ending of its own.
QString CompleteReportFileName(const QString& name);
// A folder path for the path label: 19 characters or more become the drive, "/... /" and the last
// part.
QString ShortReportPath(const QString& path, const QString& drive);

class FRM_PrintTo : public QDialog {
    Q_OBJECT
public:
    explicit FRM_PrintTo(QWidget* parent = nullptr);
    void OPT_Printer_Click();
    void OPT_File_Click();
    void DRI_DriveList_Change();
    void DIR_DirectoryList_Change(const QString& path);
    void FIL_FileList_Click(const QString& name);
    void BTN_OK_Click();
    void BTN_Cancel_Click();
    void ShowShortPath();
    QString directoryPath() const { return m_path; }

    QRadioButton* OPT_Printer;
    QRadioButton* OPT_File;
    QLabel* LBL_Drives;
    QComboBox* DRI_DriveList;
    QLabel* LBL_Directories;
    QTreeView* DIR_DirectoryList;
    QListView* FIL_FileList;
    QLabel* LBL_FileName;
    QLineEdit* TXT_FileName;
    QLabel* LBL_Path;
    QPushButton* BTN_OK;
    QPushButton* BTN_Cancel;

private:
    void setFileControlsEnabled(bool enabled);

    QFileSystemModel* m_folders;
    QFileSystemModel* m_files;
    QString m_path;
};

} // namespace rotavel
