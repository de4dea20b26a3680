#include "CHmrGeneral.h"

#include "CHmrContext.h"
#include "CHmrDateDialogs.h"
#include "CSpinButtonCtrl.h"
#include "DataExchange.h"
#include "DateCodes.h"
#include "MasterRoles.h"
#include "MessageBox.h"
#include "ScreenHelpers.h"
#include "SheetIds.h"
#include "SheetPages.h"
#include "StoreUndo.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace vn36a {

using pluginkit::Named;

namespace {
// The role boxes' captions begin with seven blanks, as the device's own tools show them.
const QString kIndent = QStringLiteral("       ");
} // namespace

QString CHmrGeneral::NeuronIdText(const QString& neuronId)
{
    QString text = QStringLiteral("00-00-00-00-00-00");
    for (int k = 0; k < 12 && k < neuronId.size(); ++k)
        text[k + k / 2] = neuronId[k];
    return text;
}

CHmrGeneral::CHmrGeneral(CHmrPropSheet& sheet) : CHmrPage(sheet, page::General) {}

bool CHmrGeneral::OnInitDialog()
{
    QWidget* page = Window();
    auto* layout = new QVBoxLayout(page);

    auto* identity = new QGroupBox(QStringLiteral("Controller"), page);
    auto* ids = new QGridLayout(identity);
    ids->addWidget(new QLabel(QStringLiteral("Name :"), identity), 0, 0);
    ids->addWidget(Named(new QLabel(Context().m_CurrentController.Controller_Name, identity), IDC_NAME), 0, 1);
    ids->addWidget(new QLabel(QStringLiteral("Neuron ID :"), identity), 1, 0);
    ids->addWidget(
        Named(new QLabel(NeuronIdText(Context().m_CurrentController.Neuron_ID), identity), IDC_NEURON_ID), 1, 1);
    ids->setColumnStretch(1, 1);
    layout->addWidget(identity);

    auto* middle = new QHBoxLayout;
    auto* timeBase = new QGroupBox(QStringLiteral("Time Base"), page);
    auto* bases = new QVBoxLayout(timeBase);
    bases->addWidget(Named(new QRadioButton(QStringLiteral("Line Frequency"), timeBase), IDC_LINE_FREQUENCY));
    bases->addWidget(Named(new QRadioButton(QStringLiteral("Internal Crystal"), timeBase), IDC_CRYSTAL));
    bases->addStretch();
    middle->addWidget(timeBase);

    auto* roles = new QGroupBox(QStringLiteral("Network Roles"), page);
    auto* roleLayout = new QVBoxLayout(roles);
    roleLayout->addWidget(Named(new QCheckBox(kIndent + QStringLiteral("Time Master"), roles), IDC_TIME_MASTER));
    roleLayout->addWidget(Named(new QCheckBox(kIndent + QStringLiteral("Power Master"), roles), IDC_POWER_MASTER));
    roleLayout->addWidget(
        Named(new QCheckBox(kIndent + QStringLiteral("Time Reference GMT"), roles), IDC_GMT_REFERENCE));
    roleLayout->addStretch();
    middle->addWidget(roles);

    auto* offsetBox = new QGroupBox(QStringLiteral("UTC Offset"), page);
    auto* offsets = new QHBoxLayout(offsetBox);
    offsets->addWidget(new QLabel(QStringLiteral("Minutes :"), offsetBox));
    auto* offset = Named(new QLineEdit(offsetBox), IDC_UTC_OFFSET);
    offset->setFixedWidth(70);
    offsets->addWidget(offset);
    auto* offsetSpin = Named(new pluginkit::CSpinButtonCtrl(offsetBox), IDC_UTC_SPIN);
    offsetSpin->SetBuddy(offset);
    offsetSpin->SetRange(-kUtcOffsetLimit, kUtcOffsetLimit);
    offsetSpin->SetAccel({{0, 15}});
    offsetSpin->setFixedSize(20, offset->sizeHint().height());
    offsets->addWidget(offsetSpin);
    offsets->addStretch();
    middle->addWidget(offsetBox, 1);
    layout->addLayout(middle);

    auto* saving = new QGroupBox(QStringLiteral("Daylight Savings"), page);
    auto* savings = new QGridLayout(saving);
    savings->addWidget(Named(new QCheckBox(kIndent + QStringLiteral("Enable Daylight Savings"), saving),
                             IDC_DAYLIGHT_SAVING),
                       0, 0, 1, 3);
    savings->addWidget(Named(new QRadioButton(QStringLiteral("Specific Date"), saving), IDC_SPECIFIC_DATE), 1, 0);
    savings->addWidget(Named(new QRadioButton(QStringLiteral("Day Of The Week"), saving), IDC_DAY_OF_WEEK), 1, 1);
    savings->addWidget(Named(new QPushButton(QStringLiteral("Set Start/Stop Dates"), saving), IDC_SET_DATES), 1, 2);
    m_startLine = Named(new QLabel(saving), IDC_START_LINE);
    m_stopLine = Named(new QLabel(saving), IDC_STOP_LINE);
    savings->addWidget(m_startLine, 2, 0, 1, 3);
    savings->addWidget(m_stopLine, 3, 0, 1, 3);
    const auto hour = [&](const char* label, int editId, int spinId, int row) {
        savings->addWidget(new QLabel(QLatin1String(label), saving), row, 3);
        auto* edit = Named(new QLineEdit(saving), editId);
        edit->setFixedWidth(50);
        savings->addWidget(edit, row, 4);
        auto* spin = Named(new pluginkit::CSpinButtonCtrl(saving), spinId);
        spin->SetBuddy(edit);
        spin->SetRange(1, 24);
        spin->setFixedSize(20, edit->sizeHint().height());
        savings->addWidget(spin, row, 5);
    };
    hour("Start Hour :", IDC_START_HOUR, IDC_START_HOUR_SPIN, 2);
    hour("Stop Hour :", IDC_STOP_HOUR, IDC_STOP_HOUR_SPIN, 3);
    savings->setColumnStretch(2, 1);
    layout->addWidget(saving);
    layout->addStretch();
    return CHmrPage::OnInitDialog();
}

