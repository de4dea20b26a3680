/*
 * Lets the user gather backup data files and project databases from one or more folders into a
 * list for a batch restore; nothing is restored here. The folder, typed or browsed for, goes into
 * m_strDirectory, and FillAvailableFiles lists from that member, not from the field.
 * DoDataExchange therefore has to run between a change of a field and the code that reads its
 * member, or the other way round. Chosen paths are copied from the available list to the selected
 * one, whose item texts are the only record of the choice until OnOK turns them into
 * m_selectedFiles.
 */
#include "CRestoreFilesDlg.h"

#include "CItemTipListBox.h"
#include "DatabaseUtility.h"
#include "DialogParts.h"
#include "DialogSupport.h"
#include "IsProjectDatabase.h"
#include "MessageBox.h"
#include "Paths.h"
#include "VN36BDatabaseCommands.h"
#include "strings.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

pluginkit::CItemTipListBox* makeList(QWidget* parent, int id)
{
    auto* list = new pluginkit::CItemTipListBox(parent);
    list->setObjectName(QString::number(id));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // A path too long for the list keeps its start and its file name; the tip shows it whole.
    list->setTextElideMode(Qt::ElideMiddle);
    list->setMinimumSize(380, 220);
    return list;
}

// The folders of the catalogues: the program's and the user's copy, whose "project.mdb" is the
// template new projects start from, never a project.
QStringList catalogueDirectories()
{
    return {QDir::cleanPath(GetModuleDirectory() + QStringLiteral("/Database")),
            QDir::cleanPath(platform::dataDirectory() + QStringLiteral("/Database"))};
}

