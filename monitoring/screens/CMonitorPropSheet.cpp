/*
 * Runs the monitor sheet: it lays out the button row, polls the active page and adds loop pages on
 * request. Timer and Update button both end in RefreshActivePage, which picks the refresh method
 * by the page's type. OnLoops reads the object names first, then the loop configuration for the
 * controller's type, and adds pages that m_loopPages owns. Exit and the close box both pass
 * through MayClose before the sheet ends.
 */
#include "CMonitorPropSheet.h"

#include <algorithm>

#include "CCLoopMonPg.h"
#include "CErrorLog.h"
#include "CHMRLocalInputPage.h"
#include "CMonitorLFVN36A.h"
#include "CPCLLoopsMonPg.h"
#include "CPCLocalInputsPg.h"
#include "CRioIOPage.h"
#include "CWaitCursor.h"
#include "ControllerConfig.h"
#include "CMonitorTemplatePage.h"
#include "CK2410SetptsPage.h"
#include "CRFSensorInfo.h"
#include "CSSLoopMonPg.h"
#include "CPCCLLoops.h"
#include "CProgressBox.h"
#include "CSSLoopPCMonPg.h"
#include "CSummaryTemplatePage.h"
#include "ControllerModels.h"
#include "MessageBox.h"
#include "MonitorLibrary.h"
#include "MonitorStrings.h"
#include "PluginHelp.h"
#include "PointValues.h"
#include "SheetIds.h"
#include "SheetPlan.h"

#include "Clock.h"

#include <QApplication>
#include <QMetaObject>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace monitoring {

namespace {
// The buttons' row of the sheet: the last item of its outer layout.
QBoxLayout* buttonRow(QWidget* sheet)
{
    // Gives null when the outer layout is no box layout, is empty, or ends in something other than
    // a box layout; OnInitDialog then leaves out what it would insert into the row.
    auto* outer = qobject_cast<QBoxLayout*>(sheet->layout());
    if (!outer || outer->count() == 0)
        return nullptr;
    return qobject_cast<QBoxLayout*>(outer->itemAt(outer->count() - 1)->layout());
}
} // namespace

CMonitorPropSheet::CMonitorPropSheet(const QString& caption, QWidget* parent, int firstPage)
    : PropertySheet(caption, parent, firstPage)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    setFont(font);
    SetHasHelp(true);
}

CMonitorPropSheet::~CMonitorPropSheet()
{
    // The timer's callback holds this sheet's pointer, so it must be cancelled before the sheet is
    // gone.
    KillPollTimer();
}

QPushButton* CMonitorPropSheet::ExitButton() const
{
    return Button(pluginkit::IDCANCEL_BUTTON);
}

