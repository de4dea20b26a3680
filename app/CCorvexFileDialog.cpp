/*
 * Wraps QFileDialog behind an interface that takes filters and extensions in the "|" and "*.ext"
 * forms. The caller sets title, directory and purpose first, then calls DoModal, which translates
 * them, runs the dialog and stores the chosen path for GetPathName. An installed runner replaces
 * the whole dialog.
 */
#include "CCorvexFileDialog.h"

#include "DatabaseUtility.h"
#include "Help.h"
#include "MessageBox.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QPushButton>
#include <QStringList>
#include <QTreeView>

namespace {

CCorvexFileDialog::Runner& runner()
{
    // Starts out empty, in which case DoModal shows the real dialog.
    static CCorvexFileDialog::Runner installed;
    return installed;
}

} // namespace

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
    // Takes the parts in pairs and drops an unpaired last one. "Text|*.a;*.b" becomes "Text (*.a
    // *.b)"; a description that already has a parenthesis is kept as it is.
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

QString CCorvexFileDialog::HelpTopic(int purpose)
{
    switch (purpose) {
    case Backup: return QStringLiteral("Backup Project Dialog Box");
    case Restore: return QStringLiteral("Restoring a Project");
    case ReplicateReport: return QStringLiteral("Replicate Report");
    default: return QStringLiteral("Create Document Project Report");
    }
}

void CCorvexFileDialog::ShowHelp(int purpose)
{
    platform::showHelp(GetModuleDirectory() + QStringLiteral("/Lumetra.hlp"), HelpTopic(purpose));
}

CCorvexFileDialog::Runner CCorvexFileDialog::SetRunner(Runner runner)
{
    // The parameter hides the function of the same name, hence the leading colons.
    Runner previous = std::move(::runner());
    ::runner() = std::move(runner);
    return previous;
}

int CCorvexFileDialog::DoModal()
{
    if (runner())
        return runner()(*this);
    QFileDialog dialog(m_parent, m_title);
    // The dialog of our own, so that it carries the Help button.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // "*.ntb" and the like: the suffix alone.
    QString suffix = m_defaultExtension;
    // "*.ntb" becomes "ntb", which Qt appends to a name typed without a suffix.
    suffix.remove(QStringLiteral("*")).remove(QLatin1Char('.'));
    dialog.setDefaultSuffix(suffix);
    dialog.setNameFilter(QtFilter(m_filter));
    if (!m_directory.isEmpty())
        dialog.setDirectory(m_directory);
    if (!m_path.isEmpty())
        dialog.selectFile(m_path);
    // The button box can be found only because Qt's own dialog is used; a native one has no such
    // child widgets.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) {
        QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
        // Copied so that the handler does not depend on this object.
        const int purpose = m_purpose;
        QObject::connect(help, &QPushButton::clicked, &dialog, [purpose] { ShowHelp(purpose); });
    }
    // The file list's size, type and date shown whole, the name in the room that is left.
    if (auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        // Column 0 holds the name; the last column must not stretch, or it would compete with it
        // for the spare width.
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (int column = 1; column < header->count(); ++column)
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
    dialog.setWindowModality(Qt::WindowModal);
    dialog.resize(dialog.sizeHint().expandedTo(QSize(720, 420)));
    if (m_parent) {
        dialog.move(m_parent->geometry().center() - dialog.rect().center());
    }
    // Cancelling leaves m_path as it was, so a name set beforehand is still returned by
    // GetPathName.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return platform::IDCANCEL;
    m_path = QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
    return platform::IDOK;
}