// Both sides are cleaned and compared without regard to case, so a trailing slash or a ".." in a
// typed folder does not hide that it is a catalogue's.
bool isCatalogueDirectory(const QString& directory)
{
    for (const QString& catalogue : catalogueDirectories())
        if (QDir::cleanPath(directory).compare(catalogue, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Needed besides isCatalogueDirectory because a catalogue's folder can turn up as a subfolder of
// the one listed. The start folder is such a case: its "Database" folder is one of the catalogues,
// and the "project.mdb" in it would otherwise be tested like a project's.
bool isTemplateDatabase(const QString& path)
{
    for (const QString& catalogue : catalogueDirectories())
        if (QDir::cleanPath(path).compare(catalogue + QStringLiteral("/project.mdb"), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// What the folder holds that a batch can restore, by full path, in the folder's order.
QStringList restorableEntries(const QString& directory)
{
    QStringList entries;
    const QDir folder(directory);
    // Hidden entries are asked for explicitly, since QDir leaves them out by default. A folder
    // that does not exist gives an empty list, not an error.
    const QFileInfoList found = folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : found) {
        const QString path = folder.filePath(entry.fileName());
        // The endings are compared as they are written.
        if (path.endsWith(QLatin1String(".ntb"))) {
            // Listed by its ending alone; the file is not opened here, unlike a database, which
            // has to pass IsProjectDatabase.
            entries << path;
        } else if (path.endsWith(QLatin1String(".mdb"))) {
            if (IsProjectDatabase(path))
                entries << path;
        } else if (entry.isDir()) {
            // A project's folder is listed as the database inside it: "Plant" holding a project
            // gives ".../Plant/project.mdb". The search goes one level down and no deeper.
            const QString database = path + QStringLiteral("/project.mdb");
            if (QFileInfo(database).isFile() && !isTemplateDatabase(database) && IsProjectDatabase(database))
                entries << database;
        }
    }
    return entries;
}

// Compares the whole path exactly, so files of the same name from two folders count as different.
bool contains(const pluginkit::CItemTipListBox* list, const QString& text)
{
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text() == text)
            return true;
    return false;
}

} // namespace

QString CRestoreFilesDlg::StartDirectory()
{
    return platform::dataDirectory();
}

CRestoreFilesDlg::CRestoreFilesDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("355"));
    setWindowTitle(QStringLiteral("Select the files for Restore"));

    m_directory = new QLineEdit(this);
    m_directory->setObjectName(QStringLiteral("1387"));
    QPushButton* browse = objdlg::MakeButton(this, 1038, QStringLiteral("..."));
    browse->setFixedWidth(browse->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 16);
    m_available = makeList(this, 1006);
    m_selected = makeList(this, 1007);
    QPushButton* add = objdlg::MakeButton(this, 1026, QStringLiteral(">"));
    QPushButton* addAll = objdlg::MakeButton(this, 1027, QStringLiteral(">>"));
    QPushButton* remove = objdlg::MakeButton(this, 1072, QStringLiteral("<"));
    QPushButton* removeAll = objdlg::MakeButton(this, 1030, QStringLiteral("<<"));
    m_logFile = new QLineEdit(this);
    m_logFile->setObjectName(QStringLiteral("1388"));

    const objdlg::ButtonRow buttons = objdlg::MakeButtonRow(this, 1, 1389, QDialogButtonBox::AcceptRole);
    buttons.help->setAutoDefault(false);

    auto* directoryRow = new QHBoxLayout;
    directoryRow->addWidget(m_directory, 1);
    directoryRow->addWidget(browse);
    auto* moves = new QVBoxLayout;
    moves->addStretch();
    for (QPushButton* button : {add, addAll, remove, removeAll})
        moves->addWidget(button);
    moves->addStretch();

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("Select Directory"), this), 0, 0, 1, 3);
    grid->addLayout(directoryRow, 1, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Available Files"), this), 2, 0);
    grid->addWidget(new QLabel(QStringLiteral("Selected Files"), this), 2, 2);
    grid->addWidget(m_available, 3, 0);
    grid->addLayout(moves, 3, 1);
    grid->addWidget(m_selected, 3, 2);
    grid->addWidget(new QLabel(QStringLiteral("Log File Name"), this), 4, 0, 1, 3);
    grid->addWidget(m_logFile, 5, 0);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(buttons.box);

    connect(browse, &QPushButton::clicked, this, &CRestoreFilesDlg::OnBrowse);
    connect(add, &QPushButton::clicked, this, &CRestoreFilesDlg::OnAdd);
    connect(addAll, &QPushButton::clicked, this, &CRestoreFilesDlg::OnAddAll);
    connect(remove, &QPushButton::clicked, this, &CRestoreFilesDlg::OnRemove);
    connect(removeAll, &QPushButton::clicked, this, &CRestoreFilesDlg::OnRemoveAll);
    connect(m_available, &QListWidget::itemDoubleClicked, this, &CRestoreFilesDlg::OnAdd);
    connect(m_selected, &QListWidget::itemDoubleClicked, this, &CRestoreFilesDlg::OnRemove);
    connect(buttons.help, &QPushButton::clicked, this, &CRestoreFilesDlg::OnHelp);
    // OK goes through OnOK, which fills the results before it closes the dialog. Cancel rejects
    // directly and leaves m_selectedFiles as it was.
    connect(buttons.ok, &QPushButton::clicked, this, &CRestoreFilesDlg::OnOK);
    connect(buttons.cancel, &QPushButton::clicked, this, &QDialog::reject);
    // A folder typed in is listed once the field is left.
    connect(m_directory, &QLineEdit::editingFinished, this, [this] {
        // The signal can come on Return and again when the field loses the focus; an unchanged
        // text is not listed twice. DoDataExchange makes field and member equal before the
        // listing, so focus lost to its message box does not start another one.
        if (m_directory->text() != m_strDirectory) {
            DoDataExchange(true);
            FillAvailableFiles();
        }
    });
}

void CRestoreFilesDlg::showEvent(QShowEvent* event)
{
    // The setup runs at the first show only; a later one keeps the folder, the lists and the log
    // name.
    if (!m_initialised)
        OnInitDialog();
    QDialog::showEvent(event);
}