bool CMonitorPropSheet::OnInitDialog()
{
    const bool thermostat = g_pMonitoredController &&
                            models::Of(g_pMonitoredController->Get_Controller_Type()).monitor.pages ==
                                models::MonitorPages::Thermostat;
    QBoxLayout* row = buttonRow(this);
    // The next free position in the row, counted from the left. It also tells whether the left
    // edge is taken: once the clock stands there, at is 1 and no Loops button is made.
    int at = 0;
    if (thermostat && row) {
        auto* clock = new QWidget(this);
        auto* lines = new QVBoxLayout(clock);
        lines->setContentsMargins(0, 0, 0, 0);
        lines->setSpacing(0);
        m_stcTimeLabel = new QLabel(QStringLiteral("%1 Time:").arg(g_pMonitoredController->Name()), clock);
        m_stcTimeLabel->setObjectName(QString::number(kTimeLabelId));
        m_stcDeviceTime = new QLabel(clock);
        m_stcDeviceTime->setObjectName(QString::number(kDeviceTimeId));
        m_stcDeviceTime->setMinimumWidth(200);
        lines->addWidget(m_stcTimeLabel);
        lines->addWidget(m_stcDeviceTime);
        row->insertWidget(at++, clock);
    }
    if (QPushButton* ok = Button(pluginkit::IDOK_BUTTON))
        ok->hide();
    m_btnUpdate = new QPushButton(QStringLiteral("Update"), this);
    m_btnUpdate->setObjectName(QString::number(kUpdateId));
    // The text is changed before sizeHint is asked, so that Update gets the size that fits the
    // word Exit.
    if (QPushButton* exit = ExitButton()) {
        exit->setText(QStringLiteral("Exit"));
        m_btnUpdate->setFixedSize(exit->sizeHint());
    }
    connect(m_btnUpdate, &QPushButton::clicked, this, &CMonitorPropSheet::OnUpdate);
    const int type = g_pMonitoredController ? g_pMonitoredController->Get_Controller_Type() : 0;
    if (HasConfigurationPages(type) && row && at == 0) {
        // Loops at the tab control's left edge, as large as Exit.
        m_btnLoops = new QPushButton(QStringLiteral("Loops"), this);
        m_btnLoops->setObjectName(QString::number(kLoopsId));
        if (QPushButton* exit = ExitButton())
            m_btnLoops->setFixedSize(exit->sizeHint());
        connect(m_btnLoops, &QPushButton::clicked, this, &CMonitorPropSheet::OnLoops);
        row->insertWidget(at++, m_btnLoops);
        // Fills the row up to Update's place: a button 75 pixels wide and a row spacing of 6 leave
        // a gap of 284, together 365. A button too wide for that gives a gap of 0, not a negative
        // one.
        row->insertSpacing(at++, std::max(0, 365 - m_btnLoops->sizeHint().width() - row->spacing()));
    }
    if (row) {
        // Update stands 365 pixels right of the tab control's left edge.
        if (at == 0)
            row->insertSpacing(at++, 365);
        row->insertWidget(at, m_btnUpdate);
    }
    const bool result = PropertySheet::OnInitDialog();
    if (thermostat)
        RefreshDeviceTime();
    return result;
}

// Each start serves one tick; OnTimer starts the next. The callback clears m_timer before anything
// else, so that the kill in OnTimer does not cancel a timer that has already fired.
void CMonitorPropSheet::SetPollTimer()
{
    KillPollTimer();
    m_timer = platform::clock().startTimer(kPollMs, [this] {
        m_timer = 0;
        OnTimer();
    });
}

void CMonitorPropSheet::KillPollTimer()
{
    if (m_timer != 0)
        platform::clock().cancelTimer(m_timer);
    m_timer = 0;
}

// The next period begins only when the refresh is over, so a slow fetch delays the following tick
// instead of overlapping it: a refresh of 4 s puts 34 s between two ticks. A sheet that ended
// meanwhile gets no new timer.
void CMonitorPropSheet::OnTimer()
{
    KillPollTimer();
    RefreshActivePage();
    if (g_pMonitoredController &&
        models::Of(g_pMonitoredController->Get_Controller_Type()).monitor.pages == models::MonitorPages::Thermostat)
        RefreshDeviceTime();
    if (!HasEnded())
        SetPollTimer();
}

// Leaves the poll timer alone, so the next tick comes when it was already due.
void CMonitorPropSheet::OnUpdate()
{
    RefreshActivePage();
}

// The refresh methods differ in name and are not reached through the page base class, so the type
// is tested here. A new kind of page needs its own branch, or neither Update nor the poll will
// refresh it. Pages derived from CLoopPairPage share one branch. Without an active page every cast
// gives null and nothing happens.
void CMonitorPropSheet::RefreshActivePage()
{
    pluginkit::PropertyPage* page = GetActivePage();
    if (auto* templ = dynamic_cast<CMonitorTemplatePage*>(page))
        templ->RefreshValues();
    else if (auto* inputs = dynamic_cast<CHMRLocalInputPage*>(page))
        inputs->Refresh();
    else if (auto* plantInputs = dynamic_cast<CPCLocalInputsPg*>(page))
        plantInputs->Refresh();
    else if (auto* rio = dynamic_cast<CRioIOPage*>(page))
        rio->Refresh();
    else if (auto* logic = dynamic_cast<CMonitorLFVN36A*>(page))
        logic->Refresh();
    else if (auto* loops = dynamic_cast<CLoopPairPage*>(page))
        loops->Refresh();
    else if (auto* logicLoops = dynamic_cast<CPCLLoopsMonPg*>(page))
        logicLoops->Refresh();
    else if (auto* control = dynamic_cast<CPCCLLoops*>(page))
        control->Refresh();
    else if (auto* errors = dynamic_cast<CErrorLog*>(page))
        errors->RefreshErrors();
    else if (auto* sensors = dynamic_cast<CRFSensorInfo*>(page))
        sensors->RefreshSensors();
    else if (auto* summary = dynamic_cast<CSummaryTemplatePage*>(page))
        summary->RefreshSummary();
    else if (auto* setpoints = dynamic_cast<CK2410SetptsPage*>(page))
        setpoints->Refresh();
}

