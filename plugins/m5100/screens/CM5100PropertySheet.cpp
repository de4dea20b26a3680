#include "CM5100PropertySheet.h"

#include "CKbdAndDisplay.h"
#include "CM5100ScheduleAssignPage.h"
#include "CM5100SchedulesPage.h"
#include "CM5100SetpointsPage.h"
#include "CM5100SystemConfigPage.h"
#include "CSpreadSheet.h"
#include "CWaitCursor.h"
#include "Heartbeats.h"
#include "KeypaneCheck.h"
#include "M5100Strings.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTabWidget>

namespace m5100 {

CM5100PropertySheet::CM5100PropertySheet(M5100CallContext& context, QWidget* parent)
    : CConfigSheet(context.m_CurrentController,
                   QLatin1String(kSheetCaption) + context.m_CurrentController.Controller_Name, parent),
      m_context(context)
{
    SetContext(&context);
    SetPagesAlwaysStore(true);
    SetDiscardQuestion(LoadString(IDS_DISCARD_CHANGES));
}

bool CM5100PropertySheet::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    // All five tabs in view: the sheet is as wide as they are.
    TabControl()->tabBar()->setUsesScrollButtons(false);
    return CConfigSheet::OnInitDialog();
}

void CM5100PropertySheet::OnOKCommand()
{
    pluginkit::CWaitCursor wait;
    // The heartbeats go in with the pages' images, changed or not: one store, kept whole or not at all.
    SetHeartbeats(*this, m_context.m_nRefreshTime, m_context.m_nFailureDetectTime);
    // A page that refuses, or a store the project refused, keeps the sheet open. Without a change
    // the pages store nothing: the heartbeats alone.
    if (!(IsApplyEnabled() ? PressButton(pluginkit::SheetButton::Apply) : StoreImages()))
        return;
    if (!m_context.g_SetpointsAccepted)
        return;
    m_context.MarkConfigChanged();
    EndDialog(pluginkit::IDOK_BUTTON);
}

bool CM5100PropertySheet::PreTranslateKey(QWidget* target, QKeyEvent* event)
{
    if (event->type() != QEvent::KeyPress || (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter))
        return false;
    const QString id = target ? target->objectName() : QString();
    if (!target || pluginkit::CSpreadSheet::EditorRefusesEntry(target) || id == QLatin1String("1") ||
        id == QLatin1String("2") || id == QLatin1String("9"))
        return false;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &tab);
    return true;
}

void RunConfigurationScreen(M5100CallContext& context)
{
    const QString before = ReadAssignFile(context.m_CurrentController);
    {
        CM5100PropertySheet sheet(context);
        CKbdAndDisplay keyboard(sheet);
        CM5100SetpointsPage setpoints(sheet);
        CM5100SystemConfigPage system(sheet);
        CM5100SchedulesPage schedules(sheet);
        CM5100ScheduleAssignPage assign(sheet);
        for (pluginkit::PropertyPage* page :
             std::initializer_list<pluginkit::PropertyPage*>{&keyboard, &setpoints, &system, &schedules, &assign})
            sheet.AddPage(page);
        sheet.DoModal();
    }
    if (AssignmentChanged(before, ReadAssignFile(context.m_CurrentController)))
        CheckOperatorDisplays(context);
}

} // namespace m5100