void CRestoreFilesDlg::OnInitDialog()
{
    m_initialised = true;
    m_strDirectory = StartDirectory();
    m_available->clear();
    DoDataExchange(false);
    FillAvailableFiles();
}

// True reads the fields into the members, false writes the members to the fields. Writing with
// setText does not emit editingFinished, so it starts no listing by itself.
void CRestoreFilesDlg::DoDataExchange(bool save)
{
    if (save) {
        m_strDirectory = m_directory->text();
        m_strLogFile = m_logFile->text();
        return;
    }
    m_directory->setText(m_strDirectory);
    m_logFile->setText(m_strLogFile);
}

// Refills the available files from m_strDirectory. The selected files stay, which is how a batch
// can draw on several folders.
void CRestoreFilesDlg::FillAvailableFiles()
{
    // An empty text must not reach QDir, which would take it for the current directory and list
    // that.
    if (m_strDirectory.isEmpty() || isCatalogueDirectory(m_strDirectory)) {
        platform::MessageBox(QStringLiteral("Not a valid selection."));
        m_strDirectory = StartDirectory();
        m_available->clear();
        DoDataExchange(false);
        // A start folder that is itself a catalogue's is not listed again.
        if (!isCatalogueDirectory(m_strDirectory))
            FillAvailableFiles();
        return;
    }
    QString directory = m_strDirectory;
    // "/home/backups/" becomes "/home/backups". The size test spares a lone "/", which would
    // otherwise become empty.
    if (directory.size() > 1 && (directory.endsWith(QLatin1Char('/')) || directory.endsWith(QLatin1Char('\\'))))
        directory.chop(1);
    m_available->clear();
    m_available->addItems(restorableEntries(directory));
}

void CRestoreFilesDlg::OnBrowse()
{
    const QString install = GetModuleDirectory();
    const QString chosen = ChooseProjectFolder(this, LoadString(IDS_SELECT_PROJECT_DIRECTORY));
    if (!chosen.isEmpty()) {
        m_strDirectory = QDir::cleanPath(chosen);
        DoDataExchange(false);
    }
    // Done after a cancelled choice too: the working directory is set to the program's folder, and
    // the folder shown is read again.
    QDir::setCurrent(install);
    FillAvailableFiles();
}

// Copies the current entry and leaves it among the available files; a path already selected is
// skipped, so no file is restored twice in a batch. Serves the button and the double click, which
// makes its item current first.
void CRestoreFilesDlg::OnAdd()
{
    const QListWidgetItem* current = m_available->currentItem();
    if (!current)
        return;
    if (!contains(m_selected, current->text()))
        m_selected->addItem(current->text());
}

// Moves the current row through the list so that OnAdd's duplicate test applies to each entry.
// With A, B and C available and B already selected, the selection becomes B, A, C.
void CRestoreFilesDlg::OnAddAll()
{
    for (int i = 0; i < m_available->count(); ++i) {
        m_available->setCurrentRow(i);
        OnAdd();
    }
}

// takeItem only detaches the item and hands over its ownership, hence the delete. Without a
// current item the row is -1 and nothing happens.
void CRestoreFilesDlg::OnRemove()
{
    const int row = m_selected->currentRow();
    if (row >= 0)
        delete m_selected->takeItem(row);
}

void CRestoreFilesDlg::OnRemoveAll()
{
    m_selected->clear();
}

void CRestoreFilesDlg::OnHelp()
{
    objdlg::ShowHelp(LoadString(IDS_HELP_BATCH_RESTORE));
}

void CRestoreFilesDlg::OnOK()
{
    // Emptied first, so that accepting the dialog again does not add to the earlier result. With
    // A, B and C shown, prepending leaves C, B, A; with nothing selected the dialog still accepts,
    // with an empty list.
    m_selectedFiles.clear();
    // The batch restores them last shown first.
    for (int i = 0; i < m_selected->count(); ++i)
        m_selectedFiles.prepend(m_selected->item(i)->text());
    // Has to come before accept: it is what brings the log file name typed last into m_strLogFile.
    DoDataExchange(true);
    accept();
}
