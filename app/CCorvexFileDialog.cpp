#include "CCorvexFileDialog.h"

#include "MessageBox.h"

#include <QFileDialog>
#include <QStringList>

CCorvexFileDialog::CCorvexFileDialog(bool openFileDialog, const QString& defaultExtension, const QString& fileName,
                                     int, const QString& filter, QWidget* parent)
    : m_open(openFileDialog), m_defaultExtension(defaultExtension), m_path(fileName), m_filter(filter),
      m_parent(parent)
{
}

QString CCorvexFileDialog::QtFilter(const QString& filter)
{
    const QStringList parts = filter.split('|', Qt::SkipEmptyParts);
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        if (!description.contains('('))
            description += QStringLiteral(" (%1)").arg(patterns);
        entries << description;
    }
    return entries.join(QStringLiteral(";;"));
}

int CCorvexFileDialog::DoModal()
{
    QFileDialog dialog(m_parent, m_title);
    dialog.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(m_defaultExtension);
    dialog.setNameFilter(QtFilter(m_filter));
    if (!m_path.isEmpty())
        dialog.selectFile(m_path);
    dialog.setWindowModality(Qt::WindowModal);
    if (m_parent) {
        dialog.adjustSize();
        dialog.move(m_parent->geometry().center() - dialog.rect().center());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return platform::IDCANCEL;
    m_path = dialog.selectedFiles().constFirst();
    return platform::IDOK;
}
