#include "FRM_Ports.h"

#include "ConfigFiles.h"
#include "DriveWindows.h"
#include "SUGLOBAL.h"
#include "SUSERIAL.h"
#include "Twips.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

namespace rotavel {

using SUGLOBAL::Text;

namespace {
QRadioButton* option(const char* name, const QString& caption, QWidget* parent)
{
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(name);
    return o;
}
} // namespace

FRM_Ports::FRM_Ports(QWidget* mainWindow) : QDialog(mainWindow)
{
    auto& s = state();
    setObjectName("FRM_Ports");
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    FR3_SelectComPort = new QGroupBox(this);
    FR3_SelectComPort->setObjectName("FR3_SelectComPort");
    OP3_Com1 = option("OP3_Com1", "COM 1", FR3_SelectComPort);
    OP3_Com2 = option("OP3_Com2", "COM 2", FR3_SelectComPort);
    OP3_Com3 = option("OP3_Com3", "COM 3", FR3_SelectComPort);
    OP3_Com4 = option("OP3_Com4", "COM 4", FR3_SelectComPort);
    SSOption1 = option("SSOption1", "SSOption1", FR3_SelectComPort);
    SSOption1->hide();
    FR3_MeasurementInterval = new QGroupBox(this);
    FR3_MeasurementInterval->setObjectName("FR3_MeasurementInterval");
    OP3_300ms = option("OP3_300ms", "300 ms", FR3_MeasurementInterval);
    OP3_600ms = option("OP3_600ms", "600 ms", FR3_MeasurementInterval);
    OP3_900ms = option("OP3_900ms", "900 ms", FR3_MeasurementInterval);
    OP3_1200ms = option("OP3_1200ms", "1200 ms", FR3_MeasurementInterval);
    BTN_PortsOK = new QPushButton(this);
    BTN_PortsOK->setObjectName("BTN_PortsOK");
    BTN_PortsCancel = new QPushButton(this);
    BTN_PortsCancel->setObjectName("BTN_PortsCancel");

    auto* ports = new QButtonGroup(this);
    auto* portLayout = new QHBoxLayout(FR3_SelectComPort);
    int number = 1;
    for (QRadioButton* o : {OP3_Com1, OP3_Com2, OP3_Com3, OP3_Com4}) {
        ports->addButton(o);
        portLayout->addWidget(o);
        connect(o, &QRadioButton::clicked, this, [n = number++] { state().ProgramSettings.CommPort = std::int16_t(n); });
    }
    ports->addButton(SSOption1);
    auto* intervals = new QButtonGroup(this);
    auto* intervalLayout = new QHBoxLayout(FR3_MeasurementInterval);
    for (auto [o, code] : {std::pair{OP3_300ms, 3}, {OP3_600ms, 6}, {OP3_900ms, 9}, {OP3_1200ms, 12}}) {
        intervals->addButton(o);
        intervalLayout->addWidget(o);
        connect(o, &QRadioButton::toggled, this, [code = code](bool on) {
            if (on)
                state().PendingIntervalCode = std::int16_t(code);
        });
    }
    auto* layout = new QGridLayout(this);
    layout->addWidget(FR3_SelectComPort, 0, 0, 1, 3);
    layout->addWidget(FR3_MeasurementInterval, 1, 0, 1, 3);
    layout->addWidget(BTN_PortsOK, 2, 1);
    layout->addWidget(BTN_PortsCancel, 2, 2);
    layout->setColumnStretch(0, 1);
    connect(BTN_PortsOK, &QPushButton::clicked, this, [this] { BTN_PortsOK_Click(); });
    connect(BTN_PortsCancel, &QPushButton::clicked, this, [this] { BTN_PortsCancel_Click(); });

    // Load.
    const int width = twipsToPixelsX(6780, this), height = twipsToPixelsY(2250, this);
    resize(std::max(width, sizeHint().width()), std::max(height, sizeHint().height()));
    if (mainWindow)
        move(mainWindow->x() + (mainWindow->width() - this->width()) / 2, mainWindow->y() + twipsToPixelsY(1600, this));
    applyTexts();
    m_savedPort = s.ProgramSettings.CommPort;
    m_savedIntervalCode = s.ProgramSettings.MInterval;
    switch (s.ProgramSettings.CommPort) {
    case 1: OP3_Com1->setChecked(true); break;
    case 2: OP3_Com2->setChecked(true); break;
    case 3: OP3_Com3->setChecked(true); break;
    case 4: OP3_Com4->setChecked(true); break;
    default: SSOption1->setChecked(true); break;
    }
    switch (s.ProgramSettings.MInterval) {
    case 6: OP3_600ms->setChecked(true); break;
    case 9: OP3_900ms->setChecked(true); break;
    case 12: OP3_1200ms->setChecked(true); break;
    default: OP3_300ms->setChecked(true); break;
    }
    s.PortsDialogOpen = true;
}

FRM_Ports::~FRM_Ports()
{
    state().PortsDialogOpen = false;
}

void FRM_Ports::applyTexts()
{
    setWindowTitle(Text(18));
    FR3_SelectComPort->setTitle(Text(19));
    FR3_MeasurementInterval->setTitle(Text(131));
    BTN_PortsCancel->setText(Text(92));
    BTN_PortsOK->setText(Text(98));
}

void FRM_Ports::BTN_PortsOK_Click()
{
    auto& s = state();
    // An interval the drive does not know stands for the shortest.
    const std::int16_t code = s.PendingIntervalCode;
    s.ProgramSettings.MInterval = code == 6 || code == 9 || code == 12 ? code : std::int16_t(3);
    SUGLOBAL::WriteIniString("COMMPORT", QString::number(s.ProgramSettings.CommPort), settingsFile(), "MAIN");
    SUGLOBAL::WriteIniString("MInterval", QString::number(s.ProgramSettings.MInterval), settingsFile(), "MAIN");
    if (s.TrendWindowLoaded && s.ProgramSettings.MInterval != m_savedIntervalCode)
        windows().resetTrendForNewInterval();
    accept();
}

void FRM_Ports::BTN_PortsCancel_Click()
{
    auto& s = state();
    s.ProgramSettings.CommPort = m_savedPort;
    s.ProgramSettings.MInterval = m_savedIntervalCode;
    s.PortsDialogCancelled = true;
    reject();
}

} // namespace rotavel
