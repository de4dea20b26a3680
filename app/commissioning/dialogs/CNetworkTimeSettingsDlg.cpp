#include "CNetworkTimeSettingsDlg.h"

#include "CController.h"
#include "CMainFrame.h"
#include "CCorvexProjectDatabase.h"
#include "CNetwork.h"
#include "CProject.h"
#include "CWorkspace.h"
#include "Clock.h"
#include "CommissioningStrings.h"
#include "ControllerModels.h"
#include "DialogSupport.h"
#include "MessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kDateColumn = 0;
constexpr int kTimeColumn = 1;
constexpr int kNameLength = 20;

QPushButton* button(QWidget* parent, int id, const char* text)
{
    auto* b = new QPushButton(QString::fromLatin1(text), parent);
    b->setObjectName(QString::number(id));
    b->setAutoDefault(false);
    return b;
}

// The PC's date as the controllers' date text.
QString pcDate()
{
    const QDate today = platform::clock().now().date();
    ControllerTime time;
    time.year = today.year();
    time.month = std::uint8_t(today.month());
    time.day = std::uint8_t(today.day());
    return netclock::DateText(time);
}

} // namespace

CNetworkTimeSettingsDlg::CNetworkTimeSettingsDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("330"));
    setWindowTitle(QString::fromLatin1(commstr::NETWORK_TIME_CAPTION));

    m_combo = new QComboBox(this);
    m_combo->setObjectName(QStringLiteral("1368"));
    m_timeMaster = new QLabel(this);
    m_timeMaster->setObjectName(QStringLiteral("1371"));
    m_timeMaster->setFrameShape(QFrame::StyledPanel);
    m_grid = new QTableWidget(1, 2, this);
    m_grid->setObjectName(QStringLiteral("1126"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("DATE"), QStringLiteral("TIME")});
    m_grid->verticalHeader()->setVisible(false);
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_grid->setItem(0, kDateColumn, new QTableWidgetItem);
    m_grid->setItem(0, kTimeColumn, new QTableWidgetItem);
    m_grid->setFixedHeight(m_grid->horizontalHeader()->sizeHint().height() + m_grid->rowHeight(0) + 4);
    m_lastRead = new QLabel(QStringLiteral("Date :\nTime :"), this);
    m_lastRead->setObjectName(QStringLiteral("1369"));
    m_lastRead->setMinimumHeight(m_lastRead->fontMetrics().lineSpacing() * 2 + 4);

    auto* form = new QGridLayout;
    form->addWidget(new QLabel(QStringLiteral("Controller "), this), 0, 0);
    form->addWidget(m_combo, 0, 1);
    form->addWidget(new QLabel(QStringLiteral("Time Master"), this), 1, 0);
    form->addWidget(m_timeMaster, 1, 1);
    form->setColumnStretch(1, 1);

    QPushButton* ok = button(this, 1, "OK");
    QPushButton* getTime = button(this, 1367, "Get Time");
    QPushButton* setTime = button(this, 1006, "Set Time");
    QPushButton* pcTime = button(this, 1370, "Use PC Time");
    QPushButton* help = button(this, 1007, "Help");
    ok->setDefault(true);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {getTime, setTime, pcTime})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_grid);
    layout->addWidget(m_lastRead);
    layout->addLayout(buttons);
    setMinimumWidth(380);

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(getTime, &QPushButton::clicked, this, &CNetworkTimeSettingsDlg::OnGetTime);
    connect(setTime, &QPushButton::clicked, this, &CNetworkTimeSettingsDlg::OnSetTime);
    connect(pcTime, &QPushButton::clicked, this, &CNetworkTimeSettingsDlg::OnUsePCTime);
    connect(help, &QPushButton::clicked, this, &CNetworkTimeSettingsDlg::OnHelp);
    OnInitDialog();
    connect(m_combo, &QComboBox::currentIndexChanged, this, &CNetworkTimeSettingsDlg::OnSelchangeController);
}

CNetworkTimeSettingsDlg::~CNetworkTimeSettingsDlg() = default;

void CNetworkTimeSettingsDlg::OnInitDialog()
{
    AddControllersToCombo();
    ShowTimeMaster();
    m_strController = m_combo->currentText().left(kNameLength);
    if (!m_strController.isEmpty())
        OnGetTime();
}

