/*
 * Takes a controller from its ids to a monitoring sheet run modally. RunMonitor first checks that
 * the device answers, GetControllerSheetInfoAndDisplay reads the layout, and ShowSheet plans the
 * pages from it, reads the configuration and builds the sheet. Each step needs the one before, and
 * an unanswered query or a failed configuration read ends the run with a message. Wait boxes and
 * the wait cursor live in blocks of their own, so they are gone before the next message or the
 * sheet appears.
 */
#include "MonitorRun.h"

#include "CAlarmTempPage.h"
#include "AlarmLayout.h"
#include "CDeviceAccess.h"
#include "CErrorLog.h"
#include "CHMRLocalInputPage.h"
#include "CPCLocalInputsPg.h"
#include "CProgressBox.h"
#include "CRioIOPage.h"
#include "ControllerConfig.h"
#include "CK2410SetptsPage.h"
#include "CRFSensorInfo.h"
#include "CMonitorPropSheet.h"
#include "CMonitorTemplatePage.h"
#include "CSummaryTemplatePage.h"
#include "CWaitCursor.h"
#include "ControllerModels.h"
#include "MessageBox.h"
#include "MonitorStrings.h"
#include "SheetPlan.h"

#include <QApplication>
#include <QMainWindow>

#include <memory>
#include <vector>

namespace monitoring {

namespace {
// The first main window among the top-level widgets. Without one it is the active window, which
// may be null.
QWidget* hostWindow()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(top))
            return top;
    return QApplication::activeWindow();
}
} // namespace

int RunMonitor(int networkId, std::uint8_t subnetId, std::uint8_t controllerId)
{
    ResetLibrary();
    CControllerDBListAndUpdate controller(networkId, subnetId, controllerId);
    pluginkit::CDeviceAccess device(controller.Get_NeuronID(), controller.Get_Controller_Type());
    bool answered = false;
    {
        pluginkit::CProgressBox wait(hostWindow(), LoadString(IDS_WAIT_STATUS).arg(controller.Name()));
        // Only whether a status came back matters here; its content is not used.
        answered = device.QueryStatus().has_value();
    }
    if (!answered) {
        // Led by the controller's name: the user may have started more than one.
        platform::MessageBox(QStringLiteral("%1: %2").arg(controller.Name(), QLatin1String(kDeviceNotAnswering)),
                             platform::MB_OK | platform::MB_ICONERROR);
        return 0;
    }
    return GetControllerSheetInfoAndDisplay(controller);
}

int GetControllerSheetInfoAndDisplay(CControllerDBListAndUpdate& controller)
{
    {
        pluginkit::CWaitCursor wait;
        // Must come before ShowSheet, which plans its pages from the tabs.
        controller.ReadLayout();
    }
    CMonitorSheetBuilder(controller).ShowSheet();
    return 1;
}

int CMonitorSheetBuilder::ShowSheet()
{
    QList<TabInfo>& tabs = m_controller.Tabs();
    const SheetPlan plan = PlanSheet(m_controller.Get_Controller_Type(), tabs);
    // A model without a sheet is not a failure: it returns 1 before the configuration is read.
    if (!plan.shown)
        return 1;
    // What a read tells comes in front of the box of the wait it ends.
    ControllerConfig config(m_controller, [](const QString& text) {
        if (pluginkit::CProgressBox* waiting = pluginkit::CProgressBox::Current())
            waiting->Close();
        platform::MessageBox(text, platform::MB_OK | platform::MB_ICONWARNING);
    });
    bool read = false;
    {
        pluginkit::CProgressBox wait(hostWindow(), LoadString(IDS_WAIT_CONFIGURATION).arg(m_controller.Name()));
        read = config.ReadUserAttributeTable();
    }
    if (!read) {
        // The read told what failed; a failure it did not tell is told here.
        if (!config.Told())
            platform::MessageBox(LoadString(IDS_UPLOAD_FAILED_FROM).arg(m_controller.Name()),
                                 platform::MB_OK | platform::MB_ICONWARNING);
        return 0;
    }
    CMonitorPropSheet sheet(SheetCaption(m_controller.Name()), hostWindow());
    sheet.SetConfig(&config);
    // The vector owns the pages and the sheet is given bare pointers, so the vector must live
    // until DoModal has returned.
    std::vector<std::unique_ptr<pluginkit::PropertyPage>> pages;
    for (const PageSpec& spec : plan.pages) {
        // Handled ahead of the tab test because this page is built without a tab.
        if (spec.kind == PageKind::RemoteIO) {
            pages.push_back(std::make_unique<CRioIOPage>());
            sheet.AddPage(pages.back().get());
            continue;
        }
        // A negative index means the page has no tab; it must be skipped before tabs[spec.tab] is
        // used.
        if (spec.tab < 0)
            continue;
        switch (spec.kind) {
        case PageKind::Template:
            pages.push_back(std::make_unique<CMonitorTemplatePage>(tabs[spec.tab]));
            break;
        case PageKind::AlarmTemp: {
            auto page = std::make_unique<CAlarmTempPage>(tabs[spec.tab], 1);
            // The group box names depend on the controller type and are handed over before the
            // page joins the sheet.
            const QHash<unsigned, QString> names = GroupBoxNames(m_controller.Get_Controller_Type());
            for (auto name = names.cbegin(); name != names.cend(); ++name)
                page->AddGroupBoxName(name.key(), name.value());
            pages.push_back(std::move(page));
            break;
        }
        case PageKind::LocalInputs:
            // The VN36C has a local inputs page of its own; the other types share the second one.
            if (m_controller.Get_Controller_Type() == ctype::VN36C)
                pages.push_back(std::make_unique<CPCLocalInputsPg>());
            else
                pages.push_back(std::make_unique<CHMRLocalInputPage>());
            break;
        case PageKind::ErrorLog:
            pages.push_back(std::make_unique<CErrorLog>(tabs[spec.tab]));
            break;
        case PageKind::RFSensors:
            pages.push_back(std::make_unique<CRFSensorInfo>(tabs[spec.tab]));
            break;
        case PageKind::Summary:
            // This page keeps a reference into tabs, so the list must not gain or lose entries
            // while the sheet is open.
            pages.push_back(std::make_unique<CSummaryTemplatePage>(tabs[spec.tab], m_controller.NetworkId(),
                                                                   m_controller.SubnetId(), m_controller.ControllerId()));
            break;
        case PageKind::K2410Setpoints:
            pages.push_back(std::make_unique<CK2410SetptsPage>(tabs[spec.tab], m_controller.NetworkId(),
                                                               m_controller.SubnetId(), m_controller.ControllerId()));
            break;
        default:
            // Skips the AddPage below. No page was made in this round, so pages.back() would add
            // the previous page again, or read an empty vector.
            continue;
        }
        sheet.AddPage(pages.back().get());
    }
    sheet.m_strTypeCaption = plan.typeCaption;
    // Returns once the sheet is closed. The poll timer is then stopped while the sheet and its
    // pages still exist.
    sheet.DoModal();
    sheet.KillPollTimer();
    return 1;
}

} // namespace monitoring
