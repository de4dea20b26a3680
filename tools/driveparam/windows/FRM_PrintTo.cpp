#include "FRM_PrintTo.h"

#include "NamedWidget.h"
#include "ParameterReport.h"
#include "SUGLOBAL.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>

namespace rotavel {

using SUGLOBAL::Text;

namespace {
// The folder the dialog was left in: the next opening starts there.
QString& rememberedFolder()
{
    static QString folder = QDir::currentPath();
    return folder;
}
} // namespace

QString CompleteReportFileName(const QString& name)
{
    const qsizetype point = name.indexOf('.');
    if (point < 0)
        return name + ".rpt";
    const QChar next = point + 1 < name.size() ? name[point + 1] : QChar();
    // A point that starts a relative path ("./", "../") is no ending.
    if ((next == '.' || next == '/') && name.indexOf('.', point + 2) < 0)
        return name + ".rpt";
    return name;
}

QString ShortReportPath(const QString& path, const QString& drive)
{
    if (path.size() < 19)
        return path;
    QString root = drive.left(2);
    while (root.endsWith('/'))
        root.chop(1);
    return root + "/... /" + path.section('/', -1);
}

FRM_PrintTo::FRM_PrintTo(QWidget* parent) : QDialog(parent)
{
    setObjectName("FRM_PrintTo");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    OPT_Printer = named<QRadioButton>("OPT_Printer", this);
    OPT_File = named<QRadioButton>("OPT_File", this);
    LBL_Drives = named<QLabel>("LBL_Drives", this);
    DRI_DriveList = named<QComboBox>("DRI_DriveList", this);
    LBL_Directories = named<QLabel>("LBL_Directories", this);
    DIR_DirectoryList = named<QTreeView>("DIR_DirectoryList", this);
    FIL_FileList = named<QListView>("FIL_FileList", this);
    LBL_FileName = named<QLabel>("LBL_FileName", this);
    TXT_FileName = named<QLineEdit>("TXT_FileName", this);
    LBL_Path = named<QLabel>("LBL_Path", this);
    BTN_OK = named<QPushButton>("BTN_OK", this);
    BTN_Cancel = named<QPushButton>("BTN_Cancel", this);

    m_folders = new QFileSystemModel(this);
    m_folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_folders->setRootPath(QDir::rootPath());
    DIR_DirectoryList->setModel(m_folders);
    for (int c = 1; c < m_folders->columnCount(); ++c)
        DIR_DirectoryList->hideColumn(c);
    DIR_DirectoryList->header()->hide();
    m_files = new QFileSystemModel(this);
    m_files->setFilter(QDir::Files);
    FIL_FileList->setModel(m_files);
    for (const QFileInfo& drive : QDir::drives())
        DRI_DriveList->addItem(drive.absoluteFilePath());

    auto* grid = new QGridLayout(this);
    auto* options = new QHBoxLayout;
    options->addWidget(OPT_Printer);
    options->addWidget(OPT_File);
    options->addStretch();
    grid->addLayout(options, 0, 0, 1, 2);
    grid->addWidget(LBL_FileName, 1, 0);
    grid->addWidget(LBL_Directories, 1, 1);
    grid->addWidget(TXT_FileName, 2, 0);
    grid->addWidget(LBL_Path, 2, 1);
    grid->addWidget(FIL_FileList, 3, 0, 3, 1);
    grid->addWidget(DIR_DirectoryList, 3, 1);
    grid->addWidget(LBL_Drives, 4, 1);
    grid->addWidget(DRI_DriveList, 5, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BTN_OK);
    buttons->addWidget(BTN_Cancel);
    grid->addLayout(buttons, 6, 0, 1, 2);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    FIL_FileList->setMinimumSize(200, 180);
    DIR_DirectoryList->setMinimumSize(200, 180);
    LBL_Path->setMinimumWidth(200);

    setWindowTitle(Text(20));
    OPT_Printer->setText(Text(96));
    OPT_File->setText(Text(70).remove('&'));
    LBL_Drives->setText(Text(23));
    LBL_Directories->setText(Text(22));
    LBL_FileName->setText(Text(21));
    BTN_OK->setText(Text(98));
    BTN_Cancel->setText(Text(92));
    BTN_OK->setDefault(true);

    connect(OPT_Printer, &QRadioButton::clicked, this, [this] { OPT_Printer_Click(); });
    connect(OPT_File, &QRadioButton::clicked, this, [this] { OPT_File_Click(); });
    connect(DRI_DriveList, &QComboBox::activated, this, [this] { DRI_DriveList_Change(); });
    connect(DIR_DirectoryList, &QTreeView::clicked, this,
            [this](const QModelIndex& index) { DIR_DirectoryList_Change(m_folders->filePath(index)); });
    connect(FIL_FileList, &QListView::clicked, this,
            [this](const QModelIndex& index) { FIL_FileList_Click(m_files->fileName(index)); });
    connect(BTN_OK, &QPushButton::clicked, this, [this] { BTN_OK_Click(); });
    connect(BTN_Cancel, &QPushButton::clicked, this, [this] { BTN_Cancel_Click(); });

    OPT_File->setChecked(true);
    setFileControlsEnabled(true);
    DIR_DirectoryList_Change(QDir(rememberedFolder()).exists() ? rememberedFolder() : QDir::homePath());
}

void FRM_PrintTo::setFileControlsEnabled(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(TXT_FileName), static_cast<QWidget*>(FIL_FileList),
                       static_cast<QWidget*>(DIR_DirectoryList), static_cast<QWidget*>(DRI_DriveList)})
        w->setEnabled(enabled);
}

