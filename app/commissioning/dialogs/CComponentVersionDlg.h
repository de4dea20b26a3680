#pragma once
// Dialog 1560 "Component Version Information": for the main program and each library and plug-in of
// the delivery found on disk, its file name, product version, folder and description, in the order
// of the delivery's table. The About box's Version Info opens it.
#include <QDialog>
#include <QString>
#include <QStringList>

namespace pluginkit {
class CListCtrl;
}

class CComponentVersionDlg : public QDialog {
    Q_OBJECT
public:
    explicit CComponentVersionDlg(QWidget* parent = nullptr);

    // Fills the list; false (the dialog then ends cancelled) when there are no paths.
    bool OnInitDialog();
    int exec() override;

    // path in: the delivery's path of a component ("%s\CONTROLLERDLLS\qenlogs.dll" with the folder put
    // in); out: the name of the file this build gives that component. 1 when the file carries both
    // its version and its description.
    int GetVersionStrings(QString& path, QString& folder, QString& version, QString& description);
    // Inserts a row at the top: name, version, folder, description.
    void AddRow(const QString& name, const QString& folder, const QString& version, const QString& description);

    // The delivery's component paths, in display order, for a folder.
    static QStringList ComponentPaths(const QString& folder);

    pluginkit::CListCtrl* List() const { return m_list; }

    // The folder the paths start from: the database library's unless set before the dialog opens.
    QString m_strFolder;
    QStringList m_pathList;

private:
    bool m_initialised = false;
    pluginkit::CListCtrl* m_list;
};
