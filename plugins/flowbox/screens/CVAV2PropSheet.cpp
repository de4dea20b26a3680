#include "CVAV2PropSheet.h"

#include "CVAV2Configuration.h"
#include "CVAV2Controlpara.h"
#include "CVAV2Flowpickup.h"
#include "CVAV2Pages.h"
#include "CWaitCursor.h"
#include "ConfigSummary.h"
#include "EnumLists.h"
#include "VavStrings.h"

namespace flowbox {

CVAV2PropSheet::CVAV2PropSheet(CVavContext& context, QWidget* parent)
    : CConfigSheet(context.m_CurrentController,
                   QLatin1String(kSheetCaption) + context.m_CurrentController.Controller_Name, parent),
      m_context(context)
{
    SetContext(&context);
    SetDiscardQuestion(LoadString(IDS_DISCARD_CHANGES));
    for (const char* name : {fv::Config, fv::IoSelect, fv::Misc, kAux1SetPt, kAux2SetPt})
        AddFV(QLatin1String(name));
    SetDefaultConfigTexts(context);
}

int CVAV2PropSheet::LoadConfiguration()
{
    return flowbox::LoadConfiguration(m_context, *this);
}

int CVAV2PropSheet::SaveConfiguration()
{
    return flowbox::SaveConfiguration(m_context, *this);
}

bool CVAV2PropSheet::OnInitDialog()
{
    pluginkit::CWaitCursor wait;
    SetDefaultConfigTexts(m_context);
    InitVav2EnumTable(m_context.EnumTable);
    LoadImages();
    LoadConfiguration();
    return PropertySheet::OnInitDialog();
}

void CVAV2PropSheet::OnOKCommand()
{
    pluginkit::CWaitCursor wait;
    // The active page is left and every page applies; a refused leave keeps the sheet on it.
    PressButton(pluginkit::SheetButton::OK);
}

void RunConfigurationScreen(CVavContext& context)
{
    CVAV2PropSheet sheet(context);
    CVAV2Configuration configuration(sheet);
    CVAV2Input input(sheet);
    CVAV2Controlpara control(sheet);
    CVAV2Flowpickup pickup(sheet);
    CVAV2Pid pid(sheet);
    CVAV2Misc misc(sheet);
    CCustomWiring wiring(sheet);
    for (pluginkit::PropertyPage* page : std::initializer_list<pluginkit::PropertyPage*>{
             &configuration, &input, &control, &pickup, &pid, &misc, &wiring})
        sheet.AddPage(page);
    sheet.DoModal();
}

} // namespace flowbox