// Answering No returns before anything is changed, so the button can be pressed again. Once the
// object names are read, the press counts as used, whatever the loop configuration read then
// gives.
void CMonitorPropSheet::OnLoops()
{
    if (m_bLoopPagesAdded || !m_config || !g_pMonitoredController)
        return;
    if (platform::MessageBox(LoadString(IDS_ADD_LOOP_PAGES), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
        platform::IDYES)
        return;
    pluginkit::CWaitCursor wait;
    pluginkit::CProgressBox reading(this, LoadString(IDS_WAIT_LOOPS).arg(g_pMonitoredController->Name()));
    // Forgets earlier messages, so that Told below speaks only of this read and the user gets one
    // message for a failure, not two or none.
    m_config->ClearTold();
    if (!m_config->ReadObjectNameTable()) {
        reading.Close();
        // The read told what failed; a failure it did not tell is told here.
        if (!m_config->Told())
            platform::MessageBox(LoadString(IDS_UPLOAD_FAILED_FROM).arg(g_pMonitoredController->Name()),
                                 platform::MB_OK | platform::MB_ICONWARNING);
        hide();
        // Queued, so the sheet ends after this click handler has returned and not from within it.
        // It calls the base class's OnCancelCommand directly, which passes over the question about
        // unsaved changes.
        QMetaObject::invokeMethod(
            this,
            [this] {
                KillPollTimer();
                PropertySheet::OnCancelCommand();
            },
            Qt::QueuedConnection);
        return;
    }
    // Compared with the count after adding, to find out whether this press brought any page.
    const int before = GetPageCount();
    bool read = false;
    if (g_pMonitoredController->Get_Controller_Type() == ctype::VN36A) {
        read = m_config->ReadVN36ALoopConfig();
        if (read) {
            // A page for each pair of loops of which one is configured, start/stop loops first.
            const auto add = [this](std::unique_ptr<pluginkit::PropertyPage> page) {
                // The sheet is given a plain pointer while m_loopPages keeps ownership. Growth of
                // the vector moves only the owning pointers, so the page addresses handed to
                // AddPage stay valid.
                AddPage(page.get());
                m_loopPages.push_back(std::move(page));
            };
            const std::array<bool, kStartStopLoops>& startStop = m_config->StartStopConfigured();
            // Page g covers loops 2g and 2g + 1 counted from zero: g = 1 tests entries 2 and 3.
            for (int g = 0; g < kStartStopLoops / 2; ++g)
                if (startStop[size_t(2 * g)] || startStop[size_t(2 * g + 1)])
                    add(std::make_unique<CSSLoopMonPg>(g));
            // A kind of 0 counts as a loop that is not configured.
            const std::array<int, models::vn36a::kControlLoops>& kinds = m_config->LoopKinds();
            for (int g = 0; g < models::vn36a::kControlLoops / 2; ++g)
                if (kinds[size_t(2 * g)] != 0 || kinds[size_t(2 * g + 1)] != 0)
                    add(std::make_unique<CCLoopMonPg>(g));
            // The page is made first because it judges the attribute table itself; if no function
            // is configured it is never added and is freed at the end of this block.
            auto logic = std::make_unique<CMonitorLFVN36A>();
            if (logic->CheckConfiguration(m_config->UserAttributeTable()))
                add(std::move(logic));
        }
    } else {
        read = m_config->ReadVN36CLoopConfig();
        if (read) {
            // A start/stop page for each pair of which one loop is configured.
            const std::array<bool, kStartStopLoops>& startStop = m_config->StartStopConfigured();
            for (int g = 0; g < kStartStopLoops / 2; ++g)
                if (startStop[size_t(2 * g)] || startStop[size_t(2 * g + 1)]) {
                    auto page = std::make_unique<CSSLoopPCMonPg>(g);
                    AddPage(page.get());
                    m_loopPages.push_back(std::move(page));
                }
            // Then a logic page for each block of eight of which one loop drives an output.
            const std::array<bool, models::vn36c::kLogicLoops>& logic = m_config->LogicConfigured();
            // Block b starts at entry b * kLoopsPerPage, so with eight to a page b = 2 searches
            // entries 16 to 23. The find stops at the first true entry; reaching the block's end
            // means no page.
            for (int b = 0; b < models::vn36c::kLogicLoops / CPCLLoopsMonPg::kLoopsPerPage; ++b) {
                const auto first = logic.begin() + b * CPCLLoopsMonPg::kLoopsPerPage;
                if (std::find(first, first + CPCLLoopsMonPg::kLoopsPerPage, true) != first + CPCLLoopsMonPg::kLoopsPerPage) {
                    auto page = std::make_unique<CPCLLoopsMonPg>(b);
                    AddPage(page.get());
                    m_loopPages.push_back(std::move(page));
                }
            }
        }
        if (read) {
            // Then a page for each flexible control loop that drives an output.
            const std::array<FlexibleLoopConfig, models::vn36c::kControlLoops>& flexible = m_config->FlexibleLoops();
            for (int m = 0; m < models::vn36c::kControlLoops; ++m)
                if (flexible[size_t(m)].Monitored()) {
                    auto page = std::make_unique<CPCCLLoops>(m, this);
                    AddPage(page.get());
                    m_loopPages.push_back(std::move(page));
                }
        }
    }
    reading.Close();
    if (read) {
        SetActivePage(0);
        // Told whenever the press added no page, whatever the sheet held before.
        if (GetPageCount() == before)
            platform::MessageBox(QLatin1String(kNoLoopsConfigured), platform::MB_OK | platform::MB_ICONINFORMATION);
    }
    m_bLoopPagesAdded = true;
    if (m_btnLoops)
        m_btnLoops->hide();
}

// Does nothing on a sheet without the clock label. When the read fails the reason is told and the
// time shown before stays.
void CMonitorPropSheet::RefreshDeviceTime()
{
    if (!g_pMonitoredController || !m_stcDeviceTime)
        return;
    PointAccess access(*g_pMonitoredController);
    QString failure;
    if (std::optional<QString> text = access.DeviceTime(&failure))
        m_stcDeviceTime->setText(*text);
    else
        platform::MessageBox(failure);
}

bool CMonitorPropSheet::MayClose()
{
    // Taking the focus from the control being edited comes before the question whether Apply is
    // enabled, so a change that a control reports on losing focus is counted.
    if (QPushButton* exit = ExitButton(); exit && QApplication::focusWidget() != exit)
        exit->setFocus();
    if (IsApplyEnabled() &&
        platform::MessageBox(LoadString(IDS_LOSE_CHANGES), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
            platform::IDYES)
        return false;
    return true;
}

void CMonitorPropSheet::OnCancelCommand()
{
    if (MayClose())
        PropertySheet::OnCancelCommand();
}

// Gives null both for a page without a sheet and for one on another kind of sheet, so callers test
// the result.
CMonitorPropSheet* MonitorSheetOf(const pluginkit::PropertyPage& page)
{
    return qobject_cast<CMonitorPropSheet*>(page.Sheet());
}

// The help code counts as handled even when there is no monitor sheet to take the keyword from;
// OnNotify then does not pass it on to PropertyPage.
bool ShowMonitorHelp(const pluginkit::PropertyPage& page, int code)
{
    if (code != pluginkit::PSN_HELP)
        return false;
    if (CMonitorPropSheet* sheet = MonitorSheetOf(page))
        pluginkit::ShowHelp(sheet->m_strTypeCaption);
    return true;
}

void StopPoll(const pluginkit::PropertyPage& page)
{
    if (CMonitorPropSheet* sheet = MonitorSheetOf(page))
        sheet->KillPollTimer();
}

// The poll is stopped only after the user has agreed to close; when the answer is No it goes on
// running. The base class's command is called directly, since this class's own would ask a second
// time.
void CMonitorPropSheet::OnCloseBox()
{
    if (!MayClose())
        return;
    KillPollTimer();
    PropertySheet::OnCancelCommand();
}

} // namespace monitoring
