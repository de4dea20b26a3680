#pragma once
// Dialog 355 "Select the files for Restore": the folder to look in, the backups and project databases
// found there moved between "Available Files" and "Selected Files", and the name of the batch's log.
// After OK the opener reads the selected files (last shown first), the folder and the log's name.
#include <QDialog>
#include <QString>
#include <QStringList>

class QLineEdit;

namespace pluginkit {
class CItemTipListBox;
}

class CRestoreFilesDlg : public QDialog {
    Q_OBJECT
public:
    explicit CRestoreFilesDlg(QWidget* parent = nullptr);

    QStringList m_selectedFiles; // filled by OK
    QString m_strDirectory;      // edit 1387
    QString m_strLogFile = QStringLiteral("Restore.log"); // edit 1388

    void OnInitDialog();
    void OnBrowse();
    void OnAdd();
    void OnAddAll();
    void OnRemove();
    void OnRemoveAll();
    void OnHelp();
    void OnOK();
    // Lists what the folder of the directory field holds that can be restored.
    void FillAvailableFiles();

    // The folder the dialog starts in, and comes back to after a folder that cannot be listed: the
    // user's folder of projects.
    static QString StartDirectory();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DoDataExchange(bool save);

    QLineEdit* m_directory = nullptr;
    QLineEdit* m_logFile = nullptr;
    pluginkit::CItemTipListBox* m_available = nullptr;
    pluginkit::CItemTipListBox* m_selected = nullptr;
    bool m_initialised = false;
};