void CNetworkTimeSettingsDlg::AddControllersToCombo()
{
    CNetwork* network = CMainFrame::CurrentNetwork();
    CProject* project = CurrentProject();
    CCorvexProjectDatabase* db = project ? project->ProjectDatabase() : nullptr;
    if (!network || !db)
        return;
    // The models that keep the network's clock, in type order.
    for (const models::ControllerModel& model : models::All()) {
        if (!model.clock.Any())
            continue;
        QStringList names;
        db->GetListOfControllersOfType(network->GetNetworkID(), model.type, names);
        for (const QString& name : names) {
            const CController* controller = network->FindController(name);
            if (controller && controller->GetConfigState() != 0)
                m_combo->addItem(name);
        }
        if (m_combo->count() > 0)
            m_combo->setCurrentIndex(0);
    }
}

void CNetworkTimeSettingsDlg::ShowTimeMaster()
{
    CNetwork* network = CMainFrame::CurrentNetwork();
    CProject* project = CurrentProject();
    CCorvexProjectDatabase* db = project ? project->ProjectDatabase() : nullptr;
    if (!network || !db)
        return;
    unsigned char subnet = 0;
    unsigned char node = 0;
    QString name;
    if (db->GetTimeMaster(network->GetNetworkID(), subnet, node) && subnet != 0 && node != 0 &&
        db->GetControllerNameFromID(network->GetNetworkID(), subnet, node, name))
        m_timeMaster->setText(name);
}

CController* CNetworkTimeSettingsDlg::SelectedController() const
{
    CNetwork* network = CMainFrame::CurrentNetwork();
    return network && !m_strController.isEmpty() ? network->FindController(m_strController) : nullptr;
}

void CNetworkTimeSettingsDlg::OnSelchangeController()
{
    m_strController = m_combo->currentText().left(kNameLength);
    OnGetTime();
}

void CNetworkTimeSettingsDlg::OnGetTime()
{
    CController* controller = SelectedController();
    if (!controller)
        return;
    objdlg::WaitCursor wait;
    ControllerTime time;
    // What was shown before belongs to another reading: a failed one leaves nothing of it.
    if (netclock::ReadControllerTime(*controller, time))
        ShowTime(time);
    else
        ShowTimeUnavailable();
}

void CNetworkTimeSettingsDlg::ShowTime(const ControllerTime& time)
{
    const CController* controller = SelectedController();
    const QString date = netclock::DateText(time);
    const QString clock = netclock::TimeText(time);
    if (controller && controller->GetControllerType() == ctype::M5100) {
        SetCell(kDateColumn, QString());
        m_lastRead->setText(QStringLiteral("Time : ") + clock);
    } else {
        SetCell(kDateColumn, date);
        m_lastRead->setText(QStringLiteral("Date : ") + date + '\n' + QStringLiteral("Time : ") + clock);
    }
    SetCell(kTimeColumn, clock);
}

void CNetworkTimeSettingsDlg::ShowTimeUnavailable()
{
    SetCell(kDateColumn, QString());
    SetCell(kTimeColumn, QString());
    const QString text = QString::fromLatin1(commstr::DATA_NOT_AVAILABLE);
    m_lastRead->setText(text + '\n' + text);
}

void CNetworkTimeSettingsDlg::OnUsePCTime()
{
    const QTime now = platform::clock().now().time();
    ControllerTime time;
    netclock::ToTwelveHour(now.hour(), time.hour, time.halfDay);
    time.minute = std::uint8_t(now.minute());
    time.second = std::uint8_t(now.second());
    SetCell(kDateColumn, pcDate());
    SetCell(kTimeColumn, netclock::TimeText(time));
}

void CNetworkTimeSettingsDlg::OnSetTime()
{
    CController* controller = SelectedController();
    if (!controller)
        return;
    // An M5100 keeps no date: it is set with the PC's.
    const bool m5100 = controller->GetControllerType() == ctype::M5100;
    const std::optional<ControllerTime> entered =
        netclock::ParseEnteredTime(m5100 ? pcDate() : Cell(kDateColumn), Cell(kTimeColumn));
    if (!entered) {
        platform::MessageBox(QString::fromLatin1(commstr::ENTER_VALID_DATE));
        return;
    }
    objdlg::WaitCursor wait;
    // The node must answer before anything is sent.
    ControllerTime reachable;
    if (!netclock::ReadControllerTime(*controller, reachable)) {
        ShowTimeUnavailable();
        return;
    }
    netclock::WriteControllerTime(*controller, *entered);
}

void CNetworkTimeSettingsDlg::OnHelp()
{
    objdlg::ShowHelp(QString::fromLatin1(commstr::HELP_NETWORK_TIME));
}

QString CNetworkTimeSettingsDlg::Cell(int column) const
{
    const QTableWidgetItem* item = m_grid->item(0, column);
    return item ? item->text() : QString();
}

void CNetworkTimeSettingsDlg::SetCell(int column, const QString& text)
{
    m_grid->item(0, column)->setText(text);
}
