#include "FRM_SelectApplication.h"

#include "ConfigFiles.h"
#include "Help.h"
#include "IniFile.h"
#include "SUGLOBAL.h"
#include "SequentialReader.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace rotavel {

using SUGLOBAL::Text;

FRM_SelectApplication::FRM_SelectApplication(QWidget* parent) : QDialog(parent)
{
    setObjectName("FRM_SelectApplication");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    DRI_DriveList = new QComboBox(this);
    DRI_DriveList->setObjectName("DRI_DriveList");
    DIR_DirectoryList = new QListWidget(this);
    DIR_DirectoryList->setIconSize(QSize(16, 16));
    DIR_DirectoryList->setObjectName("DIR_DirectoryList");
    FIL_FileList = new QListWidget(this);
    FIL_FileList->setObjectName("FIL_FileList");
    auto makeLabel = [this](const char* name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        return l;
    };
    LBL_Application = makeLabel("LBL_Application");
    LBL_FileName = makeLabel("LBL_FileName");
    LBL_UsedIn = makeLabel("LBL_UsedIn");
    TXT_UsedIn = new QLineEdit(this);
    TXT_UsedIn->setObjectName("TXT_UsedIn");
    TXT_UsedIn->setReadOnly(true);
    auto makeButton = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(name);
        return b;
    };
    BTN_OK = makeButton("BTN_OK");
    BTN_Cancel = makeButton("BTN_Cancel");
    BTN_Help = makeButton("BTN_Help");

    for (const QFileInfo& drive : QDir::drives())
        DRI_DriveList->addItem(drive.absoluteFilePath());

    auto* layout = new QGridLayout(this);
    layout->addWidget(DRI_DriveList, 0, 0);
    layout->addWidget(DIR_DirectoryList, 1, 0, 3, 1);
    layout->addWidget(FIL_FileList, 0, 1, 4, 1);
    auto* preview = new QGridLayout;
    preview->addWidget(LBL_Application, 0, 0);
    preview->addWidget(LBL_FileName, 0, 1);
    preview->addWidget(LBL_UsedIn, 1, 0);
    preview->addWidget(TXT_UsedIn, 1, 1);
    layout->addLayout(preview, 4, 0, 1, 2);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(BTN_OK);
    buttons->addWidget(BTN_Cancel);
    buttons->addWidget(BTN_Help);
    buttons->addStretch();
    layout->addLayout(buttons, 0, 2, 4, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    resize(640, 380);

    connect(DRI_DriveList, &QComboBox::activated, this, [this] { DRI_DriveList_Change(); });
    connect(DIR_DirectoryList, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { setDirectory(item->data(Qt::UserRole).toString()); });
    connect(FIL_FileList, &QListWidget::itemClicked, this, [this] { FIL_FileList_Click(); });
    connect(FIL_FileList, &QListWidget::itemDoubleClicked, this, [this] { FIL_FileList_DblClick(); });
    connect(BTN_OK, &QPushButton::clicked, this, [this] { BTN_OK_Click(); });
    connect(BTN_Cancel, &QPushButton::clicked, this, [this] { BTN_Cancel_Click(); });
    connect(BTN_Help, &QPushButton::clicked, this, [this] { BTN_Help_Click(); });

    // Load.
    setWindowTitle(Text(26));
    LBL_Application->setText(Text(5));
    LBL_UsedIn->setText(Text(158));
    BTN_OK->setText(Text(98));
    BTN_Cancel->setText(Text(92));
    BTN_Help->setText(Text(89));
    state().SavedApplicationFile = state().App.AppFilePath;
    const QString applications = SUGLOBAL::PathSetting("APPLICAT");
    DRI_DriveList->setCurrentIndex(std::max(0, DRI_DriveList->findText(QDir(applications).rootPath())));
    setDirectory(applications);
}

void FRM_SelectApplication::DRI_DriveList_Change()
{
    const QString drive = DRI_DriveList->currentText();
    const QString applications = SUGLOBAL::PathSetting("APPLICAT");
    const QString rest = applications.mid(QDir(applications).rootPath().size());
    const QString candidate = joinPath(drive, rest);
    setDirectory(QDir(candidate).exists() && !rest.isEmpty() ? candidate : drive);
}

void FRM_SelectApplication::setDirectory(const QString& path)
{
    m_directory = QDir(path).exists() ? QDir(path).absolutePath() : QDir::rootPath();
    showDirectory();
    DIR_DirectoryList_Change();
}

void FRM_SelectApplication::showDirectory()
{
    // The folders from the top down to the one in use, then the folders inside it.
    DIR_DirectoryList->clear();
    QStringList ancestors;
    for (QDir dir(m_directory);; ) {
        ancestors.prepend(dir.absolutePath());
        if (dir.isRoot() || !dir.cdUp())
            break;
    }
    int depth = 0;
    auto add = [this](const QString& path, const QString& name, int indent) {
        auto* item = new QListWidgetItem(QString(indent * 2, ' ') + name, DIR_DirectoryList);
        item->setData(Qt::UserRole, path);
        item->setIcon(style()->standardIcon(QStyle::SP_DirIcon));
        return item;
    };
    QListWidgetItem* current = nullptr;
    for (const QString& path : ancestors)
        current = add(path, QDir(path).isRoot() ? path : QFileInfo(path).fileName(), depth++);
    for (const QString& sub : QDir(m_directory).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase))
        add(QDir(m_directory).filePath(sub), sub, depth);
    DIR_DirectoryList->setCurrentItem(current);
    DIR_DirectoryList->scrollToItem(current);
}

