#include "CCVAHUPropSheet.h"

#include "AhPages.h"
#include "AhStrings.h"
#include "CCVAHUCW.h"
#include "CCVAHUInput.h"
#include "CCVAHUOutput.h"
#include "CWaitCursor.h"
#include "EnumLists.h"
#include "SharedConfigStore.h"

#include <QTabWidget>

namespace airhandler {

CCVAHUPropSheet::CCVAHUPropSheet(CAhContext& context, QWidget* parent)
    : CConfigSheet(context.m_CurrentController,
                   QLatin1String(kSheetCaption) + context.m_CurrentController.Controller_Name, parent),
      m_context(context)
{
    SetContext(&context);
    SetDiscardQuestion(LoadString(IDS_DISCARD_CHANGES));
    // The pages save inside the store: the model and the records they write are refused with it.
    StoreAllPages({}, PagesStore::WhenTheyMay);
}

bool CCVAHUPropSheet::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    LoadImages();
    InitSharedDefaults(m_context);
    BuildEnumLists(m_context.EnumTable);
    ReadSharedConfig(m_context, *this);
    // All nine tabs in sight: the sheet grows to them rather than scrolling them.
    if (QTabWidget* tabs = TabControl())
        tabs->setUsesScrollButtons(false);
    return PropertySheet::OnInitDialog();
}

void CCVAHUPropSheet::OnOKCommand()
{
    pluginkit::CWaitCursor wait;
    // The active page is checked and every page applies; a failed check keeps the sheet on it.
    PressButton(pluginkit::SheetButton::OK);
}

void RunConfigurationScreen(CAhContext& context)
{
    CCVAHUPropSheet sheet(context);
    CCVAHUOutput outputs(sheet);
    CCVAHUInput inputs(sheet);
    CCVAHUHeatCool stages(sheet);
    CCVAHUEconomizer economizer(sheet);
    CCVAHUEqCtrl equipment(sheet);
    CCVAHUZoneOption zone(sheet);
    CCVAHUMisc misc(sheet);
    CCVAHUCW wiring(sheet);
    CCVAHUPid pid(sheet);
    for (pluginkit::PropertyPage* page : std::initializer_list<pluginkit::PropertyPage*>{
             &outputs, &inputs, &stages, &economizer, &equipment, &zone, &misc, &wiring, &pid})
        sheet.AddPage(page);
    sheet.DoModal();
}

} // namespace airhandler
