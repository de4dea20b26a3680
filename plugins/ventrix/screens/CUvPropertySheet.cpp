#include "CUvPropertySheet.h"

#include "CUvOutput.h"
#include "CWaitCursor.h"
#include "SharedSettings.h"
#include "UvPages.h"
#include "UvStrings.h"

namespace ventrix {

CUvPropertySheet::CUvPropertySheet(CUvContext& context, QWidget* parent)
    : CConfigSheet(context.m_CurrentController,
                   QLatin1String(kSheetCaption) + context.m_CurrentController.Controller_Name, parent),
      m_context(context)
{
    SetContext(&context);
    SetDiscardQuestion(LoadString(IDS_DISCARD_CHANGES));
}

void CUvPropertySheet::LoadSharedSettings()
{
    ventrix::LoadSharedSettings(m_context, *this);
}

void CUvPropertySheet::SaveSharedSettings()
{
    ventrix::SaveSharedSettings(m_context, *this);
}

bool CUvPropertySheet::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    LoadImages();
    LoadSharedSettings();
    return PropertySheet::OnInitDialog();
}

void CUvPropertySheet::OnOKCommand()
{
    pluginkit::CWaitCursor wait;
    // The active page is left and every page applies; a refused leave keeps the sheet on it.
    PressButton(pluginkit::SheetButton::OK);
}

void RunConfigurationScreen(CUvContext& context)
{
    CUvPropertySheet sheet(context);
    CUvOutput output(sheet);
    CInput input(sheet);
    CZoneOptions zone(sheet);
    CCustomWiring wiring(sheet);
    CPid pid(sheet);
    CEconomizer economizer(sheet);
    CEquipmentCtrl equipment(sheet);
    CHeatCoolStages stages(sheet);
    CMiscllaneous misc(sheet);
    for (pluginkit::PropertyPage* page : std::initializer_list<pluginkit::PropertyPage*>{
             &output, &input, &zone, &wiring, &pid, &economizer, &equipment, &stages, &misc})
        sheet.AddPage(page);
    sheet.DoModal();
}

} // namespace ventrix