void FRM_SelectApplication::DIR_DirectoryList_Change()
{
    LBL_FileName->clear();
    FIL_FileList->clear();
    QDir dir(m_directory);
    dir.setNameFilters({"*.AP2"}); // without regard to case, as the file list matched
    for (const QString& file : dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase))
        FIL_FileList->addItem(file);
    if (FIL_FileList->count() > 0) {
        FIL_FileList->setCurrentRow(0);
        FIL_FileList_Click();
    }
}

QString FRM_SelectApplication::selectedPath() const
{
    const QListWidgetItem* item = FIL_FileList->currentItem();
    return item ? joinPath(m_directory, item->text()) : QString();
}

bool FRM_SelectApplication::readHeader(const QString& path, bool /*namesOfAllLanguages*/)
{
    auto& s = state();
    auto& app = s.App;
    app.AppFileVersion.clear();
    auto opened = SequentialReader::open(path);
    auto reject149 = [] {
        SUGLOBAL::ShowMessage(Text(149), OkOnly, Text(54));
        return false;
    };
    if (!opened || opened->isEmpty())
        return reject149();
    SequentialReader& in = *opened;
    try {
        if (in.text().toUpper() == "AP2VER")
            app.AppFileVersion = in.text();
        bool ok = false;
        if (app.AppFileVersion.trimmed().toDouble(&ok) != 1.0 || !ok)
            return reject149();
        app.AppIdentity = in.text();
        app.AppCode = in.number();
        for (int i = 0; i < 8; ++i)
            in.text();
        app.LanguageRows = in.number();
        app.LanguageColumns = in.number();
        app.LanguageTable.clear();
        for (int r = 0; r <= app.LanguageRows; ++r) {
            QStringList row;
            for (int c = 0; c <= app.LanguageColumns; ++c)
                row << in.text();
            app.LanguageTable.push_back(row);
        }
        s.ProgramSettings.LangRequest = SUGLOBAL::ReadIniString("LangRequest", {}, settingsFile(), "MAIN");
        const auto index = SUGLOBAL::LanguageIndexForCode(s.ProgramSettings.LangRequest);
        app.AppLanguageIndex = std::int16_t(index.value_or(0));
        if (!index || s.ProgramSettings.LangRequest.isEmpty())
            s.ProgramSettings.LangRequest = " ";
        QString first, name;
        for (int i = 0; i <= app.AppLanguageIndex; ++i) {
            name = in.text();
            if (i == 0)
                first = name;
        }
        app.AppName = name.trimmed().isEmpty() ? first : name;
    } catch (const RuntimeError&) {
        // A header that ends early shows what it could read.
    }
    return true;
}

void FRM_SelectApplication::FIL_FileList_Click()
{
    const QString path = selectedPath();
    if (path.isEmpty() || !readHeader(path, false))
        return;
    LBL_FileName->setText(state().App.AppName.trimmed());
    QString usedIn;
    const QString info = joinPath(SUGLOBAL::PathSetting("FIRMAPPL"), "ap2_info.ini");
    const QString section = FIL_FileList->currentItem()->text();
    for (int i = 1;; ++i) {
        const QString place = SUGLOBAL::ReadIniString("ss" + QString::number(i), {}, info, section);
        if (place.isEmpty())
            break;
        usedIn += place + '\t';
    }
    TXT_UsedIn->setText(usedIn);
}

void FRM_SelectApplication::FIL_FileList_DblClick()
{
    const QString path = selectedPath();
    if (path.isEmpty())
        return;
    state().App.AppFilePath = path;
    SUGLOBAL::LoadFirmwareTable();
    SUGLOBAL::LoadApplicationFile();
    m_closing = true;
    accept();
}

void FRM_SelectApplication::BTN_OK_Click()
{
    if (!selectedPath().isEmpty())
        FIL_FileList_DblClick();
    m_closing = true;
    accept();
}

void FRM_SelectApplication::BTN_Cancel_Click()
{
    auto& s = state();
    s.ApplicationChoiceCancelled = true;
    if (!s.SavedApplicationFile.isEmpty()) {
        s.App.AppFilePath = s.SavedApplicationFile;
        readHeader(s.SavedApplicationFile, false);
    }
    m_closing = true;
    QDialog::reject();
}

void FRM_SelectApplication::BTN_Help_Click()
{
    platform::showHelp(joinPath(programDirectory(), "drive." + state().ProgramSettings.RotavelLanguage.left(3)),
                       objectName());
}

void FRM_SelectApplication::reject()
{
    if (!m_closing)
        BTN_Cancel_Click();
}

} // namespace rotavel
