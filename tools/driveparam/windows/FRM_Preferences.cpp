#include "FRM_Preferences.h"

#include "ConfigFiles.h"
#include "FRM_Drivana.h"
#include "MessageBox.h"
#include "SUGLOBAL.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace rotavel {

using SUGLOBAL::Text;

namespace {
template <typename W>
W* named(const char* name, QWidget* parent)
{
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

QPixmap arrowPicture()
{
    QPixmap pixmap(24, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(70, 130, 200));
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygon({QPoint(0, 5), QPoint(14, 5), QPoint(14, 0), QPoint(23, 8), QPoint(14, 15), QPoint(14, 11),
                            QPoint(0, 11)}));
    return pixmap;
}
} // namespace

FRM_Preferences::FRM_Preferences(FRM_Drivana* mainWindow) : QDialog(mainWindow), m_main(mainWindow)
{
    auto& s = state();
    setObjectName("FRM_Preferences");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FR3_Preferences = named<QGroupBox>("FR3_Preferences", this);
    LBL_Language = named<QLabel>("LBL_Language", FR3_Preferences);
    CMB_Language = named<QComboBox>("CMB_Language", FR3_Preferences);
    LBL_DefaultLanguage = named<QLabel>("LBL_DefaultLanguage", FR3_Preferences);
    LBL_DefaultLanguage->setWordWrap(true);
    CMB_DefaultLanguage = named<QComboBox>("CMB_DefaultLanguage", FR3_Preferences);
    LBL_PowerType = named<QLabel>("LBL_PowerType", FR3_Preferences);
    OP3_kW = named<QRadioButton>("OP3_kW", FR3_Preferences);
    OP3_Hp = named<QRadioButton>("OP3_Hp", FR3_Preferences);
    LBL_Firmware = named<QLabel>("LBL_Firmware", FR3_Preferences);
    CMB_Firmware = named<QComboBox>("CMB_Firmware", FR3_Preferences);
    Image1 = named<QLabel>("Image1", FR3_Preferences);
    Image1->setPixmap(arrowPicture());
    LBL_UseWith = named<QLabel>("LBL_UseWith", FR3_Preferences);
    LBL_BinLabel = named<QLabel>("LBL_BinLabel", FR3_Preferences);
    TXT_Bin = named<QLineEdit>("TXT_Bin", FR3_Preferences);
    TXT_Bin->setReadOnly(true); // typing is discarded
    lblNote = named<QLabel>("lblNote", FR3_Preferences);
    lblNote->setWordWrap(true);
    BTN_OK = named<QPushButton>("BTN_OK", this);

    auto* grid = new QGridLayout(FR3_Preferences);
    grid->addWidget(LBL_Language, 0, 0);
    grid->addWidget(CMB_Language, 0, 1, 1, 3);
    grid->addWidget(LBL_DefaultLanguage, 1, 0);
    grid->addWidget(CMB_DefaultLanguage, 1, 1, 1, 3);
    grid->addWidget(LBL_PowerType, 2, 0);
    auto* units = new QHBoxLayout;
    units->addWidget(OP3_kW);
    units->addWidget(OP3_Hp);
    units->addStretch();
    grid->addLayout(units, 2, 1, 1, 3);
    grid->addWidget(LBL_Firmware, 3, 0);
    grid->addWidget(CMB_Firmware, 3, 1);
    grid->addWidget(Image1, 3, 2);
    grid->addWidget(LBL_UseWith, 3, 3);
    grid->addWidget(LBL_BinLabel, 4, 0);
    grid->addWidget(TXT_Bin, 4, 1, 1, 3);
    grid->addWidget(lblNote, 5, 0, 1, 4);
    grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(FR3_Preferences);
    layout->addWidget(BTN_OK, 0, Qt::AlignRight);
    setMinimumWidth(560);

    connect(CMB_Language, &QComboBox::activated, this, [this] { CMB_Language_Click(); });
    connect(CMB_DefaultLanguage, &QComboBox::activated, this, [this] { CMB_DefaultLanguage_Click(); });
    connect(CMB_Firmware, &QComboBox::activated, this, [this] { CMB_Firmware_Click(); });
    connect(OP3_kW, &QRadioButton::clicked, this, [this] { OP3_Unit_Click(true); });
    connect(OP3_Hp, &QRadioButton::clicked, this, [this] { OP3_Unit_Click(false); });
    connect(BTN_OK, &QPushButton::clicked, this, &QDialog::accept);

    // Load: every step goes on whatever the one before met.
    applyTexts();
    OP3_kW->setText("kW");
    OP3_Hp->setText("Hp");

    const QString languages = languageFile();
    CMB_Language->addItem(SUGLOBAL::ReadIniString("L0", {}, languages, "LANGUAGES"));
    for (int i = 1;; ++i) {
        const QString name = SUGLOBAL::ReadIniString("L" + QString::number(i), {}, languages, "LANGUAGES");
        if (name.isEmpty())
            break;
        CMB_Language->addItem(name);
    }
    const int language = CMB_Language->findText(s.ProgramSettings.RotavelLanguage);
    CMB_Language->setCurrentIndex(language);
    if (language >= 0)
        CMB_Language_Click();

    const QString stored = SUGLOBAL::ReadIniString("DefaultLanguage", {}, settingsFile(), "MAIN");
    for (int i = 1; i <= 10; ++i) {
        const QString name = SUGLOBAL::ReadIniString("DefLang" + QString::number(i), {}, languageRequestFile(), "LANGUAGES");
        if (name.isEmpty())
            break;
        CMB_DefaultLanguage->addItem(name);
        m_defaultLanguageIds[size_t(i)] =
            SUGLOBAL::ReadIniString("DefLangID" + QString::number(i), {}, languageRequestFile(), "LANGUAGES");
    }
    int i = 1;
    while (i < 10 && m_defaultLanguageIds[size_t(i)] != stored)
        ++i;
    m_loadingLanguages = true;
    if (i - 1 < CMB_DefaultLanguage->count()) {
        CMB_DefaultLanguage->setCurrentIndex(i - 1);
        CMB_DefaultLanguage_Click();
    } else {
        CMB_DefaultLanguage->setCurrentIndex(-1);
    }
    m_loadingLanguages = false;

    s.ProgramSettings.PowerUnit = SUGLOBAL::ReadIniString("PowerUnit", "kW", settingsFile(), "MAIN");
    if (m_main->CMB_FreqConvPower->currentText().isEmpty())
        s.KeepPowerUnselected = true;
    const bool kilowatt = s.ProgramSettings.PowerUnit == "kW";
    (kilowatt ? OP3_kW : OP3_Hp)->setChecked(true);
    OP3_Unit_Click(kilowatt);
    s.KeepPowerUnselected = false;

    s.ProgramSettings.DefaTabl = SUGLOBAL::ReadIniString("DefaTabl", {}, settingsFile(), "MAIN");
    const QStringList tables =
        QDir(SUGLOBAL::PathSetting("FIRM")).entryList({"*.as2"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    CMB_Firmware->addItems(tables);
    CMB_Firmware->setCurrentIndex(-1);
    for (int k = 0; k < tables.size(); ++k)
        if (tables[k].compare(s.ProgramSettings.DefaTabl, Qt::CaseInsensitive) == 0) {
            m_loadingFirmwareTables = true;
            CMB_Firmware->setCurrentIndex(k);
            CMB_Firmware_Click();
            m_loadingFirmwareTables = false;
            break;
        }
    lblNote->setVisible(s.ParameterWindowLoaded);
}

void FRM_Preferences::applyTexts()
{
    setWindowTitle(Text(134));
    LBL_Language->setText(Text(136));
    LBL_DefaultLanguage->setText(Text(156));
    LBL_PowerType->setText(Text(163));
    LBL_Firmware->setText(Text(159));
    LBL_UseWith->setText(Text(164));
    LBL_BinLabel->setText(Text(165));
    lblNote->setText(Text(160));
    BTN_OK->setText(Text(98));
}

void FRM_Preferences::CMB_Language_Click()
{
    auto& s = state();
    s.ProgramSettings.RotavelLanguage = CMB_Language->currentText();
    SUGLOBAL::WriteIniString("RotavelLanguage", s.ProgramSettings.RotavelLanguage, settingsFile(), "MAIN");
    SUGLOBAL::LoadLanguageTexts();
    applyTexts();
    m_main->helpFile = joinPath(programDirectory(), "drive." + s.ProgramSettings.RotavelLanguage.left(3));
}

void FRM_Preferences::CMB_DefaultLanguage_Click()
{
    const int position = CMB_DefaultLanguage->currentIndex();
    if (position < 0)
        return;
    SUGLOBAL::WriteIniString("DefaultLanguage", m_defaultLanguageIds[size_t(position + 1)], settingsFile(), "MAIN");
    if (!m_loadingLanguages)
        platform::MessageBox(Text(157), platform::MB_OK | platform::MB_ICONWARNING, Text(53));
}

void FRM_Preferences::CMB_Firmware_Click()
{
    auto& s = state();
    SUGLOBAL::SetMousePointer(11);
    const QString table = CMB_Firmware->currentText();
    QString files;
    for (int i = 1;; ++i) {
        const QString file = SUGLOBAL::ReadIniString("ff" + QString::number(i), {}, firmwareBinFile(), table);
        if (file.isEmpty())
            break;
        files += file + ' ';
    }
    TXT_Bin->setText(files.isEmpty() ? Text(166) : files);
    if (!m_loadingFirmwareTables) {
        SUGLOBAL::WriteIniString("DefaTabl", table, settingsFile(), "MAIN");
        s.ProgramSettings.DefaTabl = table;
        m_main->unloadDriveWindows();
        s.App.AppIdentity.clear();
        SUGLOBAL::InitializeProgram();
        lblNote->setVisible(s.ParameterWindowLoaded);
    }
    SUGLOBAL::SetMousePointer(0);
}

void FRM_Preferences::OP3_Unit_Click(bool kilowatt)
{
    state().ProgramSettings.PowerUnit = kilowatt ? "kW" : "Hp";
    SUGLOBAL::RefillPowerCombo();
}

} // namespace rotavel