void FRM_PrintTo::OPT_Printer_Click()
{
    OPT_Printer->setChecked(true);
    setFileControlsEnabled(false);
}

void FRM_PrintTo::OPT_File_Click()
{
    OPT_File->setChecked(true);
    setFileControlsEnabled(true);
    TXT_FileName->setFocus();
}

void FRM_PrintTo::DRI_DriveList_Change()
{
    DIR_DirectoryList_Change(DRI_DriveList->currentText());
}

void FRM_PrintTo::DIR_DirectoryList_Change(const QString& path)
{
    m_path = QDir::cleanPath(path);
    rememberedFolder() = m_path;
    const QModelIndex folder = m_folders->index(m_path);
    for (QModelIndex up = folder.parent(); up.isValid(); up = up.parent())
        DIR_DirectoryList->expand(up);
    DIR_DirectoryList->setCurrentIndex(folder);
    DIR_DirectoryList->scrollTo(folder);
    FIL_FileList->setRootIndex(m_files->setRootPath(m_path));
    ShowShortPath();
}

void FRM_PrintTo::FIL_FileList_Click(const QString& name)
{
    TXT_FileName->setText(name);
}

void FRM_PrintTo::ShowShortPath()
{
    LBL_Path->setText(ShortReportPath(m_path, DRI_DriveList->currentText()));
}

void FRM_PrintTo::BTN_OK_Click()
{
    if (OPT_Printer->isChecked()) {
        SUGLOBAL::BuildParameterReport();
        SUGLOBAL::PrintReportList();
        return;
    }
    if (TXT_FileName->text().isEmpty())
        return;
    const QString name = CompleteReportFileName(TXT_FileName->text());
    TXT_FileName->setText(name);
    const QString path = QDir::isAbsolutePath(name) ? name : QDir(m_path).filePath(name);
    const QFileInfo info(path);
    if (info.fileName().isEmpty() || info.isDir() || !info.absoluteDir().exists()) {
        SUGLOBAL::ShowMessage(Text(65), OkOnly, Text(54));
        TXT_FileName->setFocus();
        return;
    }
    if (info.exists() && SUGLOBAL::ShowMessage(Text(66), OkCancel, Text(53)) != AnswerOk)
        return;
    SUGLOBAL::BuildParameterReport();
    // A file that cannot be written shows its message; the dialog stays for another name.
    if (!SUGLOBAL::WriteReportFile(path)) {
        TXT_FileName->setFocus();
        return;
    }
    accept();
}

void FRM_PrintTo::BTN_Cancel_Click()
{
    reject();
}

} // namespace rotavel
