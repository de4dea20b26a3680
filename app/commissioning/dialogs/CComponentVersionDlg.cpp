#include "CComponentVersionDlg.h"

#include "CListCtrl.h"
#include "CommunicationStrings.h"
#include "ControllerModels.h"
#include "DatabaseUtility.h"
#include "DialogSupport.h"
#include "VersionInfo.h"

#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The delivery in display order; the DEZAD plug-in's file is taken from the model table.
const char* const kComponents[] = {
    "%1\\Lumetra.exe",
    "%1\\Binding.dll",
    "%1\\engineering.dll",
    "%1\\datawell.dll",
    "%1\\dorozera32.dll",
    "%1\\corvexcomm.dll",
    "%1\\CONTROLLERDLLS\\corvexmonitoring.dll",
    "%1\\CONTROLLERDLLS\\qenlogs.dll",
    "%1\\CONTROLLERDLLS\\qennetworkgroup.dll",
    "%1\\CONTROLLERDLLS\\remoteio.dll",
    nullptr, // the DEZAD plug-in
    "%1\\CONTROLLERDLLS\\hmrdll.dll",
    "%1\\CONTROLLERDLLS\\Keypane.dll",
    "%1\\CONTROLLERDLLS\\adaptcfg.dll",
    "%1\\CONTROLLERDLLS\\ventrix.dll",
    "%1\\CONTROLLERDLLS\\flowbox.dll",
    "%1\\CONTROLLERDLLS\\m5100dll.dll",
    "%1\\CONTROLLERDLLS\\VN36CController.dll",
    "%1\\CONTROLLERDLLS\\Keypane2.dll",
    "%1\\CONTROLLERDLLS\\Wavercv.dll",
    "%1\\CONTROLLERDLLS\\Drivecfg.dll",
    "%1\\CONTROLLERDLLS\\chillceil.dll",
    "%1\\CONTROLLERDLLS\\Hydrix.dll",
    "%1\\CONTROLLERDLLS\\fancoil.dll",
    "%1\\CONTROLLERDLLS\\TWireConfig.dll",
    "%1\\CONTROLLERDLLS\\TKVFD_Controller.dll",
    "%1\\CONTROLLERDLLS\\K2410CSdll.dll",
};

// The file this build makes of a delivered name: programs have no suffix, libraries end in ".so".
QString builtFileName(const QString& delivered)
{
    if (delivered.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        return delivered.chopped(4);
    if (delivered.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive))
        return delivered.chopped(4) + QStringLiteral(".so");
    return delivered;
}

// The file of the folder with that name, letter case not counted; empty when there is none.
QString findFile(const QString& folder, const QString& name)
{
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const QString& file : files)
        if (file.compare(name, Qt::CaseInsensitive) == 0)
            return file;
    return {};
}

} // namespace

CComponentVersionDlg::CComponentVersionDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("1560"));
    setWindowTitle(QString::fromLatin1(commdlgstr::VERSIONS_CAPTION));
    m_list = new pluginkit::CListCtrl(this);
    m_list->setObjectName(QStringLiteral("1391"));
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("1"));
    close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

int CComponentVersionDlg::exec()
{
    if (!m_initialised && !OnInitDialog()) {
        reject();
        return QDialog::Rejected;
    }
    return QDialog::exec();
}

QStringList CComponentVersionDlg::ComponentPaths(const QString& folder)
{
    QStringList paths;
    for (const char* component : kComponents)
        paths << (component ? QString::fromLatin1(component).arg(folder)
                            : QStringLiteral("%1\\CONTROLLERDLLS\\%2.dll")
                                  .arg(folder, QString::fromLatin1(models::Of(ctype::DEZAD).plugin)));
    return paths;
}

bool CComponentVersionDlg::OnInitDialog()
{
    m_initialised = true;
    objdlg::WaitCursor wait;
    // The whole folder, however long: the paths are built from it.
    if (m_strFolder.isEmpty())
        m_strFolder = GetModuleDirectory();
    m_pathList = ComponentPaths(m_strFolder);

    m_list->SetFullRowSelect(true);
    m_list->InsertColumn(0, QStringLiteral("File Name"), 150);
    m_list->InsertColumn(1, QStringLiteral("Version"), 100);
    m_list->InsertColumn(2, QStringLiteral("Location"), 150);
    m_list->InsertColumn(3, QStringLiteral("Description"), 200);
    resize(650, 420);

    // Each row goes in at the top, so the rows end in table order.
    for (qsizetype i = m_pathList.size() - 1; i >= 0; --i) {
        QString path = m_pathList[i], folder, version, description;
        if (GetVersionStrings(path, folder, version, description))
            AddRow(path, folder, version, description);
    }
    return !m_pathList.isEmpty();
}

int CComponentVersionDlg::GetVersionStrings(QString& path, QString& folder, QString& version, QString& description)
{
    const qsizetype split = path.lastIndexOf('\\');
    folder = QDir::fromNativeSeparators(path.left(split)).replace('\\', '/');
    const QString file = findFile(folder, builtFileName(path.mid(split + 1)));
    path = file;
    if (file.isEmpty())
        return 0;
    const QMap<QString, QString> texts = platform::readVersionTexts(QDir(folder).filePath(file));
    if (!texts.contains(QStringLiteral("ProductVersion")) || !texts.contains(QStringLiteral("FileDescription")))
        return 0;
    version = texts.value(QStringLiteral("ProductVersion"));
    description = texts.value(QStringLiteral("FileDescription"));
    return 1;
}

void CComponentVersionDlg::AddRow(const QString& name, const QString& folder, const QString& version,
                                  const QString& description)
{
    const int row = m_list->InsertItem(0, name);
    m_list->SetItemText(row, 1, version);
    m_list->SetItemText(row, 2, QDir::toNativeSeparators(folder));
    m_list->SetItemText(row, 3, description);
}