void CHmrGeneral::ReadImages()
{
    m_clock = ReadClockConfiguration(Image("nciRTCConfig"), Image("Dial_mysite_Config"), TodayUtc());
    m_bWasTimeMaster = m_bTimeMaster = IsTimeMaster(Context()) ? 1 : 0;
    m_bWasPowerMaster = m_bPowerMaster = IsPowerMaster(Context()) ? 1 : 0;
}

void CHmrGeneral::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.Check(IDC_TIME_MASTER, m_bTimeMaster);
    dx.Check(IDC_POWER_MASTER, m_bPowerMaster);
    dx.Check(IDC_DAYLIGHT_SAVING, m_clock.daylightSaving);
    dx.Check(IDC_GMT_REFERENCE, m_clock.gmtReference);
    int base = m_clock.timeBase <= 1 ? m_clock.timeBase : -1;
    dx.Radio({IDC_LINE_FREQUENCY, IDC_CRYSTAL}, base);
    if (dx.SaveAndValidate() && base >= 0)
        m_clock.timeBase = std::uint8_t(base);
    for (auto [id, value] : {std::pair{IDC_STOP_HOUR, &m_clock.stopHour}, std::pair{IDC_START_HOUR, &m_clock.startHour}}) {
        int hour = *value;
        dx.Text(id, hour);
        dx.MinMaxInt(hour, 0, 255);
        if (dx.SaveAndValidate() && !dx.Failed())
            *value = std::uint8_t(hour);
    }
    dx.Text(IDC_UTC_OFFSET, m_clock.utcOffsetMinutes);
    dx.MinMaxInt(m_clock.utcOffsetMinutes, -kUtcOffsetLimit, kUtcOffsetLimit);
}

void CHmrGeneral::ShowPage()
{
    EnableDaylightSavingControls(m_clock.daylightSaving != 0);
    ShowDaylightSavingDates();
}

void CHmrGeneral::ShowDaylightSavingDates()
{
    m_nDateType = m_clock.startYear == datecodes::kEveryYear ? 1 : 0;
    RestoreDateTypeRadios();
    m_startLine->setText(StartDateLine(m_clock));
    m_stopLine->setText(StopDateLine(m_clock));
}

void CHmrGeneral::RestoreDateTypeRadios()
{
    Window()->findChild<QRadioButton*>(QString::number(IDC_SPECIFIC_DATE))->setChecked(m_nDateType == 0);
    Window()->findChild<QRadioButton*>(QString::number(IDC_DAY_OF_WEEK))->setChecked(m_nDateType == 1);
}

void CHmrGeneral::EnableDaylightSavingControls(bool enable)
{
    for (int id : {IDC_START_HOUR_SPIN, IDC_STOP_HOUR_SPIN, IDC_SPECIFIC_DATE, IDC_DAY_OF_WEEK, IDC_SET_DATES})
        Enable(id, enable);
}

bool CHmrGeneral::IsChange(int id, int code) const
{
    return (code == pluginkit::BN_CLICKED && id != IDC_SET_DATES) || code == pluginkit::EN_CHANGE;
}

bool CHmrGeneral::OnCommand(int id, int code)
{
    const bool handled = CHmrPage::OnCommand(id, code);
    if (code != pluginkit::BN_CLICKED)
        return handled;
    switch (id) {
    case IDC_DAYLIGHT_SAVING: OnEnableDaylightSavings(); break;
    case IDC_LINE_FREQUENCY: m_clock.timeBase = 0; break;
    case IDC_CRYSTAL: m_clock.timeBase = 1; break;
    case IDC_TIME_MASTER: OnTimeMaster(); break;
    case IDC_POWER_MASTER: OnPowerMaster(); break;
    case IDC_SET_DATES: OnSetStartStopDates(); break;
    default: break;
    }
    return handled;
}

void CHmrGeneral::OnEnableDaylightSavings()
{
    EnableDaylightSavingControls(Window()->findChild<QCheckBox*>(QString::number(IDC_DAYLIGHT_SAVING))->isChecked());
}

