#pragma once
// The file dialog of the backup, restore and documentation commands: modal over its owner and
// centred on it.
#include <QString>

class QWidget;

class CCorvexFileDialog {
public:
    // filter: "Text (*.ntb)|*.ntb|All Files (*.*)|*.*||" pairs of description and pattern.
    CCorvexFileDialog(bool openFileDialog, const QString& defaultExtension, const QString& fileName, int flags,
                      const QString& filter, QWidget* parent);

    void SetTitle(const QString& title) { m_title = title; }
    // IDOK or IDCANCEL.
    int DoModal();
    QString GetPathName() const { return m_path; }
    // The Qt form of the filter.
    static QString QtFilter(const QString& filter);

private:
    bool m_open;
    QString m_defaultExtension;
    QString m_path;
    QString m_filter;
    QString m_title;
    QWidget* m_parent;
};
