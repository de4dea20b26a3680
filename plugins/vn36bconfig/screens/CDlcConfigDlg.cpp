/*
 * Builds the page on which the demand-limit service's schedule, pulse meter, setpoints and
 * intervals are edited, and moves them between the sheet's m_DlcData, the page's members and the
 * controls. Loading goes from data to members in LoadDataToControls and from members to controls
 * through UpdateData(false). OnKillActive goes the other way and checks the values before
 * SaveControlsToData writes them to the sheet. While code fills the controls m_loading is raised,
 * so OnCommand does not take the filling for the user's change. The file and the power master are
 * written in StoreSettings, which the constructor registers as a store step of the sheet.
 */
#include "CDlcConfigDlg.h"

#include "CComboBox.h"
#include "CDlcPropertySheet.h"
#include "CSpinButtonCtrl.h"
#include "CVN36BConfigData.h"
#include "CVN36BContext.h"
#include "CWaitCursor.h"
#include "ControllerModels.h"
#include "DataExchange.h"
#include "FieldRules.h"
#include "Help.h"
#include "MessageBox.h"
#include "ProjectLookups.h"
#include "ProjectTables.h"
#include "ScreenHelpers.h"
#include "VN36BStrings.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <exception>
#include <tuple>

namespace vn36b {

using pluginkit::Named;

namespace {
// Each id ties a control made in OnInitDialog to the code that looks it up later: DoDataExchange,
// Control<> and GetDlgItem all go by these numbers, so a control and its lookups must change
// together.
enum ControlId {
    IDC_PULSE_METER = 1001,
    IDC_DISABLE = 1002,
    IDC_POWER_MASTER = 1003,
    IDC_UNOCC_PEAK = 1005,
    IDC_POWER_MASTER_NAME = 1006,
    IDC_STANDBY_PEAK = 1007,
    IDC_OCC_DEADBAND = 1008,
    IDC_UNOCC_DEADBAND = 1009,
    IDC_STANDBY_DEADBAND = 1010,
    IDC_OCC_PEAK = 1011,
    IDC_GLOBAL_SCHEDULE = 1018,
    IDC_WINDOW_SPIN = 1029,
    IDC_STAGING = 1030,
    IDC_STAGING_SPIN = 1031,
    IDC_WINDOW = 1032,
};
// The two placeholder texts are also the marks for "nothing chosen". LoadDataToControls puts them
// into the members and OnKillActive compares against them, so both sides must keep using these
// constants.
const QString kNoSchedule = QStringLiteral("-- Select Global Schedule --");
const QString kNoPulseMeter = QStringLiteral("-- Select PulseMeter Input --");

QLineEdit* NumberEdit(int id, QWidget* parent)
{
    // Four characters are enough for the largest value the page accepts, 6000. The length rule
    // does not check the range; DoDataExchange does.
    auto* edit = Named(new QLineEdit(parent), id);
    pluginkit::ApplyTextRule(edit, pluginkit::LengthRule(4));
    edit->setFixedWidth(64);
    return edit;
}

QLabel* Text(const QString& text, QWidget* parent)
{
    return new QLabel(text, parent);
}

QFrame* Line(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// An answer other than Yes, closing the box included, counts as a refusal, so callers fall back to
// the state before the user's action.
bool Confirmed(int message)
{
    return platform::MessageBox(LoadString(message), platform::MB_YESNO) == platform::IDYES;
}
} // namespace

CDlcConfigDlg::CDlcConfigDlg(CDlcPropertySheet& sheet)
    : pluginkit::PropertyPage(107, QStringLiteral("Configure")), CDlcPowerMaster(sheet.Context()), m_sheet(sheet)
{
    SetHasHelp(true);
    // The sheet calls this step when it stores, which can be long after the page was left. The
    // lambda holds this, so the page must live as long as the sheet may run its steps.
    sheet.AddStoreStep([this] { return StoreSettings(); });
}

bool CDlcConfigDlg::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    try {
        QWidget* window = Window();
        m_cbGlobalSchedule = Named(new pluginkit::CComboBox(window), IDC_GLOBAL_SCHEDULE);
        m_cbPulseMeter = Named(new pluginkit::CComboBox(window), IDC_PULSE_METER);
        // The pulse meter names are sorted by the combo through AddString. Schedules are appended
        // with addItem and keep the order in which the map yields them.
        m_cbPulseMeter->SetSorted(true);
        for (pluginkit::CComboBox* combo : {m_cbGlobalSchedule, m_cbPulseMeter})
            combo->setMinimumWidth(220);
        auto* disable = Named(new QCheckBox(QStringLiteral("Disable DLC Service"), window), IDC_DISABLE);
        m_btnPowerMaster = Named(new QCheckBox(QStringLiteral("Make Selected Vireon36C as Power Master"), window),
                                 IDC_POWER_MASTER);
        // The box stays disabled until a pulse meter is known: LoadDataToControls enables it for a
        // stored node, OnPulseMeterChanged for a choice other than the placeholder.
        m_btnPowerMaster->setEnabled(false);

        auto* top = new QGridLayout;
        top->addWidget(Text(QStringLiteral("Select Global Schedule: "), window), 0, 0);
        top->addWidget(m_cbGlobalSchedule, 0, 1);
        top->addWidget(disable, 0, 2);
        top->addWidget(Text(QStringLiteral("Select Pulse Meter Input Device:"), window), 1, 0);
        top->addWidget(m_cbPulseMeter, 1, 1);
        top->addWidget(m_btnPowerMaster, 1, 2);
        top->setColumnStretch(3, 1);
        top->setHorizontalSpacing(12);

        auto* values = new QGridLayout;
        // Each entry gives the grid column of its label; the edit goes one column further and the
        // unit two. Starting columns 0 and 3 therefore fill 0 to 2 and 3 to 5, which leaves column
        // 6 free to take the spare width.
        const struct {
            const char* label;
            int id;
            int row, column;
        } rows[] = {{"Occupied Peak Set Point:  ", IDC_OCC_PEAK, 0, 0},
                    {"Occupied DeadBand:    ", IDC_OCC_DEADBAND, 0, 3},
                    {"UnOccupied Peak Set Point: ", IDC_UNOCC_PEAK, 1, 0},
                    {"UnOccupied DeadBand: ", IDC_UNOCC_DEADBAND, 1, 3},
                    {"StandBy Peak Set Point: ", IDC_STANDBY_PEAK, 2, 0},
                    {"StandBy DeadBand: ", IDC_STANDBY_DEADBAND, 2, 3}};
        for (const auto& row : rows) {
            values->addWidget(Text(QString::fromLatin1(row.label), window), row.row, row.column);
            values->addWidget(NumberEdit(row.id, window), row.row, row.column + 1);
            values->addWidget(Text(QStringLiteral("kW"), window), row.row, row.column + 2);
        }
        values->setColumnMinimumWidth(2, 48);
        values->setColumnStretch(6, 1);
        values->setHorizontalSpacing(8);

        auto* window1032 = NumberEdit(IDC_WINDOW, window);
        m_spinWindow = Named(new pluginkit::CSpinButtonCtrl(window), IDC_WINDOW_SPIN);
        auto* staging = NumberEdit(IDC_STAGING, window);
        m_spinStaging = Named(new pluginkit::CSpinButtonCtrl(window), IDC_STAGING_SPIN);
        auto* periods = new QGridLayout;
        periods->addWidget(Text(QStringLiteral("Demand Window Period:"), window), 0, 0);
        auto* windowRow = new QHBoxLayout;
        windowRow->setSpacing(0);
        windowRow->addWidget(window1032);
        windowRow->addWidget(m_spinWindow);
        periods->addLayout(windowRow, 0, 1);
        periods->addWidget(Text(QStringLiteral("min"), window), 0, 2);
        periods->addWidget(Text(QStringLiteral("Staging Interval:  "), window), 1, 0);
        auto* stagingRow = new QHBoxLayout;
        stagingRow->setSpacing(0);
        stagingRow->addWidget(staging);
        stagingRow->addWidget(m_spinStaging);
        periods->addLayout(stagingRow, 1, 1);
        periods->addWidget(Text(QStringLiteral("sec"), window), 1, 2);
        periods->setColumnMinimumWidth(3, 40);
        periods->addWidget(Text(QStringLiteral("Current Network Power Master:"), window), 0, 4);
        periods->addWidget(Named(new QLabel(window), IDC_POWER_MASTER_NAME), 0, 5);
        periods->setColumnStretch(6, 1);
        periods->setHorizontalSpacing(8);

        auto* layout = new QVBoxLayout(window);
        layout->addLayout(top);
        layout->addWidget(Line(window));
        layout->addLayout(values);
        layout->addWidget(Line(window));
        layout->addLayout(periods);
        layout->addStretch();

        // Both signals come from the user's action alone. Setting the box or the selection from
        // code does not emit them, so the handlers can correct their own controls without being
        // called again.
        connect(m_btnPowerMaster, &QCheckBox::clicked, this, &CDlcConfigDlg::OnPowerMasterClicked);
        connect(m_cbPulseMeter, &QComboBox::activated, this, &CDlcConfigDlg::OnPulseMeterChanged);

        // The edits must exist before InitSpinControls looks them up by id. The two fill calls
        // clear their lists, including a placeholder that LoadDataToControls has just added; the
        // load in OnSetActive puts it back when it is still needed.
        m_loading = true;
        InitSpinControls();
        LoadDataToControls();
        FillGlobalScheduleCombo();
        FillPulseMeterCombo();
        pluginkit::PropertyPage::OnInitDialog();
        m_loading = false;
    } catch (const std::exception&) {
        m_loading = false;
        return false;
    }
    // Filling the page is not a change by the user, so the page and the sheet both start out
    // unmodified.
    SetModified(false);
    m_sheet.m_bDlcModified = 0;
    return true;
}

// The spin ranges repeat the limits that DoDataExchange checks for typed text, 1 to 15 minutes and
// 20 to 120 seconds. A change to one must be made in the other as well.
void CDlcConfigDlg::InitSpinControls()
{
    m_spinWindow->SetBuddy(Control<QLineEdit>(IDC_WINDOW));
    m_spinWindow->SetRange(1, 15);
    m_spinStaging->SetBuddy(Control<QLineEdit>(IDC_STAGING));
    m_spinStaging->SetRange(20, 120);
    // Each click moves the staging interval by 20.
    m_spinStaging->SetAccel({{0, 20}});
}

// Runs at creation and again on each activation, so the page picks up what the sheet's data holds
// by then. It sets members and adds placeholders to the lists, but the values reach the controls
// through a later UpdateData(false).
void CDlcConfigDlg::LoadDataToControls()
{
    const CDlcConfigData& data = m_sheet.m_DlcData;
    m_nOccupiedPeakSetpoint = int(data.m_nOccupiedPeakSetpoint);
    m_nUnOccupiedPeakSetpoint = int(data.m_nUnOccupiedPeakSetpoint);
    m_nStandByPeakSetpoint = int(data.m_nStandByPeakSetpoint);
    // A zero stored leaves the page's value.
    const std::pair<uint32_t, int*> kept[] = {{data.m_nOccupiedDeadBand, &m_nOccupiedDeadBand},
                                               {data.m_nUnOccupiedDeadBand, &m_nUnOccupiedDeadBand},
                                               {data.m_nStandByDeadBand, &m_nStandByDeadBand},
                                               {data.m_nStagingInterval, &m_nStagingInterval},
                                               {data.m_nDemandWindowPeriod, &m_nDemandWindowPeriod}};
    for (const auto& [stored, member] : kept)
        if (stored != 0)
            *member = int(stored);

    // A placeholder joins its list once and stays there while the page lives.
    if (data.m_nGlobalScheduleKey != kDlcNoGlobalSchedule) {
        // The data holds the schedule's number while the combo shows names, so the map is searched
        // for the entry with that number. If none has it, m_strGlobalSchedule keeps its earlier
        // text.
        if (const CVN36BConfigData* main = m_sheet.ConfigData())
            for (const auto& [name, schedule] : main->m_mapGlobalSchedules)
                if (schedule && uint32_t(schedule->nGlobalSchedID) == data.m_nGlobalScheduleKey) {
                    m_strGlobalSchedule = name;
                    break;
                }
    } else {
        m_strGlobalSchedule = kNoSchedule;
        if (m_cbGlobalSchedule->FindStringExact(-1, kNoSchedule) < 0)
            m_cbGlobalSchedule->addItem(kNoSchedule);
    }

    const int network = m_context.m_CurrentController.Network_ID;
    // Node 0 means that no pulse meter is stored. For another node the name is taken over only if
    // the lookup finds one, but the power master box is enabled either way.
    if (data.m_nPulseMeterNode != 0) {
        if (const QString name = pluginkit::ControllerNameAt(network, data.m_nPulseMeterSubnet, data.m_nPulseMeterNode);
            !name.isEmpty())
            m_strPulseMeter = name;
        m_btnPowerMaster->setEnabled(true);
    } else {
        m_strPulseMeter = kNoPulseMeter;
        if (m_cbPulseMeter->FindStringExact(-1, kNoPulseMeter) < 0)
            m_cbPulseMeter->AddString(kNoPulseMeter);
    }

    // A subnet of 0 is taken as "the network has no power master", which leaves the name label
    // blank.
    std::tie(m_nPowerMasterSubnet, m_nPowerMasterNode) = PowerMaster(network);
    m_strPowerMasterName.clear();
    if (m_nPowerMasterSubnet != 0) {
        // The box is ticked when the stored pulse meter is the present master, which takes both
        // numbers: with master 1/5, a meter at 1/5 ticks it and one at 2/5 does not.
        // m_bWasPowerMaster remembers this so that OnPowerMasterClicked asks before the role is
        // given up.
        if (data.m_nPulseMeterSubnet == m_nPowerMasterSubnet && data.m_nPulseMeterNode == m_nPowerMasterNode)
            m_bWasPowerMaster = m_nPowerMaster = 1;
        m_strPowerMasterName = pluginkit::ControllerNameAt(network, m_nPowerMasterSubnet, m_nPowerMasterNode);
    }
    if (data.m_bServiceDisable == 1)
        m_nDisable = 1;
}

// Index 0 is only a starting selection. The schedule that belongs to the data is selected when
// DoDataExchange transfers m_strGlobalSchedule.
void CDlcConfigDlg::FillGlobalScheduleCombo()
{
    m_cbGlobalSchedule->clear();
    if (const CVN36BConfigData* main = m_sheet.ConfigData())
        for (const auto& [name, schedule] : main->m_mapGlobalSchedules)
            m_cbGlobalSchedule->addItem(name);
    if (m_cbGlobalSchedule->count() > 0)
        m_cbGlobalSchedule->setCurrentIndex(0);
}

void CDlcConfigDlg::FillPulseMeterCombo()
{
    m_cbPulseMeter->clear();
    for (const QString& name : pluginkit::ControllerNamesOfType(m_context.m_CurrentController.Network_ID, ctype::VN36C))
        m_cbPulseMeter->AddString(name);
    if (m_cbPulseMeter->count() > 0)
        m_cbPulseMeter->setCurrentIndex(0);
}

// The former value of m_loading is put back rather than false, so a call made during a longer load
// does not end that load's protection.
void CDlcConfigDlg::ShowMembers()
{
    const bool loading = m_loading;
    m_loading = true;
    UpdateData(false);
    m_loading = loading;
}

bool CDlcConfigDlg::OnSetActive()
{
    try {
        m_loading = true;
        LoadDataToControls();
        m_loading = false;
        // Refreshing the controls must not alter the Apply button, so its state is read before
        // ShowMembers and set again once the base class is done.
        const bool applyWasEnabled = m_sheet.IsApplyEnabled();
        ShowMembers();
        pluginkit::PropertyPage::OnSetActive();
        SetModified(applyWasEnabled);
    } catch (const std::exception&) {
        m_loading = false;
        return false;
    }
    return true;
}

// Serves both directions, controls to members and members to controls. The minimum and maximum
// belong to the value transferred just before them, so an edit and its check stay together in the
// loop.
void CDlcConfigDlg::DoDataExchange(pluginkit::DataExchange& dx)
{
    dx.ComboText(IDC_GLOBAL_SCHEDULE, m_strGlobalSchedule);
    dx.ComboText(IDC_PULSE_METER, m_strPulseMeter);
    const struct {
        int id;
        int* value;
        int minimum, maximum;
    } numbers[] = {{IDC_OCC_PEAK, &m_nOccupiedPeakSetpoint, 0, 6000},
                   {IDC_UNOCC_PEAK, &m_nUnOccupiedPeakSetpoint, 0, 6000},
                   {IDC_STANDBY_PEAK, &m_nStandByPeakSetpoint, 0, 6000},
                   {IDC_OCC_DEADBAND, &m_nOccupiedDeadBand, 1, 1000},
                   {IDC_UNOCC_DEADBAND, &m_nUnOccupiedDeadBand, 1, 1000},
                   {IDC_STANDBY_DEADBAND, &m_nStandByDeadBand, 1, 1000},
                   {IDC_WINDOW, &m_nDemandWindowPeriod, 1, 15},
                   {IDC_STAGING, &m_nStagingInterval, 20, 120}};
    for (const auto& number : numbers) {
        dx.Text(number.id, *number.value);
        dx.MinMaxInt(*number.value, number.minimum, number.maximum);
    }
    dx.Check(IDC_POWER_MASTER, m_nPowerMaster);
    dx.Check(IDC_DISABLE, m_nDisable);
    dx.Text(IDC_POWER_MASTER_NAME, m_strPowerMasterName);
}

// Returns false so that a check can show its message, mark the page invalid and leave in one
// statement. A focus of 0 leaves the focus where it is.
bool CDlcConfigDlg::Refuse(int message, int focus)
{
    platform::MessageBox(LoadString(message), platform::MB_OK);
    if (focus)
        if (QWidget* control = GetDlgItem(focus))
            control->setFocus();
    m_sheet.m_bDlcPageValid = 0;
    return false;
}

// The checks run on the members, so UpdateData(true) has to come first. The sheet's data is
// written once every check has passed; a refused page leaves m_DlcData as it was.
bool CDlcConfigDlg::OnKillActive()
{
    if (!UpdateData(true))
        return false;
    // The placeholder itself is one list entry. A count of 2 or more means there is something to
    // choose and the user is asked to choose it; a count of 1 means that there is nothing, which
    // has its own message. The pulse meter check below counts the same way.
    if (m_strGlobalSchedule == kNoSchedule)
        return Refuse(m_cbGlobalSchedule->count() >= 2 ? IDS_SELECT_GLOBAL_SCHEDULE : IDS_NO_GLOBAL_SCHEDULE);
    if (m_strPulseMeter == kNoPulseMeter)
        return Refuse(m_cbPulseMeter->count() >= 2 ? IDS_SELECT_PULSE_METER : IDS_NO_PULSE_METER);
    const struct {
        int deadBand, peak, focus;
    } pairs[] = {{m_nOccupiedDeadBand, m_nOccupiedPeakSetpoint, IDC_OCC_DEADBAND},
                 {m_nUnOccupiedDeadBand, m_nUnOccupiedPeakSetpoint, IDC_UNOCC_DEADBAND},
                 {m_nStandByDeadBand, m_nStandByPeakSetpoint, IDC_STANDBY_DEADBAND}};
    // A deadband may equal its peak but not exceed it: 100 against a peak of 100 passes, 101 is
    // refused and the focus goes to that deadband.
    for (const auto& pair : pairs)
        if (pair.deadBand > pair.peak)
            return Refuse(IDS_DEADBAND_ABOVE_SETPOINT, pair.focus);
    SaveControlsToData();
    const bool valid = pluginkit::PropertyPage::OnKillActive();
    m_sheet.m_bDlcPageValid = valid ? 1 : 0;
    return valid;
}

int CDlcConfigDlg::SaveControlsToData()
{
    UpdateData(true);
    CDlcConfigData& data = m_sheet.m_DlcData;
    data.m_nOccupiedPeakSetpoint = uint32_t(m_nOccupiedPeakSetpoint);
    data.m_nUnOccupiedPeakSetpoint = uint32_t(m_nUnOccupiedPeakSetpoint);
    data.m_nStandByPeakSetpoint = uint32_t(m_nStandByPeakSetpoint);
    data.m_nOccupiedDeadBand = uint32_t(m_nOccupiedDeadBand);
    data.m_nUnOccupiedDeadBand = uint32_t(m_nUnOccupiedDeadBand);
    data.m_nStandByDeadBand = uint32_t(m_nStandByDeadBand);
    data.m_nStagingInterval = uint32_t(m_nStagingInterval);
    data.m_nDemandWindowPeriod = uint32_t(m_nDemandWindowPeriod);
    const CVN36BConfigData* main = m_sheet.ConfigData();
    // Without configuration data the iterator is a default one that must not be compared. The test
    // of main comes first in the condition below and prevents that.
    const auto found = main ? main->m_mapGlobalSchedules.find(m_strGlobalSchedule) : CGlobalScheduleConfigMap::const_iterator();
    // The eight numbers above are already in the sheet's data at this point, so a return of 0
    // means a partial save, not an untouched record.
    if (!main || found == main->m_mapGlobalSchedules.end() || !found->second)
        return 0;
    data.m_nGlobalScheduleKey = uint32_t(found->second->nGlobalSchedID);
    // The combo gives a name, the data needs subnet and node. A name that is not found stores the
    // numbers of a default ControllerData.
    const ControllerData pulseMeter =
        pluginkit::ControllerNamed(m_context.m_CurrentController.Network_ID, m_strPulseMeter).value_or(ControllerData());
    data.m_nPulseMeterSubnet = pulseMeter.Subnet_ID;
    data.m_nPulseMeterNode = pulseMeter.Controller_ID;
    data.m_bServiceDisable = uint8_t(m_nDisable);
    return 1;
}

void CDlcConfigDlg::OnPowerMasterClicked()
{
    UpdateData(true);
    const int network = m_context.m_CurrentController.Network_ID;
    // UpdateData(true) has already taken the state after the click, so a nonzero value means the
    // user has just ticked the box. The role itself is not changed here; ApplyPowerMasterSetting
    // follows when the sheet stores.
    if (m_nPowerMaster) {
        if (m_cbPulseMeter->count() == 0) {
            platform::MessageBox(LoadString(IDS_PM_NO_VN36C), platform::MB_OK);
            m_nPowerMaster = 0;
        } else {
            const auto [subnet, node] = PowerMaster(network);
            const ControllerData selected = pluginkit::ControllerNamed(network, m_strPulseMeter).value_or(ControllerData());
            // Another master exists if one is stored and either number differs from the selected
            // controller. With 1/5 stored, selecting 1/7 asks about replacing it, while selecting
            // 1/5 asks the plain question.
            const bool another = subnet != 0 && node != 0 &&
                                 (selected.Subnet_ID != subnet || selected.Controller_ID != node);
            if (!Confirmed(another ? IDS_PM_OTHER_MASTER : IDS_PM_CONFIRM))
                m_nPowerMaster = 0;
        }
    } else if (m_bWasPowerMaster && !Confirmed(IDS_PM_UNCHECK)) {
        // The user declined to give up the role, so the tick comes back.
        m_nPowerMaster = 1;
    }
    // The box still shows the click; this writes the decision back to it.
    ShowMembers();
}

void CDlcConfigDlg::OnPulseMeterChanged()
{
    // UpdateData(true) overwrites m_strPulseMeter with the new choice, so the old name is kept
    // first in case the user declines.
    const QString previous = m_strPulseMeter;
    UpdateData(true);
    m_btnPowerMaster->setEnabled(m_strPulseMeter != kNoPulseMeter);
    if (!m_nPowerMaster)
        return;
    // The power master tick belongs to the controller that was selected. Agreeing to the change
    // drops the tick; declining restores the earlier controller in both the member and the combo.
    if (Confirmed(IDS_PM_CHANGE_PULSE_METER)) {
        m_nPowerMaster = 0;
        ShowMembers();
    } else {
        m_strPulseMeter = previous;
        const bool loading = m_loading;
        m_loading = true;
        m_cbPulseMeter->SelectString(-1, previous);
        m_loading = loading;
    }
}

void CDlcConfigDlg::OnOK()
{
    // What it took is stored with the other page's in the sheet's one store.
    m_sheet.NoteStoreWaits(m_bStoreWaits);
    pluginkit::PropertyPage::OnOK();
}

// A page with nothing waiting reports success, because false would make the step count as failed.
// Otherwise the three writes run in order and the first failure keeps the later ones from running.
bool CDlcConfigDlg::StoreSettings()
{
    if (!m_sheet.BeginPageStore(m_bStoreWaits))
        return true;
    pluginkit::CWaitCursor wait;
    return SaveDlcConfigFile(false) && ApplyPowerMasterSetting(false) && m_sheet.StoreChangeFlags();
}

bool CDlcConfigDlg::OnApply()
{
    const bool result = pluginkit::PropertyPage::OnApply();
    SetModified(false);
    return result;
}

int CDlcConfigDlg::SaveDlcConfigFile(bool bFromData)
{
    if (bFromData)
        return m_sheet.SaveDlcConfigFile();
    // The page's numbers are laid over a copy, so the sheet's data stays as it is. The schedule
    // key and the pulse meter come from that data, where SaveControlsToData put them when the page
    // was left.
    CDlcConfigData values = m_sheet.m_DlcData;
    values.m_bServiceDisable = uint8_t(m_nDisable);
    values.m_nOccupiedPeakSetpoint = uint32_t(m_nOccupiedPeakSetpoint);
    values.m_nUnOccupiedPeakSetpoint = uint32_t(m_nUnOccupiedPeakSetpoint);
    values.m_nStandByPeakSetpoint = uint32_t(m_nStandByPeakSetpoint);
    values.m_nOccupiedDeadBand = uint32_t(m_nOccupiedDeadBand);
    values.m_nUnOccupiedDeadBand = uint32_t(m_nUnOccupiedDeadBand);
    values.m_nStandByDeadBand = uint32_t(m_nStandByDeadBand);
    values.m_nDemandWindowPeriod = uint32_t(m_nDemandWindowPeriod);
    values.m_nStagingInterval = uint32_t(m_nStagingInterval);
    return m_sheet.SaveDlcConfigFile(&values);
}

bool CDlcConfigDlg::OnCommand(int id, int code)
{
    // Help is left out because asking for it changes nothing. The message goes on to the base
    // class whether or not it was counted as a change.
    if (!m_loading && id != pluginkit::ID_HELP &&
        (code == pluginkit::BN_CLICKED || code == pluginkit::SEL_CHANGE || code == pluginkit::EN_CHANGE)) {
        SetModified(true);
        m_sheet.m_bDlcModified = 1;
    }
    return pluginkit::PropertyPage::OnCommand(id, code);
}

int CDlcConfigDlg::OnNotify(int code)
{
    if (code == pluginkit::PSN_HELP) {
        platform::showHelp(m_context.m_strHelpFile, LoadString(IDS_HELP_DLC_CONFIG));
        return 1;
    }
    return pluginkit::PropertyPage::OnNotify(code);
}

} // namespace vn36b