void CHmrGeneral::AskRole(int& box, int wasMaster, const QString& take, const QString& giveUp)
{
    UpdateData(true);
    if (box && !wasMaster && platform::MessageBox(take, platform::MB_YESNO) == platform::IDNO)
        box = 0;
    else if (!box && wasMaster && platform::MessageBox(giveUp, platform::MB_YESNO) == platform::IDNO)
        box = 1;
    UpdateData(false);
}

void CHmrGeneral::OnTimeMaster()
{
    AskRole(m_bTimeMaster, m_bWasTimeMaster, TimeRoleQuestion(Context()),
            QStringLiteral("Do you want to remove this VN36A as being the time master ?."));
}

void CHmrGeneral::OnPowerMaster()
{
    AskRole(m_bPowerMaster, m_bWasPowerMaster,
            QStringLiteral("Selecting this option shall delete all the power master bindings created through the "
                           "configuration as well as the Refer Points screen.Do you wish to proceed?"),
            QStringLiteral("Do you want to remove this VN36A  as being the power master ?."));
}

void CHmrGeneral::OnSetStartStopDates()
{
    const bool weekly = Window()->findChild<QRadioButton*>(QString::number(IDC_DAY_OF_WEEK))->isChecked();
    bool accepted = false;
    if (weekly) {
        CHmrRecurringDateDlg dialog(CHmrRecurringDateDlg::DayOfWeekOfMonth, CHmrRecurringDateDlg::kHideHours,
                                    HelpFile(), nullptr);
        dialog.m_nStartDay = m_clock.startDay;
        dialog.m_nStartMonth = m_clock.startMonth;
        dialog.m_nStopDay = m_clock.stopDay;
        dialog.m_nStopMonth = m_clock.stopMonth;
        if ((accepted = dialog.DoModal() == QDialog::Accepted)) {
            m_clock.startDay = std::uint8_t(dialog.m_nStartDay);
            m_clock.startMonth = std::uint8_t(dialog.m_nStartMonth);
            m_clock.stopDay = std::uint8_t(dialog.m_nStopDay);
            m_clock.stopMonth = std::uint8_t(dialog.m_nStopMonth);
            m_clock.startYear = m_clock.stopYear = std::uint8_t(datecodes::kEveryYear);
        }
    } else {
        CHmrSelectDatesDlg dialog(HelpFile(), Window());
        dialog.m_nStartDay = m_clock.startDay;
        dialog.m_nStartMonth = m_clock.startMonth;
        dialog.m_nStartYear = m_clock.startYear;
        dialog.m_nStopDay = m_clock.stopDay;
        dialog.m_nStopMonth = m_clock.stopMonth;
        dialog.m_nStopYear = m_clock.stopYear;
        if ((accepted = dialog.DoModal() == QDialog::Accepted)) {
            m_clock.startDay = std::uint8_t(dialog.m_nStartDay);
            m_clock.startMonth = std::uint8_t(dialog.m_nStartMonth);
            m_clock.startYear = std::uint8_t(dialog.m_nStartYear);
            m_clock.stopDay = std::uint8_t(dialog.m_nStopDay);
            m_clock.stopMonth = std::uint8_t(dialog.m_nStopMonth);
            m_clock.stopYear = std::uint8_t(dialog.m_nStopYear);
        }
    }
    if (!accepted) {
        RestoreDateTypeRadios();
        return;
    }
    m_startLine->setText(StartDateLine(m_clock));
    m_stopLine->setText(StopDateLine(m_clock));
    m_nDateType = weekly ? 1 : 0;
    SetModified(true);
}

bool CHmrGeneral::StorePage()
{
    WriteClockConfiguration(Image("nciRTCConfig"), Image("Dial_mysite_Config"), m_clock, Context().LineFreqBit(),
                            NetworkSiteId(Context()));
    ApplyMasterRoles();
    // A refused store stored nothing for a cancelled sheet to follow up.
    pluginkit::RestoreIfRefused(Context().m_bSaveForced);
    Context().m_bSaveForced = true;
    return true;
}

void CHmrGeneral::ApplyMasterRoles()
{
    // A refused store keeps none of the roles' bindings: the next one makes or removes them again.
    pluginkit::RestoreIfRefused(m_bWasTimeMaster);
    pluginkit::RestoreIfRefused(m_bWasPowerMaster);
    if (m_bTimeMaster && !m_bWasTimeMaster) {
        MakeTimeMasterBindings(Context());
        m_bWasTimeMaster = 1;
    } else if (!m_bTimeMaster && m_bWasTimeMaster) {
        RemoveTimeMasterBindings(Context());
        m_bWasTimeMaster = 0;
    }
    if (!m_bPowerMaster && m_bWasPowerMaster) {
        RemovePowerMasterBindings(Context());
        m_bWasPowerMaster = 0;
    } else if (m_bPowerMaster && !m_bWasPowerMaster) {
        MakePowerMasterBindings(Context());
        m_bWasPowerMaster = 1;
    }
}

} // namespace vn36a
